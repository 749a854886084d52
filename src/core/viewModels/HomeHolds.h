#pragma once

#include <QString>
#include <optional>

// What the home screen's activity and hold controls show and write for the selected zone: the
// activity choice, the all-zones away and home hold, the hold choices and the hold-until time.
// Reads and writes Model::systemData() and Model::statusCache(); null-safe throughout.
class HomeHolds {
public:
    // Every firmware but the older platform below the Q4 2013 release.
    static bool hasWholeHouseHold();
    // The all-zones hold is on and the firmware has it.
    static bool allZonesHoldOn();
    // The all-zones hold governs the hold controls: it is on and no vacation runs (a running
    // vacation and its hold controls act on the zone only).
    static bool allZonesHoldInCharge();
    static bool allZonesLabelVisible();
    static bool allZonesPopupVisible();

    // The "content" key of an activity's caption ("activities.home" for an unknown one).
    static QString activityLabel(const QString &activity);

    enum class ActivityTap { ToggleHold, ToggleActivity, LeaveVacation, OpenHoldVacation };
    static ActivityTap activityTap(int zone);
    enum class HoldTap { ToggleHold, OpenHoldVacation, Nothing };
    static HoldTap holdTap(int zone);

    // The zone leaves the running vacation on a hold of "home" (the hold-until time follows).
    static void leaveVacation(int zone);

    enum class Outcome { Unchanged, Active, HoldUntil };
    // One of the four activities chosen for the zone. Unchanged: it was current already.
    static Outcome chooseActivity(int zone, const QString &activity);
    // The all-zones "away" or "home" hold, permanent; the zone's own hold stays as it is.
    static void chooseAllZonesActivity(int zone, const QString &activity);

    enum class HoldChoice { Schedule, Permanent, Until };
    // The hold pop-up's buttons. Active: the hold-until time under edit is cleared.
    static Outcome chooseHold(int zone, HoldChoice choice);
    // The vacation-hold pop-up: back to the vacation (false), or until a time (true).
    static Outcome chooseVacationHold(int zone, bool until);
    // Clears the zone's hold and shows what the configuration then gives.
    static void clearZoneHold(int zone);

    // The "content" key of the hold pop-up's follow-the-schedule caption; null on firmware
    // without the all-zones hold (the layout's own caption stays).
    static QString holdScheduleLabel();

    struct HoldUntilStart {
        int minutes;
        // The start was proposed rather than read from a stored end time.
        bool proposed;
    };
    // Opening the hold-until pop-up: the stored end time (quarter hour), else the proposed one,
    // written at once as the end of the hold.
    static HoldUntilStart openHoldUntil(int zone);
    // Done in the hold-until pop-up: the end time written.
    static void holdUntilDone(int zone, int minutes);
    // "holduntil.today" or "holduntil.tomorrow" by the wall control's clock.
    static QString holdUntilDayLabel(int minutes);

    struct HoldDisplay {
        // The occupancy override applies: only the label shows, with the override text for the
        // zone's activity (none shown for a zone without one).
        bool occupancyOverride = false;
        QString overrideActivity;
        // A vacation end that cannot be read: visibility stays, the label shows no text.
        bool keepVisibility = false;
        bool buttonVisible = false;
        bool labelVisible = false;
        QString text;
        QString style;
    };
    static HoldDisplay holdDisplay(int zone);

private:
    static void adoptCurrentActivity(int zone);
    static void setActivityOnHold(int zone, const QString &activity);
};
