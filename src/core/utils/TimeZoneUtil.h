#pragma once

#include "utils/TimeZoneData.h"

#include <QDateTime>
#include <QList>

// Names of time zones from an offset and a daylight-saving flag.
class TimeZoneUtil {
public:
    static const QList<TimeZoneData> TIMEZONES;

    // The first row with this offset and flag; else a made-up row named "UTC -05:30" and the like
    // (an empty name for a NaN offset).
    static TimeZoneData lookupTimeZoneData(double offset, bool isDst);

    // Whether the device observes daylight saving now: its present offset is July's and not January's.
    static bool isObservingDst();
    // The same question for the given date (a null date means now).
    static bool isObservingDst(const QDateTime &date);

    // The device's zone at the date (a null date means now): its offset and its daylight-saving
    // state, both taken at that date.
    static TimeZoneData getTimeZoneData(const QDateTime &date = QDateTime());
};
