/*
 * Ends a vacation by resetting the plan in the given configuration, then releasing the affected
 * zones in it and in the shared status cache.
 */
#include "utils/VacationUtil.h"

#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

void VacationUtil::clearVacation(MySolvaneSystemData &system)
{
    system.setVacat(MySolvaneSystemData::OFF);
    system.setVacstart(QString());
    system.setVacend(QString());
    StatusCache &cache = Model::statusCache();
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone) {
        // The cache decides which zones are released, so a hold for another activity survives.
        // This must be read before the hold activity is cleared below.
        if (cache.getStatus(zone).holdActivity != MySolvaneSystemData::ACTIVITY_VACATION)
            continue;
        system.setZoneHoldActivity(zone, QString());
        cache.setHoldActivity(zone, QString());
        system.setZoneHold(zone, MySolvaneSystemData::HOLD_OFF);
        system.setZoneHoldTime(zone, QString());
        cache.setHold(zone, false);
        cache.setHoldTime(zone, QString());
        cache.revertCurrentActivity(zone);
    }
}

void MySolvaneSystemData::clearVacation()
{
    VacationUtil::clearVacation(*this);
}
