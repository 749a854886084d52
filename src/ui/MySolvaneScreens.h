#pragma once

#include "ViewStack.h"

#include <QList>
#include <QString>
#include <QStringList>

class MenuRow;
struct MenuGates;

// The one table of the program's screens, in MySolvaneScreens.cpp:
//   - every screen opened by name, with its factory (none while the screen is not built yet);
//   - every row of the main menu (MenuRow): its id, text and art, its gates and the screens a tap
//     and a hold open, by name.
// A feature enables its screen, and with it every menu row that names it, with one entry there, its
// factory in place of nullptr:
//   {S::SCHEDULE_MENU_VIEW, screen<ScheduleMenuView>()},
// A screen of a feature that no other feature opens by name needs no entry. Screens open named
// screens through the table: navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::FAN_VIEW))
// or MenuRow::opens(MySolvaneScreens::FAN_VIEW); a row of a screen not built yet shows disabled.
class MySolvaneScreens {
public:
    // The first screen at start and after a sign-out (LoginViewScrolling), the sign-in screen after
    // a failed session check (LoginView), the home screen, and the screens opened from them.
    inline static const QString FIRST_SCREEN = QStringLiteral("LoginViewScrolling");
    inline static const QString LOGIN_VIEW = QStringLiteral("LoginView");
    inline static const QString HOME_VIEW = QStringLiteral("HomeView");
    inline static const QString MENU_VIEW = QStringLiteral("MenuView");
    inline static const QString FAN_VIEW = QStringLiteral("FanView");
    inline static const QString WEATHER_VIEW = QStringLiteral("WeatherView");
    inline static const QString HUMIDITY_VIEW = QStringLiteral("HumidityView");
    // Opened from the comfort-profiles menu.
    inline static const QString WINDOW_PROTECT_VIEW = QStringLiteral("WindowProtectView");
    // The first screens of the features, opened from the main menu.
    inline static const QString PROFILES_MENU_VIEW = QStringLiteral("ProfilesMenuView");
    inline static const QString SCHEDULE_MENU_VIEW = QStringLiteral("ScheduleMenuView");
    // The schedule wizard's first screen, opened from the schedule menu.
    inline static const QString SCHEDULE_WIZARD_INTRO_VIEW = QStringLiteral("ScheduleWizardIntroView");
    inline static const QString VACATION_VIEW = QStringLiteral("VacationView");
    inline static const QString REMINDERS_VIEW = QStringLiteral("RemindersView");
    inline static const QString STATUS_MENU_VIEW = QStringLiteral("StatusMenuView");
    inline static const QString DISPLAY_VIEW = QStringLiteral("DisplayView");
    inline static const QString ENERGY_MENU_VIEW = QStringLiteral("EnergyMenuView");
    inline static const QString SERVICE_VIEW = QStringLiteral("ServiceView");
    inline static const QString SERVICE_DEALER_VIEW = QStringLiteral("ServiceDealerView");
    inline static const QString HEAT_SOURCE_VIEW = QStringLiteral("HeatSourceView");
    inline static const QString ZONE_NAMES_VIEW = QStringLiteral("ZoneNamesView");
    inline static const QString SENSORS_MENU_VIEW = QStringLiteral("SensorsMenuView");
    inline static const QString UTILITY_EVENT_SETUP_VIEW = QStringLiteral("UtilityEventSetupView");
    inline static const QString ABOUT_VIEW = QStringLiteral("AboutView");

    // The factory of the screen of that name; null when it is not built (yet) or unknown.
    static ScreenFactory factory(const QString &name);
    // The names of the table, built or not.
    static QStringList names();
    // The rows of the main menu, in menu order, their values the MenuView::MENU_* ids, for a system
    // whose record gives these gates and for the build brand (the service row's art). The sign-out
    // row acts by itself (MenuView::logout).
    static QList<MenuRow> mainMenu(const MenuGates &gates, const QString &buildBrand);

    // For tests: a stand-in in place of the table's screen of that name (an empty factory puts the
    // table's back). resetFactories() puts back all of them.
    static void setFactory(const QString &name, ScreenFactory factory);
    static void resetFactories();
};
