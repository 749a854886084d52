/*
 * Builds a four-row menu for one activity and routes its taps. init() takes the activity from the
 * pushed data first, because the rows, the title and the help id depend on it, and then has
 * initDataProvider() make the rows. The two fresh air rows are given their destination and data at
 * that moment, while the humidification and dehumidification rows call back into this class, which
 * picks the screen on the tap.
 */
#include "HumidityMenuView.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"
#include "viewModels/HumidityProfile.h"
#include "views/humidity/DehumidificationLegacyAwayView.h"
#include "views/humidity/DehumidificationLegacyHomeView.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/FreshAirData.h"
#include "views/humidity/FreshAirView.h"
#include "views/humidity/HumidificationLegacyAwayView.h"
#include "views/humidity/HumidificationLegacyHomeView.h"
#include "views/humidity/HumidificationView.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"

#include <QLabel>

using SD = MySolvaneSystemData;

namespace {
// Decided at the moment of the tap: a reload may have brought another firmware.
bool isLegacyFirmware()
{
    // With no configuration loaded there is no firmware to ask about; nullopt passes that on, and
    // VersionUtil decides what a missing version counts as.
    const auto system = Model::systemData();
    return VersionUtil::isPreQ4_2013Zel(system ? std::optional(system->firmware()) : std::nullopt);
}
} // namespace

// The page has to exist before the rows, since MenuRows works on the page's list. That is why
// m_page is made in the initializer list and m_rows in the body.
HumidityMenuView::HumidityMenuView(QWidget *parent)
    : MySolvaneView(parent), m_page(new TitledMenuPage(TitledMenuPage::Layout::CentredPlain,
                                                       QStringLiteral("humidityMenuContent"), QString()))
{
    setObjectName(QStringLiteral("HumidityMenuView"));
    setTitle(QStringLiteral("Comfort Profiles Menu"));
    m_rows = new MenuRows(this, m_page->list());
    setContent({m_page});
}

QLabel *HumidityMenuView::titleLabel() const
{
    return m_page->titleLabel();
}

MySolvaneList *HumidityMenuView::list() const
{
    return m_page->list();
}

// The activity comes from m_activity, which init() fills, so a call before init() reports an empty
// one.
AnalyticsViewData HumidityMenuView::getAnalyticsData() const
{
    return AnalyticsViewData(title(),
                             {{QStringLiteral("activity"), HumidityProfile::analyticsName(m_activity)}});
}

bool HumidityMenuView::isVacationFlow() const
{
    return data() && data()->avoidPopToFirst();
}

void HumidityMenuView::init()
{
    // No help id yet: the base hides the info button, shown again below.
    MySolvaneView::init();
    // When dataAs() gives null, m_activity stays empty: the rows are still made, but the title is
    // blank and no help id is set below.
    if (const auto given = dataAs<HumidityMenuData>())
        m_activity = given->activity();
    // Has to follow the assignment above: the fresh air rows are built with m_activity here, and a
    // later change would not reach them.
    initDataProvider();

    QString titleKey;
    if (m_activity == SD::ACTIVITY_HOME) {
        titleKey = QStringLiteral("homeProfilesTitle1");
        setHelpID(QStringLiteral("ACCESSSETUP-ASU-15-0"));
    } else if (m_activity == SD::ACTIVITY_AWAY) {
        titleKey = QStringLiteral("awayProfilesTitle1");
        setHelpID(QStringLiteral("ACCESSSETUP-ASU-16-0"));
    } else if (m_activity == SD::ACTIVITY_VACATION) {
        titleKey = QStringLiteral("vacationProfilesTitle1");
        setHelpID(QStringLiteral("ACCESSSETUP-ASU-16-1"));
    }
    m_page->titleLabel()->setText(titleKey.isEmpty() ? QString() : Texts::content(titleKey));
    infoButton()->setVisible(!helpID().isEmpty());
    // With avoidPopToFirst the base's done closes only this screen, as back does.
}

void HumidityMenuView::initDataProvider()
{
    // The flags as the configuration stands now; they stay for the screen's life.
    const auto system = Model::systemData();
    // With no configuration both flags are false and the type is empty, so all four rows come out
    // disabled.
    const bool humidifier = system && system->cfghumid();
    const bool ventilator = system && system->cfgvent();
    const QString type = system ? system->cfgtype() : QString();
    const bool cooling = type == SD::TYPE_COOL || type == SD::TYPE_HEAT_COOL;
    // enabledWhen() takes a function, so the flag is wrapped in one. It is captured by value: the
    // row asks again after this method has returned, when the locals are gone.
    const auto fixed = [](bool enabled) { return [enabled] { return enabled; }; };
    const bool vacationFlow = isVacationFlow();

    // Humidification is enabled by either device, fresh air by the ventilator alone. For example,
    // a system with a ventilator, no humidifier and a type that does not cool enables the first,
    // third and fourth rows and disables the second.
    m_rows->setRows({
        MenuRow(QStringLiteral("humidityItem1"))
            .value(HUMIDIFICATION)
            .enabledWhen(fixed(humidifier || ventilator))
            .does([this] { openHumidification(); }),
        MenuRow(QStringLiteral("humidityItem2"))
            .value(DEHUMIDIFICATION)
            .enabledWhen(fixed(cooling))
            .does([this] { openDehumidification(); }),
        MenuRow(QStringLiteral("humidityItem3"))
            .value(FRESH_AIR_HEATING)
            .enabledWhen(fixed(ventilator))
            .opens(ViewNavigator::factory<FreshAirView>(),
                   std::make_shared<FreshAirData>(true, m_activity, vacationFlow)),
        MenuRow(QStringLiteral("humidityItem4"))
            .value(FRESH_AIR_COOLING)
            .enabledWhen(fixed(ventilator))
            .opens(ViewNavigator::factory<FreshAirView>(),
                   std::make_shared<FreshAirData>(false, m_activity, vacationFlow)),
    });
    // The count is read after setRows(), so the height fits the rows just made.
    m_page->fitListTo(m_page->list()->count());
}

// The current screen learns its activity and flow from HumidityActivityData. The legacy screens
// are pushed without data, so the choice of class is what tells them apart: home gets its own, and
// any other activity, vacation included, gets the away screen.
void HumidityMenuView::openHumidification()
{
    // Without a navigator there is no stack to push on, and the tap does nothing.
    if (!navigator())
        return;
    if (!isLegacyFirmware()) {
        navigator()->pushView(ViewNavigator::factory<HumidificationView>(),
                              std::make_shared<HumidityActivityData>(m_activity, isVacationFlow()));
    } else if (m_activity == SD::ACTIVITY_HOME) {
        navigator()->pushView(ViewNavigator::factory<HumidificationLegacyHomeView>());
    } else {
        navigator()->pushView(ViewNavigator::factory<HumidificationLegacyAwayView>());
    }
}

// Chooses as openHumidification() does, with its own firmware check, so a change to the rule for
// one has to be considered for the other.
void HumidityMenuView::openDehumidification()
{
    if (!navigator())
        return;
    if (!isLegacyFirmware()) {
        navigator()->pushView(ViewNavigator::factory<DehumidificationView>(),
                              std::make_shared<HumidityActivityData>(m_activity, isVacationFlow()));
    } else if (m_activity == SD::ACTIVITY_HOME) {
        navigator()->pushView(ViewNavigator::factory<DehumidificationLegacyHomeView>());
    } else {
        navigator()->pushView(ViewNavigator::factory<DehumidificationLegacyAwayView>());
    }
}
