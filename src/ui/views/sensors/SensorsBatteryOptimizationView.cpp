/*
 * Lets the user step the battery level and keeps stepper, graph and sensor configuration in line.
 * init() loads the levels into the stepper, update() brings the level that shownLevel() picks to
 * stepper and graph, and changeHandler() carries a tap the other way, into the configuration and
 * the graph. The configuration is asked from Model at each use and not kept in a field, so the
 * next call works on whatever record Model holds by then.
 */
#include "SensorsBatteryOptimizationView.h"

#include "components/ArtButton.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/SensorsBatteryOptimization.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>

namespace {
constexpr int STEPPER_WIDTH = 200;
constexpr int ARROWS_HEIGHT = 100;

HumiditySetPointGroup::Parts graphParts()
{
    HumiditySetPointGroup::Parts parts;
    parts.title = Texts::content(QStringLiteral("sensors.batteryOptimization.graphTitle"));
    parts.graph = true;
    parts.moreText = Texts::content(QStringLiteral("sensors.batteryOptimization.graphLabel1"));
    parts.lessText = Texts::content(QStringLiteral("sensors.batteryOptimization.graphLabel2"));
    return parts;
}

SetPointEditor *makeStepper()
{
    auto *editor = new SetPointEditor;
    editor->setObjectName(QStringLiteral("stepper"));
    editor->setFixedSize(STEPPER_WIDTH, ARROWS_HEIGHT);
    editor->setLabel(QString());
    return editor;
}
} // namespace

// Members are initialised in the order the header declares them, not in the order written here:
// m_stepper has to stay declared before m_setpointGroup, whose constructor takes the finished
// stepper.
SensorsBatteryOptimizationView::SensorsBatteryOptimizationView(QWidget *parent)
    : MySolvaneSensorsModalView(parent), m_titleLabel(new QLabel), m_stepper(makeStepper()),
      m_setpointGroup(new HumiditySetPointGroup({m_stepper}, graphParts()))
{
    setObjectName(QStringLiteral("SensorsBatteryOptimizationView"));
    setTitle(SensorsBatteryOptimization::ANALYTICS_TITLE);
    setHelpID(SensorsBatteryOptimization::HELP_ID);

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_setpointGroup->setObjectName(QStringLiteral("setpointGroup"));
    setContent({HumidityScreenLayout::build(m_titleLabel, {}, {m_setpointGroup})});

    connect(m_stepper, &SetPointEditor::change, this, &SensorsBatteryOptimizationView::changeHandler);
}

SetPointGraph *SensorsBatteryOptimizationView::graph() const
{
    return m_setpointGroup->graph();
}

void SensorsBatteryOptimizationView::init()
{
    MySolvaneSensorsModalView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("sensors.batteryOptimization.title")));
    // The modal base hides it for want of a help text of its own; this screen has one.
    infoButton()->setVisible(true);

    // Each pair is the label and then the value; the value comes back from selectedValue() and is
    // read with toInt(), so it has to stay a number.
    QList<std::pair<QVariant, QVariant>> entries;
    for (const SensorsBatteryOptimization::Item &item : SensorsBatteryOptimization::levels())
        entries.append({item.label, item.value});
    m_stepper->setDataProvider(SetPointItem::list(entries));
    m_stepper->setCurrentState(SetPointEditor::STATE_SELECTED);
    m_stepper->setPointButton()->setEnabled(false);
    m_stepper->setShowsButton(false);
    m_stepper->setWrapValues(false);
}

void SensorsBatteryOptimizationView::update()
{
    // The level now on the stepper goes in beside the configuration. An empty result leaves
    // stepper and graph as they are.
    const std::optional<int> level = SensorsBatteryOptimization::shownLevel(
        Model::sensorConfigData().get(), m_stepper->selectedValue().toInt());
    if (!level)
        return;
    // Stepper and graph are set one after the other from the same number: a level of 4 goes to
    // both, so they agree.
    m_stepper->setSelectedValue(*level);
    graph()->setLevel(*level);
}

void SensorsBatteryOptimizationView::changeHandler()
{
    setViewHasChanges(true);
    // The level is read back from the stepper, as the handler takes no argument; the same number
    // then goes to the configuration and to the graph.
    const int level = m_stepper->selectedValue().toInt();
    SensorsBatteryOptimization::write(Model::sensorConfigData().get(), level);
    graph()->setLevel(level);
}
