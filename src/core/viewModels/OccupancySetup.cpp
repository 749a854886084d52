/*
 * Translates a zone's occupancy flag to the on/off group's text and back, on a record that the
 * caller passes in and that may be null.
 */
#include "viewModels/OccupancySetup.h"

#include "data/MySolvaneSystemData.h"
#include "viewModels/SensorsMenuItems.h"

QString OccupancySetup::analyticsTitle(const MySolvaneSystemData *system)
{
    // The parentheses are needed: + binds tighter than ?:, so without them the suffix would join
    // "Home" alone.
    return (system && system->zoningEnabled() ? QStringLiteral("Zone") : QStringLiteral("Home")) +
           QStringLiteral(" Occupancy Setup");
}

QString OccupancySetup::title(const MySolvaneSystemData *system)
{
    return system ? SensorsMenuItems::occupancySetupLabel(*system) : QString();
}

QString OccupancySetup::selectedValue(const MySolvaneSystemData *system, int zone)
{
    if (!system)
        return QString();
    return system->getZoneOccupancyEnabled(zone) ? ON : OFF;
}

void OccupancySetup::choose(MySolvaneSystemData *system, int zone, const QString &value)
{
    if (system)
        system->setZoneOccupancyEnabled(zone, value == ON);
}
