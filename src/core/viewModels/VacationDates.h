#pragma once

#include "utils/TimeZoneData.h"

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

// The rules of the vacation date screens: the zone the dates are shown in (the wall control's when
// the status gives its local time with an offset, else the device's), the earliest start and end a
// user may choose, and the clock fields the steppers show. Instants are device-time dates; the
// stored texts are always UTC.
class VacationDates final {
public:
    // A date as the steppers show it: month 0..11, the day of the month from 1.
    struct Fields {
        int year = 0;
        int month = 0;
        int day = 1;
        int hour = 0;
        int minute = 0;
        auto operator<=>(const Fields &other) const = default;
    };

    // The zone of the model's status record (see wallControlTimeZone()).
    VacationDates();
    explicit VacationDates(std::optional<TimeZoneData> wallControl);

    // The wall control's zone: the table row for the offset of the status's local time, looked up
    // with the device's daylight-saving state of today (the only state the documents give); none
    // when the status has no local time with an offset.
    static std::optional<TimeZoneData> wallControlTimeZone();

    const std::optional<TimeZoneData> &wallControl() const { return m_wallControl; }
    // The line under the steppers: the shown zone's abbreviation in its format text.
    QString zoneLine() const;

    // Now, rounded up to the next quarter hour of the clock (an instant on a quarter hour stays).
    static QDateTime leaveMinimum();
    // The stored start (the leave minimum when it does not parse) plus one calendar day at the same
    // clock time of the device's zone.
    static QDateTime returnMinimum(const QString &vacstart);

    // A device-time date whose fields show the instant's wall time in the shown zone.
    QDateTime shownDate(const QDateTime &instant) const;
    // The instant's clock fields in the shown zone, and back.
    Fields fieldsOf(const QDateTime &instant) const;
    QDateTime instantOf(const Fields &fields) const;

    static int daysInMonth(int year, int month);
    // The day cut to the length of its month (never rolling into the next one).
    static Fields clamped(Fields fields);

    // A W3C date-time text as an instant; none when it does not parse.
    static std::optional<QDateTime> parse(const QString &text);
    // "YYYY-MM-DDTHH:MM:SS-00:00", UTC.
    static QString storedText(const QDateTime &instant);

private:
    std::optional<TimeZoneData> m_wallControl;
};
