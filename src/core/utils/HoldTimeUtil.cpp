/*
 * Does the arithmetic of hold end times in minutes of a day and turns them into text. Stored texts
 * go through minutesOf, whose result is rounded down for parseHoldTime but left exact for display.
 * A first proposal comes from the zone's schedule when that has a next period, else from the wall
 * control's clock. Sums are wrapped back into one day, so no date takes part in them.
 */
#include "HoldTimeUtil.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/ScheduleUtil.h"

#include <QStringList>

namespace {

// The schedule's end time is built as a wall time in the device's zone, so it has to be read back
// in that same zone to give the clock time again.
int minutesOfDay(const QDateTime &deviceTime)
{
    const QTime t = deviceTime.toTimeZone(Seams::deviceTimeZone()).time();
    return t.hour() * 60 + t.minute();
}

// A device-time date that shows the time of day, on a date without clock changes, for the
// model's formatters (which read a date's device-local fields).
QDateTime showing(int minutes)
{
    const int m = HoldTimeUtil::normalizeHoldTime(minutes);
    return QDateTime(QDate(2001, 1, 15), QTime(m / 60, m % 60), Seams::deviceTimeZone());
}

} // namespace

int HoldTimeUtil::roundHoldTime(int minutes)
{
    // Wrapping first keeps the remainder from going negative: -5 becomes 1435, then 1425 (23:45).
    const int m = normalizeHoldTime(minutes);
    return m - m % QUARTER_HOUR;
}

int HoldTimeUtil::normalizeHoldTime(int minutes)
{
    const int m = minutes % MINUTES_PER_DAY;
    return m < 0 ? m + MINUTES_PER_DAY : m;
}

std::optional<int> HoldTimeUtil::minutesOf(const QString &text)
{
    if (text.isNull())
        return std::nullopt;
    const QStringList parts = text.split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = parts.at(0).trimmed().toInt(&hoursOk);
    const int minutes = parts.at(1).trimmed().toInt(&minutesOk);
    if (!hoursOk || !minutesOk)
        return std::nullopt;
    // Computed in 64 bits because a large hour count times 60 could overflow an int. "25:10" gives
    // 1510, which wraps to 70.
    return normalizeHoldTime(int((qint64(hours) * 60 + minutes) % MINUTES_PER_DAY));
}

std::optional<int> HoldTimeUtil::parseHoldTime(const QString &text)
{
    const std::optional<int> m = minutesOf(text);
    if (!m)
        return std::nullopt;
    return roundHoldTime(*m);
}

int HoldTimeUtil::stepHoldTime(int minutes, int direction)
{
    // A direction of 0 counts as up. Down from 0 gives -15, which wraps to 1425.
    return normalizeHoldTime(minutes + (direction < 0 ? -QUARTER_HOUR : QUARTER_HOUR));
}

qint64 HoldTimeUtil::wallControlTimeOfDay()
{
    const QTime t = Model::getWallControlDisplayTime().toTimeZone(Seams::deviceTimeZone()).time();
    return t.msecsSinceStartOfDay();
}

int HoldTimeUtil::getInitialHoldTime(int zone)
{
    const auto status = Model::systemStatusData();
    if (const std::optional<DateTimeOffset> localTime = status ? status->localTime() : std::nullopt) {
        if (const auto end = ScheduleUtil::getCurrentSchedulePeriodEndTime(*localTime, zone))
            return minutesOfDay(end->toLocal());
    }
    return getEstimatedInitialHoldTime();
}

int HoldTimeUtil::getEstimatedInitialHoldTime()
{
    const int now = int(wallControlTimeOfDay() / 60000);
    // At 23:10, 1390 rounds to 1380, and adding 180 gives 1560, which wraps to 120 (02:00).
    return normalizeHoldTime(roundHoldTime(now) + 180);
}

bool HoldTimeUtil::endsTomorrow(int minutes)
{
    // Compared in milliseconds: at 17:00:30 a hold ending at 17:00 already means tomorrow, but at
    // 17:00 exactly it still means today.
    return qint64(normalizeHoldTime(minutes)) * 60000 < wallControlTimeOfDay();
}

QString HoldTimeUtil::militaryTime(int minutes)
{
    return Model::getMilitaryTime(showing(minutes));
}

QString HoldTimeUtil::formattedTime(int minutes)
{
    return Model::getFormattedTime(showing(minutes));
}

QString HoldTimeUtil::formattedHoldTime(const QString &text)
{
    const std::optional<int> m = minutesOf(text);
    return m ? formattedTime(*m) : QString();
}
