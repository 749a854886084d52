#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

// An instant together with the UTC offset it was written in. Offsets are minutes west of UTC
// (UTC-04:00 is 240, UTC+05:30 is -330). Dates handed out are in the device's time zone
// (Seams::deviceTimeZone()); a date that "shows" a wall time has device-local fields equal to it.
class DateTimeOffset {
public:
    // The epoch, at offset 0 (not in UTC form).
    DateTimeOffset() = default;

    // Lenient W3C date-time: "YYYY[-M[M][-D[D]]][(T| )hh:mm[:ss[(.|,)f+]]][Z|(+|-)hh[[:]mm]]".
    // One-digit months and days are accepted since real documents carry them. Without a
    // designator the text is device-local wall time (deviceWallTime) at the device's offset at
    // that instant. Nothing when unreadable.
    static std::optional<DateTimeOffset> parse(const QString &text);

    // The date's device-local fields taken as wall time at `offset`; no offset (or NaN) means the
    // device's offset at that date. 0 is UTC like any other offset, so that a wall control at
    // UTC gets its own wall time. An invalid date is taken as the present moment.
    static DateTimeOffset fromDateTime(const QDateTime &date, std::optional<double> offset = std::nullopt);

    // Fields as device-local wall time (month 0..11, out-of-range fields rolling over, as
    // deviceWallTime), then as fromDateTime with `offset`.
    static DateTimeOffset fromFields(int year, int month, int day, int hours = 0, int minutes = 0,
                                     int seconds = 0, int milliseconds = 0,
                                     std::optional<double> offset = std::nullopt);

    // Whether the whole text matches the ISO 8601 date-time grammar and its zone designator is a
    // signed numeric offset ("-04:00", "+0530", "-04"); "Z" or no designator do not count.
    static bool hasNumericOffset(const QString &text);

    // The same instant as a device-time date.
    QDateTime toLocal() const;
    QDateTime date() const { return toLocal(); }
    QDateTime toDateTime() const { return toLocal(); }

    // A device-time date whose fields show the instant's wall time at `offset`.
    QDateTime toOffset(double offset) const;
    QDateTime toOriginal() const { return toOffset(m_offset); }
    QDateTime toUtc() const { return toOffset(0); }

    double timezoneOffset() const { return m_offset; }
    double offset() const { return m_offset; }
    bool isUtcForm() const { return m_utc; }
    qint64 toMSecsSinceEpoch() const { return m_msecs; }

    // "YYYY-MM-DDThh:mm:ss[.f]" then "Z" in UTC form, else "-hh:mm" west of UTC, "+hh:mm" otherwise.
    QString toString() const;

    // This instant minus the other in ms; an absent or invalid other gives 1.
    qint64 compare(const std::optional<DateTimeOffset> &other) const;
    qint64 compare(const QDateTime &other) const;

    bool operator==(const DateTimeOffset &other) const = default;

    // The device's offset at an instant, minutes west of UTC.
    static double deviceOffsetAt(qint64 msecsSinceEpoch);
    static double deviceOffsetAt(qint64 msecsSinceEpoch, const QTimeZone &zone);

    // The device-time date whose fields show this wall time: the date plus msecsIntoDay (more than
    // a day rolls over into the next ones). On a clock-change day the fields after the change
    // count, not the hours elapsed since midnight; a wall time in the spring-forward gap moves
    // forward by the gap (02:30 becomes 03:30), and one that occurs twice is the first of the two.
    // Invalid only for an invalid date.
    static QDateTime deviceWallTime(const QDate &date, qint64 msecsIntoDay);
    // The same in a zone looked up once by the caller.
    static QDateTime deviceWallTime(const QDate &date, qint64 msecsIntoDay, const QTimeZone &zone);

    // A wall time as milliseconds since the epoch of a clock without offset, and the calendar
    // day such a count falls on.
    static qint64 wallClockMs(const QDate &date, qint64 msecsIntoDay);
    static QDate wallClockDate(qint64 wallMs);

private:
    static qint64 deviceInstantOf(qint64 wallMs);
    static qint64 deviceInstantOf(qint64 wallMs, const QTimeZone &zone);
    DateTimeOffset(qint64 msecs, double offset, bool utc) : m_msecs(msecs), m_offset(offset), m_utc(utc) {}

    qint64 m_msecs = 0;
    double m_offset = 0;
    bool m_utc = false;
};
