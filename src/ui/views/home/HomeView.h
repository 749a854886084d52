#pragma once

#include "IRefreshableView.h"
#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"
#include "events/MySolvaneEvent.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>

class ArtButton;
class HomeChooserPanel;
class HomeHoldsPanel;
class HomeSetPointsPanel;
class HomeStatusPanel;
class HomeUtilityEventAlert;
class InfoContainer;
class QLabel;
class QPushButton;
class QTimer;
class VectorImage;

// The home screen: the selected zone of the selected system, as an idle summary ("default") and as a
// control screen ("active" and the overlay states on it). The control screen falls back to the idle
// summary SCREEN_TIMEOUT after the timer's last start, posting the screen's edits (or reloading data
// older than DATA_EXPIRATION) first.
//
// The frame holds the states, the state timer, the synchronisation with its next action, the
// navigation, the help page and the busy overlay. The features of the screen plug into it:
//   - area(Area) is an empty container at its place in the layouts (set points, hold group, mode and
//     features toggles, target list, weather, utility-event button and label, ...); the frame shows,
//     hides and (while loading) disables it with its layout. Put a feature's widgets into it.
//   - addOverlay(state, widget) shows the widget over the control layout while the screen is in that
//     state ("features", "activity", "hold", "holdVacation", "holdUntil", "modes", "location",
//     "utilityEvent"); the feature places it and opens it with toggleCurrentState(state).
//   - setRefreshStep(name, fn) fills one named step of the refresh (refreshSteps(state) lists them in
//     order, e.g. "updateSetPoints", "updateHoldState", "updateUtilityEvent"). The frame fills
//     "updateIndoorTemp", "updateStatusMode", "updateLocationButton", "updateSystemButton" and
//     "updateZoneButton" itself; setting a step again replaces it.
//   - A feature that writes the configuration calls setViewHasChanges(true) and update(); one that
//     needs the edits posted before it goes on sets setNextAction(...) and calls syncData().
// Controls whose taps must not wake the screen or close an overlay carry the "stopsTap" property.
// The features are classes of their own that own their widgets, handlers and steps (set points and
// modes, activities and holds, the chooser, the status display, the utility-event alert); they reach
// each other through the screen's accessors to them.
class HomeView final : public NavigatorScreen, public IAnalyticsView, public IRefreshableView {
    Q_OBJECT
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_ACTIVE = QStringLiteral("active");
    inline static const QString STATE_LOADING = QStringLiteral("loading");
    inline static const QString STATE_FEATURES = QStringLiteral("features");
    inline static const QString STATE_ACTIVITY = QStringLiteral("activity");
    inline static const QString STATE_HOLD = QStringLiteral("hold");
    inline static const QString STATE_HOLD_VACATION = QStringLiteral("holdVacation");
    inline static const QString STATE_HOLD_UNTIL = QStringLiteral("holdUntil");
    inline static const QString STATE_INFO = QStringLiteral("info");
    inline static const QString STATE_MODES = QStringLiteral("modes");
    inline static const QString STATE_LOCATION = QStringLiteral("location");
    inline static const QString STATE_TARGET_SELECTION = QStringLiteral("targetSelction");
    inline static const QString STATE_UTILITY_EVENT = QStringLiteral("utilityEvent");

    inline static const QString NEXT_PUSH_MENU_VIEW = QStringLiteral("pushMenuView");
    inline static const QString NEXT_PUSH_FAN_VIEW = QStringLiteral("pushFanView");
    inline static const QString NEXT_PUSH_HUMIDITY_VIEW = QStringLiteral("pushHumidityView");
    inline static const QString NEXT_SET_DEFAULT_STATE = QStringLiteral("setDefaultState");
    inline static const QString NEXT_CHOOSE_LOCATION = QStringLiteral("chooseLocation");
    inline static const QString NEXT_CHOOSE_SYSTEM = QStringLiteral("chooseSystem");

    // The state timer's interval, a named interval of Seams.
    inline static const QString SCREEN_TIMEOUT_INTERVAL = QStringLiteral("screenTimeout");

    enum class Area {
        LocationBar,        // locationButton and systemButton (the frame's)
        ZoneRow,            // zoneButton (the frame's)
        IndoorTemp,         // indoorTempGroup (the frame's indoorTempLabel)
        StatusLine,         // statusLabel (the frame's), occupancy and disconnection icons
        Weather,            // weatherGroup (idle)
        UtilityEventButton, // utilityEventButton (idle)
        SetPoints,          // setPointGroup (control)
        Hold,               // holdGroup (control)
        AllZonesLabel,      // allZonesLabelGroup (control)
        UtilityEventLabel,  // utilityEventLabelGroup (control)
        FeaturesToggle,     // featuresButton (control and chooser)
        ModeToggle,         // modeButton (control and chooser)
        TargetList,         // targetList and selectZoneLabel (chooser)
    };

    explicit HomeView(QWidget *parent = nullptr);
    ~HomeView() override;

    // Synchronises when the data is expired (the application calls it after a session refresh).
    void refreshData() override;
    // Posts the screen's edits, or reloads when there are none; nothing while loading.
    void syncData();
    AnalyticsViewData getAnalyticsData() const override;

    void setActiveState();
    // To the idle state, synchronising first when the screen holds edits or the data is expired.
    void setDefaultState();
    void toggleCurrentState(const QString &state);
    // Refreshes the controls of the current state (ends with "updateDisconnectedStatus").
    void update();
    // Stops the state timer for good; runs before every push.
    void destroy();
    // destroy(), then pushes the screen of that name in the table of screens
    // (MySolvaneScreens::MENU_VIEW, FAN_VIEW, ...) without data.
    void pushScreen(const QString &name);

    QString nextAction() const { return m_nextAction; }
    void setNextAction(const QString &action) { m_nextAction = action; }

    // The refresh of a state: its named steps in order.
    static QStringList refreshSteps(const QString &state);
    void setRefreshStep(const QString &name, std::function<void()> step);
    // Whether the records a state's refresh needs are loaded.
    static bool hasRecordsFor(const QString &state);

    QWidget *area(Area area) const { return m_areas.value(area); }
    void addOverlay(const QString &state, QWidget *overlay);
    // The widget the overlays sit on (the whole screen).
    QWidget *overlayHost() { return this; }

    // The action of a next action, run without a tap (the chooser sets "chooseLocation" and
    // "chooseSystem" handlers; the frame runs the others itself).
    void setNextActionHandler(const QString &action, std::function<void()> handler);

    // The frame's zone caption: the zone button shows it except while loading.
    void setZoneCaption(const QString &caption);
    // After destroy(): the screen starts nothing more.
    bool isDestroyed() const { return m_destroyed; }

    // Controls of the frame.
    QPushButton *locationButton() const { return m_locationButton; }
    QPushButton *systemButton() const { return m_systemButton; }
    QPushButton *zoneButton() const { return m_zoneButton; }
    QLabel *indoorTempLabel() const { return m_indoorTempLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    ArtButton *menuButton() const { return m_menuButton; }
    ArtButton *infoButton() const { return m_infoButton; }
    ArtButton *backButton() const { return m_backButton; }
    // The help page; null until it is first shown.
    InfoContainer *infoPopup() const { return m_infoPopup; }
    QTimer *stateTimer() const { return m_stateTimer; }

    // The features of the screen.
    HomeSetPointsPanel *setPoints() const { return m_setPoints; }
    HomeHoldsPanel *holds() const { return m_holds; }
    HomeChooserPanel *chooser() const { return m_chooser; }
    HomeStatusPanel *status() const { return m_status; }
    HomeUtilityEventAlert *utilityEvent() const { return m_utilityEvent; }

    // Handlers of the frame's controls and keys.
    void menuClickHandler();
    void infoClickHandler();
    void backClickHandler();
    void menuKeyPressedHandler();
    bool backKeyPressed() override;

    // The indoor temperature text of a zone: the status's room temperature, one decimal for "C".
    static QString getZoneTemp(int zone);

protected:
    void creationComplete() override;
    void applyState(const QString &state) override;
    void tapHandler(QWidget *target) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The busy overlay takes the place of the indoor temperature, which loading hides, rather than
    // lying over the set points.
    QWidget *busyIndicatorHost() override { return m_busyHost; }

private:
    enum class Layout { Idle, Control, Chooser, UtilityEvent };
    static Layout layoutOf(const QString &state);

    void buildLayout();
    void init();
    void initStateTimer();
    void handleStateTimer();
    void currentStateChangeHandler(const QString &oldState, const QString &newState);
    void runStep(const QString &name);
    void syncHandler(const MySolvaneEvent &event);
    void handleNextAction();
    void showSyncError(const MySolvaneEvent &event);
    void onInfoPopupInitialize();
    void deactivateHandler();
    void placeBackground();

    // Frame steps.
    void updateIndoorTemp();
    void updateStatusMode();
    void updateLocationButton();
    void updateSystemButton();
    void updateZoneButton();

    QTimer *m_stateTimer = nullptr;
    bool m_destroyed = false;
    QString m_nextAction;
    bool m_inNextAction = false;
    QString m_shownState;
    QString m_zoneCaption;

    QHash<QString, std::function<void()>> m_steps;
    QHash<QString, std::function<void()>> m_nextActionHandlers;
    QHash<Area, QWidget *> m_areas;
    QList<QPair<QString, QPointer<QWidget>>> m_overlays;

    VectorImage *m_topArt = nullptr;
    VectorImage *m_bottomArt = nullptr;
    QPushButton *m_locationButton = nullptr;
    QPushButton *m_systemButton = nullptr;
    QPushButton *m_zoneButton = nullptr;
    QWidget *m_indoorTempGroup = nullptr;
    QWidget *m_busyHost = nullptr;
    QLabel *m_indoorTempLabel = nullptr;
    QWidget *m_indoorTempReading = nullptr;
    QLabel *m_indoorTempDegree = nullptr;
    QLabel *m_statusLabel = nullptr;
    ArtButton *m_menuButton = nullptr;
    ArtButton *m_infoButton = nullptr;
    ArtButton *m_backButton = nullptr;
    InfoContainer *m_infoPopup = nullptr;

    HomeSetPointsPanel *m_setPoints = nullptr;
    HomeHoldsPanel *m_holds = nullptr;
    HomeChooserPanel *m_chooser = nullptr;
    HomeStatusPanel *m_status = nullptr;
    HomeUtilityEventAlert *m_utilityEvent = nullptr;
};
