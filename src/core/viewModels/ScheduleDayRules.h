#pragma once

#include <QString>
#include <array>
#include <vector>

// The weekly schedule editor's rules for the one day it shows: the five periods as read from the
// configuration, the order of the start times of the periods in use within 00:00 and 23:45, when a
// period may be deleted, and writing the day back. Times are signed minutes of the day: a step may
// carry one before 00:00 or to 24:00 and later until validation brings it back.
// Reads and writes Model::systemData(); null-safe (no record: nothing read, nothing written).
class ScheduleDayRules final {
public:
    static constexpr int PERIOD_COUNT = 5;
    static constexpr int FIRST_TIME = 0;           // 00:00
    static constexpr int LAST_TIME = 23 * 60 + 45; // 23:45
    static constexpr int TIME_STEP = 15;

    enum class Direction { Forward, Backward };

    struct Period {
        // The day holds this period element. One it lacks is shown "off" and is never validated,
        // counted or written.
        bool present = false;
        bool inUse = false;
        int time = FIRST_TIME;
        QString activity;
        // The time text as read: a period not in use whose time nobody moved writes it back as it
        // was, so an unreadable text does not turn into "00:00".
        QString storedTime;
    };
    // Period n of the day at index n - 1.
    using Day = std::array<Period, PERIOD_COUNT>;

    // Periods 1 to 5 of the zone's day ("Sunday" .. "Saturday"). An unreadable time reads as
    // 00:00, as the schedule lookups sort it.
    static Day read(int zone, const QString &day);
    // All present periods of the day: time ("HH:MM"), activity, and enabled "on" or "off".
    static void write(int zone, const QString &day, const Day &periods);

    // Puts the times of the present periods in use in order within FIRST_TIME and LAST_TIME.
    // Forward: a period later than the next one pushes it along; backward: a period later than
    // the next one is pulled back to it. The first period before the day's start is brought to
    // FIRST_TIME (then forward again), the last one past LAST_TIME to LAST_TIME (then backward).
    static void validate(Day &periods, Direction direction);
    // The same walk over the times alone, in period order.
    static void validate(std::vector<int> &times, Direction direction);

    static int inUseCount(const Day &periods);
    // Deleting is allowed on every editor while more than one period is in use.
    static bool deleteEnabled(const Day &periods);
    // After a step of the current period: forward when it moved later than its reference time,
    // backward when it moved earlier or stayed.
    static Direction directionAfterChange(int referenceTime, int time);

    struct SetPointTexts {
        QString heat;
        QString cool;
    };
    // What a period of the activity shows for the zone: the live set points of the status cache
    // when the activity is the zone's current one, else the activity's configured set points;
    // "68°" in Fahrenheit, "21.0°" in Celsius, "--" for a missing value or record.
    static SetPointTexts setPointTexts(int zone, const QString &activity);
};
