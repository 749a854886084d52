/*
 * Turns one stored vacation instant into five stepper values and back again. The stored text, the
 * minimum and the title come through virtual methods, which the return screen overrides to edit
 * the end with the same steppers. m_currentDate holds the last accepted fields: update() fills the
 * steppers from it, so a refused step is undone simply by showing it again. init() must set up
 * m_dates before the opening date is worked out, because m_dates converts between instants and
 * fields. An accepted step goes through updateModel() into the configuration.
 */
#include "VacationLeaveView.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/vacation/VacationSetPointView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int EDITOR_WIDTH = 150;
constexpr int EDITOR_HEIGHT = 250;
// Last row of the year stepper; the first is the device's current year.
constexpr int LAST_YEAR = 2099;

SetPointItem::ListPtr listOf(const QList<Model::LabelValue> &rows)
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (const Model::LabelValue &row : rows)
        entries.append({row.label, row.value});
    return SetPointItem::list(entries);
}

// Both ends are included, and the list is empty when from is greater than to. With twoDigits, 7 is
// labelled "07" while its value stays the integer 7.
SetPointItem::ListPtr numbers(int from, int to, bool twoDigits = false)
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (int n = from; n <= to; ++n)
        entries.append(
            {twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n), n});
    return SetPointItem::list(entries);
}

// The device's current year.
int firstYear()
{
    // The zone matters around New Year: at 20:00 on 31 December in a zone five hours behind UTC,
    // the UTC date is already in the next year.
    return Seams::now().toTimeZone(Seams::deviceTimeZone()).date().year();
}

// initCurrentDate() tests the minute against multiples of 15 to match these rows, so the two must
// change together.
SetPointItem::ListPtr minutes()
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (int minute : {0, 15, 30, 45})
        entries.append({QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')), minute});
    return SetPointItem::list(entries);
}
} // namespace

// Builds the widgets once. Captions, lists and values follow in init() and update(), since they
// depend on texts and data read at opening.
VacationLeaveView::VacationLeaveView(QWidget *parent)
    : MySolvaneModalView(parent), m_titleLabel(new QLabel), m_timezoneLabel(new QLabel)
{
    setObjectName(QStringLiteral("VacationLeaveView"));
    setTitle(QStringLiteral("Vacation - Leave Time"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-7-1"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_timezoneLabel->setObjectName(QStringLiteral("timezoneLabel"));
    // Shows the zone text literally, even if it holds characters that look like markup.
    m_timezoneLabel->setTextFormat(Qt::PlainText);
    m_timezoneLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_timezoneLabel, QStringLiteral("vacationZoneLabel mediumLabel"));

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(12, 4, 12, 16);
    column->setSpacing(12);
    column->addWidget(m_titleLabel);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch(1);
    for (int i = 0; i < int(m_editors.size()); ++i) {
        auto *editor = new SetPointEditor;
        // Object names count from 1 and the array from 0, so m_editors[0], the hour, is
        // "setPointEditor1".
        editor->setObjectName(QStringLiteral("setPointEditor") + QString::number(i + 1));
        editor->setMinimumSize(EDITOR_WIDTH, EDITOR_HEIGHT);
        editor->setMaximumWidth(EDITOR_WIDTH + 20);
        m_editors[i] = editor;
        row->addWidget(editor, 2);
        connect(editor, &SetPointEditor::change, this, [this, editor] { editorChangeHandler(editor); });
        connect(editor, &SetPointEditor::select, this, [this, editor] { changeSelectedEditor(editor); });
    }
    row->addStretch(1);
    column->addStretch(1);
    column->addLayout(row);
    column->addWidget(m_timezoneLabel);
    column->addStretch(1);
    setContent({root});
}

QString VacationLeaveView::titleKey() const
{
    return QStringLiteral("leaveVacation");
}

QString VacationLeaveView::storedText() const
{
    const auto system = Model::systemData();
    return system ? system->vacstart() : QString();
}

// updateModel() writes through this method, so overriding it is enough to redirect every step to
// another field. Without system data the text is dropped.
void VacationLeaveView::writeStoredText(const QString &text)
{
    if (const auto system = Model::systemData())
        system->setVacstart(text);
}

QDateTime VacationLeaveView::getMinimumDate() const
{
    return VacationDates::leaveMinimum();
}

// Three cases: no readable text opens at the minimum, a start still ahead opens on the steppers'
// rows, and a passed one opens exactly and is kept. With a minimum of 10:15, a stored 09:07 the
// same day shows minute 07, and Next leaves its text alone until a step is accepted.
VacationLeaveView::Opening VacationLeaveView::openingDate(const QDateTime &minimum) const
{
    const std::optional<QDateTime> stored = VacationDates::parse(storedText());
    if (!stored)
        return {minimum, false, false};
    // A start that has passed (a running vacation) stays exactly as it is.
    const bool passed = *stored < minimum;
    return {*stored, passed, passed};
}

void VacationLeaveView::init()
{
    MySolvaneModalView::init();
    backButton()->setText(Texts::content(QStringLiteral("back")));
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    m_titleLabel->setText(Texts::content(titleKey()));
    // Replaces the object the header builds from nullopt. It has to come before initCurrentDate(),
    // which converts both the minimum and the opening date through it.
    m_dates = VacationDates();
    initCurrentDate();
    changeSelectedEditor(hourEditor());
}

// The day stepper gets no list here because its length depends on the month and year; update()
// supplies it.
void VacationLeaveView::initEditors(bool exact)
{
    // Captions are paired with m_editors by position, so this order must follow the array's.
    const QStringList captions = {QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("month"),
                                  QStringLiteral("day"), QStringLiteral("year")};
    for (int i = 0; i < int(m_editors.size()); ++i)
        m_editors[i]->setLabel(Texts::content(captions.at(i)).toUpper());
    hourEditor()->setDataProvider(listOf(Model::hourDataProvider));
    minuteEditor()->setDataProvider(minutes());
    monthEditor()->setDataProvider(listOf(Model::monthDataProvider));
    yearEditor()->setDataProvider(numbers(firstYear(), LAST_YEAR));
    // A date kept as it stands shows its minute and year even off the lists; a step moves onto them.
    for (SetPointEditor *editor : {minuteEditor(), yearEditor()})
        editor->setKeepsUnlistedValue(exact);
    // An unlisted minute such as 7 reads "07", in the same form as the listed rows.
    minuteEditor()->setUnlistedLabelFunction([](const QVariant &value) {
        return QStringLiteral("%1").arg(value.toInt(), 2, 10, QLatin1Char('0'));
    });
    yearEditor()->setUnlistedLabelFunction(
        [](const QVariant &value) { return QString::number(value.toInt()); });
}

void VacationLeaveView::initCurrentDate()
{
    // Read once and reused below, so that the opening choice and the final comparison work from
    // the same minimum although the clock moves on.
    const QDateTime minimum = getMinimumDate();
    const Opening opening = openingDate(minimum);
    m_keepsStored = opening.keepsStored;
    m_stepped = false;
    initEditors(opening.exact);
    m_currentDate = m_dates.fieldsOf(opening.date);
    if (opening.exact)
        return;
    // A stored minute off the quarter hours shows "00", a past year the current one (the steppers'
    // first rows), and that is the date Next writes; never one before the minimum.
    if (m_currentDate.minute % 15 != 0)
        m_currentDate.minute = 0;
    // Raising only the year can leave a day its month lacks: 29 February 2024 moved to 2025
    // becomes 28 February in the next line.
    m_currentDate.year = std::max(m_currentDate.year, firstYear());
    m_currentDate = VacationDates::clamped(m_currentDate);
    const VacationDates::Fields minimumFields = m_dates.fieldsOf(minimum);
    // Rounding the minute down can fall before the minimum: with a minimum of 10:15, a stored
    // 10:40 becomes 10:00 and is then raised to 10:15.
    if (m_currentDate < minimumFields)
        m_currentDate = minimumFields;
}

void VacationLeaveView::update()
{
    // The day list is replaced before the day is selected, so that the selection is looked up
    // among the days of the month shown: 30 rows for April, 31 for May.
    dayEditor()->setDataProvider(
        numbers(1, VacationDates::daysInMonth(m_currentDate.year, m_currentDate.month)));
    hourEditor()->setSelectedValue(m_currentDate.hour);
    minuteEditor()->setSelectedValue(m_currentDate.minute);
    monthEditor()->setSelectedValue(m_currentDate.month);
    dayEditor()->setSelectedValue(m_currentDate.day);
    yearEditor()->setSelectedValue(m_currentDate.year);
    m_timezoneLabel->setText(m_dates.zoneLine());
}

VacationDates::Fields VacationLeaveView::getSelectedDate() const
{
    VacationDates::Fields fields;
    fields.hour = hourEditor()->selectedValue().toInt();
    fields.minute = minuteEditor()->selectedValue().toInt();
    fields.month = monthEditor()->selectedValue().toInt();
    fields.day = dayEditor()->selectedValue().toInt();
    fields.year = yearEditor()->selectedValue().toInt();
    // Never rolling into the next month: 31 January stepped to February is 28 or 29 February.
    return VacationDates::clamped(fields);
}

// The date is judged as a whole, whichever stepper moved, against a minimum read afresh at each
// step.
void VacationLeaveView::editorChangeHandler(SetPointEditor *editor)
{
    Q_UNUSED(editor);
    const VacationDates::Fields selected = getSelectedDate();
    // Checked after the day is cut to its month, so no "31 February" slips past as 3 March.
    if (selected < m_dates.fieldsOf(getMinimumDate())) {
        // m_currentDate is still the last accepted date, so this puts the steppers back. With a
        // minimum of 10:15, stepping the minute from 15 to 00 shows 15 again, and a kept start
        // stays unwritten because m_stepped is not set.
        update();
        return;
    }
    // Must be set before updateModel(), which otherwise skips the write for a kept start.
    m_stepped = true;
    m_currentDate = selected;
    updateModel();
    update();
}

// Runs after an accepted step and also when the screen is left by a button, so it must tell an
// untouched kept start from an edited one. Rewriting the former could alter a start that is
// already running.
void VacationLeaveView::updateModel()
{
    const VacationDates::Fields selected = getSelectedDate();
    if (m_keepsStored && !m_stepped)
        return;
    m_currentDate = selected;
    writeStoredText(VacationDates::storedText(m_dates.instantOf(selected)));
}

// Sets the state of all five steppers each time, so the previous selection is cleared without
// being remembered.
void VacationLeaveView::changeSelectedEditor(SetPointEditor *editor)
{
    m_selectedEditor = editor;
    for (SetPointEditor *each : m_editors)
        each->setCurrentState(each == editor ? SetPointEditor::STATE_SELECTED
                                             : SetPointEditor::STATE_DEFAULT);
}

// The start is written before the set-point screen opens, because the return screen later derives
// its minimum from the stored start.
void VacationLeaveView::doneClickHandler()
{
    updateModel();
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<VacationSetPointView>(), data());
}
