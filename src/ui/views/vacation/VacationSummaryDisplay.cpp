/*
 * Lays out a read-only summary of the planned vacation: the zone on top, the leave and return
 * panels below it, then heat, cool and fan. The constructor builds the panels and their captions
 * once and leaves the value labels empty. refresh() then fills those labels from the texts that
 * VacationPlan prepares, so it must run before the summary is shown and again after the plan
 * changes.
 */
#include "VacationSummaryDisplay.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/VacationPlan.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The label has no parent until a layout takes it in. Plain text keeps values from being read as
// markup.
QLabel *makeLabel(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(label, style);
    return label;
}

// The caption gets its text here and refresh() does not touch it, so it keeps the wording found at
// construction. It needs no object name because nothing looks it up later.
QLabel *caption(const QString &key)
{
    QLabel *label = makeLabel(QString(), QStringLiteral("blueLabel mediumLabel"));
    label->setText(Texts::content(key).toUpper());
    return label;
}

// A caption over a bordered panel of value labels.
QWidget *panel(const QString &captionKey, const QList<QWidget *> &rows)
{
    // The box holds the caption and the frame as siblings, which keeps the caption outside the
    // border.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(caption(captionKey));
    auto *frame = new QFrame;
    StyleSheet::setStyleName(frame, QStringLiteral("vacationSummaryPanel"));
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(12, 10, 12, 12);
    inner->setSpacing(4);
    for (QWidget *row : rows)
        inner->addWidget(row);
    // The frame takes all the spare height, so panels side by side end at the same lower edge.
    column->addWidget(frame, 1);
    // A leave or return panel has two rows, date and time, and gets at least 104; a heat, cool or
    // fan panel has one and gets at least 72.
    frame->setMinimumHeight(rows.size() > 1 ? 104 : 72);
    return box;
}

// Time and zone are separate labels because they differ in style. The stretches on both sides keep
// them together and centre them as a pair.
QWidget *timeRow(QLabel *time, QLabel *zone)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addStretch(1);
    line->addWidget(time);
    line->addWidget(zone);
    line->addStretch(1);
    return row;
}
} // namespace

VacationSummaryDisplay::VacationSummaryDisplay(QWidget *parent)
    : QWidget(parent),
      m_timezoneLabel(makeLabel(QStringLiteral("timezoneLabel"), QStringLiteral("whiteLabel mediumLabel"))),
      m_leaveDateLabel(makeLabel(QStringLiteral("leaveDateLabel"), QStringLiteral("whiteLabel xLargeLabel"))),
      m_leaveTimeLabel(makeLabel(QStringLiteral("leaveTimeLabel"), QStringLiteral("whiteLabel largeLabel"))),
      m_leaveTimeZoneLabel(
          makeLabel(QStringLiteral("leaveTimeZoneLabel"), QStringLiteral("vacationZoneLabel mediumLabel"))),
      m_returnDateLabel(
          makeLabel(QStringLiteral("returnDateLabel"), QStringLiteral("whiteLabel xLargeLabel"))),
      m_returnTimeLabel(
          makeLabel(QStringLiteral("returnTimeLabel"), QStringLiteral("whiteLabel largeLabel"))),
      m_returnTimeZoneLabel(
          makeLabel(QStringLiteral("returnTimeZoneLabel"), QStringLiteral("vacationZoneLabel mediumLabel"))),
      m_heatToLabel(makeLabel(QStringLiteral("heatToLabel"), QStringLiteral("orangeLabel xLargeLabel"))),
      m_coolToLabel(makeLabel(QStringLiteral("coolToLabel"), QStringLiteral("blueLabel xLargeLabel"))),
      m_fanLabel(makeLabel(QStringLiteral("fanLabel"), QStringLiteral("whiteLabel xLargeLabel")))
{
    setObjectName(QStringLiteral("vacationSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    // A long zone text breaks onto another line instead of forcing the whole summary wider.
    m_timezoneLabel->setWordWrap(true);
    column->addWidget(m_timezoneLabel);

    auto *dates = new QHBoxLayout;
    dates->setSpacing(24);
    // Both date panels have stretch 1, so they share the width equally however long their texts
    // are.
    dates->addWidget(panel(QStringLiteral("vacation.summary.leave"),
                           {m_leaveDateLabel, timeRow(m_leaveTimeLabel, m_leaveTimeZoneLabel)}),
                     1);
    dates->addWidget(panel(QStringLiteral("vacation.summary.return"),
                           {m_returnDateLabel, timeRow(m_returnTimeLabel, m_returnTimeZoneLabel)}),
                     1);
    column->addLayout(dates);

    // Three panels of equal stretch, independent of the two columns above.
    auto *values = new QHBoxLayout;
    values->setSpacing(24);
    values->addWidget(panel(QStringLiteral("heatto"), {m_heatToLabel}), 1);
    values->addWidget(panel(QStringLiteral("coolto"), {m_coolToLabel}), 1);
    values->addWidget(panel(QStringLiteral("fan"), {m_fanLabel}), 1);
    column->addLayout(values);
    // Takes the height left over, so the panels stay at the top instead of spreading apart.
    column->addStretch(1);
}

// Takes one summary and fills every value label from it, so the texts shown together come from the
// same reading. The labels do not follow later changes by themselves; the review screen calls this
// from its own update().
void VacationSummaryDisplay::refresh()
{
    const VacationPlan::Summary summary = VacationPlan::summary();
    m_timezoneLabel->setText(summary.timezone);
    m_leaveDateLabel->setText(summary.leaveDate);
    m_leaveTimeLabel->setText(summary.leaveTime);
    m_leaveTimeZoneLabel->setText(summary.leaveZone);
    m_returnDateLabel->setText(summary.returnDate);
    m_returnTimeLabel->setText(summary.returnTime);
    m_returnTimeZoneLabel->setText(summary.returnZone);
    m_heatToLabel->setText(summary.heat);
    m_coolToLabel->setText(summary.cool);
    m_fanLabel->setText(summary.fan);
}
