#pragma once

class MySolvaneSystemData;

// Ending a vacation plan touches both the configuration and the status cache.
class VacationUtil {
public:
    // vacat "off", no start or end; every zone the cache shows holding "vacation" loses its
    // hold in the configuration and in the cache, and shows the configuration's activity again.
    static void clearVacation(MySolvaneSystemData &system);
};
