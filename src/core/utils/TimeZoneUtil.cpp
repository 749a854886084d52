/*
 * Turns a device offset and a daylight-saving flag into a named zone. Offsets count minutes west
 * of UTC, so New York in winter is 300. getTimeZoneData() fixes one instant, derives the offset
 * and the flag from it and passes both to the table search, which falls back to a generated UTC
 * label.
 */
#include "TimeZoneUtil.h"

#include "DateTimeOffset.h"
#include "Seams.h"

#include <cmath>

namespace {

// Samples the offset at local midnight on the first of the month, as a reference value for
// isObservingDst().
double deviceOffsetOn(int year, int month)
{
    const QDateTime midnight(QDate(year, month, 1), QTime(0, 0), Seams::deviceTimeZone());
    return DateTimeOffset::deviceOffsetAt(midnight.toMSecsSinceEpoch());
}

QString designation(double offset)
{
    if (std::isnan(offset))
        return QString();
    // The sign is printed separately, so the split uses the magnitude: 330 gives 5 hours and 330 -
    // 300 = 30 minutes, hence "UTC -05:30". Zero takes the plus sign.
    const double magnitude = std::fabs(offset);
    const qint64 hours = qint64(std::floor(magnitude / 60));
    const qint64 minutes = std::llround(magnitude - double(hours) * 60.0);
    return QStringLiteral("UTC %1%2:%3")
        .arg(QChar(offset > 0 ? u'-' : u'+'))
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'));
}

} // namespace

const QList<TimeZoneData> TimeZoneUtil::TIMEZONES = {
    {QStringLiteral("HAST"), QStringLiteral("Hawaii-Aleutian Standard Time"), 600, false},
    {QStringLiteral("HADT"), QStringLiteral("Hawaii-Aleutian Daylight Time"), 540, true},
    {QStringLiteral("AKST"), QStringLiteral("Alaska Standard Time"), 540, false},
    {QStringLiteral("AKDT"), QStringLiteral("Alaska Daylight Time"), 480, true},
    {QStringLiteral("PST"), QStringLiteral("Pacific Standard Time"), 480, false},
    {QStringLiteral("PDT"), QStringLiteral("Pacific Daylight Time"), 420, true},
    {QStringLiteral("MST"), QStringLiteral("Mountain Standard Time"), 420, false},
    {QStringLiteral("MDT"), QStringLiteral("Mountain Daylight Time"), 360, true},
    {QStringLiteral("CST"), QStringLiteral("Central Standard Time"), 360, false},
    {QStringLiteral("CDT"), QStringLiteral("Central Daylight Time"), 300, true},
    {QStringLiteral("EST"), QStringLiteral("Eastern Standard Time"), 300, false},
    {QStringLiteral("EDT"), QStringLiteral("Eastern Daylight Time"), 240, true},
    {QStringLiteral("AST"), QStringLiteral("Atlantic Standard Time"), 240, false},
    {QStringLiteral("ADT"), QStringLiteral("Atlantic Daylight Time"), 180, true},
    {QStringLiteral("NST"), QStringLiteral("Newfoundland Standard Time"), 210, false},
    {QStringLiteral("NDT"), QStringLiteral("Newfoundland Daylight Time"), 150, true},
    {QStringLiteral("PMST"), QStringLiteral("Pierre & Miquelon Standard Time"), 180, false},
    {QStringLiteral("PMDT"), QStringLiteral("Pierre & Miquelon Daylight Time"), 120, true},
    {QStringLiteral("WGT"), QStringLiteral("Western Greenland Time"), 180, false},
    {QStringLiteral("WGST"), QStringLiteral("Western Greenland Summer Time"), 120, true},
    {QStringLiteral("EGT"), QStringLiteral("Eastern Greenland Time"), 60, false},
    {QStringLiteral("EGST"), QStringLiteral("Eastern Greenland Summer Time"), 0, true},
};

TimeZoneData TimeZoneUtil::lookupTimeZoneData(double offset, bool isDst)
{
    for (const TimeZoneData &row : TIMEZONES) {
        // The first match wins, so row order matters: 180 without daylight saving gives PMST,
        // although WGT holds the same pair. The flag separates HADT from AKST, both 540. A NaN
        // offset equals no row and falls through.
        if (row.offset == offset && row.isDst == isDst)
            return row;
    }
    const QString name = designation(offset);
    return TimeZoneData{name, name, offset, isDst};
}

bool TimeZoneUtil::isObservingDst()
{
    return isObservingDst(QDateTime());
}

bool TimeZoneUtil::isObservingDst(const QDateTime &date)
{
    const QDateTime at = date.isValid() ? date : Seams::now();
    const qint64 msecs = at.toMSecsSinceEpoch();
    // Read in the device's zone, because around New Year the UTC year can differ from the local
    // one.
    const int year = QDateTime::fromMSecsSinceEpoch(msecs, Seams::deviceTimeZone()).date().year();
    const double offset = DateTimeOffset::deviceOffsetAt(msecs);
    // Equal offsets in both months give false, and so does NaN. For New York in July, 240 matches
    // July and differs from January's 300, so the result is true.
    return offset == deviceOffsetOn(year, 7) && offset != deviceOffsetOn(year, 1);
}

TimeZoneData TimeZoneUtil::getTimeZoneData(const QDateTime &date)
{
    // Resolved once, so that the offset and the flag describe the same instant even if the clock
    // passes a change between the two calls.
    const QDateTime at = date.isValid() ? date : Seams::now();
    return lookupTimeZoneData(DateTimeOffset::deviceOffsetAt(at.toMSecsSinceEpoch()), isObservingDst(at));
}
