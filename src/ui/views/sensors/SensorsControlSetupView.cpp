/*
 * Shows how temperature control picks its sensor in the selected zone and writes the user's choice
 * into the sensor configuration. The zone index and both records live in Model and are read afresh
 * by each handler, so the zone arrows need only move the index and call update(). A radio choice
 * goes to chooseSetup() at once, while a favourite sensor takes a detour: openFavoriteList()
 * pushes the list screen, and init() applies what it returns.
 */
#include "SensorsControlSetupView.h"

#include "ViewNavigator.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/SensorsControlSetup.h"
#include "views/sensors/SensorsControlSetupFavoriteResult.h"
#include "views/sensors/SensorsControlSetupFavoriteView.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int CONTROL_WIDTH = 420;
constexpr int RADIO_HEIGHT = 48;

// Shared by the three choices, which differ in object name, text key and value alone. The value is
// what setupChangeHandler() passes on to chooseSetup(), so it has to be one of the
// SensorsControlSetup constants.
RadioButton *makeButton(const QString &name, const QString &textKey, const QString &value)
{
    auto *button = new RadioButton(Texts::content(textKey), value);
    button->setObjectName(name);
    button->setSkin(new RadioButtonBlueSkin);
    button->setMinimumHeight(RADIO_HEIGHT);
    return button;
}
} // namespace

SensorsControlSetupView::SensorsControlSetupView(QWidget *parent) : MySolvaneSensorsModalView(parent)
{
    setObjectName(QStringLiteral("SensorsControlSetupView"));
    setTitle(QStringLiteral("Temperature Control Setup"));

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    m_zoneControls = new SelectorRow;
    m_zoneControls->setObjectName(QStringLiteral("zoneControls"));
    m_zoneControls->setFixedWidth(CONTROL_WIDTH);

    m_systemButton = makeButton(QStringLiteral("systemButton"), QStringLiteral("sensors.controlSetup.system"),
                                SensorsControlSetup::SYSTEM);
    m_averageButton =
        makeButton(QStringLiteral("averageButton"), QStringLiteral("sensors.controlSetup.average"),
                   SensorsControlSetup::AVERAGE);
    m_favoriteButton =
        makeButton(QStringLiteral("favoriteButton"), QStringLiteral("sensors.controlSetup.favorite"),
                   SensorsControlSetup::FAVORITE);
    m_setupGroup = new RadioButtonGroup;
    m_setupGroup->setObjectName(QStringLiteral("setupGroup"));
    m_setupGroup->setLabel(Texts::content(QStringLiteral("sensors.controlSetup.caption")));
    m_setupGroup->setContent({m_systemButton, m_averageButton, m_favoriteButton});
    m_setupGroup->contentLayout()->setDirection(QBoxLayout::TopToBottom);
    m_setupGroup->setFixedWidth(CONTROL_WIDTH);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("sensorsControlSetupContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(14);
    layout->addWidget(m_titleLabel);
    // This stretch and the one at the end split the spare height 1 to 2, which sets the controls
    // above the middle: of 90 spare pixels, about 30 go above them and 60 below.
    layout->addStretch(1);
    layout->addWidget(m_zoneControls, 0, Qt::AlignHCenter);
    layout->addWidget(m_setupGroup, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setContent({root});

    // A tap that moves the choice to the favourite button runs two handlers, this one for the
    // change and openFavoriteList() for the click; a tap on it when it is already chosen is left
    // to the click.
    connect(m_setupGroup, &RadioButtonGroup::change, this, &SensorsControlSetupView::setupChangeHandler);
    // Its own tap, so that a zone that follows a favourite already can choose another one.
    connect(m_favoriteButton, &QAbstractButton::clicked, this, &SensorsControlSetupView::openFavoriteList);
    connect(m_zoneControls, &SelectorRow::previous, this, &SensorsControlSetupView::previousZoneHandler);
    connect(m_zoneControls, &SelectorRow::next, this, &SensorsControlSetupView::nextZoneHandler);
}

AnalyticsViewData SensorsControlSetupView::getAnalyticsData() const
{
    return AnalyticsViewData(SensorsControlSetup::analyticsTitle(Model::systemData().get()));
}

void SensorsControlSetupView::init()
{
    MySolvaneSensorsModalView::init();
    // The local shared_ptr keeps the record alive for the calls below that use its raw pointer.
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    m_titleLabel->setText(SensorsControlSetup::title(system.get()));
    // With the bar hidden, for an unzoned home or a missing record, nothing on this screen moves
    // the zone index.
    m_zoneControls->setVisible(system && system->zoningEnabled());
    // The favourite list chose a sensor: the zone follows it from now on. The returned choice
    // has marked the screen changed already, so Save posts it.
    if (const auto chosen = returnedAs<SensorsControlSetupFavoriteResult>();
        chosen && chosen->viewHasChanges())
        SensorsControlSetup::applyFavorite(Model::sensorConfigData().get(), Model::zoneIndex(),
                                           chosen->sensorId());
}

// The zone handlers call this directly, so it takes all it shows from Model's present state and
// relies on nothing that init() worked out.
void SensorsControlSetupView::update()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    const int zone = Model::zoneIndex();
    m_zoneControls->setCaption(system ? system->getZoneName(zone) : QString());
    const MySolvaneSensorConfigData *config = Model::sensorConfigData().get();
    // A missing configuration is passed on as null, so isEditable() decides that case too.
    m_setupGroup->setEnabled(SensorsControlSetup::isEditable(config, zone));
    // Without a configuration the group keeps the selection it had.
    if (config)
        m_setupGroup->setSelectedValue(SensorsControlSetup::selectedSetup(config, zone));
}

void SensorsControlSetupView::setupChangeHandler()
{
    const QString setup = m_setupGroup->selectedValue().toString();
    // The screen counts as changed only when chooseSetup() returns true; on false the flag stays
    // as it was.
    if (SensorsControlSetup::chooseSetup(Model::sensorConfigData().get(), Model::zoneIndex(), setup))
        setViewHasChanges(true);
}

// Passes no zone along: the list reads Model::zoneIndex() itself, and init() applies the result to
// the zone selected at that time. The index therefore has to stay the same while the list is open.
// A tap pushes nothing unless this is the active screen.
void SensorsControlSetupView::openFavoriteList()
{
    // Written only once a sensor is chosen.
    if (navigator() && isActiveScreen())
        navigator()->pushView(ViewNavigator::factory<SensorsControlSetupFavoriteView>());
}

// Nothing has to be collected from the zone being left, because setupChangeHandler() hands each
// choice on as it is made.
void SensorsControlSetupView::previousZoneHandler()
{
    Model::getPreviousZone();
    update();
}

void SensorsControlSetupView::nextZoneHandler()
{
    // The index has to move first, since update() reads it to find the caption and the setup to
    // show.
    Model::getNextZone();
    update();
}
