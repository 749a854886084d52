#pragma once

#include <QString>

class MySolvaneSystemData;

// The occupancy setup: occupancy sensing on or off per zone, in the zone's occEnabled of the
// system configuration.
class OccupancySetup final {
public:
    // Values of the on/off group.
    inline static const QString ON = QStringLiteral("on");
    inline static const QString OFF = QStringLiteral("off");

    // "Zone Occupancy Setup" with zoning, else "Home Occupancy Setup".
    static QString analyticsTitle(const MySolvaneSystemData *system);
    // The title: the menu row's text; empty without a system record.
    static QString title(const MySolvaneSystemData *system);
    // The group's value for the zone ("on" for "on", "yes" or "true" in any case); null without
    // a system record.
    static QString selectedValue(const MySolvaneSystemData *system, int zone);
    // A user's choice: "on" writes "on", any other value "off" (the element is created when
    // missing). Nothing without a system record.
    static void choose(MySolvaneSystemData *system, int zone, const QString &value);
};
