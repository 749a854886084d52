// The home screen's location, system and zone chooser: the location toggle with its drop-down,
// the system and zone buttons, and the tile list that switches between them.
#include "HomeChooserPanel.h"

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

// These strings must match the literal "zones" that the header gives m_targetSelectionMode at the
// start. A further mode would need handling in two places: updateTargetSelectionList() treats
// whatever is neither locations nor systems as zones, while targetListClickHandler() treats
// whatever is neither zones nor locations as systems.
const QString MODE_LOCATIONS = QStringLiteral("locations");
const QString MODE_SYSTEMS = QStringLiteral("systems");
const QString MODE_ZONES = QStringLiteral("zones");

// A push button reads "&" as a mnemonic; names from the server are shown as they are.
QString buttonText(const QString &text)
{
    // QString::replace() changes the string in place, so it works on a copy. "Smith & Sons"
    // becomes "Smith && Sons", which the button draws with a single "&" and without an underlined
    // shortcut letter.
    QString shown = text;
    return shown.replace(u'&', QStringLiteral("&&"));
}

// Builds one entry of the location drop-down. The stopsTap property keeps a tap on the entry apart
// from a tap on the frame around it, which closes the drop-down. Text and visibility are left to
// updateLocationDropdown().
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

// Builds the widgets, then hands the home view the refresh steps and next-action handlers that
// work on them. The view is also the QObject parent, so the panel is deleted with it and the plain
// m_home pointer needs no ownership of its own.
HomeChooserPanel::HomeChooserPanel(HomeView *home) : QObject(home), m_home(home)
{
    // Entry controls: their taps go no further than their own action.
    for (QPushButton *button : {m_home->locationButton(), m_home->systemButton(), m_home->zoneButton()})
        button->setProperty("stopsTap", true);
    connect(m_home->locationButton(), &QPushButton::clicked, this, &HomeChooserPanel::locationClickHandler);
    // The frame's system and zone buttons share their handlers with the drop-down's entries, so
    // both ways in pass the same checks.
    connect(m_home->systemButton(), &QPushButton::clicked, this,
            &HomeChooserPanel::currentSystemClickHandler);
    connect(m_home->zoneButton(), &QPushButton::clicked, this, &HomeChooserPanel::currentZoneClickHandler);

    // The drop-down of state "location"; a tap on its background closes it.
    m_locationDropdown = new QFrame(m_home);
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
    for (QWidget *w :
         {static_cast<QWidget *>(m_currentLocationButton), static_cast<QWidget *>(m_locationSystemSeparator),
          static_cast<QWidget *>(m_currentSystemButton), static_cast<QWidget *>(m_systemZoneSeparator),
          static_cast<QWidget *>(m_currentZoneButton)})
        entries->addWidget(w);
    // updateLocationDropdown() fits the frame to its visible entries; this keeps it at 300 pixels
    // or more when the names are short.
    m_locationDropdown->setMinimumWidth(300);
    connect(m_currentLocationButton, &QPushButton::clicked, this,
            &HomeChooserPanel::currentLocationClickHandler);
    connect(m_currentSystemButton, &QPushButton::clicked, this, &HomeChooserPanel::currentSystemClickHandler);
    connect(m_currentZoneButton, &QPushButton::clicked, this, &HomeChooserPanel::currentZoneClickHandler);
    m_home->addOverlay(HomeView::STATE_LOCATION, m_locationDropdown);
    new OverlayAnchor(m_locationDropdown, m_home->locationButton(), OverlayAnchor::Below);

    // The tile list of state "targetSelction".
    QWidget *listArea = m_home->area(HomeView::Area::TargetList);
    // The label starts hidden because it belongs to the zone list alone.
    // updateTargetSelectionList() shows it in that mode and does not hide it in the others; that
    // is the work of the "hideSelectZoneLabel" step below.
    m_selectZoneLabel = new QLabel(Texts::content(QStringLiteral("home.selectZone")), listArea);
    m_selectZoneLabel->setObjectName(QStringLiteral("selectZoneLabel"));
    m_selectZoneLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_selectZoneLabel, QStringLiteral("selectZoneLabel"));
    m_selectZoneLabel->hide();
    m_targetList = new PopoverTileSkin(listArea);
    m_targetList->setObjectName(QStringLiteral("targetList"));
    listArea->layout()->addWidget(m_selectZoneLabel);
    listArea->layout()->addWidget(m_targetList);
    connect(m_targetList, &PopoverTileSkin::itemClicked, this, &HomeChooserPanel::targetListClickHandler);
    // The list takes the width of the body in the chooser layout.
    const auto boxes = m_home->findChildren<QBoxLayout *>();
    // The layout that holds the list area is not handed to this class, so it is searched for among
    // the view's box layouts. indexOf() gives -1 for a layout that does not hold the area
    // directly, and those are passed over. The area must already be in its layout when this runs.
    for (QBoxLayout *box : boxes)
        if (box->indexOf(listArea) >= 0)
            box->setStretchFactor(listArea, 100);

    m_home->setRefreshStep(QStringLiteral("updateLocationButton"), [this] {
        // A null title means there is nothing to show yet, and the button then keeps its present
        // text.
        const QString title = HomeTargets::locationTitle();
        if (!title.isNull())
            m_home->locationButton()->setText(buttonText(title));
    });
    m_home->setRefreshStep(QStringLiteral("updateSystemButton"), [this] { updateSystemButtonCaption(); });
    m_home->setRefreshStep(QStringLiteral("updateZoneButton"), [this] {
        // The shared data can be absent, for instance while nothing is loaded; the caption then
        // stays as it was.
        const auto system = Model::systemData();
        if (!system)
            return;
        m_home->setZoneCaption(buttonText(system->getZoneName(Model::zoneIndex())));
    });
    m_home->setRefreshStep(QStringLiteral("updateLocationButtonEnabled"),
                           [this] { updateLocationButtonEnabled(); });
    m_home->setRefreshStep(QStringLiteral("updateLocationDropdown"), [this] { updateLocationDropdown(); });
    m_home->setRefreshStep(QStringLiteral("updateTargetSelectionList"),
                           [this] { updateTargetSelectionList(); });
    m_home->setRefreshStep(QStringLiteral("hideSelectZoneLabel"), [this] { m_selectZoneLabel->hide(); });
    // The equipment step: without zoning the zone button is a caption.
    m_home->setRefreshStep(QStringLiteral("updateEquipType"), [this] { updateZoneButtonReacts(); });
    // Follow-up actions run the same handlers as a tap, so the checks on the counts and the
    // posting of pending edits apply to them too.
    m_home->setNextActionHandler(HomeView::NEXT_CHOOSE_LOCATION, [this] { currentLocationClickHandler(); });
    m_home->setNextActionHandler(HomeView::NEXT_CHOOSE_SYSTEM, [this] { currentSystemClickHandler(); });
}

void HomeChooserPanel::updateSystemButtonCaption()
{
    if (!Model::locationsData())
        return;
    // With one system the button is hidden, with two it shows. This step also undoes what
    // updateTargetSelectionList() does to the button, which is to show it regardless of the count
    // and replace its caption with a prompt.
    m_home->systemButton()->setVisible(HomeTargets::systemCount() > 1);
    m_home->systemButton()->setText(buttonText(HomeTargets::systemName()));
}

void HomeChooserPanel::updateLocationButtonEnabled()
{
    // A disabled button emits no clicked signal, so this is what holds back the toggle;
    // locationClickHandler() has no check of its own.
    m_home->locationButton()->setEnabled(HomeTargets::locationToggleEnabled(
        HomeTargets::locationCount(), HomeTargets::systemCount(), HomeTargets::zoningEnabled()));
}

void HomeChooserPanel::updateZoneButtonReacts()
{
    // Without zoning the zone button is a caption: its taps fall through to the screen.
    const bool zoning = HomeTargets::zoningEnabled();
    // The two settings belong together. Without zoning the button neither claims the tap nor
    // receives the mouse event, which goes to the widget beneath it. currentZoneClickHandler()
    // still checks zoning itself, because the drop-down's zone entry calls it as well.
    m_home->zoneButton()->setProperty("stopsTap", zoning);
    m_home->zoneButton()->setAttribute(Qt::WA_TransparentForMouseEvents, !zoning);
}

void HomeChooserPanel::updateLocationDropdown()
{
    // The counts and the zoning flag decide which entries and separators show. The captions are
    // set for hidden entries too, so that an entry is up to date whenever it appears.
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
    // This has to come last: the size follows from the new texts, and the layout leaves hidden
    // entries out of it.
    m_locationDropdown->adjustSize();
}

void HomeChooserPanel::locationClickHandler()
{
    m_home->toggleCurrentState(HomeView::STATE_LOCATION);
}

bool HomeChooserPanel::switchNeedsPost() const
{
    // Edits can wait in two places, on the screen and already in the model. Either one is enough
    // to require a post.
    return m_home->viewHasChanges() || Model::systemHasChanges();
}

// Runs the given step only after the pending edits were posted successfully. The screen shows the
// loading state meanwhile, and on an error the step is dropped and an alert appears.
void HomeChooserPanel::postBeforeSwitch(std::function<void()> then)
{
    // While something is loading the request is dropped, not queued, so a second tap cannot start
    // a second post.
    if (m_home->isDestroyed() || m_home->currentState() == HomeView::STATE_LOADING)
        return;
    // The flag is read before it is cleared, because syncData() has to be told whether the screen
    // had edits to hand over. It is false when only the model had changes.
    const bool handOver = m_home->viewHasChanges();
    if (handOver)
        m_home->setViewHasChanges(false);
    m_home->setCurrentState(HomeView::STATE_LOADING);
    // The operation id ties the listener to this very post, so the end of another operation does
    // not set off the switch.
    const OperationId operation = Model::syncData(handOver);
    Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                  [this, then = std::move(then)](const MySolvaneEvent &event) {
                                      if (event.type == MySolvaneEvent::COMPLETE) {
                                          // The order matters: the callback comes last because it
                                          // chooses the next state itself, either the tile list or
                                          // loading again. Calling setActiveState() after it would
                                          // take the screen out of that state.
                                          m_home->update();
                                          m_home->setActiveState();
                                          then();
                                          return;
                                      }
                                      // The edits stay with the model; the switch does not happen.
                                      m_home->setActiveState();
                                      showChangeError(QStringLiteral(" (Code: 0x{0})"), event);
                                  });
}

void HomeChooserPanel::openTargetList(const QString &mode)
{
    // The mode is stored before the state changes, since updateTargetSelectionList() reads it to
    // choose the items. As the state is toggled, the same call closes a list that is already open,
    // and the fallback below is then skipped.
    m_targetSelectionMode = mode;
    m_home->toggleCurrentState(HomeView::STATE_TARGET_SELECTION);
    // Records missing after a failed change: the list still offers what it can.
    if (m_home->currentState() == HomeView::STATE_TARGET_SELECTION &&
        !HomeView::hasRecordsFor(HomeView::STATE_TARGET_SELECTION))
        updateTargetSelectionList();
}

void HomeChooserPanel::currentLocationClickHandler()
{
    // With fewer than two locations there is nothing to switch to.
    if (HomeTargets::locationCount() < 2)
        return;
    // Pending edits belong to the location still loaded, so they are posted before the list opens.
    // If the post fails, the list does not open.
    if (switchNeedsPost()) {
        postBeforeSwitch([this] { openTargetList(MODE_LOCATIONS); });
        return;
    }
    openTargetList(MODE_LOCATIONS);
}

void HomeChooserPanel::currentSystemClickHandler()
{
    if (HomeTargets::systemCount() < 2)
        return;
    if (switchNeedsPost()) {
        postBeforeSwitch([this] { openTargetList(MODE_SYSTEMS); });
        return;
    }
    openTargetList(MODE_SYSTEMS);
}

void HomeChooserPanel::currentZoneClickHandler()
{
    // No post is needed here, unlike for locations and systems: choosing a zone only sets the zone
    // index and loads nothing.
    if (!HomeTargets::zoningEnabled())
        return;
    openTargetList(MODE_ZONES);
}

void HomeChooserPanel::updateTargetSelectionList()
{
    // The button may be hidden, either for want of a second system or by a location change, but in
    // this layout it carries a prompt or caption. The ordinary captions return through the
    // "updateLocationButton" and "updateSystemButton" steps.
    m_home->systemButton()->show();
    const QString mode = targetSelectionMode();
    QList<TargetItem> items;
    if (mode == MODE_LOCATIONS) {
        m_home->locationButton()->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectLocation.location"))));
        m_home->systemButton()->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectLocation.system"))));
        items = HomeTargets::locations();
    } else if (mode == MODE_SYSTEMS) {
        m_home->systemButton()->setText(
            buttonText(Texts::content(QStringLiteral("targetSelection.selectSystem.system"))));
        items = HomeTargets::systems();
    } else {
        m_selectZoneLabel->show();
        items = HomeTargets::zones();
    }
    m_targetList->setItems(items);
}

void HomeChooserPanel::targetListClickHandler(const TargetItem &item)
{
    // Filler tiles stand for no target. The state check drops a tap that arrives once the list is
    // no longer the current state.
    if (item.isFiller() || m_home->currentState() != HomeView::STATE_TARGET_SELECTION)
        return;
    const int index = item.index;
    const QString mode = targetSelectionMode();
    if (mode == MODE_ZONES) {
        Model::setZoneIndex(index);
        m_home->setActiveState();
        return;
    }
    const bool locations = mode == MODE_LOCATIONS;
    // Choosing what is already loaded just closes the list. With location 1 loaded, a tap on the
    // tile with index 1 starts no load.
    if (index == (locations ? Model::locationIndex() : Model::systemIndex())) {
        m_home->setActiveState();
        return;
    }
    // The index and the kind are captured by value because the lambda may run long after this
    // handler has returned, once a post has finished.
    auto change = [this, index, locations] {
        m_home->setCurrentState(HomeView::STATE_LOADING);
        if (locations)
            m_home->systemButton()->hide();
        // One operation covers both kinds of change, and its result goes to the matching handler
        // below. The loading state is set first, so further taps on the list are refused by the
        // check above.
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

void HomeChooserPanel::loadLocationCompleteHandler()
{
    m_home->setActiveState();
}

void HomeChooserPanel::loadLocationErrorHandler(const MySolvaneEvent &event)
{
    // The loading state is left before the alert opens, so the screen behind it is usable again
    // even though the change failed.
    m_home->setActiveState();
    showChangeError(QStringLiteral(" (Code: 1x{0})"), event);
}

void HomeChooserPanel::loadSystemCompleteHandler()
{
    m_home->setActiveState();
}

void HomeChooserPanel::loadSystemErrorHandler(const MySolvaneEvent &event)
{
    m_home->setActiveState();
    showChangeError(QStringLiteral(" (Code: 2x{0})"), event);
}

void HomeChooserPanel::showChangeError(const QString &siteCode, const MySolvaneEvent &event)
{
    // An event without a call counts as status 0. The site code tells which step failed: 0x for
    // the post before a switch, 1x for a location and 2x for a system. A location change that
    // ended with status 503 shows " (Code: 1x503)". The code is joined on before formatting
    // because it holds the {0} that the status replaces.
    const int status = event.call ? event.call->HTTPStatus() : 0;
    AlertPopupContainer::show(
        m_home->popupOwner(),
        Texts::format(Texts::content(QStringLiteral("error2")) + siteCode, {QString::number(status)}));
}
