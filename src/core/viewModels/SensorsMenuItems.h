#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class MySolvaneSystemData;

// The sensors menu: its one listed row (the occupancy setup) and the route values of the
// sensor screens it holds without listing them.
class SensorsMenuItems final {
public:
    static constexpr int SENSORS_STATUS = 0;
    static constexpr int BATTERY_OPTIMIZATION = 1;
    static constexpr int CONTROL_SETUP = 2;
    static constexpr int OCCUPANCY_SETUP = 3;

    struct Item {
        QString label;
        int value = 0;

        bool operator==(const Item &other) const = default;
        // The list item: "label" and "value".
        QVariantMap toItem() const;
    };

    // The zone-setup text with zoning, else the system-setup text; also the occupancy setup's
    // title.
    static QString occupancySetupLabel(const MySolvaneSystemData &system);
    // Null while no system record is loaded (zoning is unknown then).
    static std::optional<QList<Item>> build(const MySolvaneSystemData *system);
    static std::optional<QList<Item>> current();
};
