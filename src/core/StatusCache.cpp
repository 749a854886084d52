/*
 * Derives zone entries from the model's status and configuration documents and holds the user's
 * edits over them until the documents catch up. Reads and setters go through entry(), which finds
 * the selected system's entry by key() or has created() derive one. Setters raise the pending
 * flag; initialize() leaves a flagged entry alone while edits are unposted or the status lags, and
 * otherwise derives its data again. The reverts put back one part of an entry and work out the
 * flag anew.
 */
#include "StatusCache.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/BooleanUtil.h"
#include "utils/ScheduleUtil.h"
#include "xml/XmlUtil.h"

#include <limits>

namespace {

struct Limits {
    double min;
    double max;
    double deadband;
};

Limits limits()
{
    if (const auto system = Model::systemData())
        return {double(system->tempMin()), double(system->tempMax()), double(system->deadband())};
    // No configuration: the Celsius limits and no dead band, as an empty configuration reads.
    return {double(MySolvaneSystemData::TEMP_MIN_C), double(MySolvaneSystemData::TEMP_MAX_C), 0.0};
}

bool statusConfigHasChanges()
{
    const auto status = Model::systemStatusData();
    // False when there is no status at all, so created() then takes the placeholder values of
    // fromStatus(), not the configuration.
    return status && status->configHasChanges();
}

// The status does not reflect the configuration yet: it says so, or it is older than the
// configuration (an unreadable time counts as the earliest possible).
bool statusBehindConfiguration()
{
    if (statusConfigHasChanges())
        return true;
    const auto status = Model::systemStatusData();
    const auto system = Model::systemData();
    const QDateTime statusTime = status ? status->timestamp() : QDateTime();
    const QDateTime systemTime = system ? system->timestamp() : QDateTime();
    const qint64 earliest = std::numeric_limits<qint64>::min();
    const qint64 s = statusTime.isValid() ? statusTime.toMSecsSinceEpoch() : earliest;
    const qint64 c = systemTime.isValid() ? systemTime.toMSecsSinceEpoch() : earliest;
    // Equal times are not behind, and neither are two unreadable ones, as both become the earliest
    // value. A dated configuration with no status is behind.
    return s < c;
}

} // namespace

QString StatusCache::key(int zone)
{
    // Straight to the selected location and system: an account can hold thousands.
    QString href;
    if (const auto locations = Model::locationsData()) {
        const pugi::xml_node location =
            XmlUtil::nthChild(locations->root(), QStringLiteral("location"), Model::locationIndex());
        const pugi::xml_node system = XmlUtil::nthChild(XmlUtil::child(location, QStringLiteral("systems")),
                                                        QStringLiteral("system"), Model::systemIndex());
        if (system)
            href = XmlUtil::attribute(XmlUtil::child(system, QStringLiteral("link"), XmlUtil::ATOM_NS),
                                      QStringLiteral("href"));
    }
    // The zone follows the bar, so zone 3 of a system with link X is stored under "X|3". With no
    // system selected the link part is empty, and such entries share the key "|3".
    return QStringLiteral("%1|%2").arg(href, QString::number(zone));
}

ZoneStatus StatusCache::fromStatus(int zone)
{
    const auto status = Model::systemStatusData();
    if (!status)
        return ZoneStatus(false, MySolvaneSystemData::ACTIVITY_HOME, false, QString(), QString(),
                          std::nan(""), std::nan(""), QString());
    const bool hold = BooleanUtil::getBoolean(status->getZoneHold(zone));
    const QString activity = status->getZoneCurrentActivity(zone);
    // The hold activity is taken from the current activity, and only while the zone is held;
    // fromConfiguration() passes on the configured one even without a hold.
    return ZoneStatus(false, activity, hold, hold ? activity : QString(), status->getZoneHoldTime(zone),
                      status->getZoneHeatSetpoint(zone), status->getZoneCoolSetpoint(zone),
                      status->getZoneFan(zone));
}

ZoneStatus StatusCache::fromConfiguration(int zone)
{
    const auto system = Model::systemData();
    if (!system)
        return ZoneStatus(false, QString(), false, QString(), QString(), std::nan(""), std::nan(""),
                          QString());
    const bool hold = BooleanUtil::getBoolean(system->getZoneHold(zone));
    const QString holdActivity = system->getZoneHoldActivity(zone);
    QString activity;
    // The order matters: a running vacation overrides a hold, and a hold overrides the schedule.
    if (Model::isVacationRunning()) {
        activity = MySolvaneSystemData::ACTIVITY_VACATION;
    } else if (hold) {
        activity = holdActivity;
    } else {
        const auto status = Model::systemStatusData();
        std::optional<DateTimeOffset> localTime = status ? status->localTime() : std::nullopt;
        // The system's own local time picks the schedule slot when the status gives one; the
        // device clock, which may be in another zone, is the fallback.
        const DateTimeOffset at = localTime ? *localTime : DateTimeOffset::fromDateTime(Seams::now());
        activity = ScheduleUtil::getCurrentScheduledActivity(at, zone).value_or(QString());
    }
    // Set points and fan are looked up by the activity chosen above, so it must be settled first.
    return ZoneStatus(false, activity, hold, holdActivity, system->getZoneHoldTime(zone),
                      system->getZoneActivityHeatSetPoint(zone, activity),
                      system->getZoneActivityCoolSetPoint(zone, activity),
                      system->getZoneActivityFan(zone, activity));
}

// A new entry follows the configuration only when the status says it lags behind it.
ZoneStatus StatusCache::created(int zone)
{
    // Document times are not compared here, unlike in initialize(), which also treats an older
    // status as lagging.
    return statusConfigHasChanges() ? fromConfiguration(zone) : fromStatus(zone);
}

ZoneStatus &StatusCache::entry(int zone)
{
    const QString k = key(zone);
    auto it = m_entries.find(k);
    if (it == m_entries.end())
        it = m_entries.insert(k, created(zone));
    // The reference points into the hash and may dangle after the next insertion, so callers use
    // it at once and don't keep it.
    return it.value();
}

void StatusCache::initialize()
{
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone) {
        const QString k = key(zone);
        auto it = m_entries.find(k);
        if (it == m_entries.end()) {
            m_entries.insert(k, created(zone));
            continue;
        }
        ZoneStatus &e = it.value();
        const bool behind = statusBehindConfiguration();
        // Local edits survive while they are unposted or the status has not caught up.
        if (e.hasPendingChanges && (Model::systemHasChanges() || behind))
            continue;
        // An entry without pending edits gets here even while the status is behind, and then takes
        // the configuration's values.
        e.copyDataFrom(behind ? fromConfiguration(zone) : fromStatus(zone));
    }
}

ZoneStatus StatusCache::getStatus(int zone)
{
    return ZoneStatus::clone(entry(zone));
}

void StatusCache::setCurrentActivity(int zone, const QString &activity)
{
    ZoneStatus &e = entry(zone);
    e.currentActivity = MySolvaneSystemData::sanitizeActivity(activity);
    e.hasPendingChanges = true;
}

void StatusCache::setHold(int zone, bool hold)
{
    ZoneStatus &e = entry(zone);
    e.hold = hold;
    e.hasPendingChanges = true;
}

void StatusCache::setHoldActivity(int zone, const QString &activity)
{
    ZoneStatus &e = entry(zone);
    e.holdActivity = MySolvaneSystemData::sanitizeActivity(activity);
    e.hasPendingChanges = true;
}

void StatusCache::setHoldTime(int zone, const QString &time)
{
    ZoneStatus &e = entry(zone);
    e.holdTime = MySolvaneSystemData::sanitizeHoldTime(time);
    e.hasPendingChanges = true;
}

void StatusCache::setFan(int zone, const QString &fan)
{
    ZoneStatus &e = entry(zone);
    e.fan = MySolvaneSystemData::sanitizeFanMode(fan);
    e.hasPendingChanges = true;
}

void StatusCache::setSetpoints(int zone, double heat, double cool)
{
    ZoneStatus &e = entry(zone);
    e.htsp = heat;
    e.clsp = cool;
    e.hasPendingChanges = true;
}

void StatusCache::setHeatSetpoint(int zone, double heat)
{
    ZoneStatus &e = entry(zone);
    const Limits l = limits();
    if (heat < l.min) {
        e.htsp = l.min;
    } else if (heat > e.clsp - l.deadband) {
        // The heat set point pushes the cool one up, and stops where that would pass the maximum.
        // With limits 10 to 30, a dead band of 2 and cool at 22, heat 21 gives 21 and 23, while
        // heat 29 gives 28 and 30. An unknown (NaN) cool set point fails the outer comparison, so
        // heat is stored alone.
        if (heat + l.deadband > l.max) {
            e.htsp = l.max - l.deadband;
            e.clsp = l.max;
        } else {
            e.htsp = heat;
            e.clsp = heat + l.deadband;
        }
    } else {
        e.htsp = heat;
    }
    e.hasPendingChanges = true;
}

void StatusCache::setCoolSetpoint(int zone, double cool)
{
    ZoneStatus &e = entry(zone);
    const Limits l = limits();
    if (cool > l.max) {
        e.clsp = l.max;
    } else if (cool < e.htsp + l.deadband) {
        // The mirror case pushes heat down. With limits 10 to 30, a dead band of 2 and heat at 20,
        // cool 21 gives 19 and 21, while cool 11 gives 10 and 12.
        if (cool - l.deadband < l.min) {
            e.htsp = l.min;
            e.clsp = l.min + l.deadband;
        } else {
            e.htsp = cool - l.deadband;
            e.clsp = cool;
        }
    } else {
        e.clsp = cool;
    }
    e.hasPendingChanges = true;
}

void StatusCache::convertSetpoints(const QString &fromUnits, const QString &toUnits)
{
    if (fromUnits == toUnits)
        return;
    double (*convert)(double) =
        toUnits == MySolvaneSystemData::UNITS_C ? &Model::convertFToC : &Model::convertCToF;
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone) {
        // Looked up directly, because entry() would create a missing entry.
        const auto it = m_entries.find(key(zone));
        if (it == m_entries.end())
            continue;
        // The tables give NaN for NaN and for a value off them, which the screens show as "--".
        it->htsp = convert(it->htsp);
        it->clsp = convert(it->clsp);
    }
}

void StatusCache::revert(int zone, Revert what)
{
    ZoneStatus &e = entry(zone);
    ZoneStatus fresh = created(zone);
    const ZoneStatus implied = fromConfiguration(zone);
    if (what == Revert::CurrentActivity) {
        // The implied value goes into both the entry and the fresh copy, so the reverted part
        // cannot count as a difference in the comparison below, even when the status disagrees
        // with the configuration. If the user had also changed the fan, that difference remains
        // and keeps the entry pending.
        e.currentActivity = fresh.currentActivity = implied.currentActivity;
    } else {
        e.htsp = fresh.htsp = implied.htsp;
        e.clsp = fresh.clsp = implied.clsp;
    }
    // Still pending only while the entry shows something the documents do not.
    e.hasPendingChanges = !e.sameData(fresh);
}

void StatusCache::revertCurrentActivity(int zone)
{
    revert(zone, Revert::CurrentActivity);
}

void StatusCache::revertSetpoints(int zone)
{
    revert(zone, Revert::Setpoints);
}

void StatusCache::clear()
{
    m_entries.clear();
}
