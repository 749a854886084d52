/*
 * Loads one day's periods into plain values, keeps their start times in order while they are
 * edited, and stores them again. The usual path is read(), a change to a period,
 * directionAfterChange() to choose a direction, validate(), then write(), which does not check the
 * order itself. Between read() and write() the edits live only in the caller's Day.
 * setPointTexts() stands apart and draws on the status cache as well as the record.
 */
#include "ScheduleDayRules.h"

#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/HomeSetPoints.h"
#include "xml/XmlElementView.h"

#include <cmath>

namespace {

// The first match wins, and no match gives a default-constructed view.
XmlElementView byId(const QList<XmlElementView> &elements, const QString &id)
{
    for (const XmlElementView &element : elements) {
        if (element.attribute(QStringLiteral("id")) == id)
            return element;
    }
    return {};
}

// The zone's activity element, read-only; null when missing.
XmlElementView activityElement(const MySolvaneSystemData &system, int zone, const QString &activity)
{
    const XmlElementView zoneElement =
        byId(system.config().child(QStringLiteral("zones")).children(QStringLiteral("zone")),
             QString::number(zone));
    return byId(zoneElement.child(QStringLiteral("activities")).children(QStringLiteral("activity")),
                activity);
}

} // namespace

ScheduleDayRules::Day ScheduleDayRules::read(int zone, const QString &day)
{
    Day periods;
    const auto system = Model::systemData();
    if (!system)
        return periods;
    for (int n = 1; n <= PERIOD_COUNT; ++n) {
        const XmlElementView element = system->getZoneScheduleDayPeriod(zone, day, n);
        // The slot keeps its defaults, with present false, so later periods do not move up.
        if (!element)
            continue;
        Period &period = periods[n - 1];
        period.present = true;
        period.storedTime = element.childText(QStringLiteral("time"));
        period.time = ScheduleUtil::minutesOfDay(period.storedTime).value_or(FIRST_TIME);
        period.activity = element.childText(QStringLiteral("activity"));
        period.inUse = element.childText(QStringLiteral("enabled")) == MySolvaneSystemData::ON;
    }
    return periods;
}

void ScheduleDayRules::write(int zone, const QString &day, const Day &periods)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    for (int n = 1; n <= PERIOD_COUNT; ++n) {
        const Period &period = periods[n - 1];
        if (!period.present)
            continue;
        // Uses the same fallback as read(), so an unreadable text compares as unmoved: both sides
        // are 0. If the period is not in use, the old text is then written back; once moved to 15,
        // it is written as a time.
        const bool unmoved =
            period.time == ScheduleUtil::minutesOfDay(period.storedTime).value_or(FIRST_TIME);
        const QString time =
            !period.inUse && unmoved ? period.storedTime : ScheduleUtil::militaryTime(period.time);
        system->setZoneScheduleDayPeriodTime(zone, day, n, time);
        system->setZoneScheduleDayPeriodActivity(zone, day, n, period.activity);
        system->setZoneScheduleDayPeriodEnabled(zone, day, n, period.inUse);
    }
}

void ScheduleDayRules::validate(Day &periods, Direction direction)
{
    std::vector<int> times;
    for (const Period &period : periods) {
        if (period.present && period.inUse)
            times.push_back(period.time);
    }
    // The walk changes values but never the number of entries. The loop below applies the same
    // filter as the one above, so each time returns to the period it came from.
    validate(times, direction);
    auto next = times.cbegin();
    for (Period &period : periods) {
        if (period.present && period.inUse)
            period.time = *next++;
    }
}

void ScheduleDayRules::validate(std::vector<int> &times, Direction direction)
{
    const std::size_t k = times.size();
    // With no times the loop does not run, which keeps times[0] and k - 1 from being used on an
    // empty vector.
    for (std::size_t i = 0; i < k; ++i) {
        // The day's bounds come first at either end; each restarts the walk and ends this one.
        if (i == 0 && times[0] < FIRST_TIME) {
            times[0] = FIRST_TIME;
            // Forward, because later entries may also lie before the start. Backward on {0, -15}
            // first gives {-15, -15}, then {0, -15} here, and the forward walk ends with {0, 0}.
            validate(times, Direction::Forward);
            return;
        }
        if (i == k - 1 && times[k - 1] > LAST_TIME) {
            times[k - 1] = LAST_TIME;
            // Backward, because earlier entries may now be later than the last one. Forward on
            // {1440, 600} pushes to {1440, 1440}; the last becomes 1425 and the backward walk
            // pulls the first to 1425 too.
            validate(times, Direction::Backward);
            return;
        }
        if (i + 1 < k && times[i] > times[i + 1]) {
            if (direction == Direction::Forward) {
                // No restart is needed, as the next step compares the pushed entry with its own
                // successor: {600, 540, 570} becomes {600, 600, 600}.
                times[i + 1] = times[i];
            } else {
                times[i] = times[i + 1];
                // Pulling an entry back can put it before one already passed, so the walk starts
                // over. In {600, 630, 580} the second becomes 580, and only the new walk brings
                // the first down to 580.
                validate(times, Direction::Backward);
            }
        }
    }
}

int ScheduleDayRules::inUseCount(const Day &periods)
{
    int count = 0;
    for (const Period &period : periods) {
        if (period.present && period.inUse)
            ++count;
    }
    return count;
}

bool ScheduleDayRules::deleteEnabled(const Day &periods)
{
    // The last period in use can't be deleted, so a day keeps at least one.
    return inUseCount(periods) > 1;
}

ScheduleDayRules::Direction ScheduleDayRules::directionAfterChange(int referenceTime, int time)
{
    // A move from 480 to 495 gives Forward, so later periods are pushed and earlier ones stay.
    return referenceTime < time ? Direction::Forward : Direction::Backward;
}

ScheduleDayRules::SetPointTexts ScheduleDayRules::setPointTexts(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    const QString none = QStringLiteral("--");
    if (!system)
        return {none, none};
    // NaN marks a set point as missing; 0 could not, being a possible number.
    double heat = std::nan("");
    double cool = std::nan("");
    const ZoneStatus status = Model::statusCache().getStatus(zone);
    // An absent current activity matches no period (Qt counts a null text equal to an empty one).
    if (!status.currentActivity.isNull() && activity == status.currentActivity) {
        heat = status.htsp;
        cool = status.clsp;
    } else {
        // The record reads an absent set point as 0; an activity the zone lacks shows none.
        const XmlElementView configured = activityElement(*system, zone, activity);
        // The text is tested before the number is read, and heat and cool are judged separately,
        // so one can show a value while the other shows "--".
        if (!configured.childText(QStringLiteral("htsp")).trimmed().isEmpty())
            heat = system->getZoneActivityHeatSetPoint(zone, activity);
        if (!configured.childText(QStringLiteral("clsp")).trimmed().isEmpty())
            cool = system->getZoneActivityCoolSetPoint(zone, activity);
    }
    const QString units = system->cfgem();
    return {HomeSetPoints::labelOf(heat, units), HomeSetPoints::labelOf(cool, units)};
}
