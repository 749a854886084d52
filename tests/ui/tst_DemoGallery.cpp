/*
 * Drives one real application window through demo mode with simulated clicks and key presses,
 * pushing a few screens straight onto the navigator, and checks and pictures what shows. The
 * window and a fake clock are made once in initTestCase() and shared by the slots, which Qt Test
 * runs in declaration order, so a slot starts from whatever screen, zone and mode the one before
 * it left. Clicks go through tap(), pictures through shot(), and top<T>() finds the current
 * screen. signOut() ends the first session; later groups sign in again. Apart from signOut(), the
 * walks end on the home screen, which toMenu() requires.
 */
#include "FakeClock.h"
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "TestSupport.h"
#include "UiSeams.h"
#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/CurrencyStepperEditor.h"
#include "components/FeaturesButton.h"
#include "components/FilteredTextField.h"
#include "components/FloatingPointLabel.h"
#include "components/InfoContainer.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/PeriodEditor.h"
#include "components/PopoverTileItemRenderer.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "components/UpdateStableDataGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/PopoverTileSkin.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "viewModels/SensorsMenuItems.h"
#include "views/MySolvaneModalView.h"
#include "views/about/AboutView.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/ActivityView.h"
#include "views/comfort/CopyZoneActivitiesView.h"
#include "views/comfort/HeatSourceView.h"
#include "views/comfort/ProfilesMenuView.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyMenuView.h"
#include "views/energy/EnergyPriceView.h"
#include "views/energy/EnergyUsageTable.h"
#include "views/energy/EnergyView.h"
#include "views/home/FanView.h"
#include "views/home/HomeChooserPanel.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeStatusPanel.h"
#include "views/home/HomeView.h"
#include "views/humidity/HumidityEditView.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/humidity/HumiditySetPointGroup.h"
#include "views/humidity/HumidityTile.h"
#include "views/humidity/HumidityView.h"
#include "views/humidity/WindowProtectView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRows.h"
#include "views/menu/MenuView.h"
#include "views/schedule/CopyZoneScheduleDayView.h"
#include "views/schedule/CopyZoneScheduleView.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleActivityPopup.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleView.h"
#include "views/schedule/ScheduleWizardHomeTimeView.h"
#include "views/schedule/ScheduleWizardHomeView.h"
#include "views/schedule/ScheduleWizardIntroView.h"
#include "views/schedule/ScheduleWizardLeaveTimeView.h"
#include "views/schedule/ScheduleWizardMoreDaysView.h"
#include "views/schedule/ScheduleWizardMoreSchedulesView.h"
#include "views/schedule/ScheduleWizardMoreZonesView.h"
#include "views/schedule/ScheduleWizardSaveView.h"
#include "views/schedule/ScheduleWizardSelectDaysView.h"
#include "views/schedule/ScheduleWizardSelectZonesView.h"
#include "views/schedule/ScheduleWizardSleepTimeView.h"
#include "views/schedule/ScheduleWizardSleepView.h"
#include "views/schedule/ScheduleWizardSummaryView.h"
#include "views/schedule/ScheduleWizardWakeTimeView.h"
#include "views/sensors/SensorsBatteryOptimizationView.h"
#include "views/sensors/SensorsControlSetupFavoriteView.h"
#include "views/sensors/SensorsControlSetupView.h"
#include "views/sensors/SensorsMenuView.h"
#include "views/sensors/SensorsSetupView.h"
#include "views/sensors/SensorsStatusTableModel.h"
#include "views/sensors/SensorsStatusView.h"
#include "views/sensors/WirelessSensorConfigMenuView.h"
#include "views/sensors/WirelessSensorNameView.h"
#include "views/service/EquipmentButton.h"
#include "views/service/ModelSerialDetailView.h"
#include "views/service/ModelSerialView.h"
#include "views/service/ServiceDealerCustomPreviewView.h"
#include "views/service/ServiceDealerCustomView.h"
#include "views/service/ServiceDealerSearchView.h"
#include "views/service/ServiceDealerView.h"
#include "views/service/ServiceInformationView.h"
#include "views/service/ServiceView.h"
#include "views/service/WifiApiUrlView.h"
#include "views/service/WifiView.h"
#include "views/settings/BacklightIntensityView.h"
#include "views/settings/BacklightView.h"
#include "views/settings/DisplayView.h"
#include "views/settings/RemindersView.h"
#include "views/settings/SettingsChoice.h"
#include "views/settings/ZoneNamesCommonView.h"
#include "views/settings/ZoneNamesCustomView.h"
#include "views/settings/ZoneNamesMenuView.h"
#include "views/settings/ZoneNamesSaveView.h"
#include "views/settings/ZoneNamesView.h"
#include "views/status/AccessoryStatusView.h"
#include "views/status/EquipmentStatusView.h"
#include "views/status/StatusMenuView.h"
#include "views/status/ZoneStatusView.h"
#include "views/utilityEvents/UtilityEventSetupDemandOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupResponseView.h"
#include "views/utilityEvents/UtilityEventSetupRestoreDefaultsView.h"
#include "views/utilityEvents/UtilityEventSetupView.h"
#include "views/vacation/VacationLeaveView.h"
#include "views/vacation/VacationReturnView.h"
#include "views/vacation/VacationSaveView.h"
#include "views/vacation/VacationSetPointView.h"
#include "views/vacation/VacationSummaryView.h"
#include "views/vacation/VacationView.h"
#include "views/weather/WeatherForecastDay.h"
#include "views/weather/WeatherView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

// The whole application in demo mode, walked as a user would: signed in with the Demo button, every
// state of the home screen, the menu, the weather and fan screens, and signed out again. Each step
// checks what shows and saves a picture (MYSOLVANE_SCREENSHOTS=<dir>).
class tst_DemoGallery : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;
    // Declared after the clock because members are destroyed in reverse order, so even without
    // cleanupTestCase() the application would go before the clock it runs under.
    std::unique_ptr<MySolvane> m_app;

    // Needs m_app, so nothing that uses it, top() and home() included, can be called before
    // initTestCase() has built the application or after cleanupTestCase() has reset it.
    ViewNavigator *navigator() const { return m_app->navigator(); }
    // The cast gives null when the top screen is not a T, so one call serves both to fetch a
    // screen and to test which one shows. After going back, the walks call it again instead of
    // relying on a pointer taken before the navigation.
    template <typename T> T *top() const { return qobject_cast<T *>(ScreenFrame::topOf(navigator())); }
    // Null while the login, the menu or another screen is on top. energyWalk() uses that to see
    // that it has to sign in, and humidityWindowProtection() uses it to see how far it still has
    // to go back.
    HomeView *home() const { return top<HomeView>(); }

    // A press and release through the window, so the application's tap router sees it.
    void tap(QWidget *widget, QPoint pos = {})
    {
        // A failed check inside a helper returns from that helper alone: Qt Test records the
        // failure and the calling slot carries on with its next line.
        QVERIFY(widget);
        // isVisible() stays true for a widget that is merely scrolled out of sight, so this check
        // stops at hidden controls and the loop below takes care of scrolled ones. The object name
        // in the message tells which control it was.
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        // Climbs from the parent to the nearest enclosing scroll area and scrolls the widget into
        // it, then stops, leaving outer scroll areas as they are. This has to come before the
        // position is mapped, since scrolling moves the widget within the window.
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
                scroller->ensureWidgetVisible(widget);
                break;
            }
        }
        // QPoint() and QPoint(0, 0) are both null, so asking for the exact corner gives the centre
        // instead. Callers that want a spot away from the controls pass (4, 4), which is not null
        // and is used as it stands.
        if (pos.isNull())
            pos = widget->rect().center();
        // The position is turned from widget coordinates into window coordinates, so the widget
        // must be a descendant of the application window. The event goes to the window and not to
        // the widget, which means that whatever lies on top at that point receives the click, as
        // it would for a user.
        QTest::mouseClick(m_app->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_app.get(), pos));
        // Runs the work the click has queued before the caller looks at the result. With
        // transitions switched off, many walks read the new top screen right after a tap, with no
        // waiting check in between.
        QCoreApplication::processEvents();
    }
    // The name is the part after the common "Gallery_" prefix: "MenuView" is saved as
    // "Gallery_MenuView". Names should differ between calls, which is why repeated screens carry a
    // suffix such as "_zone2" or "_help".
    void shot(const QString &name)
    {
        // Pending layout and paint events are handled first, otherwise the picture could show the
        // state before the last change.
        QCoreApplication::processEvents();
        Screenshots::save(m_app.get(), QStringLiteral("Gallery_") + name);
    }
    // Opens a home overlay with its control, checks and pictures it, then closes it again.
    void homeOverlay(QWidget *control, const QString &state, const QString &name)
    {
        // One control both opens and closes the overlay, so the home screen must be active with
        // the overlay closed on entry. Were it already open, this tap would close it and the
        // comparison below would fail.
        tap(control);
        // The QTRY checks keep the event loop running and test again until the condition holds or
        // their time is up, so a state reached through timers or queued events is still caught.
        QTRY_COMPARE(home()->currentState(), state);
        shot(QStringLiteral("HomeView_") + name);
        tap(control);
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    // Leads from the home screen, idle or active, to the main menu. Any other screen on top fails
    // the first check, so a walk has to return home, or sign in, before it calls this.
    void toMenu()
    {
        QVERIFY(home());
        // The idle home screen is woken first with a tap near its corner, and the menu button is
        // tapped once the active state is reached. A home screen in another state goes straight to
        // the menu button.
        if (home()->currentState() == HomeView::STATE_DEFAULT) {
            tap(home(), QPoint(4, 4));
            QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        }
        tap(home()->menuButton());
        QTRY_VERIFY(top<MenuView>());
    }

private slots:
    // Runs once before the other slots. The model, the seams, the clock, the transition setting
    // and the launch parameters are in place before the application is constructed, so that its
    // start-up already sees them.
    void initTestCase()
    {
        TestSupport::resetModel();
        UiSeams::reset();
        // The walk's dates and hours are the demo documents' own, whatever the real clock says.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        // Screen changes then take effect without an animation, which lets the walks read top<T>()
        // directly after a tap and keeps half-finished slides out of the pictures.
        ViewNavigator::setTransitionsEnabled(false);
        // Nothing may leave the machine: a request would fail at once.
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), QStringLiteral("http://127.0.0.1:9")}});
        m_app = std::make_unique<MySolvane>();
        // The window gets the size of the largest content, so the pictures have the same
        // dimensions from run to run.
        m_app->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        m_app->show();
        // Clicks are sent to the window handle and tap() demands visible widgets, so the walk must
        // not start before the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
    }
    // Takes things down in the reverse of their set-up: the application first, then the objects it
    // left for deletion, then the clock, and last the shared model and seams, which nothing from
    // the walk uses by then.
    void cleanupTestCase()
    {
        m_app.reset();
        // Objects handed to deleteLater() wait for an event loop, which no longer runs here.
        // Sending the deferred deletes by hand destroys them now, while the clock and the model
        // they may look at still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.reset();
        Model::clearLocalItems();
        UiSeams::reset();
        TestSupport::resetModel();
    }

    // Has to be the first walk: the home slots that follow take the home screen for granted and do
    // not sign in themselves.
    void signInWithDemo()
    {
        auto *login = top<LoginViewScrolling>();
        QVERIFY(login);
        QCOMPARE(login->demoButton()->text(), Texts::content(QStringLiteral("login.demo")));
        shot(QStringLiteral("LoginViewScrolling"));
        tap(login->demoButton());
        QTRY_VERIFY(home());
        QVERIFY(Model::demoMode());
        // A length of 1 shows that the home screen has replaced the login screen instead of being
        // stacked on it, so there is no login screen to go back to.
        QCOMPARE(navigator()->length(), 1);
    }

    // Expects the home screen untouched since the sign-in, that is, idle and on the first zone. It
    // leaves the screen active, which is the state homePopups() starts from.
    void homeIdleAndActive()
    {
        HomeView *view = home();
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        QCOMPARE(view->zoneButton()->text(), QStringLiteral("Zone 1"));
        // The label's mere presence proves little, so its text is compared with the two dashes: a
        // reading must have arrived from the demo system.
        QVERIFY(view->status()->indoorTempValue()->text() != QStringLiteral("--"));
        QVERIFY(view->status()->weatherGroup()->isVisible());
        QVERIFY(!view->status()->weatherMessage()->text().isEmpty());
        QVERIFY(!view->statusLabel()->text().isEmpty());
        shot(QStringLiteral("HomeView_idle"));

        tap(view, QPoint(4, 4));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Which editor shows depends on the system's mode, so either one will do here.
        // homePopups() checks the exact combination after choosing a mode itself.
        QVERIFY(view->setPoints()->heatEditor()->isVisible() || view->setPoints()->coolEditor()->isVisible());
        QVERIFY(!view->setPoints()->modeButton()->text().isEmpty());
        QVERIFY(view->holds()->activityButton()->isVisible());
        shot(QStringLiteral("HomeView_active"));
    }

    // Opens the overlays of the active home screen one after another. Each part must end in the
    // active state, because the next part's first tap counts on no overlay being open.
    void homePopups()
    {
        HomeView *view = home();
        homeOverlay(view->setPoints()->modeButton(), HomeView::STATE_MODES, QStringLiteral("modes"));
        // Auto shows both set points side by side; then back to cooling.
        for (const QString &mode : {MySolvaneSystemData::MODE_AUTO, MySolvaneSystemData::MODE_COOL}) {
            tap(view->setPoints()->modeButton());
            QTRY_COMPARE(view->currentState(), HomeView::STATE_MODES);
            tap(view->setPoints()->modeChoiceButton(mode));
            QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
            // Compares two truth values: in the first round the mode is auto and the heat editor
            // must be visible, in the second it is cool and the editor must be hidden.
            QCOMPARE(view->setPoints()->heatEditor()->isVisible(), mode == MySolvaneSystemData::MODE_AUTO);
            QVERIFY(view->setPoints()->coolEditor()->isVisible());
            if (mode == MySolvaneSystemData::MODE_AUTO)
                shot(QStringLiteral("HomeView_active_auto"));
        }

        homeOverlay(view->holds()->activityButton(), HomeView::STATE_ACTIVITY, QStringLiteral("activity"));
        QVERIFY(view->holds()->changeActivityButton(QStringLiteral("away")));

        homeOverlay(view->status()->featuresButton(), HomeView::STATE_FEATURES, QStringLiteral("features"));
        QVERIFY(!view->status()->fanButton()->text().isEmpty());

        // Written out instead of using homeOverlay(), because the popup itself has to be looked at
        // between opening and closing.
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_INFO);
        QVERIFY(view->infoPopup() && view->infoPopup()->isVisible());
        shot(QStringLiteral("HomeView_help"));
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);

        // The hold choices, and the time of a hold until a time.
        tap(view->holds()->holdButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_HOLD);
        QVERIFY(view->holds()->holdUntilButton()->isVisible());
        shot(QStringLiteral("HomeView_hold"));
        // This choice leads from one overlay to a second one, so the control that opened the first
        // is not used to close it. A tap near the corner of the home screen brings back the active
        // state from there.
        tap(view->holds()->holdUntilButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_HOLD_UNTIL);
        QVERIFY(!view->holds()->holdUntilTimeLabel()->text().isEmpty());
        QVERIFY(!view->holds()->holdUntilDayLabel()->text().isEmpty());
        shot(QStringLiteral("HomeView_holdUntil"));
        tap(view, QPoint(4, 4));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
    }

    // Reaches the zone list by two ways, through the location button's drop-down and directly
    // through the zone button, and selects zone 2 and then zone 1 again, so that the following
    // slots find the zone they started with.
    void homeChooser()
    {
        HomeView *view = home();
        tap(view->locationButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_LOCATION);
        QCOMPARE(view->chooser()->currentZoneButton()->text(),
                 Texts::content(QStringLiteral("locationMenu.zoneFormat"), {QStringLiteral("Zone 1")}));
        shot(QStringLiteral("HomeView_chooser_dropdown"));
        tap(view->chooser()->currentZoneButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        QVERIFY(view->chooser()->selectZoneLabel()->isVisible());
        // More than one entry is required because the tile at index 1 is tapped next.
        QVERIFY(view->chooser()->targetList()->items().size() > 1);
        shot(QStringLiteral("HomeView_chooser_zones"));

        // Another zone: the control screen follows it.
        tap(view->chooser()->targetList()->tiles().at(1));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Tiles count from 0 and the model's zones from 1: tile 1 gives zone index 2, and tile 0
        // further down gives zone index 1.
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(view->zoneButton()->text(), QStringLiteral("Zone 2"));
        shot(QStringLiteral("HomeView_active_zone2"));
        tap(view->zoneButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        tap(view->chooser()->targetList()->tiles().at(0));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::zoneIndex(), 1);
    }

    // Visits the weather screen from the menu and from the idle home screen. The way back differs:
    // from the menu it takes two steps to get home, from the weather summary one.
    void menuAndWeather()
    {
        toMenu();
        auto *menu = top<MenuView>();
        // The menu is stacked on the home screen, which makes two screens, so going back from the
        // menu uncovers the home screen.
        QCOMPARE(navigator()->length(), 2);
        MenuItemRenderer *weather = menu->list()->rendererFor(MenuView::MENU_WEATHER);
        QVERIFY(weather && weather->isEnabled());
        QCOMPARE(weather->itemName()->text(), Texts::content(QStringLiteral("menu.item.weather")));
        shot(QStringLiteral("MenuView"));

        tap(weather);
        auto *screen = top<WeatherView>();
        QVERIFY(screen);
        QVERIFY(screen->weatherGroup()->isVisible());
        QVERIFY(!screen->errorLabel()->isVisible());
        QVERIFY(!screen->currentTemp()->text().isEmpty());
        QVERIFY(!screen->timestamp()->text().isEmpty());
        // The list of forecast days is one shorter than FORECAST_DAYS; a change to that constant
        // moves the expected size along with it.
        QCOMPARE(screen->forecastDays().size(), WeatherView::FORECAST_DAYS - 1);
        shot(QStringLiteral("WeatherView"));
        tap(screen->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());

        // The idle weather summary opens the same screen.
        home()->setDefaultState();
        tap(home()->status()->weatherGroup());
        QTRY_VERIFY(top<WeatherView>());
        tap(top<WeatherView>()->backButton());
        QTRY_VERIFY(home());
    }

    // Shows that cancelling leaves the fan setting alone: the button's text is read before the fan
    // screen opens and compared after it closes. The home screen may be idle or active at the
    // start, since the weather walk ends without settling that.
    void fanOpenAndCancel()
    {
        HomeView *view = home();
        QVERIFY(view);
        if (view->currentState() == HomeView::STATE_DEFAULT) {
            tap(view, QPoint(4, 4));
            QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        }
        tap(view->status()->featuresButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_FEATURES);
        const QString fanBefore = view->status()->fanButton()->text();
        tap(view->status()->fanButton());
        auto *fan = top<FanView>();
        QVERIFY(fan);
        QVERIFY(!fan->titleLabel()->text().isEmpty());
        QCOMPARE(fan->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(fan->doneButton()->text(), Texts::content(QStringLiteral("save")));
        shot(QStringLiteral("FanView"));
        tap(fan->backButton());
        QTRY_VERIFY(home());
        QCOMPARE(navigator()->length(), 1);
        // The features overlay has to be opened again to reach the fan button, and the home screen
        // is looked up afresh because another screen has been on top in between. The last tap
        // closes the overlay, leaving the active state for signOut().
        tap(home()->status()->featuresButton());
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_FEATURES);
        QCOMPARE(home()->status()->fanButton()->text(), fanBefore);
        tap(home()->status()->featuresButton());
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }

    // Ends the session that signInWithDemo() began. The slots after this one find the login screen
    // on top and sign in again through their own helpers.
    void signOut()
    {
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_LOGOUT));
        auto *login = top<LoginViewScrolling>();
        QTRY_VERIFY(top<LoginViewScrolling>());
        login = top<LoginViewScrolling>();
        // Home and menu made two screens; after signing out there is one, so no screen of the
        // ended session can be reached by going back.
        QCOMPARE(navigator()->length(), 1);
        QVERIFY(login->demoButton()->isVisible());
        shot(QStringLiteral("LoginViewScrolling_signedOut"));
    }

    // ---- Comfort profiles: menu, activity overview and editor, copying, heat source ----
private:
    // Brings the walk to the home screen from either of two starting points: from the login screen
    // by signing in, from the home screen by doing nothing. Any other screen on top fails the last
    // check.
    void comfortHome()
    {
        // The walk may follow the sign-out: in again with the Demo button.
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }

private slots:
    // Walks through the profiles menu, the overview, the activity editor and the copy grid,
    // leaving each by its back button so that nothing is stored. Only the overview's zone is moved
    // along the way, from zone 1 to zone 2.
    void comfortProfiles()
    {
        comfortHome();
        // The overview is expected to open on zone 1, so the zone is set beforehand instead of
        // trusting what earlier slots left.
        Model::setZoneIndex(1);
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_ACTIVITIES));
        auto *menu = top<ProfilesMenuView>();
        QVERIFY(menu);
        // The demo system has a humidifier on new firmware: all three rows.
        QCOMPARE(menu->list()->count(), 3);
        shot(QStringLiteral("ProfilesMenuView"));

        tap(menu->list()->rendererAt(0));
        auto *overview = top<ActivitiesView>();
        QVERIFY(overview);
        QCOMPARE(overview->zoneBar()->caption(), QStringLiteral("Zone 1"));
        QCOMPARE(overview->row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("68°"));
        shot(QStringLiteral("ActivitiesView"));
        tap(overview->zoneBar()->nextButton());
        QCOMPARE(overview->zoneBar()->caption(), QStringLiteral("Zone 2"));
        shot(QStringLiteral("ActivitiesView_zone2"));

        // Away of zone 2 sets limits (its smart setback is on); cancelled.
        tap(overview->row(QStringLiteral("away"))->activityButton());
        auto *away = top<ActivityView>();
        QVERIFY(away);
        QVERIFY(away->radioButtonGroup()->isVisible());
        // The editor shows its label in capitals, so the expected text is put into capitals before
        // comparing. The same editor class serves the home activity below, where the radio buttons
        // must be hidden and the fan editor visible.
        QCOMPARE(away->heatEditor()->label(), Texts::content(QStringLiteral("limit")).toUpper());
        shot(QStringLiteral("ActivityView_awaySetback"));
        tap(away->backButton());
        QTRY_VERIFY(top<ActivitiesView>());

        // Home with its fan.
        tap(top<ActivitiesView>()->row(QStringLiteral("home"))->activityButton());
        auto *editor = top<ActivityView>();
        QVERIFY(editor);
        QVERIFY(editor->fanEditor()->isVisible());
        QVERIFY(!editor->radioButtonGroup()->isVisible());
        shot(QStringLiteral("ActivityView_homeFan"));
        tap(editor->backButton());
        QTRY_VERIFY(top<ActivitiesView>());

        // The copy grid, one toggle on, then back without copying.
        tap(top<ActivitiesView>()->zoneBar()->middleButton());
        auto *copy = top<CopyZoneActivitiesView>();
        QVERIFY(copy);
        QCOMPARE(copy->doneButton()->text(), Texts::content(QStringLiteral("copy")));
        shot(QStringLiteral("CopyZoneActivitiesView"));
        tap(copy->buttonGrid()->button(1));
        // The toggle is checked before leaving, so the walk proves that a choice had been made and
        // was then dropped by going back.
        QVERIFY(copy->buttonGrid()->button(1)->isChecked());
        shot(QStringLiteral("CopyZoneActivitiesView_zoneOn"));
        tap(copy->backButton());
        QTRY_VERIFY(top<ActivitiesView>());
        // The overview must still stand on zone 2 after the copy grid has closed, not fall back to
        // the first zone.
        QCOMPARE(top<ActivitiesView>()->zoneBar()->caption(), QStringLiteral("Zone 2"));
        tap(top<ActivitiesView>()->backButton());
        QTRY_VERIFY(top<ProfilesMenuView>());
        tap(top<ProfilesMenuView>()->doneButton());
        QTRY_VERIFY(home());
        // The walk has moved on to zone 2, so the model is put back to zone 1 for the slots that
        // follow.
        Model::setZoneIndex(1);
    }
    // Opens the heat source screen and its help, then goes back without choosing another source.
    // The info button works both ways: the first tap opens the help and the second closes it
    // before the back button is used.
    void comfortHeatSource()
    {
        comfortHome();
        toMenu();
        MenuItemRenderer *item = top<MenuView>()->list()->rendererFor(MenuView::MENU_HEAT_SOURCE);
        QVERIFY(item && item->isEnabled());
        tap(item);
        auto *screen = top<HeatSourceView>();
        QVERIFY(screen);
        QCOMPARE(screen->iduButton()->text(), Texts::content(QStringLiteral("heatSource.idu.gas")));
        QCOMPARE(screen->radioButtonGroup()->selectedValue().toString(), QStringLiteral("system"));
        shot(QStringLiteral("HeatSourceView"));
        tap(screen->infoButton());
        QTRY_COMPARE(screen->currentState(), HeatSourceView::STATE_INFO);
        shot(QStringLiteral("HeatSourceView_help"));
        tap(screen->infoButton());
        tap(screen->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // ---- Humidity profiles: tiles, menus, humidification, dehumidification, fresh air, windows ----
private:
    void humidityHome()
    {
        // The walk may follow the sign-out: in again with the Demo button.
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }
    // From the menu through the comfort-profiles menu's row of that text.
    void humidityOpen(const QString &rowKey, const QString &screenName)
    {
        toMenu();
        MenuItemRenderer *activities = top<MenuView>()->list()->rendererFor(MenuView::MENU_ACTIVITIES);
        QVERIFY(activities);
        // A disabled menu row cannot be opened by tapping, so the screen is pushed directly. The
        // main menu then lies right beneath it, with no profiles menu in between.
        if (!activities->isEnabled()) {
            // No comfort-profiles menu in this build: the home screen's own route to the screen.
            navigator()->pushView(MySolvaneScreens::factory(screenName));
            return;
        }
        tap(activities);
        NavigatorScreen *profiles = ScreenFrame::topOf(navigator());
        // The list is searched for as a child instead of through the screen's own type, which lets
        // this work for whatever profiles screen is on top. Without a screen or a list the pointer
        // is null and the check below stops the helper.
        auto *list = profiles ? profiles->findChild<MySolvaneList *>() : nullptr;
        QVERIFY(list);
        for (int i = 0; i < list->count(); ++i) {
            // Rows are matched by the text they show and not by position, so the helper still
            // finds its row if others are added, removed or reordered.
            if (list->rendererAt(i)->labelDisplay()->text() == Texts::content(rowKey)) {
                tap(list->rendererAt(i));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no row ") + rowKey));
    }
    // Opens a row of the humidity menu on top, pictures the screen, and cancels it.
    void humidityEditRow(int row, const QString &name)
    {
        auto *menu = top<HumidityMenuView>();
        QVERIFY(menu);
        QVERIFY(menu->list()->rendererAt(row)->isEnabled());
        tap(menu->list()->rendererAt(row));
        // The cast goes to the common base class, because the current and the legacy
        // humidification, dehumidification and fresh air screens are all opened through this one
        // helper.
        auto *edit = qobject_cast<HumidityEditView *>(ScreenFrame::topOf(navigator()));
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QVERIFY(!edit->findChild<QLabel *>(QStringLiteral("titleLabel"))->text().isEmpty());
        shot(name);
        tap(edit->backButton());
        QTRY_VERIFY(top<HumidityMenuView>());
    }
    // Leaves the menu open for the humidityEditRow() calls that follow. Its four rows are expected
    // for each tile and for both firmware variants; the activity only names the picture.
    void humidityMenuOf(HumidityTile *tile, const QString &activity)
    {
        QVERIFY(tile);
        tap(tile);
        auto *menu = top<HumidityMenuView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 4);
        shot(QStringLiteral("HumidityMenuView_") + activity);
    }

private slots:
    // Opens all four rows for the home tile and two each for away and vacation. The tiles screen
    // is fetched again after each menu has closed, and the last menu is left with Done, which
    // leads straight home instead of back to the tiles.
    void humidityProfiles()
    {
        humidityHome();
        humidityOpen(QStringLiteral("profilesItem2"), MySolvaneScreens::HUMIDITY_VIEW);
        auto *tiles = top<HumidityView>();
        QVERIFY(tiles);
        // Tests the pointer, not the visibility: with this firmware the vacation tile exists,
        // while in humidityLegacyFirmware() the same call must give null.
        QVERIFY(tiles->vacationGroup());
        shot(QStringLiteral("HumidityView"));

        humidityMenuOf(tiles->homeGroup(), QStringLiteral("home"));
        humidityEditRow(HumidityMenuView::HUMIDIFICATION, QStringLiteral("HumidificationView_home"));
        humidityEditRow(HumidityMenuView::DEHUMIDIFICATION, QStringLiteral("DehumidificationView_home"));
        humidityEditRow(HumidityMenuView::FRESH_AIR_HEATING, QStringLiteral("FreshAirView_heating_home"));
        humidityEditRow(HumidityMenuView::FRESH_AIR_COOLING, QStringLiteral("FreshAirView_cooling_home"));
        tap(top<HumidityMenuView>()->backButton());
        QTRY_VERIFY(top<HumidityView>());

        humidityMenuOf(top<HumidityView>()->awayGroup(), QStringLiteral("away"));
        humidityEditRow(HumidityMenuView::HUMIDIFICATION, QStringLiteral("HumidificationView_away"));
        humidityEditRow(HumidityMenuView::DEHUMIDIFICATION, QStringLiteral("DehumidificationView_away"));
        tap(top<HumidityMenuView>()->backButton());
        QTRY_VERIFY(top<HumidityView>());

        humidityMenuOf(top<HumidityView>()->vacationGroup(), QStringLiteral("vacation"));
        humidityEditRow(HumidityMenuView::DEHUMIDIFICATION, QStringLiteral("DehumidificationView_vacation"));
        humidityEditRow(HumidityMenuView::FRESH_AIR_COOLING, QStringLiteral("FreshAirView_cooling_vacation"));
        tap(top<HumidityMenuView>()->doneButton());
        QTRY_VERIFY(home());
    }
    // Repeats the humidity walk with another firmware text in the demo system, which gives two
    // tiles instead of three. The screens must be opened after the edit, since they are built for
    // the firmware they find.
    void humidityLegacyFirmware()
    {
        humidityHome();
        // The same demo system on older wall-control firmware.
        const auto system = Model::systemData()->copy();
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), QStringLiteral("QTMX570284-10.21.3"));
        humidityOpen(QStringLiteral("profilesItem2"), MySolvaneScreens::HUMIDITY_VIEW);
        auto *tiles = top<HumidityView>();
        QVERIFY(tiles);
        QVERIFY(!tiles->vacationGroup());
        shot(QStringLiteral("HumidityView_twoTiles"));
        humidityMenuOf(tiles->homeGroup(), QStringLiteral("home_legacy"));
        humidityEditRow(HumidityMenuView::HUMIDIFICATION, QStringLiteral("HumidificationLegacyHomeView"));
        humidityEditRow(HumidityMenuView::DEHUMIDIFICATION, QStringLiteral("DehumidificationLegacyHomeView"));
        tap(top<HumidityMenuView>()->backButton());
        QTRY_VERIFY(top<HumidityView>());
        humidityMenuOf(top<HumidityView>()->awayGroup(), QStringLiteral("away_legacy"));
        humidityEditRow(HumidityMenuView::HUMIDIFICATION, QStringLiteral("HumidificationLegacyAwayView"));
        humidityEditRow(HumidityMenuView::DEHUMIDIFICATION, QStringLiteral("DehumidificationLegacyAwayView"));
        tap(top<HumidityMenuView>()->doneButton());
        QTRY_VERIFY(home());
        Model::setSystemData(system);
    }
    // Switches window protection off on the screen and then cancels: the warning must appear at
    // once, but the model must keep protection on, because the choice was not confirmed.
    void humidityWindowProtection()
    {
        humidityHome();
        humidityOpen(QStringLiteral("profilesItem3"), MySolvaneScreens::WINDOW_PROTECT_VIEW);
        auto *screen = top<WindowProtectView>();
        QVERIFY(screen);
        // The demo has protection on and a ventilator.
        QVERIFY(screen->setpointGroup()->isVisible());
        QVERIFY(screen->ventilatorRadioButtonGroup()->isVisible());
        QVERIFY(!screen->humidityLabel()->text().isEmpty());
        shot(QStringLiteral("WindowProtectView_on"));
        tap(screen->enabledRadioButtonGroup()->findChild<RadioButton *>(QStringLiteral("offButton")));
        QVERIFY(screen->offWarningLabel()->isVisible());
        shot(QStringLiteral("WindowProtectView_off"));
        tap(screen->backButton());
        // Only the disappearance of this screen is checked, because the one beneath depends on the
        // route humidityOpen() took.
        QTRY_VERIFY(!top<WindowProtectView>());
        QVERIFY(Model::systemData()->windowProtectEnabled());
        // That same difference in depth is why the way home is a loop: Done is tapped on whatever
        // screen is on top until the home screen shows. A top screen that is no MySolvaneView ends
        // the slot through the check, so the loop cannot run on with nothing to tap.
        while (!home()) {
            auto *view = qobject_cast<MySolvaneView *>(ScreenFrame::topOf(navigator()));
            QVERIFY(view);
            tap(view->doneButton());
        }
    }

    // ---- Schedules: the schedule menu, the weekly editor and the copy screens ----
    void schedulesFromTheMenu()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        toMenu();
        MenuItemRenderer *schedules = top<MenuView>()->list()->rendererFor(MenuView::MENU_SCHEDULES);
        QVERIFY(schedules && schedules->isEnabled());
        tap(schedules);
        auto *menu = top<ScheduleMenuView>();
        QVERIFY(menu);
        shot(QStringLiteral("ScheduleMenuView"));
        // Taken before the editor opens. Comparing the complete text also catches a change that
        // slipped into another zone or day than the one edited.
        const QString before = Model::systemData()->config().toString();
        // The row number is looked up from the item's identifier, so the walk does not depend on
        // which rows the menu shows or in what order.
        tap(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_EDIT)));
        auto *editor = top<ScheduleView>();
        QVERIFY(editor);
        QVERIFY(!editor->dayRow()->caption().isEmpty());
        shot(QStringLiteral("ScheduleView"));

        // A period's time one step later, and its activity.
        PeriodEditor *first = editor->editor(1);
        const int time = first->time();
        tap(first->timeButton());
        QCOMPARE(editor->currentState(), ScheduleView::STATE_SELECTED);
        tap(first->upButton());
        // The expected time is worked out from the one read before the tap, so the check holds for
        // whatever time the demo schedule starts with.
        QCOMPARE(first->time(), time + PeriodEditor::TIME_STEP);
        shot(QStringLiteral("ScheduleView_selected"));
        tap(first->closeButton());
        tap(first->activityButton());
        QCOMPARE(editor->currentState(), ScheduleView::STATE_ACTIVITY);
        shot(QStringLiteral("ScheduleView_activity"));
        tap(editor->activityPopup()->button(QStringLiteral("away")));
        QCOMPARE(editor->currentState(), MySolvaneView::STATE_DEFAULT);

        // The copy screens, each closed again.
        tap(editor->dayRow()->middleButton());
        auto *dayCopy = top<CopyZoneScheduleDayView>();
        QVERIFY(dayCopy);
        tap(dayCopy->days()->weekButton());
        shot(QStringLiteral("CopyZoneScheduleDayView"));
        tap(dayCopy->backButton());
        QTRY_VERIFY(top<ScheduleView>());
        tap(top<ScheduleView>()->zoneRow()->middleButton());
        auto *zoneCopy = top<CopyZoneScheduleView>();
        QVERIFY(zoneCopy);
        shot(QStringLiteral("CopyZoneScheduleView"));
        tap(zoneCopy->backButton());
        QTRY_VERIFY(top<ScheduleView>());

        // Another zone and day, then Cancel puts the period back.
        editor = top<ScheduleView>();
        tap(editor->zoneRow()->nextButton());
        tap(editor->dayRow()->nextButton());
        // Zone and day have both moved on by now, so this shows that the editor counts changes
        // across its whole visit and not just for the day on display.
        QVERIFY(editor->viewHasChanges());
        shot(QStringLiteral("ScheduleView_nextZoneAndDay"));
        tap(editor->backButton());
        QTRY_VERIFY(top<ScheduleMenuView>());
        QCOMPARE(Model::systemData()->config().toString(), before);
        tap(top<ScheduleMenuView>()->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // ---- Status and sensors: the status menu with its three screens, the sensors menu and the
    // occupancy setup ----
private:
    // The home screen in demo mode, signed in again with the Demo button after a sign-out.
    void statusHome()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }
    // Works on whatever screen is on top, as long as it is a MySolvaneView, so it suits screens
    // whose type does not matter to the caller. It does not wait for or check the screen that
    // appears; callers do that where they need to.
    void statusBack()
    {
        auto *screen = qobject_cast<MySolvaneView *>(ScreenFrame::topOf(navigator()));
        QVERIFY(screen);
        tap(screen->backButton());
    }

private slots:
    // Opens the three status screens in row order. The row counts are those of the demo system:
    // three rows in the menu, three pieces of equipment and four accessories.
    void statusScreensFromTheMenu()
    {
        statusHome();
        toMenu();
        MenuItemRenderer *status = top<MenuView>()->list()->rendererFor(MenuView::MENU_STATUS);
        QVERIFY(status && status->isEnabled());
        tap(status);
        auto *menu = top<StatusMenuView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 3);
        shot(QStringLiteral("StatusMenuView"));

        tap(menu->list()->rendererAt(0));
        auto *equipment = top<EquipmentStatusView>();
        QVERIFY(equipment);
        QVERIFY(!equipment->currentMode()->text().isEmpty());
        QCOMPARE(equipment->equipmentList()->count(), 3);
        shot(QStringLiteral("EquipmentStatusView"));
        statusBack();

        tap(top<StatusMenuView>()->list()->rendererAt(1));
        auto *accessories = top<AccessoryStatusView>();
        QVERIFY(accessories);
        QCOMPARE(accessories->list()->count(), 4);
        shot(QStringLiteral("AccessoryStatusView"));
        statusBack();

        tap(top<StatusMenuView>()->list()->rendererAt(2));
        auto *zones = top<ZoneStatusView>();
        QVERIFY(zones);
        QVERIFY(zones->zoneList()->count() > 0);
        shot(QStringLiteral("ZoneStatusView"));
        // Two steps back in a row: the first returns to the status menu, the second to the main
        // menu. This relies on the first one having taken effect by the time tap() returns.
        statusBack();
        statusBack();
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // The demo system gives this menu a single row, the occupancy setup. The other sensor screens
    // are reached by pushing their routes in roomSensorsByRoute().
    void sensorsScreensFromTheMenu()
    {
        statusHome();
        toMenu();
        MenuItemRenderer *sensors = top<MenuView>()->list()->rendererFor(MenuView::MENU_SENSORS);
        QVERIFY(sensors && sensors->isEnabled());
        tap(sensors);
        auto *menu = top<SensorsMenuView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 1);
        shot(QStringLiteral("SensorsMenuView"));

        tap(menu->list()->rendererAt(0));
        auto *setup = top<SensorsSetupView>();
        QVERIFY(setup);
        QVERIFY(setup->occupancyGroup()->selectedValue().isValid());
        shot(QStringLiteral("SensorsSetupView"));
        tap(setup->backButton());
        QTRY_VERIFY(top<SensorsMenuView>());
        statusBack();
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // ---- Energy: the menu, the usage and cost table, the prices, the fuel and the gas units ----
    void energyWalk()
    {
        if (!home()) {
            tap(top<LoginViewScrolling>()->demoButton());
            QTRY_VERIFY(home());
        }
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_ENERGY));
        auto *menu = top<EnergyMenuView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 4);
        shot(QStringLiteral("EnergyMenuView"));
        // Fetches the menu again on each call, since another screen has been on top in between,
        // and turns the row's identifier into its current position. A failed check in here leaves
        // the lambda, not the slot.
        const auto openRow = [this](int row) {
            auto *energyMenu = top<EnergyMenuView>();
            QVERIFY(energyMenu);
            tap(energyMenu->list()->rendererAt(energyMenu->rows()->indexOf(row)));
        };

        openRow(EnergyMenuView::ROW_USAGE);
        auto *table = top<EnergyView>();
        QVERIFY(table);
        QVERIFY(table->table()->row(QStringLiteral("gas")).caption);
        shot(QStringLiteral("EnergyView_usage"));
        tap(table->priceButton());
        // The same screen serves usage and cost, so the mode is checked and not the type of the
        // top screen. The period then moves one step to the month, which the second picture shows
        // together with the cost.
        QCOMPARE(table->mode(), EnergyTable::Mode::Cost);
        tap(table->table()->periodSelector()->nextButton());
        QCOMPARE(table->currentPeriod(), QStringLiteral("month"));
        shot(QStringLiteral("EnergyView_cost_month"));
        tap(table->backButton());

        openRow(EnergyMenuView::ROW_PRICES);
        auto *prices = top<EnergyPriceView>();
        QVERIFY(prices && prices->hasGasEditor());
        shot(QStringLiteral("EnergyPriceView"));
        tap(prices->backButton());

        openRow(EnergyMenuView::ROW_FUEL_TYPE);
        QVERIFY(top<EnergyFuelTypeView>());
        shot(QStringLiteral("EnergyFuelTypeView"));
        tap(top<EnergyFuelTypeView>()->backButton());

        openRow(EnergyMenuView::ROW_UNITS);
        QVERIFY(top<EnergyGasUnitTypeView>());
        shot(QStringLiteral("EnergyGasUnitTypeView"));
        tap(top<EnergyGasUnitTypeView>()->backButton());

        QTRY_VERIFY(top<EnergyMenuView>());
        tap(top<EnergyMenuView>()->doneButton());
        QTRY_VERIFY(home());
        QCOMPARE(navigator()->length(), 1);
        // Every energy screen was left by its back button, so the system must carry no pending
        // changes although the menu itself was closed with Done.
        QVERIFY(!Model::systemHasChanges());
    }

    // ---- Display settings, reminders and zone names ----
    // From the menu, in demo mode: every screen of the feature and its states, each left with
    // back or Cancel, ending on the home screen.
    void settingsHome()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }
    void settingsDisplay()
    {
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_DISPLAY));
        auto *display = top<DisplayView>();
        QVERIFY(display);
        QCOMPARE(display->list()->count(), 4);
        shot(QStringLiteral("DisplayView"));

        // The table leaves out row 1, the backlight, which leads to a further screen and is walked
        // separately below. The other three behave alike and can share one loop.
        const struct {
            int row;
            QString name;
        } screens[] = {{0, QStringLiteral("TemperatureUnitsView")},
                       {2, QStringLiteral("SoundSettingsView")},
                       {3, QStringLiteral("ScreenSaverView")}};
        for (const auto &screen : screens) {
            tap(top<DisplayView>()->list()->rendererAt(screen.row));
            auto *edit = qobject_cast<MySolvaneView *>(ScreenFrame::topOf(navigator()));
            QVERIFY(edit);
            // The loop handles the screens through their base class, so the object name is what
            // tells that the right one has opened.
            QCOMPARE(edit->objectName(), screen.name);
            QCOMPARE(edit->doneButton()->text(), Texts::content(QStringLiteral("save")));
            shot(screen.name);
            tap(edit->infoButton());
            QTRY_COMPARE(edit->currentState(), MySolvaneView::STATE_INFO);
            shot(screen.name + QStringLiteral("_help"));
            // Back is tapped while the help is still open and must close the whole screen, not
            // just the help.
            tap(edit->backButton());
            QTRY_VERIFY(top<DisplayView>());
        }

        // The demo wall control keeps a level per activity.
        tap(top<DisplayView>()->list()->rendererAt(1));
        auto *backlight = top<BacklightView>();
        QVERIFY(backlight);
        QCOMPARE(backlight->activityLevelLabel(QStringLiteral("home"))->text(), QStringLiteral("7"));
        shot(QStringLiteral("BacklightView"));
        tap(backlight->activityButton(QStringLiteral("sleep")));
        auto *intensity = top<BacklightIntensityView>();
        QVERIFY(intensity);
        shot(QStringLiteral("BacklightIntensityView"));
        tap(intensity->backButton());
        QTRY_VERIFY(top<BacklightView>());
        tap(top<BacklightView>()->backButton());
        QTRY_VERIFY(top<DisplayView>());
        tap(top<DisplayView>()->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }
    // Looks at the reminders without changing them: the filter reminder must be on in the demo
    // system, and the screen is left by its back button.
    void settingsReminders()
    {
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_REMINDERS));
        auto *reminders = top<RemindersView>();
        QVERIFY(reminders);
        QCOMPARE(reminders->filterRadioButtonGroup()->selectedText(), QStringLiteral("on"));
        shot(QStringLiteral("RemindersView"));
        tap(reminders->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }
    // Carries zone 2 through the common names and the custom name without storing either. The
    // common names span two screens of the same class, so the page number has to be checked along
    // with the type.
    void settingsZoneNames()
    {
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_ZONE_NAMES));
        auto *grid = top<ZoneNamesView>();
        QVERIFY(grid);
        QCOMPARE(grid->buttonGrid()->button1()->text(), QStringLiteral("Zone 1"));
        shot(QStringLiteral("ZoneNamesView"));
        tap(grid->buttonGrid()->button(2));
        auto *menu = top<ZoneNamesMenuView>();
        QVERIFY(menu);
        shot(QStringLiteral("ZoneNamesMenuView"));
        tap(menu->list()->rendererAt(0));
        auto *common = top<ZoneNamesCommonView>();
        QVERIFY(common);
        QCOMPARE(common->zoneButton(1)->text(), Texts::content(QStringLiteral("zoneName1")));
        shot(QStringLiteral("ZoneNamesCommonView_page0"));
        // Done on the first page opens the second instead of finishing. The pointer is fetched
        // again, because the top screen has the same type before and after and the old pointer
        // would still belong to page 0.
        tap(common->doneButton());
        common = top<ZoneNamesCommonView>();
        QVERIFY(common && common->page() == 1);
        shot(QStringLiteral("ZoneNamesCommonView_page1"));
        tap(common->zoneButton(3));
        auto *save = top<ZoneNamesSaveView>();
        QVERIFY(save);
        shot(QStringLiteral("ZoneNamesSaveView"));
        // Answering No drops the chosen name and returns to the page it was picked from, so it
        // takes two more steps back, over page 0, to reach the menu.
        tap(save->noButton());
        QTRY_VERIFY(top<ZoneNamesCommonView>());
        tap(top<ZoneNamesCommonView>()->backButton());
        QTRY_VERIFY(top<ZoneNamesCommonView>() && top<ZoneNamesCommonView>()->page() == 0);
        tap(top<ZoneNamesCommonView>()->backButton());
        QTRY_VERIFY(top<ZoneNamesMenuView>());
        tap(top<ZoneNamesMenuView>()->list()->rendererAt(1));
        auto *custom = top<ZoneNamesCustomView>();
        QVERIFY(custom);
        // Still "Zone 2": this shows both that the chosen zone was carried through the menus and
        // that the common name refused above was not stored.
        QCOMPARE(custom->nameTextInput()->text(), QStringLiteral("Zone 2"));
        shot(QStringLiteral("ZoneNamesCustomView"));
        tap(custom->backButton());
        QTRY_VERIFY(top<ZoneNamesMenuView>());
        tap(top<ZoneNamesMenuView>()->backButton());
        QTRY_VERIFY(top<ZoneNamesView>());
        tap(top<ZoneNamesView>()->doneButton());
        QTRY_VERIFY(home());
    }

    // ---- Schedule wizard: zones, days, times, summary, preview and further passes ----
    // From the menu's schedules row through the guided way: every step, the preview saved in
    // demo mode, and the three further-pass questions, ending on the schedule menu.
    void scheduleWizardFromTheMenu()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_SCHEDULES));
        auto *menu = top<ScheduleMenuView>();
        QVERIFY(menu);
        ItemRenderer *guided = menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_GUIDED));
        QVERIFY(guided && guided->isEnabled());
        tap(guided);
        auto *intro = top<ScheduleWizardIntroView>();
        QVERIFY(intro);
        shot(QStringLiteral("ScheduleWizardIntroView"));
        tap(intro->doneButton());
        auto *zones = top<ScheduleWizardSelectZonesView>();
        QVERIFY(zones);
        // Two zones are switched on here, and the summary is later expected to hold exactly two
        // zone labels.
        tap(zones->buttonGrid()->button(1));
        tap(zones->buttonGrid()->button(2));
        shot(QStringLiteral("ScheduleWizardSelectZonesView"));
        tap(zones->doneButton());
        auto *days = top<ScheduleWizardSelectDaysView>();
        QVERIFY(days);
        tap(days->days()->weekButton());
        shot(QStringLiteral("ScheduleWizardSelectDaysView"));
        tap(days->doneButton());
        auto *wake = top<ScheduleWizardWakeTimeView>();
        QVERIFY(wake);
        tap(wake->editor1()->setPointDownButton());
        // One step down from the suggested wake time gives 05:45. The value is checked here as
        // text and once more in the preview as a number, which proves that it came through the
        // steps in between.
        QCOMPARE(wake->editor1()->selectedValue().toString(), QStringLiteral("05:45"));
        shot(QStringLiteral("ScheduleWizardWakeTimeView"));
        tap(wake->doneButton());
        auto *homeAllDay = top<ScheduleWizardHomeView>();
        QVERIFY(homeAllDay);
        shot(QStringLiteral("ScheduleWizardHomeView"));
        // No to being home all day is what brings up the leave and return times, just as Yes to
        // the sleep question below brings up the sleep time.
        tap(homeAllDay->noButton());
        auto *leave = top<ScheduleWizardLeaveTimeView>();
        QVERIFY(leave);
        shot(QStringLiteral("ScheduleWizardLeaveTimeView"));
        tap(leave->doneButton());
        auto *ret = top<ScheduleWizardHomeTimeView>();
        QVERIFY(ret);
        shot(QStringLiteral("ScheduleWizardHomeTimeView"));
        tap(ret->doneButton());
        auto *sleep = top<ScheduleWizardSleepView>();
        QVERIFY(sleep);
        shot(QStringLiteral("ScheduleWizardSleepView"));
        tap(sleep->yesButton());
        auto *sleepTime = top<ScheduleWizardSleepTimeView>();
        QVERIFY(sleepTime);
        shot(QStringLiteral("ScheduleWizardSleepTimeView"));
        tap(sleepTime->doneButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        QCOMPARE(summary->zoneLabels().size(), 2);
        shot(QStringLiteral("ScheduleWizardSummaryView"));
        tap(summary->doneButton());
        auto *preview = top<ScheduleWizardSaveView>();
        QVERIFY(preview);
        // The editor keeps its time in minutes from midnight: 5 * 60 + 45 is 345, the 05:45 set on
        // the wake screen.
        QCOMPARE(preview->editor(1)->time(), 5 * 60 + 45);
        shot(QStringLiteral("ScheduleWizardSaveView"));
        tap(preview->doneButton());
        // From the save onwards the next screen is waited for, whereas the steps before it read
        // the top screen directly after the tap.
        QTRY_VERIFY(top<ScheduleWizardMoreDaysView>());
        shot(QStringLiteral("ScheduleWizardMoreDaysView"));
        tap(top<ScheduleWizardMoreDaysView>()->noButton());
        QTRY_VERIFY(top<ScheduleWizardMoreZonesView>());
        shot(QStringLiteral("ScheduleWizardMoreZonesView"));
        tap(top<ScheduleWizardMoreZonesView>()->noButton());
        QTRY_VERIFY(top<ScheduleWizardMoreSchedulesView>());
        shot(QStringLiteral("ScheduleWizardMoreSchedulesView"));
        // No has been the answer to more days and more zones; Yes to this question opens the
        // weekly editor, which then shows the schedule just saved.
        tap(top<ScheduleWizardMoreSchedulesView>()->yesButton());
        QTRY_VERIFY(top<ScheduleView>());
        shot(QStringLiteral("ScheduleView_afterWizard"));
        tap(top<ScheduleView>()->backButton());
        QTRY_VERIFY(top<ScheduleMenuView>());
        tap(top<ScheduleMenuView>()->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // ---- Room sensors: the sensor grid, a wireless sensor's settings and name, the temperature-
    // control setup with its favourite list, the battery optimisation. The sensors menu lists none
    // of them: the walk pushes its routes. ----
private:
    // Does by hand what tap() does for a click: after the push it lets queued events run, so
    // callers can read the new top screen at once.
    void roomSensorsRoute(int route)
    {
        navigator()->pushView(SensorsMenuView::routeFactory(route));
        QCoreApplication::processEvents();
    }

private slots:
    // The sensors menu is opened first so that the pushed screens lie on it, and each of the two
    // routes is walked back to it. The rename, the control setup and the favourite are left by
    // their back buttons.
    void roomSensorsByRoute()
    {
        statusHome();
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_SENSORS));
        QTRY_VERIFY(top<SensorsMenuView>());

        roomSensorsRoute(SensorsMenuItems::SENSORS_STATUS);
        auto *status = top<SensorsStatusView>();
        QVERIFY(status);
        QVERIFY(status->gridModel()->rowCount() > 4);
        shot(QStringLiteral("SensorsStatusView"));
        int wireless = -1;
        // Finds the first row that has a configuration view model, which is the mark of a row that
        // opens settings. The loop stops once the index is no longer -1; if no row qualifies it
        // stays -1 and the check below fails.
        for (int row = 0; row < status->gridModel()->rowCount() && wireless < 0; ++row) {
            if (status->gridModel()->rowAt(row)->configViewModel)
                wireless = row;
        }
        QVERIFY(wireless >= 0);
        UpdateStableDataGrid *grid = status->grid();
        // visualRect() gives the cell in viewport coordinates, so the viewport is what must be
        // tapped, not the grid. The row has to lie in the visible part already, because tap()
        // scrolls the enclosing scroll areas but not the grid's own rows.
        tap(grid->viewport(), grid->visualRect(status->gridModel()->index(wireless, 0)).center());
        auto *settings = top<WirelessSensorConfigMenuView>();
        QVERIFY(settings);
        QCOMPARE(settings->list()->count(), 6);
        shot(QStringLiteral("WirelessSensorConfigMenuView"));

        tap(settings->list()->rendererAt(0));
        auto *name = top<WirelessSensorNameView>();
        QVERIFY(name);
        QVERIFY(!name->nameTextInput()->text().isEmpty());
        shot(QStringLiteral("WirelessSensorNameView"));
        tap(name->backButton());
        QTRY_VERIFY(top<WirelessSensorConfigMenuView>());

        tap(top<WirelessSensorConfigMenuView>()->list()->rendererAt(2));
        auto *setup = top<SensorsControlSetupView>();
        QVERIFY(setup);
        QVERIFY(setup->setupGroup()->selectedValue().isValid());
        shot(QStringLiteral("SensorsControlSetupView"));
        tap(setup->favoriteButton());
        auto *favorite = top<SensorsControlSetupFavoriteView>();
        QVERIFY(favorite);
        QVERIFY(favorite->list()->count() > 0);
        // Done stays hidden until a sensor has been picked, so it is checked before and after the
        // tap on the first row.
        QVERIFY(!favorite->doneButton()->isVisible());
        tap(favorite->list()->rendererAt(0));
        QVERIFY(favorite->doneButton()->isVisible());
        shot(QStringLiteral("SensorsControlSetupFavoriteView"));
        tap(favorite->backButton());
        QTRY_VERIFY(top<SensorsControlSetupView>());
        tap(top<SensorsControlSetupView>()->backButton());
        QTRY_VERIFY(top<WirelessSensorConfigMenuView>());
        statusBack();
        QTRY_VERIFY(top<SensorsStatusView>());
        statusBack();
        QTRY_VERIFY(top<SensorsMenuView>());

        roomSensorsRoute(SensorsMenuItems::BATTERY_OPTIMIZATION);
        auto *battery = top<SensorsBatteryOptimizationView>();
        QVERIFY(battery);
        QVERIFY(battery->infoButton()->isVisible());
        shot(QStringLiteral("SensorsBatteryOptimizationView"));
        tap(battery->backButton());
        QTRY_VERIFY(top<SensorsMenuView>());
        statusBack();
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());
    }

    // ---- Utility events: the setup menu, responses, price limit, offsets, set points, limits ----
private:
    // Can be called from the login screen, the home screen or the setup menu itself. In the last
    // case it opens nothing, which lets utilityEventsRow() call it again for each row, although
    // toMenu() would demand the home screen.
    void utilityEventsMenu()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        if (!top<UtilityEventSetupView>()) {
            toMenu();
            tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_UTILITY_EVENTS));
        }
        QTRY_VERIFY(top<UtilityEventSetupView>());
    }
    void utilityEventsRow(int row)
    {
        utilityEventsMenu();
        auto *menu = top<UtilityEventSetupView>();
        QVERIFY(menu);
        tap(menu->list()->rendererAt(menu->rows()->indexOf(row)));
    }
    // Chooses an answer and confirms it with Done, so unlike most steps of this gallery it changes
    // the system. Both kinds of response screen share a base class, and the radio button is found
    // by its object name.
    void utilityEventsPick(int responseRow, const QString &button)
    {
        utilityEventsRow(responseRow);
        auto *response = qobject_cast<UtilityEventSetupResponseView *>(ScreenFrame::topOf(navigator()));
        QVERIFY(response);
        tap(response->findChild<RadioButton *>(button));
        tap(response->doneButton());
        QTRY_VERIFY(top<UtilityEventSetupView>());
    }

private slots:
    // First shows each screen as the demo system has it, then swaps both answers to reach the two
    // remaining settings screens, and finally swaps them back. The slot must end with the original
    // answers, or the last check for changes would fail.
    void utilityEventsWalk()
    {
        utilityEventsMenu();
        QCOMPARE(top<UtilityEventSetupView>()->list()->count(), 6);
        shot(QStringLiteral("UtilityEventSetupView"));
        const QList<std::pair<int, QString>> screens = {
            {UtilityEventSetupView::ROW_PRICE_RESPONSE, QStringLiteral("UtilityEventSetupPriceResponseView")},
            {UtilityEventSetupView::ROW_PRICE_SETTINGS,
             QStringLiteral("UtilityEventSetupPriceLimitOffsetView")},
            {UtilityEventSetupView::ROW_DEMAND_RESPONSE,
             QStringLiteral("UtilityEventSetupDemandResponseView")},
            {UtilityEventSetupView::ROW_DEMAND_SETTINGS,
             QStringLiteral("UtilityEventSetupDemandSetpointsView")},
            {UtilityEventSetupView::ROW_RESPONSE_LIMITS,
             QStringLiteral("UtilityEventSetupResponseLimitsView")},
        };
        // The second and fourth names depend on the answers in force: price starts with an offset
        // and demand with absolute set points. That is why this loop must run before the answers
        // are swapped.
        for (const auto &[row, name] : screens) {
            utilityEventsRow(row);
            auto *view = qobject_cast<MySolvaneView *>(ScreenFrame::topOf(navigator()));
            QVERIFY(view);
            QCOMPARE(view->objectName(), name);
            shot(name);
            tap(view->backButton());
            QTRY_VERIFY(top<UtilityEventSetupView>());
        }
        utilityEventsRow(UtilityEventSetupView::ROW_RESTORE_DEFAULTS);
        auto *restore = top<UtilityEventSetupRestoreDefaultsView>();
        QVERIFY(restore);
        shot(QStringLiteral("UtilityEventSetupRestoreDefaultsView"));
        tap(restore->noButton());
        QTRY_VERIFY(top<UtilityEventSetupView>());
        // No must leave the request to restore the defaults unset in the model, not just close the
        // screen.
        QVERIFY(!Model::systemData()->utilityEventRestoreDefaults());

        // The other answer for each kind opens the other settings screen; then back as it was.
        utilityEventsPick(UtilityEventSetupView::ROW_PRICE_RESPONSE, QStringLiteral("absoluteButton"));
        utilityEventsPick(UtilityEventSetupView::ROW_DEMAND_RESPONSE, QStringLiteral("offsetButton"));
        // The same row as in the loop now opens another screen: with price set to absolute it is
        // the set points instead of the limit and offset, and with demand set to offset the next
        // one is the offset instead of the set points.
        utilityEventsRow(UtilityEventSetupView::ROW_PRICE_SETTINGS);
        QVERIFY(top<UtilityEventSetupPriceSetpointsView>());
        shot(QStringLiteral("UtilityEventSetupPriceSetpointsView"));
        tap(top<UtilityEventSetupPriceSetpointsView>()->backButton());
        utilityEventsRow(UtilityEventSetupView::ROW_DEMAND_SETTINGS);
        QVERIFY(top<UtilityEventSetupDemandOffsetView>());
        shot(QStringLiteral("UtilityEventSetupDemandOffsetView"));
        tap(top<UtilityEventSetupDemandOffsetView>()->backButton());
        utilityEventsPick(UtilityEventSetupView::ROW_PRICE_RESPONSE, QStringLiteral("offsetButton"));
        utilityEventsPick(UtilityEventSetupView::ROW_DEMAND_RESPONSE, QStringLiteral("absoluteButton"));
        QCOMPARE(Model::systemData()->utilityEventPriceResp(), MySolvaneSystemData::UE_OFFSET);
        QCOMPARE(Model::systemData()->utilityEventDemandResp(), MySolvaneSystemData::UE_ABSOLUTE);
        tap(top<UtilityEventSetupView>()->doneButton());
        QTRY_VERIFY(home());
        // Four answers were confirmed on the way, yet the system must count as unchanged, since
        // the last two restored the values of the first screens.
        QVERIFY(!Model::systemHasChanges());
    }

    // ---- Vacation: menu, planning with its humidity step, review, summary and cancel ----
private:
    void vacationHome()
    {
        // The walk may follow the sign-out: in again with the Demo button.
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }

private slots:
    // Plans a vacation, looks at it and cancels it again. The number of menu rows follows the
    // state: 1 with nothing planned, 3 once it is saved, and 1 again after the cancellation.
    void vacationPlanReviewCancel()
    {
        vacationHome();
        toMenu();
        MenuItemRenderer *row = top<MenuView>()->list()->rendererFor(MenuView::MENU_VACATION);
        QVERIFY(row && row->isEnabled());
        tap(row);
        auto *menu = top<VacationView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 1);
        shot(QStringLiteral("VacationView_notPlanned"));

        tap(menu->list()->rendererAt(0));
        auto *leave = top<VacationLeaveView>();
        QVERIFY(leave);
        QVERIFY(!leave->timezoneLabel()->text().isEmpty());
        shot(QStringLiteral("VacationLeaveView"));
        tap(leave->doneButton());
        auto *setPoints = top<VacationSetPointView>();
        QVERIFY(setPoints);
        QVERIFY(setPoints->humidityGroup()->isVisible());
        shot(QStringLiteral("VacationSetPointView"));
        tap(setPoints->humidityButton());
        QVERIFY(top<HumidityMenuView>());
        shot(QStringLiteral("HumidityMenuView_vacationStep"));
        // Done returns to the set point step here, while in humidityProfiles() Done on the same
        // menu leads home: within the planning the humidity menu is just a side step.
        tap(top<HumidityMenuView>()->doneButton());
        QTRY_VERIFY(top<VacationSetPointView>());
        tap(top<VacationSetPointView>()->doneButton());
        auto *back = top<VacationReturnView>();
        QVERIFY(back);
        shot(QStringLiteral("VacationReturnView"));
        tap(back->doneButton());
        auto *review = top<VacationSaveView>();
        QVERIFY(review);
        shot(QStringLiteral("VacationSaveView"));
        tap(review->doneButton());
        QTRY_VERIFY(top<VacationView>());
        menu = top<VacationView>();
        QCOMPARE(menu->list()->count(), 3);
        shot(QStringLiteral("VacationView_planned"));

        tap(menu->list()->rendererAt(0));
        QVERIFY(top<VacationSummaryView>());
        shot(QStringLiteral("VacationSummaryView"));
        tap(top<VacationSummaryView>()->backButton());
        QTRY_VERIFY(top<VacationView>());
        // Row 2 exists only while a vacation is planned, and tapping it cancels the plan. The row
        // count is waited for, as the menu changes in place and no other screen opens that could
        // be checked.
        tap(top<VacationView>()->list()->rendererAt(2));
        QTRY_COMPARE(top<VacationView>()->list()->count(), 1);
        QVERIFY(Model::systemData()->vacat() != QStringLiteral("on"));
        tap(top<VacationView>()->doneButton());
        QTRY_VERIFY(home());
    }

    // ---- Service, service addresses, dealer search and about ----
private:
    void serviceHome()
    {
        if (auto *login = top<LoginViewScrolling>()) {
            tap(login->demoButton());
            QTRY_VERIFY(home());
        }
        QVERIFY(home());
    }

private slots:
    // Visits the service information and then two detail screens of the equipment list. The first
    // detail is left by its back button to reach the list again, the second by Done, which leads
    // home past the screens beneath.
    void serviceMenuAndEquipment()
    {
        serviceHome();
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_SERVICE));
        auto *service = top<ServiceView>();
        QVERIFY(service);
        shot(QStringLiteral("ServiceView"));
        tap(service->list()->rendererAt(0));
        QVERIFY(top<ServiceInformationView>());
        shot(QStringLiteral("ServiceInformationView"));
        tap(top<ServiceInformationView>()->backButton());
        tap(top<ServiceView>()->list()->rendererAt(1));
        auto *equipment = top<ModelSerialView>();
        QVERIFY(equipment);
        shot(QStringLiteral("ModelSerialView"));
        tap(equipment->wallControlButton());
        QVERIFY(top<ModelSerialDetailView>());
        shot(QStringLiteral("ModelSerialDetailView"));
        tap(top<ModelSerialDetailView>()->backButton());
        tap(top<ModelSerialView>()->zoneBoardButton());
        QVERIFY(top<ModelSerialDetailView>());
        shot(QStringLiteral("ModelSerialDetailView_zoneBoards"));
        tap(top<ModelSerialDetailView>()->doneButton());
        QTRY_VERIFY(home());
    }

    // Reaches the installer menu by holding the service row down, where a plain tap would open the
    // service screen. The press and the release are sent separately, so tap() with its check and
    // its scrolling cannot be used.
    void serviceAddressesFromTheHold()
    {
        serviceHome();
        toMenu();
        MenuItemRenderer *row = top<MenuView>()->list()->rendererFor(MenuView::MENU_SERVICE);
        // Worked out before the press, because the release needs the same point after the screen
        // has changed and the row may no longer be there.
        const QPoint at = row->mapTo(m_app.get(), row->rect().center());
        QTest::mousePress(m_app->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(row->holdTimer()->isActive());
        // The timer is stopped and its timeout raised by hand, so the test need not wait for the
        // hold to run out and the timer cannot fire a second time. The button is still down at
        // that moment, as it is in a real hold.
        row->holdTimer()->stop();
        QMetaObject::invokeMethod(row->holdTimer(), "timeout");
        QTest::mouseRelease(m_app->windowHandle(), Qt::LeftButton, {}, at);
        // Checked after the release, so this also shows that letting go is not taken for a tap on
        // the new screen or on the service row.
        auto *installer = top<ServiceDealerView>();
        QVERIFY(installer);
        shot(QStringLiteral("ServiceDealerView"));
        tap(installer->list()->rendererAt(0));
        QVERIFY(top<WifiView>());
        shot(QStringLiteral("WifiView"));
        tap(top<WifiView>()->list()->rendererAt(0));
        auto *api = top<WifiApiUrlView>();
        QVERIFY(api);
        shot(QStringLiteral("WifiApiUrlView"));
        api->urlInput()->clear();
        // Clearing comes first, or the typed text would be added to the address already in the
        // field. Done must then raise an alert and leave this screen on top, as the back button is
        // used on it below.
        QTest::keyClicks(api->urlInput(), QStringLiteral("http://example.com"));
        tap(api->doneButton());
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        shot(QStringLiteral("WifiApiUrlView_refused"));
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        tap(alert->closeButton());
        QTRY_VERIFY(!MySolvanePopupManager::isPopupOpen());
        // Cancel: nothing stored, the address menu again.
        tap(top<WifiApiUrlView>()->backButton());
        QVERIFY(top<WifiView>());
        // Row 0 has been handled above, so the loop starts at 1 and covers the remaining rows,
        // however many there are. The list is fetched again in each round, and the picture is
        // named after the screen that opened.
        for (int row2 = 1; row2 < top<WifiView>()->list()->count(); ++row2) {
            tap(top<WifiView>()->list()->rendererAt(row2));
            shot(ScreenFrame::topOf(navigator())->objectName());
            tap(qobject_cast<MySolvaneView *>(ScreenFrame::topOf(navigator()))->backButton());
            QVERIFY(top<WifiView>());
        }
        // Back applies nothing.
        tap(top<WifiView>()->backButton());
        QVERIFY(top<ServiceDealerView>());
        tap(top<ServiceDealerView>()->doneButton());
        QTRY_VERIFY(home());
    }

    // The dealer search and the custom contact have no row in this build: pushed as the installer
    // menu's route would.
    void serviceScreensWithoutARoute()
    {
        serviceHome();
        navigator()->pushView(ViewNavigator::factory<ServiceDealerView>());
        navigator()->pushView(ViewNavigator::factory<ServiceDealerSearchView>());
        auto *search = top<ServiceDealerSearchView>();
        QVERIFY(search);
        shot(QStringLiteral("ServiceDealerSearchView"));
        QTest::keyClicks(search->postalCode(), QStringLiteral("1234"));
        tap(search->doneButton());
        // The four digits typed are refused: a popup opens and the search screen stays. The popup
        // is closed through its manager, as the alert's own button has been tried in the address
        // walk.
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        shot(QStringLiteral("ServiceDealerSearchView_invalidPostal"));
        MySolvanePopupManager::closePopup();
        tap(search->backButton());
        QVERIFY(top<ServiceDealerView>());
        navigator()->pushView(ViewNavigator::factory<ServiceDealerCustomView>());
        auto *custom = top<ServiceDealerCustomView>();
        QVERIFY(custom);
        QTest::keyClicks(custom->field(CustomServiceInformation::Field::Name)->input(),
                         QStringLiteral("Comfort Pros"));
        QTest::keyClicks(custom->field(CustomServiceInformation::Field::Phone)->input(),
                         QStringLiteral("555-0199"));
        shot(QStringLiteral("ServiceDealerCustomView"));
        tap(custom->doneButton());
        QVERIFY(top<ServiceDealerCustomPreviewView>());
        shot(QStringLiteral("ServiceDealerCustomPreviewView"));
        tap(top<ServiceDealerCustomPreviewView>()->backButton());
        // After the preview the custom screen must still hold the typed name, whether or not it
        // was built anew, so that going back does not cost the user the entries.
        QCOMPARE(top<ServiceDealerCustomView>()->field(CustomServiceInformation::Field::Name)->text(),
                 QStringLiteral("Comfort Pros"));
        tap(top<ServiceDealerCustomView>()->backButton());
        tap(top<ServiceDealerView>()->doneButton());
        QTRY_VERIFY(home());
    }

    // The last walk: opens the about screen from the menu and leaves it with Done, which goes
    // straight home without stopping at the menu.
    void serviceAbout()
    {
        serviceHome();
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_ABOUT));
        QVERIFY(top<AboutView>());
        shot(QStringLiteral("AboutView"));
        tap(top<AboutView>()->doneButton());
        QTRY_VERIFY(home());
    }
};

// Supplies main(), which creates the Qt application and runs the slots in order. The moc output is
// included after it because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same file.
QTEST_MAIN(tst_DemoGallery)
#include "tst_DemoGallery.moc"
