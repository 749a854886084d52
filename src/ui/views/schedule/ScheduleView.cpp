#include "ScheduleView.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/PeriodEditor.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "views/schedule/CopyZoneScheduleDayView.h"
#include "views/schedule/CopyZoneScheduleView.h"
#include "views/schedule/ScheduleActivityPopup.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
using Rules = ScheduleDayRules;
using Direction = ScheduleDayRules::Direction;

bool isOpen(const PeriodEditor *editor)
{
    return editor && (editor->currentState() == PeriodEditor::STATE_SELECTED ||
                      editor->currentState() == PeriodEditor::STATE_ACTIVITY);
}
} // namespace

ScheduleView::ScheduleView(QWidget *parent)
    : MySolvaneModalView(parent), m_zoneRow(new SelectorRow), m_dayRow(new SelectorRow)
{
    setTitle(QStringLiteral("View or Edit Schedule"));
    addStates({STATE_SELECTED, STATE_ACTIVITY});

    m_zoneRow->setObjectName(QStringLiteral("zoneRow"));
    m_dayRow->setObjectName(QStringLiteral("dayRow"));
    m_dayRow->setMiddleText(Texts::content(QStringLiteral("schedule.copyDay")));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("scheduleRoot"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(8);
    auto *rows = new QHBoxLayout;
    rows->setSpacing(12);
    rows->addWidget(m_zoneRow, 1);
    rows->addWidget(m_dayRow, 1);
    column->addLayout(rows);
    column->addSpacing(4);
    for (int n = 1; n <= Rules::PERIOD_COUNT; ++n) {
        auto *editor = new PeriodEditor;
        editor->setObjectName(QStringLiteral("periodEditor%1").arg(n));
        column->addWidget(editor);
        m_editors.append(editor);
    }
    column->addStretch(1);

    // Over the content, by the period whose activity is chosen.
    m_activityPopup = new ScheduleActivityPopup(this);

    connect(m_zoneRow, &SelectorRow::previous, this, [this] { stepZone(false); });
    connect(m_zoneRow, &SelectorRow::next, this, [this] { stepZone(true); });
    connect(m_zoneRow, &SelectorRow::middle, this, [this] { copyZone(); });
    connect(m_dayRow, &SelectorRow::previous, this, [this] { stepDay(false); });
    connect(m_dayRow, &SelectorRow::next, this, [this] { stepDay(true); });
    connect(m_dayRow, &SelectorRow::middle, this, [this] { copyDay(); });
    connect(m_activityPopup, &ScheduleActivityPopup::chosen, this,
            [this](const QString &activity) { changeActivityClickHandler(activity); });

    setContent({root});
}

PeriodEditor *ScheduleView::editor(int period) const
{
    return period >= 1 && period <= m_editors.size() ? m_editors.at(period - 1) : nullptr;
}

QString ScheduleView::stateGroup() const
{
    return currentState() == STATE_SELECTED || currentState() == STATE_ACTIVITY ? GROUP_SELECTED : QString();
}

void ScheduleView::init()
{
    MySolvaneModalView::init();
    setDefaultState();
    // Pushed, the editor opens on today; back from a copy screen it stays on the day it showed.
    if (!returnedObject().has_value())
        Model::setScheduleDayIndex(Seams::now().toTimeZone(Seams::deviceTimeZone()).date().dayOfWeek() % 7);
    initEditors();
}

void ScheduleView::initEditors()
{
    for (PeriodEditor *editor : std::as_const(m_editors)) {
        connect(editor, &PeriodEditor::currentStateChanged, this,
                [this, editor] { editorCurrentStateChangeHandler(editor); });
        connect(editor, &PeriodEditor::change, this, [this] { editorChangeHandler(); });
    }
}

void ScheduleView::update()
{
    const auto system = Model::systemData();
    const int zone = Model::zoneIndex();
    const QString day = Model::getDay(Model::scheduleDayIndex());
    m_zoneRow->setCaption(system ? system->getZoneName(zone) : QString());
    // With one zone there is nothing to copy the week to.
    const bool severalZones = system && system->enabledZones().size() > 1;
    m_zoneRow->setMiddleText(severalZones ? Texts::content(QStringLiteral("schedule.copyZone")) : QString());
    m_dayRow->setCaption(Model::getDayLocalized(Model::scheduleDayIndex()));

    m_day = Rules::read(zone, day);
    m_refreshing = true;
    for (int n = 0; n < Rules::PERIOD_COUNT; ++n) {
        const Rules::Period &period = m_day[n];
        PeriodEditor *editor = m_editors.at(n);
        editor->setTime(period.time);
        editor->setActivity(period.present ? period.activity : MySolvaneSystemData::ACTIVITY_HOME);
        // A period the day lacks is only shown, never edited.
        editor->setCurrentState(!period.present ? PeriodEditor::STATE_OFF
                                : period.inUse  ? PeriodEditor::STATE_DEFAULT
                                                : PeriodEditor::STATE_DISABLED);
        editor->updateTemps();
    }
    m_refreshing = false;
    // A day shown afresh has no current period: the next one touched starts from its own time.
    m_currentEditor = nullptr;
    validateEditors(Direction::Forward);
    updateEditorsDeletable();
}

Rules::Day ScheduleView::editedDay() const
{
    Rules::Day periods = m_day;
    for (int n = 0; n < Rules::PERIOD_COUNT; ++n) {
        const PeriodEditor *editor = m_editors.at(n);
        Rules::Period &period = periods[n];
        period.inUse = period.present && editor->currentState() != PeriodEditor::STATE_DISABLED &&
                       editor->currentState() != PeriodEditor::STATE_OFF;
        period.time = editor->time();
        period.activity = editor->activity();
    }
    return periods;
}

void ScheduleView::validateEditors(Direction direction)
{
    Rules::Day periods = editedDay();
    Rules::validate(periods, direction);
    for (int n = 0; n < Rules::PERIOD_COUNT; ++n)
        m_editors.at(n)->setTime(periods[n].time);
}

void ScheduleView::updateEditorsDeletable()
{
    const bool deletable = Rules::deleteEnabled(editedDay());
    for (PeriodEditor *editor : std::as_const(m_editors))
        editor->setDeleteEnabled(deletable);
}

void ScheduleView::updateModel()
{
    Rules::write(Model::zoneIndex(), Model::getDay(Model::scheduleDayIndex()), editedDay());
}

void ScheduleView::editorCurrentStateChangeHandler(PeriodEditor *editor)
{
    if (m_refreshing)
        return;
    if (editor != m_currentEditor) {
        // The period edited before closes first (its own notice finds it still current).
        if (isOpen(m_currentEditor))
            m_currentEditor->setCurrentState(PeriodEditor::STATE_DEFAULT);
        m_currentEditor = editor;
        m_currentTime = editor->time();
    }
    const QString state = editor->currentState();
    if (state == PeriodEditor::STATE_ACTIVITY)
        setCurrentState(STATE_ACTIVITY);
    else if (state == PeriodEditor::STATE_SELECTED)
        setCurrentState(STATE_SELECTED);
    // The help and a save under way keep their state.
    else if (currentState() != STATE_INFO && currentState() != STATE_LOADING)
        setCurrentState(STATE_DEFAULT);
    validateEditors(Direction::Forward);
}

void ScheduleView::editorChangeHandler()
{
    setViewHasChanges(true);
    if (m_currentEditor) {
        validateEditors(Rules::directionAfterChange(m_currentTime, m_currentEditor->time()));
        m_currentTime = m_currentEditor->time();
    }
    updateEditorsDeletable();
    updateModel();
}

void ScheduleView::changeActivityClickHandler(const QString &activity)
{
    if (!m_currentEditor || currentState() != STATE_ACTIVITY)
        return;
    setViewHasChanges(true);
    m_currentEditor->setActivity(activity);
    m_currentEditor->setCurrentState(PeriodEditor::STATE_DEFAULT);
    setDefaultState();
    updateModel();
}

void ScheduleView::applyState(const QString &state)
{
    MySolvaneModalView::applyState(state);
    const bool editing = state == STATE_SELECTED || state == STATE_ACTIVITY;
    m_zoneRow->setEnabled(!editing);
    m_dayRow->setEnabled(!editing);
    if (editing) {
        disableInactiveEditors();
    } else {
        enableAllEditors();
        if (isOpen(m_currentEditor))
            m_currentEditor->setCurrentState(PeriodEditor::STATE_DEFAULT);
    }
    if (state == STATE_ACTIVITY && m_currentEditor)
        m_activityPopup->showBeside(m_currentEditor, m_currentEditor->activityButton());
    else
        m_activityPopup->hide();
}

void ScheduleView::enableAllEditors()
{
    for (PeriodEditor *editor : std::as_const(m_editors))
        editor->setEnabled(true);
}

void ScheduleView::disableInactiveEditors()
{
    for (PeriodEditor *editor : std::as_const(m_editors))
        editor->setEnabled(editor == m_currentEditor);
}

void ScheduleView::stepZone(bool next)
{
    if (next)
        Model::getNextZone();
    else
        Model::getPreviousZone();
    update();
}

void ScheduleView::stepDay(bool next)
{
    if (next)
        Model::getNextDay();
    else
        Model::getPreviousDay();
    update();
}

void ScheduleView::copyZone()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<CopyZoneScheduleView>());
}

void ScheduleView::copyDay()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<CopyZoneScheduleDayView>());
}
