#include "EnergyMenuView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/EnergySetup.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyPriceView.h"
#include "views/energy/EnergyPropaneUnitTypeView.h"
#include "views/energy/EnergyView.h"
#include "views/menu/MenuRows.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int LIST_WIDTH = 560;
constexpr int LIST_FRAME = 2;
} // namespace

EnergyMenuView::EnergyMenuView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_separator(new QFrame), m_list(new MySolvaneList)
{
    setObjectName(QStringLiteral("EnergyMenuView"));
    setTitle(QStringLiteral("Energy Usage Menu"));
    setHelpID(QStringLiteral("ENERGYTRACKING-ENT-0-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("energyMenuContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 8, 24, 24);
    layout->setSpacing(14);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("ENERGY_MENU_VIEW1")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedSize(LIST_WIDTH, 1);
    StyleSheet::setStyleName(m_separator, QStringLiteral("menuSeparator"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFixedWidth(LIST_WIDTH);
    m_rows = new MenuRows(this, m_list);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_separator, 0, Qt::AlignHCenter);
    layout->addWidget(m_list, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    setContent({root});
}

void EnergyMenuView::init()
{
    MySolvaneView::init();
    // Built once on entry, from the indoor unit then known.
    const bool fuelRows = EnergySetup::showsFuelRows(Model::systemData().get());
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
    m_list->setFixedHeight(int(m_rows->shownRows().size()) * ItemRenderer::ROW_HEIGHT + LIST_FRAME);
}

void EnergyMenuView::openUnits()
{
    if (!navigator())
        return;
    // The fuel as stored at the moment of the tap.
    if (EnergySetup::unitRowOpensPropane(Model::systemData().get()))
        navigator()->pushView(ViewNavigator::factory<EnergyPropaneUnitTypeView>());
    else
        navigator()->pushView(ViewNavigator::factory<EnergyGasUnitTypeView>());
}
