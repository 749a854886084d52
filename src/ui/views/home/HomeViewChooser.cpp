// The home screen's location, system and zone chooser: the location toggle with its drop-down,
// the system and zone buttons, and the tile list that switches between them.
#include "HomeView.h"

#include "components/AlertPopupContainer.h"
#include "components/OverlayAnchor.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "net/MySolvaneCall.h"
#include "skins/PopoverTileSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/home/HomeTargets.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Switches the screen to another location, system or zone through one tile list, whose meaning is
// set by these mode strings. A tap handler or next action stores a mode and opens the
// target-selection state; the refresh reads the mode to fill the tiles, and the tile tap reads it
// again to know what an index refers to. A zone change takes effect at once, while a location or
// system change passes through the loading state and ends on COMPLETE or ERROR. Pending edits are
// posted before the location or system list opens, and again before such a change if new ones have
// appeared.
const QString MODE_LOCATIONS = QStringLiteral("locations");
const QString MODE_SYSTEMS = QStringLiteral("systems");
const QString MODE_ZONES = QStringLiteral("zones");

// A push button reads "&" as a mnemonic; names from the server are shown as they are.
QString buttonText(const QString &text)
{
    // replace() edits in place, so it works on a copy. "Heat & Cool" becomes "Heat && Cool", which
    // the button draws with a single "&".
    QString shown = text;
    return shown.replace(u'&', QStringLiteral("&&"));
}

// Entries carry "stopsTap" from the start, so a tap on one runs its own handler without also
// counting as a tap on the drop-down behind it.
QPushButton *dropdownEntry(const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setProperty("stopsTap", true);
    button->setCursor(Qt::PointingHandCursor);
    StyleSheet::setStyleName(button, QStringLiteral("dropdownEntry"));
    return button;
}

QFrame *separator(const QString &objectName, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(objectName);
    line->setFixedHeight(1);
    StyleSheet::setStyleName(line, QStringLiteral("dropdownSeparator"));
    return line;
}

} // namespace

// Needs the frame's three buttons and the TargetList area with its layout to exist already,
// because both are used here without a check. Any earlier "updateEquipType" step must also be in
// place by now, since it is picked up and wrapped below.
void HomeView::initChooser()
{
    // Entry controls: their taps go no further than their own action.
    for (QPushButton *button : {m_locationButton, m_systemButton, m_zoneButton})
        button->setProperty("stopsTap", true);
    // The system and zone buttons share their handlers with the drop-down entries further down, so
    // a rule changed in one of those handlers applies to both ways in.
    connect(m_locationButton, &QPushButton::clicked, this, &HomeView::locationClickHandler);
    connect(m_systemButton, &QPushButton::clicked, this, &HomeView::currentSystemClickHandler);
    connect(m_zoneButton, &QPushButton::clicked, this, &HomeView::currentZoneClickHandler);

    // The drop-down of state "location"; a tap on its background closes it.
    m_locationDropdown = new QFrame(this);
    m_locationDropdown->setObjectName(QStringLiteral("locationDropdown"));
    StyleSheet::setStyleName(m_locationDropdown, QStringLiteral("popupFrame"));
    auto *entries = new QVBoxLayout(m_locationDropdown);
    entries->setContentsMargins(6, 6, 6, 6);
    entries->setSpacing(0);
    m_currentLocationButton = dropdownEntry(QStringLiteral("currentLocationButton"), m_locationDropdown);
    m_locationSystemSeparator = separator(QStringLiteral("locationSystemSeparator"), m_locationDropdown);
    m_currentSystemButton = dropdownEntry(QStringLiteral("currentSystemButton"), m_locationDropdown);
    m_systemZoneSeparator = separator(QStringLiteral("systemZoneSeparator"), m_locationDropdown);
    m_currentZoneButton = dropdownEntry(QStringLiteral("currentZoneButton"), m_locationDropdown);
    // The casts give the braced list a single element type; buttons and frames mixed would not
    // compile. The order here is the order from top to bottom in the drop-down.
    for (QWidget *w :
         {static_cast<QWidget *>(m_currentLocationButton), static_cast<QWidget *>(m_locationSystemSeparator),
          static_cast<QWidget *>(m_currentSystemButton), static_cast<QWidget *>(m_systemZoneSeparator),
          static_cast<QWidget *>(m_currentZoneButton)})
        entries->addWidget(w);
    m_locationDropdown->setMinimumWidth(300);
    connect(m_currentLocationButton, &QPushButton::clicked, this, &HomeView::currentLocationClickHandler);
    connect(m_currentSystemButton, &QPushButton::clicked, this, &HomeView::currentSystemClickHandler);
    connect(m_currentZoneButton, &QPushButton::clicked, this, &HomeView::currentZoneClickHandler);
    addOverlay(STATE_LOCATION, m_locationDropdown);
    new OverlayAnchor(m_locationDropdown, m_locationButton, OverlayAnchor::Below);

    // The tile list of state "targetSelction".
    QWidget *listArea = area(Area::TargetList);
    m_selectZoneLabel = new QLabel(Texts::content(QStringLiteral("home.selectZone")), listArea);
    m_selectZoneLabel->setObjectName(QStringLiteral("selectZoneLabel"));
    m_selectZoneLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_selectZoneLabel, QStringLiteral("selectZoneLabel"));
    // Starts hidden because only the zone list uses it. The list refresh shows it for zones but
    // does not hide it for the other modes; that is left to the "hideSelectZoneLabel" step.
    m_selectZoneLabel->hide();
    m_targetList = new PopoverTileSkin(listArea);
    m_targetList->setObjectName(QStringLiteral("targetList"));
    listArea->layout()->addWidget(m_selectZoneLabel);
    listArea->layout()->addWidget(m_targetList);
    connect(m_targetList, &PopoverTileSkin::itemClicked, this, &HomeView::targetListClickHandler);
    // The list takes the width of the body in the chooser layout.
    const auto boxes = findChildren<QBoxLayout *>();
    // indexOf() gives -1 for a layout that does not hold the area directly, so the search finds
    // the area's own box without this code having to know how the frame nests its layouts.
    for (QBoxLayout *box : boxes)
        if (box->indexOf(listArea) >= 0)
            box->setStretchFactor(listArea, 100);

    // A null title leaves the button's present text alone, so the caption does not go blank while
    // there is no title to show.
    setRefreshStep(QStringLiteral("updateLocationButton"), [this] {
        const QString title = HomeTargets::locationTitle();
        if (!title.isNull())
            m_locationButton->setText(buttonText(title));
    });
    setRefreshStep(QStringLiteral("updateSystemButton"), [this] { updateSystemButtonCaption(); });
    // The caption is stored even while loading, but the button's text is left alone then, so a
    // refresh during loading does not overwrite what the button shows in that state.
    setRefreshStep(QStringLiteral("updateZoneButton"), [this] {
        const auto system = Model::systemData();
        if (!system)
            return;
        m_zoneCaption = buttonText(system->getZoneName(Model::zoneIndex()));
        if (currentState() != STATE_LOADING)
            m_zoneButton->setText(m_zoneCaption);
    });
    setRefreshStep(QStringLiteral("updateLocationButtonEnabled"), [this] { updateLocationButtonEnabled(); });
    setRefreshStep(QStringLiteral("updateLocationDropdown"), [this] { updateLocationDropdown(); });
    setRefreshStep(QStringLiteral("updateTargetSelectionList"), [this] { updateTargetSelectionList(); });
    setRefreshStep(QStringLiteral("hideSelectZoneLabel"), [this] { m_selectZoneLabel->hide(); });
    // The zone button's part of the equipment step; the set-point part stays with its owner.
    const auto equipType = m_steps.value(QStringLiteral("updateEquipType"));
    // Setting a step replaces the one before it, so the earlier function is fetched first and
    // called from the new one. A later setRefreshStep() for this name would drop both parts unless
    // it wraps them the same way.
    setRefreshStep(QStringLiteral("updateEquipType"), [this, equipType] {
        if (equipType)
            equipType();
        updateZoneButtonReacts();
    });
    // Next actions reuse the tap handlers, so the same checks hold: with fewer than two targets
    // nothing opens, and pending edits are posted first.
    setNextActionHandler(NEXT_CHOOSE_LOCATION, [this] { currentLocationClickHandler(); });
    setNextActionHandler(NEXT_CHOOSE_SYSTEM, [this] { currentSystemClickHandler(); });
}

void HomeView::updateSystemButtonCaption()
{
    if (!Model::locationsData())
        return;
    // With one system the button is hidden, with two or more it is shown. This also settles the
    // visibility again after the target list has shown the button or a location change has hidden
    // it.
    m_systemButton->setVisible(HomeTargets::systemCount() > 1);
    m_systemButton->setText(buttonText(HomeTargets::systemName()));
}

void HomeView::updateLocationButtonEnabled()
{
    m_locationButton->setEnabled(HomeTargets::locationToggleEnabled(
        HomeTargets::locationCount(), HomeTargets::systemCount(), HomeTargets::zoningEnabled()));
}

void HomeView::updateZoneButtonReacts()
{
    // Without zoning the zone button is a caption: its taps fall through to the screen.
    const bool zoning = HomeTargets::zoningEnabled();
    // Both settings have to change together: the attribute lets mouse events pass to the widget
    // below, and the property decides whether a tap is held back from the screen. Until this first
    // runs, the button keeps the "stopsTap" value of true set in initChooser().
    m_zoneButton->setProperty("stopsTap", zoning);
    m_zoneButton->setAttribute(Qt::WA_TransparentForMouseEvents, !zoning);
}

void HomeView::updateLocationDropdown()
{
    const int locations = HomeTargets::locationCount();
    const int systems = HomeTargets::systemCount();
    const HomeTargets::Dropdown shown =
        HomeTargets::dropdown(locations, systems, HomeTargets::zoningEnabled());
    m_currentLocationButton->setText(buttonText(
        Texts::content(QStringLiteral("locationMenu.locationFormat"), {HomeTargets::locationTitle()})));
    m_currentSystemButton->setText(buttonText(
        Texts::content(QStringLiteral("locationMenu.systemFormat"), {HomeTargets::systemTitle()})));
    m_currentZoneButton->setText(
        buttonText(Texts::content(QStringLiteral("locationMenu.zoneFormat"), {HomeTargets::zoneName()})));
    m_currentLocationButton->setVisible(shown.location);
    m_currentSystemButton->setVisible(shown.system);
    m_currentZoneButton->setVisible(shown.zone);
    m_locationSystemSeparator->setVisible(shown.locationSystemSeparator);
    m_systemZoneSeparator->setVisible(shown.systemZoneSeparator);
    // Comes last because the new texts and the entries just shown or hidden change the size the
    // frame needs.
    m_locationDropdown->adjustSize();
}

void HomeView::locationClickHandler()
{
    toggleCurrentState(STATE_LOCATION);
}

// Edits can wait in two places: still on the screen, or already handed to the model but not yet
// posted. Either one is enough to hold up a switch.
bool HomeView::switchNeedsPost() const
{
    return viewHasChanges() || Model::systemHasChanges;
}

// Posts pending edits and runs the continuation only on COMPLETE. On ERROR the continuation is
// dropped, so the user has to start the switch again. While loading or after destroy() the call
// does nothing, and the continuation is not kept for later.
void HomeView::postBeforeSwitch(std::function<void()> then)
{
    if (m_destroyed || currentState() == STATE_LOADING)
        return;
    if (viewHasChanges()) {
        // Responsibility for the edits moves from the screen to the model before the sync starts.
        // The error path does not set the screen's flag again, so from here on switchNeedsPost()
        // depends on the model's flag to see them.
        setViewHasChanges(false);
        Model::systemHasChanges = true;
    }
    // Entering the loading state first also makes the guard above reject a second call while this
    // post is running.
    setCurrentState(STATE_LOADING);
    const OperationId operation = Model::syncData();
    Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                  [this, then = std::move(then)](const MySolvaneEvent &event) {
                                      if (event.type == MySolvaneEvent::COMPLETE) {
                                          update();
                                          setActiveState();
                                          // Runs last, once the screen has left the loading state:
                                          // the continuation either opens the target list or
                                          // enters the loading state again for the change itself.
                                          then();
                                          return;
                                      }
                                      // The edits stay with the model; the switch does not happen.
                                      setActiveState();
                                      showChangeError(QStringLiteral(" (Code: 0x{0})"), event);
                                  });
}

void HomeView::openTargetList(const QString &mode)
{
    // The mode must be set before the state changes, because filling the list reads it; the other
    // way round, the list could show the tiles of the previous choice.
    setTargetSelectionMode(mode);
    toggleCurrentState(STATE_TARGET_SELECTION);
    // Records missing after a failed change: the list still offers what it can.
    if (currentState() == STATE_TARGET_SELECTION && !hasRecordsFor(STATE_TARGET_SELECTION))
        updateTargetSelectionList();
}

void HomeView::currentLocationClickHandler()
{
    // With one location, or none known, there is nothing to choose. Two is the smallest count that
    // opens the list.
    if (HomeTargets::locationCount() < 2)
        return;
    if (switchNeedsPost()) {
        postBeforeSwitch([this] { openTargetList(MODE_LOCATIONS); });
        return;
    }
    openTargetList(MODE_LOCATIONS);
}

void HomeView::currentSystemClickHandler()
{
    if (HomeTargets::systemCount() < 2)
        return;
    if (switchNeedsPost()) {
        postBeforeSwitch([this] { openTargetList(MODE_SYSTEMS); });
        return;
    }
    openTargetList(MODE_SYSTEMS);
}

void HomeView::currentZoneClickHandler()
{
    // This check is needed although the zone button ignores the mouse without zoning, because the
    // drop-down entry leads here too. Unlike the other two handlers, it opens the list without
    // posting first.
    if (!HomeTargets::zoningEnabled())
        return;
    openTargetList(MODE_ZONES);
}

void HomeView::updateTargetSelectionList()
{
    // The system button is shown whatever the number of systems, because in this state it can
    // serve as a heading: the location and system modes replace its text with a prompt. The normal
    // captions come back through the "updateLocationButton" and "updateSystemButton" steps.
    m_systemButton->show();
    const QString mode = targetSelectionMode();
    QList<TargetItem> items;
    if (mode == MODE_LOCATIONS) {
        m_locationButton->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectLocation.location"))));
        m_systemButton->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectLocation.system"))));
        items = HomeTargets::locations();
    } else if (mode == MODE_SYSTEMS) {
        m_systemButton->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectSystem.system"))));
        items = HomeTargets::systems();
    } else {
        // This branch takes every mode other than locations and systems, so zones are also the
        // fallback.
        m_selectZoneLabel->show();
        items = HomeTargets::zones();
    }
    m_targetList->setItems(items);
}

void HomeView::targetListClickHandler(const TargetItem &item)
{
    // Filler tiles stand for no target, and a tap that arrives after the screen has left the list
    // is ignored.
    if (item.isFiller() || currentState() != STATE_TARGET_SELECTION)
        return;
    // Copied out of the item because the change may run only after a post has finished, when the
    // reference passed to this handler may no longer be valid.
    const int index = item.index;
    const QString mode = targetSelectionMode();
    if (mode == MODE_ZONES) {
        Model::setZoneIndex(index);
        setActiveState();
        return;
    }
    const bool locations = mode == MODE_LOCATIONS;
    // Choosing the current target just closes the list, with no loading. For example, in systems
    // mode with system 0 selected, tapping index 0 returns to the active state, while index 2 goes
    // on to changeSystem(2).
    if (index == (locations ? Model::locationIndex() : Model::systemIndex())) {
        setActiveState();
        return;
    }
    // Holds the whole change so that it can run at once or as the continuation of a post. If that
    // post fails, the change never starts and the present target stays selected.
    auto change = [this, index, locations] {
        setCurrentState(STATE_LOADING);
        if (locations)
            m_systemButton->hide();
        const OperationId operation = locations ? Model::changeLocation(index) : Model::changeSystem(index);
        Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                      [this, locations](const MySolvaneEvent &event) {
                                          const bool done = event.type == MySolvaneEvent::COMPLETE;
                                          if (locations && done)
                                              loadLocationCompleteHandler();
                                          else if (locations)
                                              loadLocationErrorHandler(event);
                                          else if (done)
                                              loadSystemCompleteHandler();
                                          else
                                              loadSystemErrorHandler(event);
                                      });
    };
    // Edits that reached the model after the list opened go first, so no switch drops them.
    if (switchNeedsPost())
        postBeforeSwitch(change);
    else
        change();
}

void HomeView::loadLocationCompleteHandler()
{
    setActiveState();
}

void HomeView::loadLocationErrorHandler(const MySolvaneEvent &event)
{
    // Leaves the loading state before the alert is shown, so the screen behind it is already back
    // on its controls.
    setActiveState();
    showChangeError(QStringLiteral(" (Code: 1x{0})"), event);
}

void HomeView::loadSystemCompleteHandler()
{
    setActiveState();
}

void HomeView::loadSystemErrorHandler(const MySolvaneEvent &event)
{
    setActiveState();
    showChangeError(QStringLiteral(" (Code: 2x{0})"), event);
}

// The digit before the "x" tells which operation failed: 0 for posting edits, 1 for a location
// change, 2 for a system change. The HTTP status fills the placeholder after it, so a system
// change that fails with 503 ends in "(Code: 2x503)".
void HomeView::showChangeError(const QString &siteCode, const MySolvaneEvent &event)
{
    // An event without a call has no HTTP status to report, so the code then ends in 0.
    const int status = event.call ? event.call->HTTPStatus() : 0;
    AlertPopupContainer::show(popupOwner(), Texts::format(Texts::content(QStringLiteral("error2")) + siteCode,
                                                          {QString::number(status)}));
}
