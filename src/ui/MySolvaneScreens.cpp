#include "MySolvaneScreens.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "views/about/AboutView.h"
#include "views/comfort/HeatSourceView.h"
#include "views/comfort/ProfilesMenuView.h"
#include "views/energy/EnergyMenuView.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/humidity/HumidityView.h"
#include "views/humidity/WindowProtectView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuGates.h"
#include "views/menu/MenuRow.h"
#include "views/menu/MenuView.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleWizardIntroView.h"
#include "views/sensors/SensorsMenuView.h"
#include "views/service/ServiceDealerView.h"
#include "views/service/ServiceView.h"
#include "views/settings/DisplayView.h"
#include "views/settings/RemindersView.h"
#include "views/settings/ZoneNamesView.h"
#include "views/status/StatusMenuView.h"
#include "views/utilityEvents/UtilityEventSetupView.h"
#include "views/vacation/VacationView.h"
#include "views/weather/WeatherView.h"

#include <QHash>

namespace {
using S = MySolvaneScreens;

template <typename T> ScreenFactory screen()
{
    return ViewNavigator::factory<T>();
}

// The screens by name. A screen not built yet has no factory.
const QHash<QString, ScreenFactory> &table()
{
    // Built on the first call and constant afterwards. FIRST_SCREEN and LOGIN_VIEW lead to
    // different classes, so a change to the sign-in screen at start does not reach the one shown
    // after a failed session check.
    static const QHash<QString, ScreenFactory> screens = {
        {S::FIRST_SCREEN, screen<LoginViewScrolling>()},
        {S::LOGIN_VIEW, screen<LoginView>()},
        {S::HOME_VIEW, screen<HomeView>()},
        {S::MENU_VIEW, screen<MenuView>()},
        {S::FAN_VIEW, screen<FanView>()},
        {S::WEATHER_VIEW, screen<WeatherView>()},
        {S::HUMIDITY_VIEW, screen<HumidityView>()},
        {S::WINDOW_PROTECT_VIEW, screen<WindowProtectView>()},
        {S::PROFILES_MENU_VIEW, screen<ProfilesMenuView>()},
        {S::SCHEDULE_MENU_VIEW, screen<ScheduleMenuView>()},
        {S::SCHEDULE_WIZARD_INTRO_VIEW, screen<ScheduleWizardIntroView>()},
        {S::VACATION_VIEW, screen<VacationView>()},
        {S::REMINDERS_VIEW, screen<RemindersView>()},
        {S::STATUS_MENU_VIEW, screen<StatusMenuView>()},
        {S::DISPLAY_VIEW, screen<DisplayView>()},
        {S::ENERGY_MENU_VIEW, screen<EnergyMenuView>()},
        {S::SERVICE_VIEW, screen<ServiceView>()},
        {S::SERVICE_DEALER_VIEW, screen<ServiceDealerView>()},
        {S::HEAT_SOURCE_VIEW, screen<HeatSourceView>()},
        {S::ZONE_NAMES_VIEW, screen<ZoneNamesView>()},
        {S::SENSORS_MENU_VIEW, screen<SensorsMenuView>()},
        {S::UTILITY_EVENT_SETUP_VIEW, screen<UtilityEventSetupView>()},
        {S::ABOUT_VIEW, screen<AboutView>()},
    };
    return screens;
}

// Returns the one map itself, not a copy, because setFactory() and resetFactories() change it in
// place.
QHash<QString, ScreenFactory> &standIns()
{
    static QHash<QString, ScreenFactory> screens;
    return screens;
}
} // namespace

// Builds a new list on each call from the gates as they are at that moment.
QList<MenuRow> MySolvaneScreens::mainMenu(const MenuGates &gates, const QString &buildBrand)
{
    const MenuGates g = gates;
    // The condition holds its own copy of the flag, so it outlives the gates but never sees them
    // change; new gate values need a new list.
    const auto when = [](bool gate) { return [gate] { return gate; }; };
    // A row's art is "menu_" and the last part of its key, its greyed art "_disabled" after that.
    const auto withArt = [](MenuRow row, bool greyed = true) {
        // Section -1 is the text after the last dot: "menu.item.zoneNames" gives "menu_zoneNames",
        // and "menu_zoneNames_disabled" when greyed. Renaming a text key therefore also changes
        // which art is asked for.
        const QString art = QStringLiteral("menu_") + row.textKey().section(QLatin1Char('.'), -1);
        return row.art(art, greyed ? art + QStringLiteral("_disabled") : QString());
    };
    // Every build brand but the two named below takes the "urvo" art. For those two the constant's
    // own text ends the art name, so the two must stay in step.
    QString brand = QStringLiteral("urvo");
    if (buildBrand == Model::BRAND_HALVERN || buildBrand == Model::BRAND_TOLMEK)
        brand = buildBrand;
    // A row can have two independent gates: with smallPackagedProduct true the energy row's shown
    // condition is false, whatever energyEnabled says. Schedules and vacation share
    // programmingEnabled, so they switch together. The logout row names no screen and carries only
    // its value. The service row skips withArt because its art depends on the brand, and it names
    // a second screen for a hold.
    return {
        withArt(MenuRow(QStringLiteral("menu.item.activities")))
            .value(MenuView::MENU_ACTIVITIES)
            .opens(PROFILES_MENU_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.schedules")))
            .value(MenuView::MENU_SCHEDULES)
            .enabledWhen(when(g.programmingEnabled))
            .opens(SCHEDULE_MENU_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.vacation")))
            .value(MenuView::MENU_VACATION)
            .enabledWhen(when(g.programmingEnabled))
            .opens(VACATION_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.reminders")))
            .value(MenuView::MENU_REMINDERS)
            .opens(REMINDERS_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.status")))
            .value(MenuView::MENU_STATUS)
            .opens(STATUS_MENU_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.display")))
            .value(MenuView::MENU_DISPLAY)
            .opens(DISPLAY_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.energy")))
            .value(MenuView::MENU_ENERGY)
            .shownWhen(when(!g.smallPackagedProduct))
            .enabledWhen(when(g.energyEnabled))
            .opens(ENERGY_MENU_VIEW),
        MenuRow(QStringLiteral("menu.item.service"))
            .art(QStringLiteral("menu_service_") + brand)
            .value(MenuView::MENU_SERVICE)
            .opens(SERVICE_VIEW)
            .holdOpens(SERVICE_DEALER_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.heatSource")))
            .value(MenuView::MENU_HEAT_SOURCE)
            .shownWhen(when(g.showsHeatSource))
            .enabledWhen(when(g.heatSourceEnabled))
            .opens(HEAT_SOURCE_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.zoneNames")))
            .value(MenuView::MENU_ZONE_NAMES)
            .enabledWhen(when(g.zoningEnabled))
            .opens(ZONE_NAMES_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.weather")))
            .value(MenuView::MENU_WEATHER)
            .opens(WEATHER_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.sensors")))
            .value(MenuView::MENU_SENSORS)
            .shownWhen(when(g.showsSensors))
            .opens(SENSORS_MENU_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.utilityEvents")))
            .value(MenuView::MENU_UTILITY_EVENTS)
            .shownWhen(when(g.utilityEventEnabled))
            .opens(UTILITY_EVENT_SETUP_VIEW),
        withArt(MenuRow(QStringLiteral("menu.item.logout")), false).value(MenuView::MENU_LOGOUT),
        withArt(MenuRow(QStringLiteral("menu.item.about")), false)
            .value(MenuView::MENU_ABOUT)
            .opens(ABOUT_VIEW),
    };
}

// Callers must test the result before use, as MySolvane does when it falls back from LOGIN_VIEW to
// FIRST_SCREEN.
ScreenFactory MySolvaneScreens::factory(const QString &name)
{
    if (const auto standIn = standIns().constFind(name); standIn != standIns().constEnd())
        return *standIn;
    // A name in neither map gives an empty factory and adds no entry.
    return table().value(name);
}

QStringList MySolvaneScreens::names()
{
    return table().keys();
}

void MySolvaneScreens::setFactory(const QString &name, ScreenFactory factory)
{
    // QHash's emplace replaces an existing entry, unlike the standard maps, so setting a name
    // twice keeps the later factory.
    if (factory)
        standIns().emplace(name, std::move(factory));
    else
        standIns().remove(name);
}

// Afterwards each lookup is answered by the built-in table alone.
void MySolvaneScreens::resetFactories()
{
    standIns().clear();
}
