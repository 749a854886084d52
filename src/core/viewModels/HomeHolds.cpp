/*
 * Decides what the home screen does and shows for activities and holds, for a single zone or the
 * whole house. Choices are written to the configuration record and mirrored in the status cache,
 * which supplies the zone state read here. A choice that needs an end time returns HoldUntil;
 * openHoldUntil() then finds and stores a starting time, and holdUntilDone() stores the final one.
 * A whole-house hold goes before zone holds except during a vacation, when the zone rules apply.
 * holdDisplay() turns the resulting state into one text with its style.
 */
#include "HomeHolds.h"

#include "DateTimeOffset.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "utils/HoldTimeUtil.h"
#include "utils/VersionUtil.h"

namespace {

using SD = MySolvaneSystemData;

const QString kHoldButtonSmall = QStringLiteral("holdButtonSmall");
const QString kXLargeLabel = QStringLiteral("xLargeLabel");
const QString kMediumLabel = QStringLiteral("mediumLabel");
const QString kTinyLabel = QStringLiteral("tinyLabel");

// Builds a two-line text, the word for "until" above and the time or day below.
QString untilText(const QString &when)
{
    return Texts::content(QStringLiteral("until")) + u'\n' + when;
}

} // namespace

bool HomeHolds::hasWholeHouseHold()
{
    const auto system = Model::systemData();
    // Without a record the version check gets nullopt and decides alone; callers that need a
    // record test for it themselves.
    return !VersionUtil::isPreQ4_2013Zel(system ? std::optional<Firmware>(system->firmware()) : std::nullopt);
}

bool HomeHolds::allZonesHoldOn()
{
    const auto system = Model::systemData();
    return system && hasWholeHouseHold() && system->wholeHouseHold();
}

// Tells whether hold choices go to the whole house or to the zone. A running vacation makes it
// false even while the whole-house hold stays on in the record, so chooseHold() and
// holdUntilDone() then write the zone's hold.
bool HomeHolds::allZonesHoldInCharge()
{
    return allZonesHoldOn() && !Model::isVacationRunning();
}

bool HomeHolds::allZonesLabelVisible()
{
    // The order matters: allZonesPopupVisible() is true only when there is a record, and the
    // right-hand side dereferences it.
    return allZonesPopupVisible() && Model::systemData()->wholeHouseHold();
}

bool HomeHolds::allZonesPopupVisible()
{
    const auto system = Model::systemData();
    return system && hasWholeHouseHold() && system->programmingEnabled() && system->zoningEnabled();
}

QString HomeHolds::activityLabel(const QString &activity)
{
    if (activity == SD::ACTIVITY_AWAY)
        return Texts::content(QStringLiteral("activities.away"));
    if (activity == SD::ACTIVITY_SLEEP)
        return Texts::content(QStringLiteral("activities.sleep"));
    if (activity == SD::ACTIVITY_WAKE)
        return Texts::content(QStringLiteral("activities.wake"));
    if (activity == SD::ACTIVITY_MANUAL)
        return Texts::content(QStringLiteral("activities.manual"));
    if (activity == SD::ACTIVITY_VACATION)
        return Texts::content(QStringLiteral("activities.vacation"));
    // Home is also the fallback, so an unknown or empty activity reads as home.
    return Texts::content(QStringLiteral("activities.home"));
}

HomeHolds::ActivityTap HomeHolds::activityTap(int zone)
{
    if (!Model::isVacationRunning())
        return allZonesHoldOn() ? ActivityTap::ToggleHold : ActivityTap::ToggleActivity;
    // The vacation runs for the system, but a zone may already have left it, so the zone's own
    // cached activity decides between leaving and opening the hold choice.
    const QString current = Model::statusCache().getStatus(zone).currentActivity;
    return current == SD::ACTIVITY_VACATION ? ActivityTap::LeaveVacation : ActivityTap::OpenHoldVacation;
}

HomeHolds::HoldTap HomeHolds::holdTap(int zone)
{
    if (!Model::isVacationRunning())
        return HoldTap::ToggleHold;
    const QString current = Model::statusCache().getStatus(zone).currentActivity;
    return current == SD::ACTIVITY_VACATION ? HoldTap::Nothing : HoldTap::OpenHoldVacation;
}

// Writes the activity to record and cache together, and moves the cached setpoints to those of the
// new activity. It leaves the hold flag and the hold time alone; callers set these. It does not
// test for a record, so each caller must have done so.
void HomeHolds::setActivityOnHold(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    StatusCache &cache = Model::statusCache();
    system->setZoneHoldActivity(zone, activity);
    cache.setCurrentActivity(zone, activity);
    cache.setHoldActivity(zone, activity);
    cache.setSetpoints(zone, system->getZoneActivityHeatSetPoint(zone, activity),
                       system->getZoneActivityCoolSetPoint(zone, activity));
}

void HomeHolds::leaveVacation(int zone)
{
    if (Model::systemData())
        setActivityOnHold(zone, SD::ACTIVITY_HOME);
}

HomeHolds::Outcome HomeHolds::chooseActivity(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    // A copy taken before anything is written: entry.hold below still tells whether the zone was
    // on hold before this choice.
    const ZoneStatus entry = Model::statusCache().getStatus(zone);
    if (!system || entry.currentActivity == activity)
        return Outcome::Unchanged;
    setActivityOnHold(zone, activity);
    // With schedules, a zone already on hold keeps its hold and end time and only changes
    // activity. A zone not on hold gets its activity here, but its hold starts only when an end
    // time is stored through holdUntilDone().
    if (system->programmingEnabled())
        return entry.hold ? Outcome::Active : Outcome::HoldUntil;
    // Without schedules a chosen activity holds for good.
    system->setZoneHold(zone, SD::HOLD_ON);
    system->setZoneHoldTime(zone, QString());
    Model::statusCache().setHold(zone, true);
    Model::statusCache().setHoldTime(zone, QString());
    return Outcome::Active;
}

void HomeHolds::chooseAllZonesActivity(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    system->setWholeHouseHold(true);
    system->setWholeHouseHoldActivity(activity);
    // An empty time means a hold without an end, which holdDisplay() shows as a plain hold.
    system->setWholeHouseHoldTime(QString());
    StatusCache &cache = Model::statusCache();
    // Only the given zone's cache entry is updated, though the hold in the record covers the whole
    // house.
    cache.setCurrentActivity(zone, activity);
    cache.setSetpoints(zone, system->getZoneActivityHeatSetPoint(zone, activity),
                       system->getZoneActivityCoolSetPoint(zone, activity));
}

// Gives a new hold something to hold: the activity running now. A hold activity already set is
// kept, so extending a hold does not change it.
void HomeHolds::adoptCurrentActivity(int zone)
{
    const ZoneStatus entry = Model::statusCache().getStatus(zone);
    if (entry.holdActivity.isEmpty())
        setActivityOnHold(zone, entry.currentActivity);
}

// Returns the zone to its schedule. The hold is cleared in both record and cache, and the cached
// activity and setpoints, which a choice had overwritten, are reverted.
void HomeHolds::clearZoneHold(int zone)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    system->setZoneHoldActivity(zone, QString());
    system->setZoneHold(zone, SD::HOLD_OFF);
    system->setZoneHoldTime(zone, QString());
    StatusCache &cache = Model::statusCache();
    cache.setHoldActivity(zone, QString());
    cache.setHold(zone, false);
    cache.setHoldTime(zone, QString());
    cache.revertCurrentActivity(zone);
    cache.revertSetpoints(zone);
}

HomeHolds::Outcome HomeHolds::chooseHold(int zone, HoldChoice choice)
{
    const auto system = Model::systemData();
    if (!system)
        return Outcome::Unchanged;
    // Each case in this block returns, so while the whole-house hold is in charge the zone's own
    // hold is not touched.
    if (allZonesHoldInCharge()) {
        switch (choice) {
        case HoldChoice::Schedule:
            system->setWholeHouseHold(false);
            system->setWholeHouseHoldActivity(SD::ACTIVITY_NONE);
            system->setWholeHouseHoldTime(QString());
            Model::statusCache().revertCurrentActivity(zone);
            Model::statusCache().revertSetpoints(zone);
            return Outcome::Active;
        case HoldChoice::Permanent:
            // The hold is already on here, so dropping its end time is enough to make it
            // permanent.
            system->setWholeHouseHoldTime(QString());
            return Outcome::Active;
        case HoldChoice::Until:
            return Outcome::HoldUntil;
        }
    }
    switch (choice) {
    case HoldChoice::Schedule:
        clearZoneHold(zone);
        return Outcome::Active;
    case HoldChoice::Permanent:
        adoptCurrentActivity(zone);
        system->setZoneHold(zone, SD::HOLD_ON);
        system->setZoneHoldTime(zone, QString());
        Model::statusCache().setHold(zone, true);
        Model::statusCache().setHoldTime(zone, QString());
        return Outcome::Active;
    case HoldChoice::Until:
        // Only the activity is settled here; the hold flag and time follow in openHoldUntil() and
        // holdUntilDone().
        adoptCurrentActivity(zone);
        return Outcome::HoldUntil;
    }
    return Outcome::Unchanged;
}

HomeHolds::Outcome HomeHolds::chooseVacationHold(int zone, bool until)
{
    if (!Model::systemData())
        return Outcome::Unchanged;
    // Nothing is written for this choice until the hold-until step runs.
    if (until)
        return Outcome::HoldUntil;
    clearZoneHold(zone);
    return Outcome::Active;
}

QString HomeHolds::holdScheduleLabel()
{
    if (!hasWholeHouseHold())
        return QString();
    return allZonesHoldOn() ? Texts::content(QStringLiteral("allZones3"))
                            : Texts::content(QStringLiteral("perschedule"));
}

HomeHolds::HoldUntilStart HomeHolds::openHoldUntil(int zone)
{
    const auto system = Model::systemData();
    if (!system)
        return {HoldTimeUtil::getInitialHoldTime(zone), true};
    std::optional<int> stored;
    const bool allZones = allZonesHoldInCharge();
    const ZoneStatus entry = Model::statusCache().getStatus(zone);
    if (allZones) {
        // An empty time leaves stored unset, so a permanent hold starts from the initial time. For
        // a zone, a time left over without an active hold is ignored as well.
        if (!system->wholeHouseHoldTime().isEmpty())
            stored = HoldTimeUtil::parseHoldTime(system->wholeHouseHoldTime());
    } else if (entry.hold && !entry.holdTime.isEmpty()) {
        stored = HoldTimeUtil::parseHoldTime(entry.holdTime);
    }
    // The second field is true when the time is a fresh proposal and false when it was stored. A
    // stored time that parses to 600 gives {600, false}.
    const HoldUntilStart start = stored ? HoldUntilStart{*stored, false}
                                        : HoldUntilStart{HoldTimeUtil::getInitialHoldTime(zone), true};
    // The starting time is stored at once, so the hold is in effect even if the user changes
    // nothing afterwards.
    holdUntilDone(zone, start.minutes);
    return start;
}

void HomeHolds::holdUntilDone(int zone, int minutes)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    const QString time = HoldTimeUtil::militaryTime(minutes);
    // The whole-house hold is already on, so only its time changes; a zone's hold may still be off
    // and is switched on with its time below.
    if (allZonesHoldInCharge()) {
        system->setWholeHouseHoldTime(time);
        return;
    }
    system->setZoneHold(zone, SD::HOLD_ON);
    system->setZoneHoldTime(zone, time);
    Model::statusCache().setHold(zone, true);
    Model::statusCache().setHoldTime(zone, time);
}

QString HomeHolds::holdUntilDayLabel(int minutes)
{
    return HoldTimeUtil::endsTomorrow(minutes) ? Texts::content(QStringLiteral("holduntil.tomorrow"))
                                               : Texts::content(QStringLiteral("holduntil.today"));
}

// Picks the first state that applies, in this order: no record, occupancy override, vacation,
// whole-house hold, no schedules, then the zone's own hold. The order is the rule: moving a branch
// changes which state wins when several are true.
HomeHolds::HoldDisplay HomeHolds::holdDisplay(int zone)
{
    HoldDisplay d;
    const auto system = Model::systemData();
    if (!system) {
        d.keepVisibility = true;
        return d;
    }
    const ZoneStatus entry = Model::statusCache().getStatus(zone);
    const auto status = Model::systemStatusData();
    const QString brand = system->brand();
    // The status record is tested before its override is read. Pending changes of the zone
    // suppress the override, so the display then follows the states below.
    if (system->firmware().platform() == Firmware::PLATFORM_VARN &&
        (brand == Model::BRAND_HALVERN || brand == Model::BRAND_TOLMEK) && status &&
        status->getOccupancyOverride(zone) && !entry.hasPendingChanges) {
        d.occupancyOverride = true;
        d.overrideActivity = entry.currentActivity;
        d.labelVisible = true;
        const bool shown = !entry.currentActivity.isEmpty();
        d.text = shown ? Texts::content(QStringLiteral("home.occOverride.override")) : QString();
        d.style = shown ? kTinyLabel : kMediumLabel;
        return d;
    }
    const bool schedules = system->programmingEnabled();
    auto button = [&d](const QString &text, const QString &style) {
        d.buttonVisible = true;
        d.text = text;
        d.style = style;
    };
    auto label = [&d](const QString &text) {
        d.labelVisible = true;
        d.text = text;
        d.style = kMediumLabel;
    };
    if (Model::isVacationRunning()) {
        // Only a zone hold with an end time replaces the vacation's end date; a permanent hold
        // falls through to the date.
        if (entry.hold && !entry.holdTime.isEmpty()) {
            button(untilText(HoldTimeUtil::formattedHoldTime(entry.holdTime)), kHoldButtonSmall);
        } else if (const auto end = DateTimeOffset::parse(system->vacend())) {
            // The vacation ends on the wall control's calendar.
            const QDate day = end->toOriginal().date();
            // Months count from 1 and the list from 0: 5 March reads item 2 and puts that month's
            // name and "5" under the "until" line.
            label(untilText(Model::MONTHS.value(day.month() - 1) + u' ' + QString::number(day.day())));
        } else {
            // Without a readable end date there is no new text; only the style is set and the
            // screen keeps its present visibility.
            d.keepVisibility = true;
            d.style = kMediumLabel;
        }
    } else if (allZonesHoldOn()) {
        const QString time = system->wholeHouseHoldTime();
        if (!time.isEmpty())
            button(untilText(HoldTimeUtil::formattedHoldTime(time)), kHoldButtonSmall);
        else
            button(Texts::content(QStringLiteral("hold")), kXLargeLabel);
    } else if (!schedules) {
        // Without schedules a zone gets a plain label instead of a button, whatever its hold
        // state.
        label(Texts::content(QStringLiteral("home21")));
    } else if (!entry.hold) {
        button(Texts::content(QStringLiteral("perschedule")), kHoldButtonSmall);
    } else if (!entry.holdTime.isEmpty()) {
        button(untilText(HoldTimeUtil::formattedHoldTime(entry.holdTime)), kHoldButtonSmall);
    } else {
        button(Texts::content(QStringLiteral("hold")), kXLargeLabel);
    }
    return d;
}
