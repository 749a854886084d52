/*
 * Converts between date texts, device-time dates and instants by means of two millisecond counts:
 * wall counts, which read a clock's fields as if they were UTC, and real instants. Offsets are
 * positive west of UTC, so an instant is the wall count plus the offset, and a wall count is the
 * instant minus it. Parsing builds a wall count and turns it into an instant with the written
 * offset or, without one, with the device zone's rules. Writing and showing go the other way. The
 * overloads without a zone argument ask Seams for the device zone on each call.
 */
#include "DateTimeOffset.h"

#include "Seams.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MS_PER_MINUTE = 60000;
constexpr qint64 MS_PER_DAY = qint64(24) * 60 * MS_PER_MINUTE;
// The Julian day of 1970-01-01, which makes that date day 0 of the wall count.
constexpr qint64 UNIX_EPOCH_JULIAN_DAY = 2440588;

// Reads between minDigits and maxDigits ASCII digits at pos.
bool readDigits(const QString &text, qsizetype &pos, int minDigits, int maxDigits, int &value)
{
    int count = 0;
    int result = 0;
    while (pos < text.size() && count < maxDigits && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        result = result * 10 + (text.at(pos).unicode() - u'0');
        ++pos;
        ++count;
    }
    // On failure pos has already moved past the digits read while value is untouched, so a caller
    // has to give up instead of trying another form at the same place.
    if (count < minDigits)
        return false;
    value = result;
    return true;
}

// Moves pos only on a match, which lets parse try alternatives such as 'T', 't' and space one
// after another.
bool accept(const QString &text, qsizetype &pos, QChar c)
{
    if (pos < text.size() && text.at(pos) == c) {
        ++pos;
        return true;
    }
    return false;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

qint64 minutesToMs(double minutes)
{
    // Offsets may hold fractions of a minute: 1172 seconds is 19.5333 minutes, and rounding brings
    // it back to exactly 1172000 ms. The equality tests in deviceInstantOf need such whole values.
    return std::llround(minutes * MS_PER_MINUTE);
}

} // namespace

qint64 DateTimeOffset::wallClockMs(const QDate &date, qint64 msecsIntoDay)
{
    return (date.toJulianDay() - UNIX_EPOCH_JULIAN_DAY) * MS_PER_DAY + msecsIntoDay;
}

QDate DateTimeOffset::wallClockDate(qint64 wallMs)
{
    qint64 days = wallMs / MS_PER_DAY;
    // Division truncates towards zero: -1 ms gives day 0 with remainder -1, and the step down puts
    // it on 1969-12-31.
    if (wallMs % MS_PER_DAY < 0)
        --days;
    return QDate::fromJulianDay(UNIX_EPOCH_JULIAN_DAY + days);
}

// The instant at which the device's clock shows the wall time. The offsets a day before and a day
// after bracket any change that concerns it: an offset fits when the device has it at the instant
// it gives. Both fit when the clock went back (the first of the two instants counts); neither when
// the wall time fell into a gap, where the offset before the change carries it past the gap.
qint64 DateTimeOffset::deviceInstantOf(qint64 wallMs)
{
    return deviceInstantOf(wallMs, Seams::deviceTimeZone());
}

qint64 DateTimeOffset::deviceInstantOf(qint64 wallMs, const QTimeZone &zone)
{
    // Take a zone going from 300 to 240 at 02:00. For 02:30 the candidates are 07:30 UTC, where
    // the device already has 240, and 06:30 UTC, where it still has 300. Neither fits, so 07:30
    // UTC is returned and shows as 03:30. When the zone goes back from 240 to 300, 01:30 gives
    // 05:30 and 06:30 UTC, both fit, and 05:30 is taken.
    const qint64 westBefore = minutesToMs(deviceOffsetAt(wallMs - MS_PER_DAY, zone));
    const qint64 westAfter = minutesToMs(deviceOffsetAt(wallMs + MS_PER_DAY, zone));
    const qint64 before = wallMs + westBefore;
    const qint64 after = wallMs + westAfter;
    const bool beforeFits = minutesToMs(deviceOffsetAt(before, zone)) == westBefore;
    const bool afterFits = minutesToMs(deviceOffsetAt(after, zone)) == westAfter;
    if (beforeFits && afterFits)
        return std::min(before, after);
    if (afterFits)
        return after;
    // Reached both when only the earlier offset fits and when neither does.
    return before;
}

double DateTimeOffset::deviceOffsetAt(qint64 msecsSinceEpoch)
{
    return deviceOffsetAt(msecsSinceEpoch, Seams::deviceTimeZone());
}

double DateTimeOffset::deviceOffsetAt(qint64 msecsSinceEpoch, const QTimeZone &zone)
{
    if (!zone.isValid())
        return 0;
    // Qt counts seconds east of UTC, so the sign is turned; dividing by 60.0 keeps an offset that
    // is not a whole minute.
    return -zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC)) / 60.0;
}

std::optional<DateTimeOffset> DateTimeOffset::parse(const QString &input)
{
    const QString text = input.trimmed();
    qsizetype pos = 0;
    int year = 0, month = 1, day = 1, hours = 0, minutes = 0, seconds = 0, millis = 0;
    if (!readDigits(text, pos, 4, 4, year))
        return std::nullopt;
    if (accept(text, pos, u'-')) {
        if (!readDigits(text, pos, 1, 2, month))
            return std::nullopt;
        if (accept(text, pos, u'-') && !readDigits(text, pos, 1, 2, day))
            return std::nullopt;
    }
    // Catches days the digit counts let through, such as 30 February. Parts left out count as 1,
    // so "2024" is 1 January.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;

    bool hasTime = false;
    if (accept(text, pos, u'T') || accept(text, pos, u't') || accept(text, pos, u' ')) {
        hasTime = true;
        if (!readDigits(text, pos, 2, 2, hours) || !accept(text, pos, u':') ||
            !readDigits(text, pos, 2, 2, minutes))
            return std::nullopt;
        if (accept(text, pos, u':') && !readDigits(text, pos, 2, 2, seconds))
            return std::nullopt;
        if (accept(text, pos, u'.') || accept(text, pos, u',')) {
            const qsizetype start = pos;
            while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128)
                ++pos;
            if (pos == start)
                return std::nullopt;
            // Milliseconds are the first three digits of the fraction.
            const QString digits = (text.mid(start, pos - start) + QStringLiteral("00")).left(3);
            // Further digits are cut off, not rounded: ".5" becomes "500" and gives 500, ".1239"
            // gives 123.
            millis = digits.toInt();
        }
        // 24:00 is accepted as the end of the day; its 86400000 ms then carry the wall count to
        // midnight of the next date.
        const bool endOfDay = hours == 24 && minutes == 0 && seconds == 0 && millis == 0;
        if ((hours > 23 && !endOfDay) || minutes > 59 || seconds > 59)
            return std::nullopt;
    }

    std::optional<double> offset;
    bool utc = false;
    // A designator is looked for only after a time. Following a bare date it stays unread, and the
    // end-of-text check refuses it.
    if (hasTime && (accept(text, pos, u'Z') || accept(text, pos, u'z'))) {
        offset = 0;
        utc = true;
    } else if (hasTime && pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        const bool west = text.at(pos) == u'-';
        ++pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!readDigits(text, pos, 2, 2, offsetHours))
            return std::nullopt;
        const bool colon = accept(text, pos, u':');
        // Minutes may be left out only when the text ends right after the hours: "-04" and "-0400"
        // are read, "-04:" is not.
        if (colon || pos < text.size()) {
            if (!readDigits(text, pos, 2, 2, offsetMinutes))
                return std::nullopt;
        }
        if (offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        const int magnitude = offsetHours * 60 + offsetMinutes;
        // "-04:00" becomes 240 and "+05:30" becomes -330.
        offset = west ? magnitude : -magnitude;
    }
    if (pos != text.size())
        return std::nullopt;

    const qint64 dayMs = ((qint64(hours) * 60 + minutes) * 60 + seconds) * 1000 + millis;
    if (offset) {
        // Minutes west: UTC is the wall time plus the offset.
        return DateTimeOffset(wallClockMs(date, dayMs) + minutesToMs(*offset), *offset, utc);
    }
    // The offset is looked up at the instant found, not at the wall time, so a time inside a
    // clock-change gap gets the offset valid after the change.
    const qint64 msecs = deviceInstantOf(wallClockMs(date, dayMs));
    return DateTimeOffset(msecs, deviceOffsetAt(msecs), false);
}

DateTimeOffset DateTimeOffset::fromDateTime(const QDateTime &date, std::optional<double> offset)
{
    const QDateTime d = date.isValid() ? date : Seams::now();
    const qint64 msecs = d.toMSecsSinceEpoch();
    const double deviceOffset = deviceOffsetAt(msecs);
    const double wallOffset = offset && !std::isnan(*offset) ? *offset : deviceOffset;
    // Moves the instant so that the same fields hold at the new offset. A date showing 12:00 on a
    // device at 240 is 16:00 UTC; with offset 0 it becomes 16:00 minus 240 minutes, 12:00 UTC. The
    // UTC flag stays false, so this is written with "+00:00", not "Z".
    return DateTimeOffset(msecs + minutesToMs(wallOffset - deviceOffset), wallOffset, false);
}

bool DateTimeOffset::hasNumericOffset(const QString &text)
{
    // Wider than what parse reads: week dates, days of the year and dates without hyphens match
    // here too, so a match does not mean that parse succeeds. The text is not trimmed first.
    static const QRegularExpression iso(QRegularExpression::anchoredPattern(QStringLiteral(
        "[+-]?\\d{4}"
        "(?:-?(?:(?:0[1-9]|1[0-2])(?:-?(?:0[1-9]|[12]\\d|3[01]))?"
        "|W(?:[0-4]\\d|5[0-2])(?:-?[1-7])?"
        "|(?:00[1-9]|0[1-9]\\d|[12]\\d\\d|3(?:[0-5]\\d|6[0-6]))))?"
        // A designator belongs to a time: after a bare date a "-15" would be a day.
        "[T\\s](?:(?:[01]\\d|2[0-3])(?::?[0-5]\\d)?|24:?00)(?:[.,]\\d+)?(?::?[0-5]\\d(?:[.,]\\d+)?)?"
        "[+-](?:[01]\\d|2[0-3]):?(?:[0-5]\\d)?")));
    return iso.match(text).hasMatch();
}

// Counting months from 1 January and adding the days last keeps the day from being clamped to a
// shorter month: month 1, day 31 of 2024 is 1 February plus 30 days, 2 March.
DateTimeOffset DateTimeOffset::fromFields(int year, int month, int day, int hours, int minutes, int seconds,
                                          int milliseconds, std::optional<double> offset)
{
    // Fields out of range roll over into the next larger field.
    const QDate date = QDate(year, 1, 1).addMonths(month).addDays(day - 1);
    const qint64 dayMs = ((qint64(hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    return fromDateTime(deviceWallTime(date, dayMs), offset);
}

QDateTime DateTimeOffset::deviceWallTime(const QDate &date, qint64 msecsIntoDay)
{
    return deviceWallTime(date, msecsIntoDay, Seams::deviceTimeZone());
}

QDateTime DateTimeOffset::deviceWallTime(const QDate &date, qint64 msecsIntoDay, const QTimeZone &zone)
{
    // Must come before the arithmetic, since a null date's Julian day is the smallest qint64 and
    // would overflow in wallClockMs.
    if (!date.isValid())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(deviceInstantOf(wallClockMs(date, msecsIntoDay), zone), zone);
}

QDateTime DateTimeOffset::toLocal() const
{
    return QDateTime::fromMSecsSinceEpoch(m_msecs, Seams::deviceTimeZone());
}

QDateTime DateTimeOffset::toOffset(double offset) const
{
    // UTC serves only as a clock without changes for reading the fields. The date built from them
    // generally stands for another instant than this one.
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(m_msecs - minutesToMs(offset), Qt::UTC);
    const QTimeZone zone = Seams::deviceTimeZone();
    QDateTime shown(wall.date(), wall.time(), zone);
    // The times are compared as well because Qt can return a valid but shifted date for a time in
    // a gap.
    if (!shown.isValid() || shown.time() != wall.time()) {
        // The wall time does not exist on the device (a daylight-saving gap): shift by the offsets.
        shown = QDateTime::fromMSecsSinceEpoch(m_msecs + minutesToMs(deviceOffsetAt(m_msecs) - offset), zone);
    }
    return shown;
}

QString DateTimeOffset::toString() const
{
    const QDateTime wall = QDateTime::fromMSecsSinceEpoch(m_msecs - minutesToMs(m_offset), Qt::UTC);
    const QDate d = wall.date();
    const QTime t = wall.time();
    QString result = QStringLiteral("%1-%2-%3T%4:%5:%6")
                         .arg(d.year(), 4, 10, QLatin1Char('0'))
                         .arg(twoDigits(d.month()), twoDigits(d.day()), twoDigits(t.hour()),
                              twoDigits(t.minute()), twoDigits(t.second()));
    if (t.msec() > 0) {
        QString fraction = QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
        // The loop ends because msec is above 0 and so has a nonzero digit: 250 becomes "25", 5
        // stays "005".
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        result += u'.' + fraction;
    }
    if (m_utc)
        return result + u'Z';
    const double magnitude = std::fabs(m_offset);
    const qint64 wholeHours = qint64(std::floor(magnitude / 60));
    const qint64 restMinutes = std::llround(magnitude - double(wholeHours) * 60.0);
    // The stored sign is the reverse of the written one: -330 gives "+05:30", and 0 takes the
    // plus.
    result += m_offset > 0 ? u'-' : u'+';
    return result + twoDigits(wholeHours) + u':' + twoDigits(restMinutes);
}

qint64 DateTimeOffset::compare(const std::optional<DateTimeOffset> &other) const
{
    // The positive result orders any instant after an absent one.
    if (!other)
        return 1;
    return m_msecs - other->m_msecs;
}

qint64 DateTimeOffset::compare(const QDateTime &other) const
{
    if (!other.isValid())
        return 1;
    return m_msecs - other.toMSecsSinceEpoch();
}
