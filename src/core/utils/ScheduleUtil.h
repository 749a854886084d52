#pragma once

#include <QString>
#include <optional>
#include <vector>

class DateTimeOffset;
class XmlElementView;

// Looks up a zone's weekly schedule at a wall-control time. Times of day are minutes of the
// day; the wall time looked up is that of `time` at its own offset. Without a zone, the
// selected zone is used.
class ScheduleUtil {
public:
    // The activity of the period in force (sanitised: "" for an unknown activity); none when no
    // period of the day or of the day before is in force.
    static std::optional<QString> getCurrentScheduledActivity(const DateTimeOffset &time,
                                                              std::optional<int> zone = std::nullopt);
    // The start of the next period (today's or else tomorrow's first), placed on the device's
    // present date at the device's offset; none when there is no next period or its time is
    // not a valid "HH:MM".
    static std::optional<DateTimeOffset>
    getCurrentSchedulePeriodEndTime(const DateTimeOffset &time, std::optional<int> zone = std::nullopt);

    struct Period {
        int start = 0; // minutes of the day; an unreadable time sorts as midnight
        bool validTime = false;
        QString activity;
    };
    // The enabled periods of one day of a program, earliest first (ties keep document order).
    static std::vector<Period> periodsOfDay(const XmlElementView &program, const QString &day);
    // Minutes of the day of a valid "HH:MM" (00:00 to 23:59); none otherwise.
    static std::optional<int> minutesOfDay(const QString &time);

    static constexpr int MINUTES_PER_DAY = 24 * 60;
    // A schedule time as signed minutes of the day may sit before 00:00 or at 24:00 and later
    // while an editor steps it; these show it as the clock would, wrapped into the day.
    // "HH:MM", 24 hours (what the schedule stores).
    static QString militaryTime(int minutes);
    // "6:00am", "12:15pm": the form of Model::getFormattedTime.
    static QString formattedTime(int minutes);
    // "6:00a", "11:45p": the short form of the time pickers.
    static QString shortTime(int minutes);
    // The minutes wrapped into 0 .. 1439.
    static int wrappedMinutes(int minutes);
};
