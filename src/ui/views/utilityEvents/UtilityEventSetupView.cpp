/*
 * Shows the utility-event menu and opens the screen behind each row. The constructor builds the
 * page and the row helper, and init() fills in the rows. Four rows lead to a fixed screen; the two
 * settings rows decide when tapped, by the response stored in the system record, whether to open
 * the set points or the offset screen. A response changed on its own screen therefore takes effect
 * at the next tap, without rebuilding the menu.
 */
#include "UtilityEventSetupView.h"

#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/UtilityEventSetup.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"
#include "views/utilityEvents/UtilityEventSetupDemandOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupDemandResponseView.h"
#include "views/utilityEvents/UtilityEventSetupDemandSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupPriceLimitOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceResponseView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupResponseLimitsView.h"
#include "views/utilityEvents/UtilityEventSetupRestoreDefaultsView.h"

UtilityEventSetupView::UtilityEventSetupView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupView"));
    setTitle(QStringLiteral("Utility Event Setup"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-21-0"));

    // The page comes first because the row helper works on the list inside it.
    m_page = new TitledMenuPage(QStringLiteral("utilityEventSetupContent"),
                                QStringLiteral("utilityEventSetupTitle"));
    m_rows = new MenuRows(this, m_page->list());
    setContent({m_page});
}

// Rows are set after the base has done its own init.
void UtilityEventSetupView::init()
{
    MySolvaneView::init();
    initDataProviders();
}

void UtilityEventSetupView::initDataProviders()
{
    // A row with opens() is tied to one screen, while does() runs a method at the tap. The
    // settings rows need the latter, since their target can change while the menu exists. The list
    // is fitted afterwards because it counts the rows actually shown.
    m_rows->setRows({
        MenuRow(QStringLiteral("utilityEventSetupItem1"))
            .value(ROW_PRICE_RESPONSE)
            .opens(ViewNavigator::factory<UtilityEventSetupPriceResponseView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem2")).value(ROW_PRICE_SETTINGS).does([this] {
            openPriceSettings();
        }),
        MenuRow(QStringLiteral("utilityEventSetupItem3"))
            .value(ROW_DEMAND_RESPONSE)
            .opens(ViewNavigator::factory<UtilityEventSetupDemandResponseView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem4")).value(ROW_DEMAND_SETTINGS).does([this] {
            openDemandSettings();
        }),
        MenuRow(QStringLiteral("utilityEventSetupItem5"))
            .value(ROW_RESPONSE_LIMITS)
            .opens(ViewNavigator::factory<UtilityEventSetupResponseLimitsView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem6"))
            .value(ROW_RESTORE_DEFAULTS)
            .opens(ViewNavigator::factory<UtilityEventSetupRestoreDefaultsView>()),
    });
    // The box holds its rows and no empty space below them.
    m_page->fitListTo(int(m_rows->shownRows().size()));
}

// Picks between two screens that both hold the price limit: one adds the heat and cool pair, the
// other the offset. Outside a navigator there is nowhere to push a view, so the tap does nothing.
void UtilityEventSetupView::openPriceSettings()
{
    if (!navigator())
        return;
    // The response as stored at the moment of the tap.
    const auto system = Model::systemData();
    // Without a record an empty response is passed, so opensSetPoints() still makes the choice and
    // a screen opens either way.
    if (UtilityEventSetup::opensSetPoints(system ? system->utilityEventPriceResp() : QString()))
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupPriceSetpointsView>());
    else
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupPriceLimitOffsetView>());
}

// The demand counterpart of openPriceSettings(), with the same guard and the same choice at the
// tap. It reads the demand response, so price and demand events can lead to different kinds of
// screen. Neither target has a price limit.
void UtilityEventSetupView::openDemandSettings()
{
    if (!navigator())
        return;
    const auto system = Model::systemData();
    if (UtilityEventSetup::opensSetPoints(system ? system->utilityEventDemandResp() : QString()))
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupDemandSetpointsView>());
    else
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupDemandOffsetView>());
}

QLabel *UtilityEventSetupView::titleLabel() const
{
    // The label and the list belong to the page; this view only passes them on.
    return m_page->titleLabel();
}

MySolvaneList *UtilityEventSetupView::list() const
{
    return m_page->list();
}
