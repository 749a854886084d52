/*
 * Runs the home screen as a set of named states: the current one decides which areas, buttons and
 * overlays show and which refresh steps run. Panels fill the frame's areas and register steps,
 * overlays and follow-up actions with it. applyState arranges the widgets, then
 * currentStateChangeHandler runs the steps against the model. Edits and expired data go through
 * syncData, which holds the screen in the loading state and afterwards carries out one remembered
 * action, such as opening the menu. The areas must exist before the panels are built, and after
 * destroy the screen ignores taps, timeouts and sync results.
 */
#include "HomeView.h"

#include "HomeChooserPanel.h"
#include "HomeHoldsPanel.h"
#include "HomeSetPointsPanel.h"
#include "HomeStatusPanel.h"
#include "HomeUtilityEventAlert.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/Alert.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/InfoContainer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "net/MySolvaneCall.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "xml/XmlUtil.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int BUTTON_SIZE = 44;
// Upper limits for the info page; placeBackground makes it smaller when the window or the offline
// banner leaves less room.
constexpr int INFO_WIDTH = 600;
constexpr int INFO_HEIGHT = 380;
constexpr int LABEL_ROW_HEIGHT = 22;
constexpr int SET_POINTS_HEIGHT = 230;
constexpr int INDOOR_TEMP_WIDTH = 320;

// Derives the art names for the three button looks from one base name: "menu_icon" gives
// "menu_icon", "menu_icon_down" and "menu_icon_disabled".
QHash<QString, QString> iconArt(const QString &name)
{
    return {{QStringLiteral("up"), name},
            {QStringLiteral("down"), name + QStringLiteral("_down")},
            {QStringLiteral("disabled"), name + QStringLiteral("_disabled")}};
}

ArtButton *iconButton(const QString &objectName, const QString &art, QWidget *parent)
{
    auto *button = new ArtButton(parent);
    button->setObjectName(objectName);
    button->setArtTable(iconArt(art));
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Gives the area a vertical layout without margins, so a panel can add its widgets through
// layout() straight away.
QWidget *makeArea(const QString &objectName, QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(objectName);
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return area;
}

// The selected location element of the locations document (null when there is none).
pugi::xml_node selectedLocation()
{
    const auto locations = Model::locationsData();
    if (!locations || !locations->xml())
        return {};
    const auto all = XmlUtil::children(locations->root(), QStringLiteral("location"));
    const int index = Model::locationIndex();
    // The index comes from the model and may not fit the document: with two locations, 2 or -1
    // gives a null node, which the callers test for.
    return index >= 0 && index < int(all.size()) ? all[size_t(index)] : pugi::xml_node();
}

std::vector<pugi::xml_node> systemsOf(const pugi::xml_node &location)
{
    return XmlUtil::children(XmlUtil::child(location, QStringLiteral("systems")), QStringLiteral("system"));
}

// The display name is the title attribute of the element's link child, which is looked up in the
// Atom namespace.
QString linkTitle(const pugi::xml_node &element)
{
    return XmlUtil::attribute(XmlUtil::child(element, QStringLiteral("link"), XmlUtil::ATOM_NS),
                              QStringLiteral("title"));
}
} // namespace

HomeView::HomeView(QWidget *parent) : NavigatorScreen(parent)
{
    setObjectName(QStringLiteral("HomeView"));
    setTitle(QStringLiteral("Home"));
    // Comes first because the panels put their widgets into the areas and layouts made here.
    buildLayout();
    m_setPoints = new HomeSetPointsPanel(this);
    m_holds = new HomeHoldsPanel(this);

    // Each step is registered under the name that refreshSteps lists for the states that need it.
    setRefreshStep(QStringLiteral("updateIndoorTemp"), [this] { updateIndoorTemp(); });
    setRefreshStep(QStringLiteral("updateStatusMode"), [this] { updateStatusMode(); });
    setRefreshStep(QStringLiteral("updateLocationButton"), [this] { updateLocationButton(); });
    setRefreshStep(QStringLiteral("updateSystemButton"), [this] { updateSystemButton(); });
    setRefreshStep(QStringLiteral("updateZoneButton"), [this] { updateZoneButton(); });
    setRefreshStep(QStringLiteral("releaseLocationButton"), [this] { m_locationButton->setChecked(false); });
    // The chooser and the status display replace some of the frame's steps.
    m_chooser = new HomeChooserPanel(this);
    m_status = new HomeStatusPanel(this);
    // Needs m_status to exist already, since the event pop-up asks for the banner it must stay
    // clear of.
    m_utilityEvent = new HomeUtilityEventAlert(this);

    connect(m_menuButton, &QAbstractButton::clicked, this, &HomeView::menuClickHandler);
    connect(m_infoButton, &QAbstractButton::clicked, this, &HomeView::infoClickHandler);
    connect(m_backButton, &QAbstractButton::clicked, this, &HomeView::backClickHandler);
    if (MySolvane *app = MySolvane::instance())
        connect(app, &MySolvane::deactivated, this, &HomeView::deactivateHandler);

    // Setting the shown state beforehand makes applyState see no change, so it only arranges the
    // widgets. The first refresh is left to creationComplete.
    m_shownState = currentState();
    applyState(currentState());
}

HomeView::~HomeView() = default;

// Creates the areas and places them for all layouts together. Nothing is rearranged later:
// applyState shows and hides areas, and the box layouts give the room of the hidden ones to the
// rest.
void HomeView::buildLayout()
{
    m_topArt = new VectorImage(this);
    m_bottomArt = new VectorImage(this);
    for (VectorImage *art : {m_topArt, m_bottomArt}) {
        // The art spans the full width of the screen, so it must let presses through to what lies
        // behind it.
        art->setAttribute(Qt::WA_TransparentForMouseEvents);
        art->setScaleMode(VectorImage::SCALE_STRETCH);
        art->hide();
    }

    const std::pair<Area, const char *> names[] = {
        {Area::LocationBar, "locationBar"},
        {Area::ZoneRow, "zoneRow"},
        {Area::IndoorTemp, "indoorTempGroup"},
        {Area::StatusLine, "statusLine"},
        {Area::Weather, "weatherGroup"},
        {Area::UtilityEventButton, "utilityEventButtonArea"},
        {Area::SetPoints, "setPointGroup"},
        {Area::Hold, "holdGroup"},
        {Area::AllZonesLabel, "allZonesLabelGroup"},
        {Area::UtilityEventLabel, "utilityEventLabelGroup"},
        {Area::FeaturesToggle, "featuresToggleArea"},
        {Area::ModeToggle, "modeToggleArea"},
        {Area::TargetList, "targetListArea"},
    };
    for (const auto &[area, name] : names)
        m_areas.insert(area, makeArea(QString::fromLatin1(name), this));
    m_indoorTempGroup = m_areas.value(Area::IndoorTemp);
    m_busyHost = new QWidget(this);
    m_busyHost->setObjectName(QStringLiteral("busyHost"));
    // The busy host is raised above the other widgets, so without this it would catch the taps
    // made over the temperature.
    m_busyHost->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(32, 18, 32, 20);
    root->setSpacing(8);

    // Location bar and the frame's buttons.
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    QWidget *locationBar = area(Area::LocationBar);
    auto *locationRow = new QHBoxLayout;
    locationRow->setContentsMargins(0, 0, 0, 0);
    locationRow->setSpacing(10);
    // A widget takes only one layout, and Qt ignores a second setLayout. The vertical one from
    // makeArea has to be deleted before the row can be set.
    delete locationBar->layout();
    locationBar->setLayout(locationRow);
    m_locationButton = new QPushButton(locationBar);
    m_locationButton->setObjectName(QStringLiteral("locationButton"));
    m_locationButton->setCheckable(true);
    StyleSheet::setStyleName(m_locationButton, QStringLiteral("homeLocationButton"));
    m_systemButton = new QPushButton(locationBar);
    m_systemButton->setObjectName(QStringLiteral("systemButton"));
    StyleSheet::setStyleName(m_systemButton, QStringLiteral("homeSystemButton"));
    // Stays hidden until updateSystemButton finds more than one system at the location.
    m_systemButton->hide();
    locationRow->addWidget(m_locationButton);
    locationRow->addWidget(m_systemButton);
    locationRow->addStretch();
    top->addWidget(locationBar, 1);
    m_menuButton = iconButton(QStringLiteral("menuButton"), QStringLiteral("menu_icon"), this);
    m_infoButton = iconButton(QStringLiteral("infoButton"), QStringLiteral("info_icon"), this);
    m_backButton = iconButton(QStringLiteral("backButton"), QStringLiteral("back_icon"), this);
    // If a press on Info also counted as a screen tap, the tap would make the screen active and
    // the click would then toggle the info page open again, so the button could not close it.
    m_infoButton->setProperty("stopsTap", true);
    m_backButton->setProperty("stopsTap", true);
    top->addWidget(m_menuButton);
    top->addWidget(m_infoButton);
    top->addWidget(m_backButton);
    // Same height with or without the buttons, so the layouts do not shift.
    auto *topBar = new QWidget(this);
    topBar->setFixedHeight(BUTTON_SIZE + 4);
    topBar->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    root->addWidget(topBar);

    // Zone row.
    m_zoneButton = new QPushButton(area(Area::ZoneRow));
    m_zoneButton->setObjectName(QStringLiteral("zoneButton"));
    StyleSheet::setStyleName(m_zoneButton, QStringLiteral("homeZoneButton"));
    auto *zoneRow = new QHBoxLayout;
    zoneRow->setContentsMargins(0, 0, 0, 0);
    // The same exchange as in the location bar: a row replaces the area's vertical layout.
    delete area(Area::ZoneRow)->layout();
    area(Area::ZoneRow)->setLayout(zoneRow);
    zoneRow->addWidget(m_zoneButton);
    zoneRow->addStretch();
    root->addWidget(area(Area::ZoneRow));

    // Body: the temperature and status on the left, the features beside them.
    auto *body = new QHBoxLayout;
    body->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    auto *caption = new QLabel(Texts::content(QStringLiteral("home.indoorLabel")), m_indoorTempGroup);
    caption->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(caption, QStringLiteral("homeCaptionLabel"));
    m_indoorTempGroup->layout()->addWidget(caption);
    // The number and its degree sign, placed by updateIndoorTemp.
    m_indoorTempReading = new QWidget(m_indoorTempGroup);
    // The number and the degree sign are children without a layout, because updateIndoorTemp sets
    // their positions and the size of this widget by hand.
    m_indoorTempLabel = new QLabel(m_indoorTempReading);
    m_indoorTempLabel->setObjectName(QStringLiteral("indoorTempLabel"));
    m_indoorTempLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_indoorTempLabel, QStringLiteral("indoorTempLabel"));
    m_indoorTempDegree = new QLabel(QStringLiteral("\u00B0"), m_indoorTempReading);
    StyleSheet::setStyleName(m_indoorTempDegree, QStringLiteral("indoorTempDegreeLabel"));
    m_indoorTempGroup->layout()->addWidget(m_indoorTempReading);
    // Wide enough for a Celsius reading with its fraction, so that the units move nothing beside it.
    m_indoorTempGroup->setMinimumWidth(INDOOR_TEMP_WIDTH);
    m_statusLabel = new QLabel(area(Area::StatusLine));
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_statusLabel, QStringLiteral("homeStatusLabel"));
    area(Area::StatusLine)->layout()->addWidget(m_statusLabel);
    left->addStretch();
    left->addWidget(m_indoorTempGroup);
    left->addWidget(area(Area::StatusLine));
    left->addStretch();
    body->addLayout(left);
    // The editors are as tall as the body is with the offline banner over it, so that the banner
    // showing or going moves them but never squeezes them.
    area(Area::SetPoints)->setMaximumHeight(SET_POINTS_HEIGHT);
    // Set points and hold share the spare width two to one in the control layout. The weather
    // column and the target list belong to other layouts and take no room while hidden.
    body->addWidget(area(Area::SetPoints), 2);
    body->addWidget(area(Area::Hold), 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    right->addStretch();
    right->addWidget(area(Area::Weather));
    right->addWidget(area(Area::UtilityEventButton));
    right->addStretch();
    body->addLayout(right, 1);
    body->addWidget(area(Area::TargetList), 1);
    root->addLayout(body, 1);

    // Labels under the controls; their row keeps its height, so a label that shows moves nothing.
    area(Area::AllZonesLabel)->setMinimumHeight(LABEL_ROW_HEIGHT);
    area(Area::UtilityEventLabel)->setMinimumHeight(LABEL_ROW_HEIGHT);
    auto *labels = new QHBoxLayout;
    labels->addWidget(area(Area::AllZonesLabel));
    labels->addStretch();
    labels->addWidget(area(Area::UtilityEventLabel));
    root->addLayout(labels);

    // Bottom bar: the features and mode toggles.
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(area(Area::FeaturesToggle));
    bottom->addWidget(area(Area::ModeToggle));
    bottom->addStretch();
    root->addLayout(bottom);
}

// ---- Creation ----

void HomeView::creationComplete()
{
    init();
    update();
    refreshData();
}

void HomeView::init()
{
    // Background by the build brand; the screen's own background shows only behind opaque art.
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN) {
        m_bottomArt->setSource(QStringLiteral("homeBackground_bottom"));
        m_bottomArt->show();
        setAutoFillBackground(false);
    } else if (brand == Model::BRAND_TOLMEK) {
        m_topArt->setSource(QStringLiteral("homeBackground_top_tolmek"));
        m_bottomArt->setSource(QStringLiteral("homeBackground_bottom_tolmek"));
        m_topArt->show();
        m_bottomArt->show();
        // The window colour is set to black and filled, so the strip between the top and the
        // bottom art is black for this brand.
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    placeBackground();
    initStateTimer();
}

// Creates the timer without starting it; setActiveState does that. Until this has run,
// m_stateTimer is null, which is why the other methods test it.
void HomeView::initStateTimer()
{
    m_stateTimer = new QTimer(this);
    m_stateTimer->setObjectName(QStringLiteral("stateTimer"));
    m_stateTimer->setSingleShot(true);
    m_stateTimer->setInterval(Seams::interval(SCREEN_TIMEOUT_INTERVAL, Model::SCREEN_TIMEOUT));
    connect(m_stateTimer, &QTimer::timeout, this, &HomeView::handleStateTimer);
    // Back from a pushed screen: that screen's returned object makes this one wake.
    if (returnedObject().has_value())
        setActiveState();
}

// Retires the screen before another one is pushed. The flag makes the later state changes, syncs,
// taps and menu presses return early, and the timer is cut off so that it cannot send the screen
// to idle.
void HomeView::destroy()
{
    m_destroyed = true;
    if (m_stateTimer) {
        m_stateTimer->stop();
        disconnect(m_stateTimer, nullptr, this, nullptr);
    }
}

// ---- States ----

void HomeView::setActiveState()
{
    if (m_destroyed)
        return;
    if (m_stateTimer) {
        // Restarted even when the state is already active, so each tap begins a full timeout
        // period again.
        m_stateTimer->stop();
        m_stateTimer->start();
    }
    setCurrentState(STATE_ACTIVE);
}

// Goes idle, but only with nothing left to hand over and with current data. Otherwise it remembers
// the wish and syncs; when the sync ends, handleNextAction calls this method again and the check
// can then pass.
void HomeView::setDefaultState()
{
    if (m_destroyed)
        return;
    if (viewHasChanges() || Model::isDataExpired()) {
        // Set before syncData, so that the action is already in place whenever the outcome
        // arrives.
        m_nextAction = NEXT_SET_DEFAULT_STATE;
        syncData();
        return;
    }
    if (m_stateTimer)
        m_stateTimer->stop();
    setCurrentState(STATE_DEFAULT);
}

// A second press on the same control closes what the first one opened: Info goes from active to
// the info state and then back to active.
void HomeView::toggleCurrentState(const QString &state)
{
    if (currentState() == state)
        setActiveState();
    else
        setCurrentState(state);
}

void HomeView::handleStateTimer()
{
    // The timeout ends only the active state. With the info page open it passes without effect,
    // and the timer runs again once setActiveState closes the page.
    if (currentState() == STATE_ACTIVE)
        setDefaultState();
}

// Maps the states to four arrangements. The rest, such as loading, info, modes and hold, share the
// control layout and differ only in their overlays and in what is enabled.
HomeView::Layout HomeView::layoutOf(const QString &state)
{
    if (state == STATE_DEFAULT)
        return Layout::Idle;
    if (state == STATE_TARGET_SELECTION)
        return Layout::Chooser;
    if (state == STATE_UTILITY_EVENT)
        return Layout::UtilityEvent;
    return Layout::Control;
}

// Arranges everything for a state: the areas first, then what is enabled, then the overlays, and
// the refresh last, when the widgets are already in place.
void HomeView::applyState(const QString &state)
{
    const Layout layout = layoutOf(state);
    const bool idle = layout == Layout::Idle;
    const bool control = layout == Layout::Control;
    const bool chooser = layout == Layout::Chooser;
    const bool loading = state == STATE_LOADING;

    area(Area::ZoneRow)->setVisible(!chooser);
    // Hidden while loading, it keeps its place so that the editors beside it stay put; the chooser
    // gives its width to the list.
    QSizePolicy tempPolicy = m_indoorTempGroup->sizePolicy();
    tempPolicy.setRetainSizeWhenHidden(!chooser);
    m_indoorTempGroup->setSizePolicy(tempPolicy);
    m_indoorTempGroup->setVisible(!chooser && !loading);
    area(Area::StatusLine)->setVisible(idle);
    area(Area::Weather)->setVisible(idle);
    area(Area::UtilityEventButton)->setVisible(idle);
    area(Area::SetPoints)->setVisible(control);
    area(Area::Hold)->setVisible(control);
    area(Area::AllZonesLabel)->setVisible(control);
    area(Area::UtilityEventLabel)->setVisible(control);
    area(Area::FeaturesToggle)->setVisible(control || chooser);
    area(Area::ModeToggle)->setVisible(control || chooser);
    area(Area::TargetList)->setVisible(chooser);
    for (QWidget *button : {static_cast<QWidget *>(m_menuButton), static_cast<QWidget *>(m_infoButton),
                            static_cast<QWidget *>(m_backButton)})
        button->setVisible(control || chooser);

    // While loading, nothing but a tap on the background (which does nothing) gets through.
    for (QWidget *w : {static_cast<QWidget *>(m_zoneButton), area(Area::SetPoints), area(Area::Hold),
                       area(Area::FeaturesToggle), static_cast<QWidget *>(m_locationButton),
                       static_cast<QWidget *>(m_systemButton), area(Area::ModeToggle),
                       static_cast<QWidget *>(m_menuButton), static_cast<QWidget *>(m_infoButton),
                       static_cast<QWidget *>(m_backButton)})
        w->setEnabled(!loading);
    // The caption disappears during loading but is kept in m_zoneCaption, so it returns without
    // asking the model.
    m_zoneButton->setText(loading ? QString() : m_zoneCaption);

    // The info page is built at its first opening and kept. Its help text is chosen at that
    // moment, from the zoning setting in the system record.
    if (state == STATE_INFO && !m_infoPopup) {
        m_infoPopup = new InfoContainer(this);
        m_infoPopup->setObjectName(QStringLiteral("infoPopup"));
        onInfoPopupInitialize();
        // Has to happen before the loop below, which then shows and raises the new page like the
        // other overlays.
        addOverlay(STATE_INFO, m_infoPopup);
    }
    if (state == STATE_INFO)
        placeBackground();
    for (const auto &[overlayState, overlay] : std::as_const(m_overlays)) {
        if (!overlay)
            continue;
        overlay->setEnabled(!loading);
        // Overlays of other states are hidden here, so changing state is enough to close a pop-up.
        overlay->setVisible(overlayState == state);
        if (overlayState == state)
            overlay->raise();
    }
    if (loading)
        m_busyHost->setGeometry(m_indoorTempGroup->geometry());
    m_busyHost->raise();
    setBusyIndicatorShown(loading);

    const QString oldState = m_shownState;
    // Must be stored before the handler runs, because the handler can change the state again.
    // Waking with expired data goes from default to active and at once to loading: the inner call
    // has to see active as its old state, and the outer one must not overwrite loading afterwards.
    m_shownState = state;
    if (oldState != state)
        currentStateChangeHandler(oldState, state);
}

// Fills the new state from the model, then deals with two special moves: waking from idle, which
// checks the age of the data, and leaving the chooser.
void HomeView::currentStateChangeHandler(const QString &oldState, const QString &newState)
{
    // Without the records the state needs, the widgets keep their last content instead of being
    // refreshed.
    if (hasRecordsFor(newState))
        update();
    if (oldState == STATE_DEFAULT && newState == STATE_ACTIVE) {
        refreshData();
    } else if (oldState == STATE_TARGET_SELECTION) {
        // Run here because not every state that can follow lists these steps; the features state,
        // for instance, has neither the location nor the system button in its list.
        runStep(QStringLiteral("updateLocationButton"));
        runStep(QStringLiteral("updateSystemButton"));
        runStep(QStringLiteral("hideSelectZoneLabel"));
    }
}

// Tells which model records must be present before the steps of a state may run on a state change.
// States not named here, such as loading, info and the utility event, need none.
bool HomeView::hasRecordsFor(const QString &state)
{
    const bool system = Model::systemData() != nullptr;
    const bool status = Model::systemStatusData() != nullptr;
    const bool locations = Model::locationsData() != nullptr;
    if (state == STATE_DEFAULT || state == STATE_ACTIVE || state == STATE_LOCATION)
        return system && status && locations;
    if (state == STATE_FEATURES || state == STATE_HOLD_UNTIL)
        return system && status;
    if (state == STATE_TARGET_SELECTION)
        return system && locations;
    if (state == STATE_MODES || state == STATE_ACTIVITY || state == STATE_HOLD)
        return system;
    return true;
}

// ---- Refresh ----

QStringList HomeView::refreshSteps(const QString &state)
{
    static const QHash<QString, QList<const char *>> steps = {
        {STATE_DEFAULT,
         {"releaseLocationButton", "updateEquipType", "updateOccupancyStatus", "updateWeather",
          "updateUtilityEvent", "updateStatusMode", "updateIndoorTemp", "updateLocationButton",
          "updateSystemButton", "updateZoneButton"}},
        {STATE_ACTIVE,
         {"releaseLocationButton", "updateLocationButtonEnabled", "releaseModeButton",
          "releaseFeaturesButton", "takeWallControlLocalTime", "updateActivityState", "updateSetPointMode",
          "updateHoldState", "updateSetPoints", "updateEquipType", "updateOccupancyStatus",
          "updateIndoorTemp", "updateUtilityEventLabel", "updateModeButton", "updateLocationButton",
          "updateSystemButton", "updateZoneButton"}},
        {STATE_LOADING, {"releaseLocationButton", "releaseModeButton", "releaseFeaturesButton"}},
        {STATE_FEATURES,
         {"releaseLocationButton", "releaseModeButton", "updateEquipType", "updateFeatures",
          "updateIndoorTemp", "updateStatus", "updateZoneButton"}},
        {STATE_TARGET_SELECTION,
         {"releaseLocationButton", "releaseModeButton", "releaseFeaturesButton", "updateEquipType",
          "updateTargetSelectionList", "updateModeButton"}},
        {STATE_MODES,
         {"releaseLocationButton", "releaseFeaturesButton", "updateModeButtons", "updateIndoorTemp"}},
        {STATE_HOLD_UNTIL,
         {"releaseLocationButton", "releaseModeButton", "releaseFeaturesButton", "updateHoldLabels",
          "updateHoldState", "updateHoldUntilTime", "updateActivityState", "updateSetPoints",
          "updateIndoorTemp"}},
        {STATE_LOCATION,
         {"releaseModeButton", "releaseFeaturesButton", "updateActivityState", "updateSetPointMode",
          "updateHoldState", "updateSetPoints", "updateEquipType", "updateIndoorTemp",
          "updateLocationDropdown", "updateUtilityEventLabel", "updateModeButton", "updateZoneButton"}},
        {STATE_ACTIVITY, {"updateActivityPopoverState"}},
        {STATE_HOLD, {"updateHoldPopup"}},
        {STATE_UTILITY_EVENT, {"updateUtilityEventPopup"}},
    };
    QStringList list;
    for (const char *step : steps.value(state))
        list << QString::fromLatin1(step);
    list << QStringLiteral("updateDisconnectedStatus");
    return list;
}

// A later registration under the same name replaces the earlier one, so the order in which the
// constructor builds the panels decides whose step runs.
void HomeView::setRefreshStep(const QString &name, std::function<void()> step)
{
    m_steps.emplace(name, std::move(step));
}

void HomeView::runStep(const QString &name)
{
    const auto step = m_steps.value(name);
    // A name without a registered step gives an empty function and is skipped, so the table may
    // list steps that no panel provides.
    if (step)
        step();
}

void HomeView::update()
{
    // The list is made once for the state at the start, so it runs to its end even if a step
    // changes the state.
    for (const QString &step : refreshSteps(currentState()))
        runStep(step);
}

// Sets the reading and moves the degree sign to it by measuring the drawn digits, then fits the
// surrounding widget around both.
void HomeView::updateIndoorTemp()
{
    const QString text = getZoneTemp(Model::zoneIndex());
    m_indoorTempLabel->setText(text);
    // Digits of the large type are set wide: the degree sign goes where the number's ink ends.
    m_indoorTempLabel->ensurePolished();
    m_indoorTempDegree->ensurePolished();
    m_indoorTempLabel->adjustSize();
    m_indoorTempDegree->adjustSize();
    const QFontMetrics number(m_indoorTempLabel->font());
    const QFontMetrics degree(m_indoorTempDegree->font());
    const int inkEnd = m_indoorTempLabel->contentsMargins().left() + number.tightBoundingRect(text).right();
    // With the ink ending at 180 and a left bearing of 3, the sign goes to x = 180 - 16 - 3 = 161.
    m_indoorTempDegree->move(inkEnd - 16 - degree.leftBearing(QChar(0x00B0)), 0);
    // QRect::right() is the last pixel inside, so one is added: a sign at 161 that is 40 wide has
    // its right edge at 200 and needs a width of 201.
    m_indoorTempReading->setFixedSize(m_indoorTempDegree->geometry().right() + 1,
                                      m_indoorTempLabel->height());
}

// Returns the zone's reading as display text, or "--" without a status record. In Celsius a number
// gets exactly one decimal, so "21" becomes "21.0"; in other units the text stays as it is.
QString HomeView::getZoneTemp(int zone)
{
    const auto status = Model::systemStatusData();
    if (!status)
        return QStringLiteral("--");
    QString text = status->getZoneTemp(zone);
    const auto system = Model::systemData();
    if (system && system->cfgem().toUpper() == QLatin1String("C")) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok && std::isfinite(value))
            return QString::number(value, 'f', 1);
    }
    return text;
}

void HomeView::updateStatusMode()
{
    const auto status = Model::systemStatusData();
    const QString mode = status ? status->mode() : QString();
    m_statusLabel->setText(Model::getSystemStatusModeString(mode));
    const quint32 color = Model::getSystemStatusModeColor(mode);
    // A colour of 0 means none, and the label returns to the look of its style sheet. Otherwise
    // only the low 24 bits count: 0xFF8000 gives red 255, green 128, blue 0.
    StyleSheet::setComputedLook(m_statusLabel,
                                color ? std::optional(QColor::fromRgb(color & 0xFFFFFF)) : std::nullopt);
}

void HomeView::updateLocationButton()
{
    const pugi::xml_node location = selectedLocation();
    // Without a selected location the button keeps its last text.
    if (location)
        m_locationButton->setText(linkTitle(location));
}

void HomeView::updateSystemButton()
{
    const pugi::xml_node location = selectedLocation();
    if (!location)
        return;
    const auto systems = systemsOf(location);
    // A single system leaves nothing to choose, so the button appears from two systems on.
    m_systemButton->setVisible(systems.size() > 1);
    const int index = Model::systemIndex();
    // An index outside the list leaves the caption alone.
    if (index >= 0 && index < int(systems.size()))
        m_systemButton->setText(linkTitle(systems[size_t(index)]));
}

void HomeView::updateZoneButton()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    setZoneCaption(system->getZoneName(Model::zoneIndex()));
}

// Stores the caption in any case but shows it only outside the loading state, where the button has
// to stay blank. applyState puts it back when loading ends.
void HomeView::setZoneCaption(const QString &caption)
{
    m_zoneCaption = caption;
    if (currentState() != STATE_LOADING)
        m_zoneButton->setText(m_zoneCaption);
}

// ---- Synchronisation ----

void HomeView::refreshData()
{
    if (!m_destroyed && Model::isDataExpired())
        syncData();
}

// Starts one sync and holds the screen in the loading state until it ends. A call during loading
// returns at once, though an action set just before it stays remembered and is carried out when
// the running sync ends.
void HomeView::syncData()
{
    if (m_destroyed || currentState() == STATE_LOADING)
        return;
    // Read before the flag is cleared, since it tells the model whether this screen's edits go
    // along. Edits made after this point set the flag again and wait for the next sync.
    const bool handOver = viewHasChanges();
    if (handOver)
        setViewHasChanges(false);
    setCurrentState(STATE_LOADING);
    const OperationId operation = Model::syncData(handOver);
    // Listening by operation ties the handler to this sync and not to another one the model may
    // run.
    Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                  [this](const MySolvaneEvent &e) { syncHandler(e); });
}

void HomeView::syncHandler(const MySolvaneEvent &event)
{
    // Off the stack already (the menu key does not wait, a sign-out or a failed session check
    // replaced the screens): the outcome is no longer this screen's.
    if (m_destroyed || !isActiveScreen())
        return;
    if (event.type == MySolvaneEvent::COMPLETE) {
        // Still in the loading state, this runs only that state's short list. The change to active
        // on the next line then runs the full list against the new records.
        update();
        setActiveState();
        handleNextAction();
        return;
    }
    // A failure does not cancel the remembered action: a user who asked for the menu still gets
    // there, and the error is shown on top afterwards.
    setActiveState();
    handleNextAction();
    showSyncError(event);
}

void HomeView::showSyncError(const MySolvaneEvent &event)
{
    // An event without a call gives 0. HTTP status 500 is shown as "(Code: 0x500)".
    const int status = event.call ? event.call->HTTPStatus() : 0;
    AlertPopupContainer::show(popupOwner(), Texts::format(Texts::content(QStringLiteral("error2")) +
                                                              QStringLiteral(" (Code: 0x{0})"),
                                                          {QString::number(status)}));
}

// Carries out the action that was waiting for the sync, at most once. Names the frame does not
// know itself go to the handlers that panels registered with setNextActionHandler.
void HomeView::handleNextAction()
{
    // An outcome reported within the action itself: the action's own next action is dropped below.
    if (m_inNextAction)
        return;
    const QString action = m_nextAction;
    m_inNextAction = true;
    if (action == NEXT_PUSH_MENU_VIEW) {
        pushScreen(MySolvaneScreens::MENU_VIEW);
    } else if (action == NEXT_PUSH_FAN_VIEW) {
        pushScreen(MySolvaneScreens::FAN_VIEW);
    } else if (action == NEXT_PUSH_HUMIDITY_VIEW) {
        pushScreen(MySolvaneScreens::HUMIDITY_VIEW);
    } else if (action == NEXT_SET_DEFAULT_STATE) {
        // If this has to sync again, the action it sets is cleared at the end of this method. The
        // screen then stays active after that second sync, so a sync that leaves the data expired
        // does not repeat itself endlessly.
        setDefaultState();
    } else if (!action.isEmpty()) {
        if (const auto handler = m_nextActionHandlers.value(action))
            handler();
    }
    m_inNextAction = false;
    m_nextAction.clear();
}

// Registers a widget that applyState shows in one state only. A null overlay is ignored, and
// several overlays may share a state.
void HomeView::addOverlay(const QString &state, QWidget *overlay)
{
    if (!overlay)
        return;
    if (overlay->parentWidget() != this)
        overlay->setParent(this);
    m_overlays.append({state, overlay});
    overlay->setVisible(currentState() == state);
    if (currentState() == state)
        overlay->raise();
}

void HomeView::setNextActionHandler(const QString &action, std::function<void()> handler)
{
    m_nextActionHandlers.emplace(action, std::move(handler));
}

void HomeView::pushScreen(const QString &name)
{
    // Comes before the push, so that a sync outcome or a timeout arriving during the change of
    // screens finds this one already retired.
    destroy();
    const ScreenFactory factory = MySolvaneScreens::factory(name);
    if (factory && navigator())
        navigator()->pushView(factory);
}

void HomeView::deactivateHandler()
{
    // Going to the background: the shell posts what the model marks, so hand the edits over.
    if (m_destroyed || !viewHasChanges())
        return;
    // Moves the mark from the view to the model, so the same edits are not handed over a second
    // time by the next syncData.
    setViewHasChanges(false);
    Model::setSystemHasChanges(true);
}

// ---- Navigation and input ----

void HomeView::menuClickHandler()
{
    if (m_destroyed)
        return;
    if (viewHasChanges()) {
        m_nextAction = NEXT_PUSH_MENU_VIEW;
        syncData();
        return;
    }
    pushScreen(MySolvaneScreens::MENU_VIEW);
}

void HomeView::menuKeyPressedHandler()
{
    menuClickHandler();
}

void HomeView::infoClickHandler()
{
    toggleCurrentState(STATE_INFO);
}

void HomeView::backClickHandler()
{
    // Unsaved edits are not thrown away by going back: setDefaultState syncs them before the
    // screen goes idle.
    setDefaultState();
}

bool HomeView::backKeyPressed()
{
    // Unlike the back button on the screen, the key leaves the state as it is.
    return false;
}

// A tap wakes the idle screen, extends the active period or closes an open overlay, all through
// setActiveState. While loading it is ignored, since leaving that state early would enable the
// controls in the middle of a sync.
void HomeView::tapHandler(QWidget *target)
{
    Q_UNUSED(target);
    if (m_destroyed || !isActiveScreen() || currentState() == STATE_LOADING)
        return;
    setActiveState();
}

void HomeView::keyPressEvent(QKeyEvent *event)
{
    // The menu opens on release. The press is accepted here so that neither the base class nor a
    // parent widget handles it as well.
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        return;
    }
    NavigatorScreen::keyPressEvent(event);
}

void HomeView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu) {
        event->accept();
        menuKeyPressedHandler();
        return;
    }
    NavigatorScreen::keyReleaseEvent(event);
}

// ---- Help ----

void HomeView::onInfoPopupInitialize()
{
    const auto system = Model::systemData();
    const bool zoning = system && system->zoningEnabled();
    m_infoPopup->setContent(zoning ? Texts::get(QStringLiteral("help"), QStringLiteral("MAIN-MNS-1-0"))
                                   : Texts::get(QStringLiteral("help"), QStringLiteral("MAIN-MNS-1-1")));
}

AnalyticsViewData HomeView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Home"));
}

// ---- Geometry ----

void HomeView::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, then the parts that no layout manages are placed for the new
    // size.
    NavigatorScreen::resizeEvent(event);
    placeBackground();
}

// Places the widgets outside the layouts: the busy host, the two art strips and the info page. It
// runs from init, at each resize and at each opening of the info page.
void HomeView::placeBackground()
{
    const int w = width();
    m_busyHost->setGeometry(m_indoorTempGroup->geometry());
    m_topArt->setGeometry(0, 0, w, 120);
    m_bottomArt->setGeometry(0, height() - 140, w, 140);
    // Lowered last, the bottom art ends up beneath the top art, and both lie behind the other
    // children of the screen.
    m_topArt->lower();
    m_bottomArt->lower();
    if (m_infoPopup) {
        // Under the offline banner while it shows: laid over it, its ends would show beside the page.
        int top = 20;
        const QWidget *banner = m_status ? m_status->disconnectedAlert() : nullptr;
        // The page starts 8 pixels below the banner; the 1 is there because bottom() is the last
        // row inside it. A banner whose bottom() is 59 gives a top of 68.
        if (banner && banner->isVisible())
            top = banner->geometry().bottom() + 1 + 8;
        // Keeps 20 pixels free below. At 800 by 480 without a banner the room is 440, so the page
        // is 600 by 380 at x 100, y 50. With a top of 68 the room is 392 and the page moves to y
        // 74.
        const int room = height() - 20 - top;
        const QSize size(qMin(INFO_WIDTH, w - 40), qMin(INFO_HEIGHT, room));
        m_infoPopup->setGeometry(
            QRect(QPoint((w - size.width()) / 2, top + (room - size.height()) / 2), size));
    }
}
