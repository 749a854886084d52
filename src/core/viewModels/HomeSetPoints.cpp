/*
 * Backs the home screen's set-point editors and mode choices. One group of functions only computes
 * what to show: value lists, labels, the temperatures for a zone, and which editors and modes
 * apply. The other group writes: an arrow tap goes through editSetPoint(), which first moves the
 * zone to the manual activity and then stores the edited value in both the configuration and the
 * status cache. No state is kept here, so each call reads the model afresh.
 */
#include "HomeSetPoints.h"

#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "xml/XmlUtil.h"

#include <cmath>

QList<HomeSetPoints::Item> HomeSetPoints::valueList(const QString &units)
{
    QList<Item> items;
    if (units == MySolvaneSystemData::UNITS_F) {
        // Both ends are included: 50 to 90 gives 41 items, while the Celsius loop runs from half =
        // 20 to 64 and gives 45, with half = 43 becoming 21.5.
        for (int t = MySolvaneSystemData::TEMP_MIN_F; t <= MySolvaneSystemData::TEMP_MAX_F; ++t)
            items.append({labelOf(t, units), double(t)});
    } else {
        // Whole half degrees, counted in halves so no step accumulates an error.
        for (int half = MySolvaneSystemData::TEMP_MIN_C * 2; half <= MySolvaneSystemData::TEMP_MAX_C * 2;
             ++half)
            items.append({labelOf(half / 2.0, units), half / 2.0});
    }
    return items;
}

QString HomeSetPoints::labelOf(double value, const QString &units)
{
    // NaN stands for a missing temperature and gets dashes without a degree sign. Celsius keeps
    // one decimal even for whole degrees, so 21 reads "21.0°".
    if (std::isnan(value))
        return QStringLiteral("--");
    const QString number =
        units == MySolvaneSystemData::UNITS_F ? XmlUtil::formatNumber(value) : QString::number(value, 'f', 1);
    return number + QStringLiteral("°");
}

bool HomeSetPoints::utilityEventInForce()
{
    const auto system = Model::systemData();
    const auto events = Model::systemUtilityEventsData();
    if (!system || !events || !system->utilityEventEnabled())
        return false;
    const QString type = events->type();
    return (type == MySolvaneUtilityEventsData::UTILITY_TYPE_DEMAND ||
            type == MySolvaneUtilityEventsData::UTILITY_TYPE_PRICE) &&
           events->status() == MySolvaneUtilityEventsData::UTILITY_STATUS_STARTED;
}

HomeSetPoints::Shown HomeSetPoints::shownValues(int zone)
{
    const ZoneStatus entry = Model::statusCache().getStatus(zone);
    const auto system = Model::systemData();
    // The event is tested before vacation, so its temperatures win when both apply.
    // utilityEventInForce() has already found the events data non-null, which is why it is
    // dereferenced below without another check.
    if (system && utilityEventInForce()) {
        if (const auto t = system->getUtilityEventTemperatures(Model::systemUtilityEventsData()->type(),
                                                               entry.htsp, entry.clsp))
            return {t->heatSetPoint, t->coolSetPoint, true};
        // Without temperatures for this event type the zone's own set points are shown, still
        // flagged as a utility event.
        return {entry.htsp, entry.clsp, true};
    }
    if (system && entry.currentActivity == MySolvaneSystemData::ACTIVITY_VACATION)
        return {system->vacmint(), system->vacmaxt(), false};
    return {entry.htsp, entry.clsp, false};
}

HomeSetPoints::Visibility HomeSetPoints::editorVisibility(const QString &mode, const QString &equipmentType)
{
    // All three values start unset, and an unknown mode returns them that way before the equipment
    // type is considered.
    Visibility v;
    if (mode == MySolvaneSystemData::MODE_OFF)
        v = {false, false, false};
    else if (mode == MySolvaneSystemData::MODE_HEAT)
        v = {true, false, true};
    else if (mode == MySolvaneSystemData::MODE_COOL)
        v = {false, true, true};
    else if (mode == MySolvaneSystemData::MODE_AUTO)
        v = {true, true, true};
    else if (mode == MySolvaneSystemData::MODE_FAN_ONLY)
        v = {false, false, true};
    else
        return v; // an unknown mode changes nothing
    // Equipment can only take an editor away. Cool-only equipment in auto ends as heat hidden,
    // cool shown, hold shown; in heat mode both editors end up hidden.
    if (equipmentType == MySolvaneSystemData::TYPE_COOL)
        v.heat = false;
    else if (equipmentType == MySolvaneSystemData::TYPE_HEAT)
        v.cool = false;
    return v;
}

QString HomeSetPoints::setPointModeFor(const QString &mode, const QString &current)
{
    if (mode == MySolvaneSystemData::MODE_HEAT || mode == MySolvaneSystemData::MODE_COOL)
        return mode;
    // Only a null string means there was no earlier choice; an empty but non-null one is returned
    // as it is.
    return current.isNull() ? mode : current;
}

HomeSetPoints::ModeEnabling HomeSetPoints::modeEnabling(const QString &equipmentType,
                                                        const QString &autoEnabled)
{
    ModeEnabling e{true, true, true};
    if (equipmentType == MySolvaneSystemData::TYPE_COOL)
        e = {false, true, false};
    else if (equipmentType == MySolvaneSystemData::TYPE_HEAT)
        e = {true, false, false};
    // Auto needs the exact ON value, so a null or unknown setting disables it. For single-purpose
    // equipment it is off already.
    if (autoEnabled != MySolvaneSystemData::ON)
        e.autoMode = false;
    return e;
}

bool HomeSetPoints::setManualHoldActivity(int zone)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    StatusCache &cache = Model::statusCache();
    const ZoneStatus entry = cache.getStatus(zone);
    const QString manual = MySolvaneSystemData::ACTIVITY_MANUAL;
    if (entry.currentActivity == manual)
        return false;
    // The set points must be copied before "manual" becomes current, so that the zone carries on
    // at the temperatures it had. Vacation has its own copy call because its limits are held for
    // the system and not as a zone activity.
    if (entry.currentActivity == MySolvaneSystemData::ACTIVITY_VACATION)
        system->copyZoneVacationActivity(zone, manual);
    else
        system->copyZoneActivity(zone, entry.currentActivity, manual);
    system->setZoneHoldActivity(zone, manual);
    cache.setCurrentActivity(zone, manual);
    cache.setHoldActivity(zone, manual);
    // Read back from the configuration after the copy, so the cache shows what "manual" now holds.
    cache.setSetpoints(zone, system->getZoneActivityHeatSetPoint(zone, manual),
                       system->getZoneActivityCoolSetPoint(zone, manual));
    return true;
}

bool HomeSetPoints::editSetPoint(int zone, bool heatEditor, double heatValue, double coolValue)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    // The result is ignored because false also means the zone ran "manual" already, which suits
    // this edit equally well.
    setManualHoldActivity(zone);
    StatusCache &cache = Model::statusCache();
    // Has to be read after the switch above; read earlier, it could name the previous activity,
    // and the edit would then change that activity's stored set point.
    const QString activity = cache.getStatus(zone).currentActivity;
    // Both values go in first, then the edited side is set again on its own below. Only the edited
    // side is written to the configuration.
    cache.setSetpoints(zone, heatValue, coolValue);
    if (heatEditor) {
        system->setZoneActivityHeatSetPoint(zone, activity, heatValue);
        cache.setHeatSetpoint(zone, heatValue);
    } else {
        system->setZoneActivityCoolSetPoint(zone, activity, coolValue);
        cache.setCoolSetpoint(zone, coolValue);
    }
    return system->programmingEnabled() && !cache.getStatus(zone).hold;
}

bool HomeSetPoints::chooseMode(const QString &mode)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    // Compared before the write, since afterwards the two would be equal. The mode is written even
    // when it is unchanged.
    const bool changed = mode != system->mode();
    system->setMode(mode);
    return changed;
}
