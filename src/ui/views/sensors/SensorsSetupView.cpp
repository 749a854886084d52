/*
 * Shows and changes the occupancy choice of one zone at a time, held in the system record. init()
 * sets what depends on the home, namely the title, the zone bar and whether a choice is possible,
 * while update() sets what depends on the zone, so the zone arrows repeat only the latter. A
 * choice goes into the record as soon as it is made, under the index that Model holds.
 */
#include "SensorsSetupView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/OccupancySetup.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int CONTROL_WIDTH = 420;
constexpr int RADIO_HEIGHT = 48;
} // namespace

SensorsSetupView::SensorsSetupView(QWidget *parent) : MySolvaneModalView(parent)
{
    setObjectName(QStringLiteral("SensorsSetupView"));
    setTitle(QStringLiteral("Occupancy Setup"));

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    m_zoneControls = new SelectorRow;
    m_zoneControls->setObjectName(QStringLiteral("zoneControls"));
    m_zoneControls->setFixedWidth(CONTROL_WIDTH);

    m_onButton = new RadioButton(Texts::content(QStringLiteral("sensors.setup.on")), OccupancySetup::ON);
    m_onButton->setObjectName(QStringLiteral("onButton"));
    m_offButton = new RadioButton(Texts::content(QStringLiteral("sensors.setup.off")), OccupancySetup::OFF);
    m_offButton->setObjectName(QStringLiteral("offButton"));
    // The skin is made inside the loop, so each button gets an object of its own.
    for (RadioButton *button : {m_onButton, m_offButton}) {
        button->setSkin(new RadioButtonBlueSkin);
        button->setMinimumHeight(RADIO_HEIGHT);
    }
    m_occupancyGroup = new RadioButtonGroup;
    m_occupancyGroup->setObjectName(QStringLiteral("occupancyGroup"));
    m_occupancyGroup->setLabel(Texts::content(QStringLiteral("sensors.setup.caption")));
    m_occupancyGroup->setContent({m_onButton, m_offButton});
    m_occupancyGroup->setFixedWidth(CONTROL_WIDTH);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("sensorsSetupContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(18);
    layout->addWidget(m_titleLabel);
    // Spare height is split 1 to 2 between this stretch and the last one: of 120 spare pixels,
    // about 40 go above the controls and 80 below.
    layout->addStretch(1);
    layout->addWidget(m_zoneControls, 0, Qt::AlignHCenter);
    layout->addWidget(m_occupancyGroup, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setContent({root});

    connect(m_occupancyGroup, &RadioButtonGroup::change, this, &SensorsSetupView::occupancyChangeHandler);
    connect(m_zoneControls, &SelectorRow::previous, this, &SensorsSetupView::previousZoneHandler);
    connect(m_zoneControls, &SelectorRow::next, this, &SensorsSetupView::nextZoneHandler);
}

AnalyticsViewData SensorsSetupView::getAnalyticsData() const
{
    // Worked out from the record at each call; a missing record goes in as null.
    return AnalyticsViewData(OccupancySetup::analyticsTitle(Model::systemData().get()));
}

void SensorsSetupView::init()
{
    MySolvaneModalView::init();
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    m_titleLabel->setText(OccupancySetup::title(system.get()));
    // Without zoning the setup works on the selected zone alone.
    m_zoneControls->setVisible(system && system->zoningEnabled());
    // Without a record a choice has nowhere to go, so the group is disabled;
    // occupancyChangeHandler() checks for the same case.
    m_occupancyGroup->setEnabled(system != nullptr);
}

void SensorsSetupView::update()
{
    // Held for the whole method, so that caption and selection come from one record. With none,
    // the caption is empty and selectedValue() gets null.
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    const int zone = Model::zoneIndex();
    m_zoneControls->setCaption(system ? system->getZoneName(zone) : QString());
    // Showing the zone is no choice of the user's.
    m_occupancyGroup->setSelectedValue(OccupancySetup::selectedValue(system.get(), zone));
}

void SensorsSetupView::occupancyChangeHandler()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    // Leaves before setViewHasChanges(), so a choice that was stored nowhere does not mark the
    // screen as changed.
    if (!system)
        return;
    // The index is read at the moment of the choice. It matches the zone on show because both zone
    // handlers call update() right after moving it.
    OccupancySetup::choose(system.get(), Model::zoneIndex(), m_occupancyGroup->selectedValue().toString());
    setViewHasChanges(true);
}

// The changes flag is not touched here, so choices made in several zones add up within one visit.
void SensorsSetupView::previousZoneHandler()
{
    Model::getPreviousZone();
    update();
}

void SensorsSetupView::nextZoneHandler()
{
    Model::getNextZone();
    // This class connects to no signal for a moved zone index; without this call the caption and
    // the selection would stay on the old zone, while the next choice went to the new one.
    update();
}
