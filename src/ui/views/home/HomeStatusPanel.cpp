// The home screen's status display: indoor temperature, weather summary, occupancy, the features
// pop-up with fan, humidity and status time, and the disconnection icon with its banner.
#include "HomeStatusPanel.h"

#include "HomeView.h"
#include "MySolvaneScreens.h"

#include "components/Alert.h"
#include "components/ArtButton.h"
#include "components/FeaturesButton.h"
#include "components/FloatingPointLabel.h"
#include "components/OverlayAnchor.h"
#include "components/SkinnableButton.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/FeaturesToggleButtonSkin.h"
#include "skins/StyleSheet.h"
#include "skins/SyncButtonSkin.h"
#include "text/Texts.h"
#include "views/home/HomeStatusDisplay.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a label that shows its text literally, so markup characters in a record's value are not
// read as rich text. It ignores the mouse, so a click on a label inside the weather button counts
// as a click on that button. The caller places the label in a layout or hands it on.
QLabel *plainLabel(const QString &objectName, const QString &style, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(label, style);
    return label;
}

} // namespace

// Builds the widgets inside the home screen's areas, connects their signals and registers the
// refresh steps last, so that every widget a step touches already exists. The home view must have
// its areas and the layouts used below before this runs. Passing it as QObject parent ties the
// panel's lifetime to it. No value from the model is read here; the widgets get theirs when the
// steps run.
HomeStatusPanel::HomeStatusPanel(HomeView *home) : QObject(home), m_home(home)
{
    // Indoor temperature: the number and its fraction, with the zone's icons beside it.
    QWidget *tempArea = m_home->area(HomeView::Area::IndoorTemp);
    // The value label created below takes this label's place on screen. The hidden one still gets
    // its text in updateIndoorTempValue.
    m_home->indoorTempLabel()->hide();
    auto *tempRow = new QHBoxLayout;
    tempRow->setContentsMargins(0, 0, 0, 0);
    tempRow->setSpacing(10);
    m_indoorTempValue = new FloatingPointLabel(tempArea);
    m_indoorTempValue->setObjectName(QStringLiteral("indoorTempValue"));
    StyleSheet::setStyleName(m_indoorTempValue->label1(), QStringLiteral("indoorTempLabel"));
    StyleSheet::setStyleName(m_indoorTempValue->label2(), QStringLiteral("indoorTempLabelC"));
    tempRow->addWidget(m_indoorTempValue);
    auto *icons = new QVBoxLayout;
    icons->setSpacing(8);
    // This stretch and the one after the icons share the spare height, which keeps the icons
    // centred beside the number whether one, both or neither shows.
    icons->addStretch();
    m_occupancyStatus = new VectorImage(tempArea);
    m_occupancyStatus->setObjectName(QStringLiteral("occupancyStatus"));
    m_occupancyStatus->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_occupancyStatus->setFixedSize(36, 36);
    // Hidden until a refresh step finds art for it; the disconnection icon likewise waits for its
    // own step.
    m_occupancyStatus->hide();
    auto *disconnected = new ArtButton(tempArea);
    disconnected->setObjectName(QStringLiteral("disconnectedIcon"));
    disconnected->setArtTable({{QStringLiteral("up"), QStringLiteral("icon_disconnected")}});
    disconnected->setFixedSize(36, 36);
    disconnected->hide();
    // The member is a plain QWidget, so the local ArtButton pointer is kept for the clicked
    // connection further down.
    m_disconnectedIcon = disconnected;
    icons->addWidget(m_occupancyStatus);
    icons->addWidget(m_disconnectedIcon);
    icons->addStretch();
    tempRow->addLayout(icons);
    tempRow->addStretch();
    // The cast is unchecked: the temperature area must already have a layout, and it must be a
    // QBoxLayout.
    static_cast<QBoxLayout *>(tempArea->layout())->addLayout(tempRow);
    // The icon's tap also reaches the screen and wakes it.
    connect(disconnected, &QAbstractButton::clicked, this, &HomeStatusPanel::onDisconnectedIconClicked);

    // The disconnection banner, under the zone row in every layout while it shows.
    m_disconnectedAlert = new Alert(m_home);
    m_disconnectedAlert->setObjectName(QStringLiteral("disconnectedAlert"));
    m_disconnectedAlert->setBackgroundImage(QStringLiteral("alert_background"));
    m_disconnectedAlert->setHeader(Texts::content(QStringLiteral("home.disconnected.header")));
    // Starts without a parent, since it belongs inside the alert, which receives it through
    // setContent. The member pointer stays so that the text can change with the state.
    m_disconnectedBody = plainLabel(QStringLiteral("disconnectedBody"), QStringLiteral("alertBody"), nullptr);
    m_disconnectedBody->setWordWrap(true);
    m_disconnectedBody->setText(Texts::content(QStringLiteral("home.disconnected.body")));
    m_disconnectedAlert->setContent({m_disconnectedBody});
    // The control screens have room for one line under the header: the explanation is the idle
    // summary's.
    connect(m_home, &NavigatorScreen::currentStateChanged, this, [this](const QString &state) {
        // Wrapping and text change together: STATE_DEFAULT gets the wrapped explanation, and any
        // other state, such as STATE_FEATURES, the short text on a single line. The constructor
        // sets the STATE_DEFAULT pair itself, because this runs only on a change of state.
        const bool idle = state == HomeView::STATE_DEFAULT;
        m_disconnectedBody->setWordWrap(idle);
        m_disconnectedBody->setText(Texts::content(idle ? QStringLiteral("home.disconnected.body")
                                                        : QStringLiteral("home.disconnected.short")));
    });
    // As tall as its text, whatever room the layout has.
    m_disconnectedAlert->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_disconnectedAlert->hide();
    // The index is looked up rather than fixed, so the banner follows the zone row wherever that
    // stands: with the row at index 2 it goes in at 3. If the row were not a direct item of this
    // layout, indexOf would give -1 and the banner would go in at 0, at the top. With a root
    // layout of another kind the banner is not inserted at all.
    if (auto *root = qobject_cast<QBoxLayout *>(m_home->layout()))
        root->insertWidget(root->indexOf(m_home->area(HomeView::Area::ZoneRow)) + 1, m_disconnectedAlert);

    // Weather summary (idle layout); it opens the weather screen.
    auto *weather = new QPushButton(m_home->area(HomeView::Area::Weather));
    weather->setObjectName(QStringLiteral("weatherButton"));
    weather->setProperty("stopsTap", true);
    weather->setCursor(Qt::PointingHandCursor);
    StyleSheet::setStyleName(weather, QStringLiteral("weatherGroup"));
    m_weatherGroup = weather;
    // A layout on the push button itself makes the icon and texts its children, so the whole group
    // acts as one click target.
    auto *weatherRow = new QHBoxLayout(weather);
    weatherRow->setContentsMargins(14, 10, 14, 10);
    weatherRow->setSpacing(12);
    m_weatherIconSprite = new VectorImage(weather);
    m_weatherIconSprite->setObjectName(QStringLiteral("weatherIconSprite"));
    m_weatherIconSprite->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_weatherIconSprite->setFixedSize(64, 64);
    // Lets clicks on the icon fall through to the button, as plainLabel does for the texts.
    m_weatherIconSprite->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *weatherTexts = new QVBoxLayout;
    weatherTexts->setSpacing(0);
    m_outdoorTemp = plainLabel(QStringLiteral("outdoorTemp"), QStringLiteral("outdoorTemp"), weather);
    m_weatherMessage =
        plainLabel(QStringLiteral("weatherMessage"), QStringLiteral("weatherMessage"), weather);
    m_weatherPop = plainLabel(QStringLiteral("weatherPop"), QStringLiteral("weatherPop"), weather);
    weatherTexts->addWidget(m_outdoorTemp);
    weatherTexts->addWidget(m_weatherMessage);
    weatherTexts->addWidget(m_weatherPop);
    weatherRow->addWidget(m_weatherIconSprite);
    // The stretch factor gives all width beyond the icon's fixed 64 pixels to the texts, so their
    // alignment, set in updateWeather, has room to show.
    weatherRow->addLayout(weatherTexts, 1);
    weather->setMinimumSize(220, 90);
    weather->setMaximumWidth(380);
    m_home->area(HomeView::Area::Weather)->layout()->addWidget(weather);
    connect(weather, &QPushButton::clicked, this, &HomeStatusPanel::weatherClickHandler);

    // Features toggle and its pop-up.
    m_featuresButton =
        new SkinnableButton(new FeaturesToggleButtonSkin, m_home->area(HomeView::Area::FeaturesToggle));
    m_featuresButton->setObjectName(QStringLiteral("featuresButton"));
    // Qt flips a checkable button before it emits clicked, so featuresClickHandler reads the new
    // state, not the old one.
    m_featuresButton->setCheckable(true);
    m_featuresButton->setText(Texts::content(QStringLiteral("home.features")));
    m_featuresButton->setMinimumSize(120, 44);
    m_home->area(HomeView::Area::FeaturesToggle)->layout()->addWidget(m_featuresButton);
    connect(m_featuresButton, &QAbstractButton::clicked, this, &HomeStatusPanel::featuresClickHandler);

    // A child of the home view rather than of the toggle's area, so it can lie over the screen's
    // other content. No layout here manages its size, which is why the update methods call
    // adjustSize.
    m_featuresPopup = new QFrame(m_home);
    m_featuresPopup->setObjectName(QStringLiteral("featuresPopup"));
    m_featuresPopup->setProperty("stopsTap", true);
    StyleSheet::setStyleName(m_featuresPopup, QStringLiteral("popupFrame"));
    auto *popupLayout = new QVBoxLayout(m_featuresPopup);
    popupLayout->setContentsMargins(12, 12, 12, 12);
    popupLayout->setSpacing(10);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    m_fanButton = new FeaturesButton(m_featuresPopup);
    m_fanButton->setObjectName(QStringLiteral("fanButton"));
    m_fanButton->setTitle(Texts::content(QStringLiteral("continuous")));
    m_fanButton->setSubtitle(Texts::content(QStringLiteral("fan")));
    m_humidityButton = new FeaturesButton(m_featuresPopup);
    m_humidityButton->setObjectName(QStringLiteral("humidityButton"));
    m_humidityButton->setTitle(Texts::content(QStringLiteral("actual")));
    m_humidityButton->setSubtitle(Texts::content(QStringLiteral("home.humidity")));
    // Equal fixed sizes keep the two tiles aligned whatever their captions are.
    for (FeaturesButton *tile : {m_fanButton, m_humidityButton}) {
        tile->setFixedSize(150, 110);
        tiles->addWidget(tile);
    }
    popupLayout->addLayout(tiles);
    m_statusTimeSeparator = new QFrame(m_featuresPopup);
    m_statusTimeSeparator->setObjectName(QStringLiteral("statusTimeSeparator"));
    m_statusTimeSeparator->setFixedHeight(1);
    StyleSheet::setStyleName(m_statusTimeSeparator, QStringLiteral("dropdownSeparator"));
    popupLayout->addWidget(m_statusTimeSeparator);
    m_statusTimeButton = new SkinnableButton(new SyncButtonSkin, m_featuresPopup);
    m_statusTimeButton->setObjectName(QStringLiteral("statusTimeButton"));
    m_statusTimeButton->setMinimumHeight(56);
    popupLayout->addWidget(m_statusTimeButton);
    connect(m_fanButton, &QAbstractButton::clicked, this, &HomeStatusPanel::fanClickHandler);
    connect(m_statusTimeButton, &QAbstractButton::clicked, this, &HomeStatusPanel::syncClickHandler);
    m_home->addOverlay(HomeView::STATE_FEATURES, m_featuresPopup);
    new OverlayAnchor(m_featuresPopup, m_featuresButton, OverlayAnchor::Above);

    // Each step is registered under a name and captures this panel, so it may run only while the
    // panel exists. A step reads the model afresh through HomeStatusDisplay, except the last one,
    // which only resets the toggle.
    m_home->setRefreshStep(QStringLiteral("updateIndoorTemp"), [this] { updateIndoorTempValue(); });
    m_home->setRefreshStep(QStringLiteral("updateWeather"), [this] { updateWeather(); });
    m_home->setRefreshStep(QStringLiteral("updateOccupancyStatus"), [this] { updateOccupancyStatus(); });
    m_home->setRefreshStep(QStringLiteral("updateFeatures"), [this] { updateFeatures(); });
    m_home->setRefreshStep(QStringLiteral("updateStatus"), [this] { updateStatus(); });
    m_home->setRefreshStep(QStringLiteral("updateDisconnectedStatus"),
                           [this] { updateDisconnectedStatus(); });
    // setChecked does not emit clicked, so releasing the toggle here does not run
    // featuresClickHandler and causes no further change of state.
    m_home->setRefreshStep(QStringLiteral("releaseFeaturesButton"),
                           [this] { m_featuresButton->setChecked(false); });
}

// Text and gap come from one call, so they belong to the same reading: "21" on a "C" system gives
// "21.0" with a gap of -20, while "--" comes with -5.
void HomeStatusPanel::updateIndoorTempValue()
{
    const HomeStatusDisplay::IndoorTemp shown = HomeStatusDisplay::indoorTemp();
    m_indoorTempValue->setText(shown.text);
    m_indoorTempValue->setGap(shown.gap);
    // The frame's own label keeps the same text for those who read it.
    m_home->indoorTempLabel()->setText(shown.text);
}

void HomeStatusPanel::updateWeather()
{
    const HomeStatusDisplay::Weather shown = HomeStatusDisplay::weather();
    m_weatherIconSprite->setSource(shown.icon);
    // An empty name means there is no summary. Hiding the icon, rather than leaving it blank, also
    // frees its place in the row, since Qt layouts skip hidden widgets.
    m_weatherIconSprite->setVisible(!shown.icon.isEmpty());
    m_weatherMessage->setText(shown.message);
    m_weatherMessage->setVisible(shown.messageVisible);
    m_outdoorTemp->setText(shown.outdoorTemp);
    m_outdoorTemp->setVisible(shown.outdoorTempVisible);
    // The temperature and the message share one alignment, so they stay lined up with each other;
    // the precipitation label keeps its own.
    const Qt::Alignment align =
        shown.outdoorTempCentered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    m_outdoorTemp->setAlignment(align);
    m_weatherMessage->setAlignment(align);
    m_weatherPop->setText(shown.pop);
    m_weatherPop->setVisible(shown.popVisible);
}

// The empty string doubles as the signal to hide the icon, so art and visibility cannot disagree.
void HomeStatusPanel::updateOccupancyStatus()
{
    const QString art = HomeStatusDisplay::occupancyArt();
    m_occupancyStatus->setSource(art);
    m_occupancyStatus->setVisible(!art.isEmpty());
}

// Fills the fan and humidity tiles. The fan tile can be disabled, and a disabled button emits no
// clicked, so fanClickHandler is then out of reach.
void HomeStatusPanel::updateFeatures()
{
    const HomeStatusDisplay::FanTile fan = HomeStatusDisplay::fanTile();
    m_fanButton->setText(fan.caption);
    m_fanButton->setEnabled(fan.enabled);
    m_humidityButton->setText(HomeStatusDisplay::humidityCaption());
    m_featuresPopup->adjustSize();
}

// Without a status time both the button and the line above it go, so the pop-up does not end in a
// stray separator. The size is adjusted last, once visibility and text are settled.
void HomeStatusPanel::updateStatus()
{
    const QString caption = HomeStatusDisplay::statusTimeCaption();
    m_statusTimeButton->setVisible(!caption.isEmpty());
    m_statusTimeSeparator->setVisible(!caption.isEmpty());
    m_statusTimeButton->setText(caption);
    m_statusTimeButton->setEnabled(true);
    m_featuresPopup->adjustSize();
}

// Takes the flag from the status only while there is one. Without this check a missing status
// would read as connected, because isDisconnected() then returns false; instead the last known
// value stands, so a panel showing the disconnection keeps showing it until a status says
// otherwise.
void HomeStatusPanel::updateDisconnectedStatus()
{
    if (Model::systemStatusData()) {
        const bool disconnected = HomeStatusDisplay::isDisconnected();
        if (disconnected != m_isDisconnected)
            m_isDisconnected = disconnected;
    }
    m_disconnectedIcon->setVisible(m_isDisconnected);
    // Each tap on the icon switches the banner; it shows until the first one.
    m_disconnectedAlert->setVisible(m_isDisconnected && !m_disconnectedIconClicked);
}

// Switches the banner at once, without waiting for a refresh, by the same condition as
// updateDisconnectedStatus. The first tap hides it, the second brings it back. Only this handler
// changes the choice, so it also carries over to a later disconnection.
void HomeStatusPanel::onDisconnectedIconClicked()
{
    m_disconnectedIconClicked = !m_disconnectedIconClicked;
    m_disconnectedAlert->setVisible(m_isDisconnected && !m_disconnectedIconClicked);
}

// The toggle is already flipped on arrival: checked opens the pop-up's state, unchecked returns to
// the active one.
void HomeStatusPanel::featuresClickHandler()
{
    if (m_featuresButton->isChecked())
        m_home->setCurrentState(HomeView::STATE_FEATURES);
    else
        m_home->setActiveState();
}

// Leaves the pop-up first, then opens the fan screen. With unsaved changes the screen is not
// pushed here: the push is left as the next action and a sync is started.
void HomeStatusPanel::fanClickHandler()
{
    m_home->setActiveState();
    if (m_home->viewHasChanges()) {
        // Set before syncData, so that the action is already in place when the sync runs.
        m_home->setNextAction(HomeView::NEXT_PUSH_FAN_VIEW);
        m_home->syncData();
        return;
    }
    m_home->pushScreen(MySolvaneScreens::FAN_VIEW);
}

// A tap on the status time asks for a sync and leaves the current state alone, so this handler
// does not close the pop-up.
void HomeStatusPanel::syncClickHandler()
{
    m_home->syncData();
}

// Without a weather record the tap does nothing, as the weather screen would have nothing to show.
void HomeStatusPanel::weatherClickHandler()
{
    if (Model::weatherData())
        m_home->pushScreen(MySolvaneScreens::WEATHER_VIEW);
}
