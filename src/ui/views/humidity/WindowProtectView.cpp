/*
 * Edits the window protection settings and keeps the display fresh with a timer. The radio
 * handlers pass a choice to m_model and then call update(), which loads the model and writes its
 * answers into the widgets; the stepper's handler redraws just the graph and the estimate. init()
 * starts the timer, each tick on the active screen requests the system status and redraws, and the
 * timer ends once the screen is no longer active.
 */
#include "WindowProtectView.h"

#include "Seams.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>
#include <QTimer>

using SD = MySolvaneSystemData;

namespace {
// Takes the place of the 244 that makeStepper() sets, once the value button is hidden.
constexpr int ARROWS_HEIGHT = 100;

// The graph flag and a non-empty valueTitle are what make the box create its graph and value
// label. setpointGraph() and humidityLabel() are used below without a null check, so both have to
// stay set.
HumiditySetPointGroup::Parts groupParts()
{
    HumiditySetPointGroup::Parts parts;
    parts.title = Texts::content(QStringLiteral("windowProtect.insulationGraph.title"));
    parts.graph = true;
    parts.moreText = Texts::content(QStringLiteral("windowProtect.insulationGraph.more"));
    parts.lessText = Texts::content(QStringLiteral("windowProtect.insulationGraph.less"));
    parts.valueTitle = Texts::content(QStringLiteral("windowProtect.insulationLevel.title"));
    return parts;
}
} // namespace

// m_editor1 has to be made before m_setpointGroup, whose constructor takes it. Members are
// initialised in the order the class declares them, not in the order of this list, so the
// declarations must keep that order too.
WindowProtectView::WindowProtectView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_enabledRadioButtonGroup(makeChoice(QStringLiteral("enabledRadioButtonGroup"),
                                           Texts::content(QStringLiteral("windowProtect.enabledLabel")),
                                           {{Texts::content(QStringLiteral("on")), SD::ON},
                                            {Texts::content(QStringLiteral("off")), SD::OFF}})),
      m_editor1(makeStepper(QStringLiteral("editor1"), QString())),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, groupParts())),
      m_ventilatorRadioButtonGroup(makeChoice(QStringLiteral("ventilatorRadioButtonGroup"),
                                              Texts::content(QStringLiteral("windowProtect.ventilatorLabel")),
                                              {{Texts::content(QStringLiteral("on")), SD::ON},
                                               {Texts::content(QStringLiteral("off")), SD::OFF}})),
      m_offWarningLabel(makeWarning(QStringLiteral("offWarningLabel"),
                                    Texts::content(QStringLiteral("windowProtect.offWarning")))),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("WindowProtectView"));
    setTitle(WindowProtectViewModel::analyticsTitle());
    setHelpID(WindowProtectViewModel::helpId());
    // The stepper's box and the warning both go into the right column; update() decides which of
    // them is visible.
    setContent(
        {HumidityScreenLayout::build(m_titleLabel, {m_enabledRadioButtonGroup, m_ventilatorRadioButtonGroup},
                                     {m_setpointGroup, m_offWarningLabel})});

    m_timer->setObjectName(QStringLiteral("timer"));
    m_timer->setInterval(Seams::interval(REFRESH_INTERVAL_NAME, WindowProtectViewModel::REFRESH_INTERVAL));

    connect(m_timer, &QTimer::timeout, this, &WindowProtectView::timerHandler);
    connect(m_enabledRadioButtonGroup, &RadioButtonGroup::change, this,
            &WindowProtectView::onEnabledRadioChange);
    connect(m_ventilatorRadioButtonGroup, &RadioButtonGroup::change, this,
            &WindowProtectView::onVentilatorRadioChange);
    connect(m_editor1, &SetPointEditor::change, this, &WindowProtectView::editorChangeHandler);
}

SetPointGraph *WindowProtectView::setpointGraph() const
{
    return m_setpointGroup->graph();
}

QLabel *WindowProtectView::humidityLabel() const
{
    return m_setpointGroup->valueLabel();
}

void WindowProtectView::init()
{
    HumidityEditView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("windowProtect.title")));
    initDataProvider();
    m_timer->start();
    // The timer's first tick comes a full interval after the start, so the first status is
    // requested here.
    Model::requestSystemStatus();
}

void WindowProtectView::initDataProvider()
{
    // The graph shows the level; the stepper's value stays blank.
    QList<std::pair<QVariant, QVariant>> entries;
    // The values run from 1 to LEVEL_COUNT, both included, and editorChangeHandler() reads them
    // back as numbers. As makeStepper() turned wrapping on, a step past the last level arrives at
    // 1.
    for (int level = 1; level <= WindowProtectViewModel::LEVEL_COUNT; ++level)
        entries.append({QString(), level});
    m_editor1->setDataProvider(SetPointItem::list(entries));
    m_editor1->setLabel(QString());
    // Its blank value box would only look empty: the arrows alone, beside the graph.
    m_editor1->setShowsButton(false);
    // Changes the height alone; the width of 200 from makeStepper() stays.
    m_editor1->setFixedHeight(ARROWS_HEIGHT);
}

// load() comes first because all the lines after it read m_model. The widgets take their state
// from the model and not from each other, so this can be called again at any time after init().
void WindowProtectView::update()
{
    m_model.load();
    m_setpointGroup->setVisible(m_model.setPointVisible());
    m_ventilatorRadioButtonGroup->setVisible(m_model.ventilatorVisible());
    m_offWarningLabel->setVisible(m_model.offWarningVisible());
    m_enabledRadioButtonGroup->setSelectedValue(m_model.enabled() ? SD::ON : SD::OFF);
    m_editor1->setSelectedValue(m_model.level());
    m_ventilatorRadioButtonGroup->setSelectedValue(m_model.ventilator() ? SD::ON : SD::OFF);
    updateSetpointGraph();
}

// Kept apart from update() so that a step on the stepper can redraw these two without a load or a
// new selection.
void WindowProtectView::updateSetpointGraph()
{
    setpointGraph()->setLevel(m_model.level());
    humidityLabel()->setText(m_model.estimate());
}

void WindowProtectView::timerHandler()
{
    // A screen the stack has left (it slides out or waits to be discarded) asks for nothing more.
    if (!isActiveScreen()) {
        viewRemovedFromStageHandler();
        return;
    }
    Model::requestSystemStatus();
    update();
}

// Reached from both the timer and hideEvent(), so it may run twice: stopping a stopped timer and
// removing a connection already gone do nothing. With the connection cut, starting the timer again
// would not bring the refresh back.
void WindowProtectView::viewRemovedFromStageHandler()
{
    m_timer->stop();
    disconnect(m_timer, &QTimer::timeout, this, &WindowProtectView::timerHandler);
}

void WindowProtectView::hideEvent(QHideEvent *event)
{
    HumidityEditView::hideEvent(event);
    // A hide while the screen is still the active one leaves the timer running, so the refresh
    // goes on when it shows again.
    if (!isActiveScreen())
        viewRemovedFromStageHandler();
}

// The choice has to reach m_model before update(), which sets the radio buttons from the model
// again. Anything other than ON, an empty selection included, counts as off.
void WindowProtectView::onEnabledRadioChange()
{
    setViewHasChanges(true);
    m_model.chooseEnabled(m_enabledRadioButtonGroup->selectedValue().toString() == SD::ON);
    update();
}

void WindowProtectView::onVentilatorRadioChange()
{
    setViewHasChanges(true);
    m_model.chooseVentilator(m_ventilatorRadioButtonGroup->selectedValue().toString() == SD::ON);
    update();
}

// No full update() here: the stepper already stands on the chosen level, so the graph and the
// estimate are what is left to follow it.
void WindowProtectView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model.selectLevel(m_editor1->selectedValue().toInt());
    updateSetpointGraph();
}
