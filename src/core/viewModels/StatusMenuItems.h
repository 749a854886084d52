#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class MySolvaneSystemData;

// The rows of the status menu: equipment status on firmware that reports it, accessory status
// always, zone status with zoning.
class StatusMenuItems final {
public:
    // Row values: the screen each row opens.
    static constexpr int EQUIPMENT_STATUS = 0;
    static constexpr int ACCESSORY_STATUS = 1;
    static constexpr int ZONE_STATUS = 2;

    struct Item {
        QString label;
        int value = 0;
        bool enabled = true;

        bool operator==(const Item &other) const = default;
        // The list item: "label", "value" and "enabled".
        QVariantMap toItem() const;
    };

    static bool listsEquipmentStatus(const MySolvaneSystemData &system);
    static bool listsZoneStatus(const MySolvaneSystemData &system);

    // Null while no system record is loaded (during a full reload): firmware and zoning are
    // unknown then, and the menu shows its loading state instead of rows it may lack.
    static std::optional<QList<Item>> build(const MySolvaneSystemData *system);
    static std::optional<QList<Item>> current();
};
