#pragma once

#include <QString>

// Short day names for the weather screens.
class DateUtil {
public:
    // "Sun" .. "Sat" of weekday 0..6 (a fraction is dropped); "" for any other number.
    static QString getDayAbbreviation(int day);
    static QString getDayAbbreviation(double day);
    // Of an English day name ("Sunday" .. "Saturday", exact case); "" for any other text.
    static QString getDayAbbreviation(const QString &day);
};
