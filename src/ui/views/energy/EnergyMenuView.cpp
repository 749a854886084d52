/*
 * Builds a titled page with a list of menu rows, each of which leads to another energy screen. The
 * constructor makes the page and the row helper, init() supplies the rows and fits the list to
 * those that show. Three rows are tied to a fixed screen, while the units row calls openUnits(),
 * which chooses between two.
 */
#include "EnergyMenuView.h"

#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/EnergySetup.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyPriceView.h"
#include "views/energy/EnergyPropaneUnitTypeView.h"
#include "views/energy/EnergyView.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"

EnergyMenuView::EnergyMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("EnergyMenuView"));
    setTitle(QStringLiteral("Energy Usage Menu"));
    setHelpID(QStringLiteral("ENERGYTRACKING-ENT-0-0"));

    m_page = new TitledMenuPage(QStringLiteral("energyMenuContent"), QStringLiteral("ENERGY_MENU_VIEW1"));
    // The page has to exist first, because the rows are built over its list.
    m_rows = new MenuRows(this, m_page->list());
    setContent({m_page});
}

void EnergyMenuView::init()
{
    MySolvaneView::init();
    // Built once on entry, from the indoor unit then known.
    const bool fuelRows = EnergySetup::showsFuelRows(Model::systemData().get());
    // The answer is captured by value, so the fuel row and the units row share one decision and a
    // later change to the record does not alter it. With false the menu has two rows, usage and
    // prices; with true it has four.
    const auto gasFired = [fuelRows] { return fuelRows; };
    m_rows->setRows({
        MenuRow(QStringLiteral("ENERGY_MENU_VIEW2"))
            .value(ROW_USAGE)
            .opens(ViewNavigator::factory<EnergyView>()),
        MenuRow(QStringLiteral("ENERGY_MENU_VIEW3"))
            .value(ROW_PRICES)
            .opens(ViewNavigator::factory<EnergyPriceView>()),
        MenuRow(QStringLiteral("ENERGY_MENU_VIEW4"))
            .value(ROW_FUEL_TYPE)
            .shownWhen(gasFired)
            .opens(ViewNavigator::factory<EnergyFuelTypeView>()),
        MenuRow(QStringLiteral("ENERGY_MENU_VIEW5")).value(ROW_UNITS).shownWhen(gasFired).does([this] {
            openUnits();
        }),
    });
    // The box holds its rows and no empty space below them.
    m_page->fitListTo(int(m_rows->shownRows().size()));
}

void EnergyMenuView::openUnits()
{
    // Without a navigator there is nothing to push a screen onto, so the tap has no effect.
    if (!navigator())
        return;
    // The fuel as stored at the moment of the tap.
    if (EnergySetup::unitRowOpensPropane(Model::systemData().get()))
        navigator()->pushView(ViewNavigator::factory<EnergyPropaneUnitTypeView>());
    else
        navigator()->pushView(ViewNavigator::factory<EnergyGasUnitTypeView>());
}

QLabel *EnergyMenuView::titleLabel() const
{
    return m_page->titleLabel();
}

MySolvaneList *EnergyMenuView::list() const
{
    return m_page->list();
}
