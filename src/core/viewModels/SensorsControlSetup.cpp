/*
 * Reads and changes how a zone's temperature is controlled, working on the zone's entry in the
 * sensor configuration. isEditable() tells whether there is an entry to change; chooseSetup() and
 * applyFavorite() then fetch it, edit it and hand it back. favoriteItems() supplies the sensors
 * from which applyFavorite() gets its id.
 */
#include "viewModels/SensorsControlSetup.h"

#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "data/sensors/SensorSummary.h"
#include "text/Texts.h"
#include "viewModels/SensorsStatusGrid.h"

#include <optional>

namespace {

// A missing system record counts as no zoning and gives "Home".
QString scope(const MySolvaneSystemData *system)
{
    return system && system->zoningEnabled() ? QStringLiteral("Zone") : QStringLiteral("Home");
}

} // namespace

QVariantMap SensorsControlSetup::FavoriteItem::toItem() const
{
    return {
        {QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("image"), image}};
}

QString SensorsControlSetup::title(const MySolvaneSystemData *system)
{
    return system && system->zoningEnabled()
               ? Texts::content(QStringLiteral("sensors.controlSetup.zoneTitle"))
               : Texts::content(QStringLiteral("sensors.controlSetup.systemTitle"));
}

QString SensorsControlSetup::analyticsTitle(const MySolvaneSystemData *system)
{
    return scope(system) + QStringLiteral(" Temperature Control Setup");
}

QString SensorsControlSetup::favoriteAnalyticsTitle(const MySolvaneSystemData *system)
{
    return scope(system) + QStringLiteral(" Temperature Control Favorite Setup");
}

QString SensorsControlSetup::selectedSetup(const MySolvaneSensorConfigData *config, int zone)
{
    if (!config)
        return QString();
    const std::optional<ZoneConfig> entry = config->getZoneConfig(zone);
    // A missing entry reads as "average", whereas a missing configuration gave a null string
    // above.
    return entry ? entry->temperatureControlSetup() : AVERAGE;
}

bool SensorsControlSetup::isEditable(const MySolvaneSensorConfigData *config, int zone)
{
    // The same condition under which both writers below find an entry to change.
    return config && config->getZoneConfig(zone).has_value();
}

bool SensorsControlSetup::chooseSetup(MySolvaneSensorConfigData *config, int zone, const QString &setup)
{
    // "favorite" is refused because it needs a sensor id, which only applyFavorite() receives.
    if (!config || (setup != SYSTEM && setup != AVERAGE))
        return false;
    std::optional<ZoneConfig> entry = config->getZoneConfig(zone);
    if (!entry)
        return false;
    entry->setTemperatureControlSetup(setup);
    // The changes sit in the local entry until this call hands it to the configuration.
    config->setZoneConfig(entry);
    return true;
}

bool SensorsControlSetup::applyFavorite(MySolvaneSensorConfigData *config, int zone, const QString &sensorId)
{
    if (!config)
        return false;
    std::optional<ZoneConfig> entry = config->getZoneConfig(zone);
    if (!entry)
        return false;
    // Setup and sensor are both set before the entry is handed back, so they are stored in one
    // call.
    entry->setTemperatureControlSetup(FAVORITE);
    entry->setFavorite(sensorId);
    config->setZoneConfig(entry);
    return true;
}

QList<SensorsControlSetup::FavoriteItem> SensorsControlSetup::favoriteItems(int zone)
{
    const SensorSummary::Zones zones = SensorSummary::getZones();
    const auto found = zones.find(zone);
    QList<FavoriteItem> items;
    // A zone the summary does not know gives an empty list.
    if (found == zones.end())
        return items;
    for (const SensorSummaryEntry &entry : found->second)
        items.append({entry.name(), entry.sensorIndex(), SensorsStatusGrid::kindArt(entry.type())});
    return items;
}
