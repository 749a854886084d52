#pragma once

#include "viewModels/ScheduleCopy.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class ScheduleWizardData;

// The guided schedule wizard's rules: what each step stores in the wizard record, the time lists
// and the time each step opens on, the day program a pass writes, and the texts its screens show.
// Nothing here writes the configuration but write(). Reads Model::systemData() null-safely.
class ScheduleWizard final {
public:
    static constexpr int TIME_STEP = 15;
    static constexpr int FIRST_TIME = 0;           // 00:00
    static constexpr int LAST_TIME = 23 * 60 + 45; // 23:45
    static constexpr int PERIOD_COUNT = 5;

    // ---- Zones and days ----
    // The introduction's Next: a new record whose opener index is the stack below the
    // introduction; with zoning off zone 1 is chosen at once (the zone choice is skipped).
    static std::shared_ptr<ScheduleWizardData> begin(int stackSize, bool zoningEnabled);
    // The zone choice's Next with the zones whose toggles are on; false, changing nothing, when
    // none is.
    static bool chooseZones(ScheduleWizardData &data, const QList<int> &zones, int stackSize);
    // The day choice's Next: the five times are emptied in any case; false when no day is on.
    static bool chooseDays(ScheduleWizardData &data, const ScheduleCopy::DayToggles &days, int stackSize);

    // ---- Time steps ----
    enum class TimeStep { Wake, Leave, Return, Sleep };
    struct TimeItem {
        QString label; // "6:00a"
        int minutes;
        bool operator==(const TimeItem &other) const = default;
    };
    // Quarter hours from the start (00:00 when none) to 23:45.
    static QList<TimeItem> timeList(std::optional<int> start);
    // A step shown again after the screen above it closed starts its list afresh: the wake step
    // at 00:00, the leave step at the wake time, the return step at the leave time; the sleep
    // step keeps the start it had.
    static void showAgain(TimeStep step, ScheduleWizardData &data);
    // 06:00, 08:00, 17:00 and 23:00.
    static int defaultTime(TimeStep step);
    // The step's stored time, else its default; a time its list lacks gives the list's first
    // item, the earliest allowed, so the day's times stay in order.
    static int openingTime(TimeStep step, const ScheduleWizardData &data);
    // Next on a step: its field, and the next step's start (but after the sleep time).
    static void chooseTime(TimeStep step, ScheduleWizardData &data, int minutes);

    // ---- The day program ----
    struct PlannedPeriod {
        bool enabled = false;
        int time = FIRST_TIME;
        QString activity;
        bool operator==(const PlannedPeriod &other) const = default;
    };
    // Periods 1 wake, 2 home after waking (home all day only), 3 away, 4 home in the evening,
    // 5 sleep. Period 2 starts two hours after waking, unless that is past the sleep time or at
    // or past midnight: then it is off, so the day never holds a period past midnight.
    static std::array<PlannedPeriod, PERIOD_COUNT> plan(const ScheduleWizardData &data);
    // The plan into every chosen zone and day: a period switched on gets time, activity and
    // enabled "on" in that order, one switched off only enabled "off". Nothing without a wake
    // time, a zone, a day or a record.
    static void write(const ScheduleWizardData &data);
    // The first chosen zone and day become the selected zone and schedule day.
    static void selectFirst(const ScheduleWizardData &data);

    // ---- Texts ----
    static QString introTitle();
    static QString zonesTitle();
    static QString daysTitle(bool zoningEnabled);
    static QString timeTitle(bool zoningEnabled);
    static QString timePrompt(TimeStep step);
    static QString homeAllDayQuestion();
    static QString sleepQuestion();
    static QString moreDaysQuestion(bool zoningEnabled);
    static QString moreZonesQuestion();
    static QString completeScheduleQuestion();
    static QString previewTitle();
    // Which zone and day the preview shows: the zone's name and the day, or the day alone
    // without zoning.
    static QString previewCaption(int zone, int dayIndex);
    // The summary: the chosen zones' names, and the chosen days' texts in week order.
    static QStringList summaryZoneNames(const ScheduleWizardData &data);
    static QStringList summaryDayNames(const ScheduleWizardData &data);
};
