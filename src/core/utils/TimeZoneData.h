#pragma once

#include <QString>

// One North American time zone as the screens name it: abbreviation, name, offset in minutes
// west of UTC, and whether it is the daylight-saving form.
struct TimeZoneData {
    QString abbr;
    QString name;
    double offset = 0;
    bool isDst = false;

    bool operator==(const TimeZoneData &other) const = default;
};
