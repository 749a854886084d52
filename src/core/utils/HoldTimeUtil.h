#pragma once

#include <QString>
#include <optional>

// End times of holds. A hold ends at a time of day on the wall control's clock ("HH:MM" in the
// configuration), so end times are kept as minutes of that clock's day (0 to 1439), never as
// dates: the device may sit in another time zone, on another date, or in a daylight-saving gap.
class HoldTimeUtil {
public:
    static constexpr int QUARTER_HOUR = 15;
    static constexpr int MINUTES_PER_DAY = 1440;

    // Down to a whole quarter hour.
    static int roundHoldTime(int minutes);
    // Into 0..1439, so that a time past midnight wraps to the same day.
    static int normalizeHoldTime(int minutes);
    // A whole-number "H:M" text (hours past 23 roll over), rounded down to the quarter hour;
    // none when unreadable. "17:10" gives 17:00.
    static std::optional<int> parseHoldTime(const QString &text);
    // One quarter hour up (+1) or down (-1), wrapping at midnight.
    static int stepHoldTime(int minutes, int direction);

    // The wall control's present time of day (Model::getWallControlDisplayTime), in ms.
    static qint64 wallControlTimeOfDay();
    // The start of the zone's next enabled schedule period after the status's local time; when
    // there is no local time or no such period, the wall control's time rounded down to the
    // quarter hour plus 3 hours.
    static int getInitialHoldTime(int zone);
    static int getEstimatedInitialHoldTime();
    // Whether a hold ending at this time of day ends tomorrow: it is earlier than the wall
    // control's present time of day.
    static bool endsTomorrow(int minutes);

    // "HH:MM" and "1:45pm" as the model writes them.
    static QString militaryTime(int minutes);
    static QString formattedTime(int minutes);
    // A stored "HH:MM" as shown to the user ("5:10pm"); "" when unreadable.
    static QString formattedHoldTime(const QString &text);

private:
    static std::optional<int> minutesOf(const QString &text);
};
