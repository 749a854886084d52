#pragma once

#include "DateTimeOffset.h"
#include "IRefreshableView.h"
#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"
#include "events/MySolvaneEvent.h"
// Chooser, status display and utility events (HomeViewChooser.cpp, HomeViewStatus.cpp,
// HomeViewUtilityEvents.cpp).
#include "views/home/TargetItem.h"
class Alert;
class FeaturesButton;
class FloatingPointLabel;
class PopoverTileSkin;
class QFrame;
class QTextEdit;
class SkinnableButton;

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class ArtButton;
class InfoContainer;
class QLabel;
class QPushButton;
class QTimer;
class VectorImage;
// Set points, modes, activities and holds (HomeViewSetPoints.cpp, HomeViewHolds.cpp).
class QEvent;
class SetPointEditor;
class SkinnableButton;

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

    // Shared fields of the features.
    QString setPointMode() const { return m_setPointMode; }
    void setSetPointMode(const QString &mode) { m_setPointMode = mode; }
    QDateTime holdUntilTime() const { return m_holdUntilTime; }
    void setHoldUntilTime(const QDateTime &time) { m_holdUntilTime = time; }
    QString targetSelectionMode() const { return m_targetSelectionMode; }
    void setTargetSelectionMode(const QString &mode) { m_targetSelectionMode = mode; }
    // The status record's local time, taken at every refresh of "active".
    std::optional<DateTimeOffset> wallControlLocalTime() const { return m_wallControlLocalTime; }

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

    // ---- Location, system and zone chooser (HomeViewChooser.cpp) ----
    QFrame *locationDropdown() const { return m_locationDropdown; }
    QPushButton *currentLocationButton() const { return m_currentLocationButton; }
    QPushButton *currentSystemButton() const { return m_currentSystemButton; }
    QPushButton *currentZoneButton() const { return m_currentZoneButton; }
    QFrame *locationSystemSeparator() const { return m_locationSystemSeparator; }
    QFrame *systemZoneSeparator() const { return m_systemZoneSeparator; }
    PopoverTileSkin *targetList() const { return m_targetList; }
    QLabel *selectZoneLabel() const { return m_selectZoneLabel; }
    void updateLocationDropdown();
    void updateTargetSelectionList();
    void locationClickHandler();
    void currentLocationClickHandler();
    void currentSystemClickHandler();
    void currentZoneClickHandler();
    void targetListClickHandler(const TargetItem &item);
    void loadLocationCompleteHandler();
    void loadLocationErrorHandler(const MySolvaneEvent &event);
    void loadSystemCompleteHandler();
    void loadSystemErrorHandler(const MySolvaneEvent &event);

    // ---- Status display (HomeViewStatus.cpp) ----
    FloatingPointLabel *indoorTempValue() const { return m_indoorTempValue; }
    VectorImage *occupancyStatus() const { return m_occupancyStatus; }
    QWidget *weatherGroup() const { return m_weatherGroup; }
    VectorImage *weatherIconSprite() const { return m_weatherIconSprite; }
    QLabel *weatherMessage() const { return m_weatherMessage; }
    QLabel *outdoorTemp() const { return m_outdoorTemp; }
    QLabel *weatherPop() const { return m_weatherPop; }
    SkinnableButton *featuresButton() const { return m_featuresButton; }
    QFrame *featuresPopup() const { return m_featuresPopup; }
    FeaturesButton *fanButton() const { return m_fanButton; }
    FeaturesButton *humidityButton() const { return m_humidityButton; }
    SkinnableButton *statusTimeButton() const { return m_statusTimeButton; }
    QFrame *statusTimeSeparator() const { return m_statusTimeSeparator; }
    QWidget *disconnectedIcon() const { return m_disconnectedIcon; }
    Alert *disconnectedAlert() const { return m_disconnectedAlert; }
    bool isDisconnected() const { return m_isDisconnected; }
    bool disconnectedIconClicked() const { return m_disconnectedIconClicked; }
    void updateIndoorTempValue();
    void updateWeather();
    void updateOccupancyStatus();
    void updateFeatures();
    void updateStatus();
    void updateDisconnectedStatus();
    void featuresClickHandler();
    void fanClickHandler();
    void syncClickHandler();
    void weatherClickHandler();
    void onDisconnectedIconClicked();

    // ---- Utility events (HomeViewUtilityEvents.cpp) ----
    SkinnableButton *utilityEventButton() const { return m_utilityEventButton; }
    QLabel *utilityEventLabel() const { return m_utilityEventLabel; }
    QFrame *utilityEventPopup() const { return m_utilityEventPopup; }
    QLabel *utilityTitleLabel() const { return m_utilityTitleLabel; }
    QLabel *utilityTextArea() const { return m_utilityTextArea; }
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *overrideButton() const { return m_overrideButton; }
    void updateUtilityEvent();
    void updateUtilityEventLabel();
    void updateUtilityEventPopup();
    QString getUtilityEventTitle() const;
    QString getUtilityEventMessage() const;
    void utilityClickHandler();
    void overrideClickHandler();
    void syncUtilityEventsDataCompleteHandler();
    void syncUtilityEventsDataErrorHandler(const MySolvaneEvent &event);

    // Handlers of the frame's controls and keys.
    void menuClickHandler();
    void infoClickHandler();
    void backClickHandler();
    void acceptClickHandler();
    void menuKeyPressedHandler();
    bool backKeyPressed() override;

    // The indoor temperature text of a zone: the status's room temperature, one decimal for "C".
    static QString getZoneTemp(int zone);

    // ---- Set points and modes (HomeViewSetPoints.cpp) ----
    SetPointEditor *heatEditor() const { return m_heatEditor; }
    SetPointEditor *coolEditor() const { return m_coolEditor; }
    // The group holding both editors; its taps on the editors are seen before the editors'.
    QWidget *setPointGroup() const { return m_setPointGroup; }
    QPushButton *modeButton() const { return m_modeButton; }
    QWidget *modesPopup() const { return m_modesPopup; }
    // The mode pop-up's button of a mode; null until the pop-up was first opened.
    SkinnableButton *modeChoiceButton(const QString &mode) const;
    bool editorsInit() const { return m_editorsInit; }
    void updateSetPoints();
    void updateSetPointMode();
    void initEditors();
    // Sets setPointMode and gives its editor the arrows ("cool": the cool editor, else heat).
    void applySetPointMode(const QString &mode);
    void setManualHoldActivity();
    void updateModeButton();
    void updateModeButtons();
    void initModeButtons();
    void modeClickHandler();
    void modeChangeClickHandler(SkinnableButton *button);
    void editorChangeHandler(SetPointEditor *editor);
    void editorSelectHandler(SetPointEditor *editor);

    // ---- Activities and holds (HomeViewHolds.cpp) ----
    SkinnableButton *activityButton() const { return m_activityButton; }
    QWidget *holdGroupInternal() const { return m_holdGroupInternal; }
    QPushButton *holdButton() const { return m_holdButton; }
    QLabel *holdLabel() const { return m_holdLabel; }
    QLabel *allZonesLabel() const { return m_allZonesLabel; }
    QWidget *activityPopup() const { return m_activityPopup; }
    QWidget *allZonesActivityPopup() const { return m_allZonesActivityPopup; }
    // The activity pop-up's choices ("home", "away", "sleep", "wake") and the all-zones ones
    // ("away", "home").
    SkinnableButton *changeActivityButton(const QString &activity) const
    {
        return m_changeActivityButtons.value(activity);
    }
    SkinnableButton *changeAllZonesActivityButton(const QString &activity) const
    {
        return m_changeAllZonesActivityButtons.value(activity);
    }
    QWidget *holdPopup() const { return m_holdPopup; }
    QPushButton *holdScheduleButton() const { return m_holdScheduleButton; }
    QPushButton *holdPermanentButton() const { return m_holdPermanentButton; }
    QPushButton *holdUntilButton() const { return m_holdUntilButton; }
    QWidget *holdVacationPopup() const { return m_holdVacationPopup; }
    QPushButton *holdVacationButton() const { return m_holdVacationButton; }
    QPushButton *holdVacationUntilButton() const { return m_holdVacationUntilButton; }
    QWidget *holdUntilPopup() const { return m_holdUntilPopup; }
    QLabel *holdUntilTimeLabel() const { return m_holdUntilTimeLabel; }
    QLabel *holdUntilDayLabel() const { return m_holdUntilDayLabel; }
    QPushButton *holdUntilUpButton() const { return m_holdUntilUpButton; }
    QPushButton *holdUntilDownButton() const { return m_holdUntilDownButton; }
    QPushButton *holdUntilDoneButton() const { return m_holdUntilDoneButton; }
    // The hold-until time under edit, in minutes of the wall control's day; none when no pop-up
    // has prepared one.
    std::optional<int> holdUntilMinutes() const { return m_holdUntilMinutes; }
    void updateActivityState();
    void updateActivityPopoverState();
    void updateHoldState();
    void setZipwellOccupancyOverride(const QString &activity);
    void updateHoldPopup();
    void updateHoldLabels();
    void updateHoldUntilTime();
    void showHoldUntilPopup();
    void activityClickHandler();
    void holdClickHandler();
    void activityChangeClickHandler(const QString &activity);
    void allZonesActivityChangeClickHandler(const QString &activity);
    // choice: HomeHolds::HoldChoice.
    void holdChangeClickHandler(int choice);
    void holdVacationChangeHandler(bool until);
    void holdUntilUpClickHandler();
    void holdUntilDownClickHandler();
    void holdUntilDoneClickHandler();

protected:
    void creationComplete() override;
    void applyState(const QString &state) override;
    void tapHandler(QWidget *target) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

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

    // ---- Location, system and zone chooser (HomeViewChooser.cpp) ----
    void initChooser();
    void openTargetList(const QString &mode);
    // Posts pending edits (the screen's or the model's) before a switch; the switch goes on only
    // when that post succeeded.
    bool switchNeedsPost() const;
    void postBeforeSwitch(std::function<void()> then);
    void showChangeError(const QString &siteCode, const MySolvaneEvent &event);
    void updateLocationButtonEnabled();
    // The system button: shown for a location with several systems, captioned with the loaded
    // system's name (it replaces the frame's step of that name).
    void updateSystemButtonCaption();
    void updateZoneButtonReacts();
    QFrame *m_locationDropdown = nullptr;
    QPushButton *m_currentLocationButton = nullptr;
    QPushButton *m_currentSystemButton = nullptr;
    QPushButton *m_currentZoneButton = nullptr;
    QFrame *m_locationSystemSeparator = nullptr;
    QFrame *m_systemZoneSeparator = nullptr;
    PopoverTileSkin *m_targetList = nullptr;
    QLabel *m_selectZoneLabel = nullptr;

    // ---- Status display (HomeViewStatus.cpp) ----
    void initStatusDisplay();
    FloatingPointLabel *m_indoorTempValue = nullptr;
    VectorImage *m_occupancyStatus = nullptr;
    QWidget *m_weatherGroup = nullptr;
    VectorImage *m_weatherIconSprite = nullptr;
    QLabel *m_weatherMessage = nullptr;
    QLabel *m_outdoorTemp = nullptr;
    QLabel *m_weatherPop = nullptr;
    SkinnableButton *m_featuresButton = nullptr;
    QFrame *m_featuresPopup = nullptr;
    FeaturesButton *m_fanButton = nullptr;
    FeaturesButton *m_humidityButton = nullptr;
    SkinnableButton *m_statusTimeButton = nullptr;
    QFrame *m_statusTimeSeparator = nullptr;
    QWidget *m_disconnectedIcon = nullptr;
    Alert *m_disconnectedAlert = nullptr;
    bool m_isDisconnected = false;
    bool m_disconnectedIconClicked = false;

    // ---- Utility events (HomeViewUtilityEvents.cpp) ----
    void initUtilityEvents();
    SkinnableButton *m_utilityEventButton = nullptr;
    QLabel *m_utilityEventLabel = nullptr;
    QFrame *m_utilityEventPopup = nullptr;
    QLabel *m_utilityTitleLabel = nullptr;
    QLabel *m_utilityTextArea = nullptr;
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_overrideButton = nullptr;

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
    QString m_setPointMode;
    QDateTime m_holdUntilTime;
    QString m_targetSelectionMode = QStringLiteral("zones");
    std::optional<DateTimeOffset> m_wallControlLocalTime;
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
    QLabel *m_indoorTempLabel = nullptr;
    QWidget *m_indoorTempReading = nullptr;
    QLabel *m_indoorTempDegree = nullptr;
    QLabel *m_statusLabel = nullptr;
    ArtButton *m_menuButton = nullptr;
    ArtButton *m_infoButton = nullptr;
    ArtButton *m_backButton = nullptr;
    InfoContainer *m_infoPopup = nullptr;
    // ---- Set points and modes (HomeViewSetPoints.cpp) ----
    void initSetPointsAndModes();
    // Taps on the editors while an event or the all-zones hold is in force; true: taken.
    bool editorGroupClickHandler(QEvent *event);
    enum class Redirect { None, UtilityEvent, Hold };
    Redirect m_setPointRedirect = Redirect::None;
    QWidget *m_setPointGroup = nullptr;
    SetPointEditor *m_heatEditor = nullptr;
    SetPointEditor *m_coolEditor = nullptr;
    bool m_editorsInit = false;
    QPushButton *m_modeButton = nullptr;
    QWidget *m_modesPopup = nullptr;
    QWidget *m_modesGroup = nullptr;
    QHash<SkinnableButton *, QString> m_modeDictionary;
    SkinnableButton *m_modeAutoButton = nullptr;
    SkinnableButton *m_modeHeatButton = nullptr;
    SkinnableButton *m_modeCoolButton = nullptr;

    // ---- Activities and holds (HomeViewHolds.cpp) ----
    void initActivitiesAndHolds();
    SkinnableButton *m_activityButton = nullptr;
    std::optional<QString> m_activityButtonActivity; // the activity its look shows
    QWidget *m_holdGroupInternal = nullptr;
    QPushButton *m_holdButton = nullptr;
    QLabel *m_holdLabel = nullptr;
    QLabel *m_allZonesLabel = nullptr;
    QWidget *m_activityOverlay = nullptr;
    QWidget *m_activityPopup = nullptr;
    QWidget *m_allZonesActivityPopup = nullptr;
    QHash<QString, SkinnableButton *> m_changeActivityButtons;
    QHash<QString, SkinnableButton *> m_changeAllZonesActivityButtons;
    QWidget *m_holdPopup = nullptr;
    QPushButton *m_holdScheduleButton = nullptr;
    QPushButton *m_holdPermanentButton = nullptr;
    QPushButton *m_holdUntilButton = nullptr;
    QWidget *m_holdVacationPopup = nullptr;
    QPushButton *m_holdVacationButton = nullptr;
    QPushButton *m_holdVacationUntilButton = nullptr;
    QWidget *m_holdUntilPopup = nullptr;
    QLabel *m_holdUntilTimeLabel = nullptr;
    QLabel *m_holdUntilDayLabel = nullptr;
    QPushButton *m_holdUntilUpButton = nullptr;
    QPushButton *m_holdUntilDownButton = nullptr;
    QPushButton *m_holdUntilDoneButton = nullptr;
    std::optional<int> m_holdUntilMinutes;
};
