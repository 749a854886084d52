/*
 * Builds three faces in a stacked layout and lets the current state pick the one shown. Taps on
 * the buttons go through setCurrentState() or step(), which update the stored value first, then
 * the widgets, and then emit. The setters called by the owner take the same path but do not emit
 * change(), so that signal marks user edits. Time, activity and set point texts are derived from
 * m_time and m_activity by the update methods, which can be called at any moment.
 */
#include "PeriodEditor.h"

#include "components/ArtButton.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/ButtonGreySkin.h"
#include "skins/StepperDownButtonSkin.h"
#include "skins/StepperUpButtonSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/ScheduleDayRules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QStyle>

namespace {

constexpr int CONTROL_HEIGHT = 44;

ArtButton *artButton(const QString &name, const QString &art, const QString &accessibleName, QWidget *parent)
{
    auto *button = new ArtButton(parent);
    button->setObjectName(name);
    // The art names are built from one base: "period_delete" gives "period_delete_down" and
    // "period_delete_disabled", while "over" reuses the plain art.
    button->setArtTable({{QStringLiteral("up"), art},
                         {QStringLiteral("over"), art},
                         {QStringLiteral("down"), art + QStringLiteral("_down")},
                         {QStringLiteral("disabled"), art + QStringLiteral("_disabled")}});
    button->setFixedSize(CONTROL_HEIGHT, CONTROL_HEIGHT);
    button->setAccessibleName(accessibleName);
    return button;
}

QLabel *label(const QString &name, const QString &style, QWidget *parent)
{
    auto *text = new QLabel(parent);
    text->setObjectName(name);
    // Keeps QLabel from detecting markup in the text and rendering it as rich text.
    text->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(text, style);
    return text;
}

QHBoxLayout *faceRow(QWidget *face)
{
    auto *row = new QHBoxLayout(face);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);
    return row;
}

} // namespace

PeriodEditor::PeriodEditor(QWidget *parent)
    : QFrame(parent), m_faces(new QStackedLayout(this)), m_periodFace(new QWidget(this)),
      m_timeFace(new QWidget(this)), m_offFace(new QWidget(this))
{
    // Taps on the editor are the editor's own: they never reach the screen behind it.
    setProperty("stopsTap", true);
    StyleSheet::setStyleName(this, QStringLiteral("dialogBackground"));

    // In use: time, activity, set points, delete.
    QHBoxLayout *period = faceRow(m_periodFace);
    m_timeButton = new SkinnableButton(new ButtonGreySkin, m_periodFace);
    m_timeButton->setObjectName(QStringLiteral("timeButton"));
    StyleSheet::setStyleName(m_timeButton, QStringLiteral("periodTimeButton"));
    m_timeButton->setFixedSize(132, CONTROL_HEIGHT);
    // Created without a skin, unlike the time button: updateActivityButton() dresses it to suit
    // the activity.
    m_activityButton = new SkinnableButton(m_periodFace);
    m_activityButton->setObjectName(QStringLiteral("activityButton"));
    m_activityButton->setFixedSize(132, CONTROL_HEIGHT);
    m_heatLabel = label(QStringLiteral("heatLabel"), QStringLiteral("periodHeatLabel"), m_periodFace);
    m_coolLabel = label(QStringLiteral("coolLabel"), QStringLiteral("periodCoolLabel"), m_periodFace);
    // Right alignment and a shared minimum width keep the two columns steady while the texts
    // change length.
    for (QLabel *setPoint : {m_heatLabel, m_coolLabel}) {
        setPoint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setPoint->setMinimumWidth(64);
    }
    m_deleteButton = artButton(QStringLiteral("deleteButton"), QStringLiteral("period_delete"),
                               Texts::content(QStringLiteral("schedule.period.delete")), m_periodFace);
    period->addWidget(m_timeButton);
    period->addWidget(m_activityButton);
    period->addStretch(1);
    period->addWidget(m_heatLabel);
    period->addWidget(m_coolLabel);
    period->addSpacing(6);
    period->addWidget(m_deleteButton);

    // The time editor: earlier, the time, later, close.
    QHBoxLayout *timeRow = faceRow(m_timeFace);
    m_downButton = new SkinnableButton(new StepperDownButtonSkin, m_timeFace);
    m_downButton->setObjectName(QStringLiteral("downButton"));
    m_downButton->setAccessibleName(Texts::content(QStringLiteral("schedule.period.earlier")));
    m_upButton = new SkinnableButton(new StepperUpButtonSkin, m_timeFace);
    m_upButton->setObjectName(QStringLiteral("upButton"));
    m_upButton->setAccessibleName(Texts::content(QStringLiteral("schedule.period.later")));
    for (SkinnableButton *arrow : {m_downButton, m_upButton})
        arrow->setFixedSize(72, CONTROL_HEIGHT);
    m_timeLabel = label(QStringLiteral("timeLabel"), QStringLiteral("periodTimeLabel"), m_timeFace);
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setMinimumWidth(132);
    m_closeButton = artButton(QStringLiteral("closeButton"), QStringLiteral("period_close"),
                              Texts::content(QStringLiteral("schedule.period.close")), m_timeFace);
    timeRow->addWidget(m_downButton);
    timeRow->addWidget(m_timeLabel, 1);
    timeRow->addWidget(m_upButton);
    timeRow->addSpacing(6);
    timeRow->addWidget(m_closeButton);

    // Not in use, with or without the add control.
    QHBoxLayout *offRow = faceRow(m_offFace);
    m_offLabel = label(QStringLiteral("offLabel"), QStringLiteral("periodOffLabel"), m_offFace);
    m_offLabel->setText(Texts::content(QStringLiteral("schedule.period.off")));
    m_addButton = artButton(QStringLiteral("addButton"), QStringLiteral("period_add"),
                            Texts::content(QStringLiteral("schedule.period.add")), m_offFace);
    offRow->addWidget(m_offLabel, 1);
    offRow->addWidget(m_addButton);

    // Faces are later chosen by widget pointer, so the order of adding them carries no meaning.
    m_faces->addWidget(m_periodFace);
    m_faces->addWidget(m_timeFace);
    m_faces->addWidget(m_offFace);

    connect(m_timeButton, &QAbstractButton::clicked, this, [this] { setCurrentState(STATE_SELECTED); });
    // A toggle: the first tap goes to "activity", the next back to "default". The button sits on
    // the face shown for just these two states.
    connect(m_activityButton, &QAbstractButton::clicked, this,
            [this] { setCurrentState(m_currentState == STATE_DEFAULT ? STATE_ACTIVITY : STATE_DEFAULT); });
    connect(m_closeButton, &QAbstractButton::clicked, this, [this] { setCurrentState(STATE_DEFAULT); });
    connect(m_upButton, &QAbstractButton::clicked, this, [this] { step(TIME_STEP); });
    connect(m_downButton, &QAbstractButton::clicked, this, [this] { step(-TIME_STEP); });
    // The state changes before change() goes out, so a listener already finds inUse() false.
    // currentStateChanged() comes first, then change().
    connect(m_deleteButton, &QAbstractButton::clicked, this, [this] {
        setCurrentState(STATE_DISABLED);
        emit change();
    });
    // Adding a period leads straight into the time editor, not to the default face.
    connect(m_addButton, &QAbstractButton::clicked, this, [this] {
        setCurrentState(STATE_SELECTED);
        emit change();
    });

    // Called directly because the state already is "default", and setCurrentState() would return
    // early without choosing a face or filling the texts.
    applyState();
    refresh();
}

// Takes the minutes unclamped. An equal value returns early, so an owner that writes back the same
// time from a timeChanged() handler does not start a loop.
void PeriodEditor::setTime(int minutes)
{
    if (minutes == m_time)
        return;
    m_time = minutes;
    updateTime();
    emit timeChanged(m_time);
}

void PeriodEditor::setActivity(const QString &activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    updateActivityButton();
    // The set points shown depend on the activity, so they must be read again along with it.
    updateTemps();
    emit activityChanged(m_activity);
}

void PeriodEditor::setDeleteEnabled(bool enabled)
{
    // Kept in a field as well as on the button, because applyState() sets the button from it at
    // each change of state.
    m_deleteEnabled = enabled;
    m_deleteButton->setEnabled(enabled);
}

void PeriodEditor::setCurrentState(const QString &state)
{
    if (state == m_currentState)
        return;
    if (state != STATE_DEFAULT && state != STATE_ACTIVITY && state != STATE_SELECTED &&
        state != STATE_DISABLED && state != STATE_OFF)
        return;
    // Must be stored before applyState(), which reads it directly and through the style sheet's
    // property selector. The signal comes last, so listeners see the finished face.
    m_currentState = state;
    applyState();
    refresh();
    emit currentStateChanged(m_currentState);
}

QString PeriodEditor::stateGroup() const
{
    if (m_currentState == STATE_DEFAULT || m_currentState == STATE_ACTIVITY)
        return GROUP_DEFAULT;
    if (m_currentState == STATE_DISABLED || m_currentState == STATE_OFF)
        return GROUP_DISABLED;
    return QString();
}

bool PeriodEditor::inUse() const
{
    // "selected" has an empty group and so counts as in use: a period whose time is being edited
    // is still a period.
    return stateGroup() != GROUP_DISABLED;
}

void PeriodEditor::setTouchEnabled(bool enabled)
{
    // The widget attribute itself holds the setting, so no separate field can disagree with it. It
    // covers the child buttons too.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

bool PeriodEditor::touchEnabled() const
{
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void PeriodEditor::applyState()
{
    // Tested before the groups, since "selected" belongs to neither and would otherwise fall
    // through to the period face.
    if (m_currentState == STATE_SELECTED)
        m_faces->setCurrentWidget(m_timeFace);
    else if (stateGroup() == GROUP_DISABLED)
        m_faces->setCurrentWidget(m_offFace);
    else
        m_faces->setCurrentWidget(m_periodFace);
    // "disabled" and "off" share one face; this button is the only difference between them there.
    m_addButton->setVisible(m_currentState == STATE_DISABLED);
    m_deleteButton->setEnabled(m_deleteEnabled);
    // The sheet marks the editor being edited and dims one not in use by [currentState=...].
    style()->unpolish(this);
    // Qt does not re-evaluate property selectors when a property changes, so the style has to be
    // removed and applied again.
    style()->polish(this);
    update();
}

void PeriodEditor::refresh()
{
    updateActivityButton();
    updateTime();
    updateTemps();
}

void PeriodEditor::updateActivityButton()
{
    // A new look only when the activity shown changes.
    const QString shown = ActivityButtonSkins::label(m_activity, ActivityButtonSkins::Place::PeriodEditor);
    if (shown == m_dressedActivity)
        return;
    m_dressedActivity = shown;
    ActivityButtonSkins::dress(m_activityButton, m_activity, ActivityButtonSkins::Place::PeriodEditor);
}

void PeriodEditor::updateTime()
{
    // Both faces get the text, so switching between them never shows an old time.
    const QString text = ScheduleUtil::formattedTime(m_time);
    m_timeButton->setText(text);
    m_timeLabel->setText(text);
}

void PeriodEditor::updateTemps()
{
    // Nothing here listens to the model: the labels keep these texts until the next call.
    const ScheduleDayRules::SetPointTexts texts =
        ScheduleDayRules::setPointTexts(Model::zoneIndex(), m_activity);
    m_heatLabel->setText(texts.heat);
    m_coolLabel->setText(texts.cool);
}

// From 0, one step down gives -15: timeChanged(-15) goes out first, then change(), where the owner
// can correct it.
void PeriodEditor::step(int minutes)
{
    setTime(m_time + minutes);
    emit change();
}

QSize PeriodEditor::sizeHint() const
{
    // The height holds a 44-pixel control and the row's 8-pixel margins above and below, 60 in
    // all, with 2 to spare.
    return QSize(560, 62);
}

QSize PeriodEditor::minimumSizeHint() const
{
    return QSize(440, 62);
}
