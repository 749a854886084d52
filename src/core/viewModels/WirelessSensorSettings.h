#pragma once

#include "viewModels/WirelessSensorConfigMenuViewModel.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

class MySolvaneSensorConfigData;
class MySolvaneSensorProfileData;
class MySolvaneSystemData;

// The settings of one wireless sensor: its rows (name, zone, temperature-control setup, and
// the profile's serial number, model and MAC address when the profile knows the sensor), and
// the rename of the name screen.
class WirelessSensorSettings final {
public:
    // Row values.
    static constexpr int ROW_NAME = 0;
    static constexpr int ROW_ZONE = 1;
    static constexpr int ROW_SETUP = 2;
    static constexpr int ROW_SERIAL = 3;
    static constexpr int ROW_MODEL = 4;
    static constexpr int ROW_MAC = 5;
    // The longest name the name screen takes.
    static constexpr int NAME_MAX_LENGTH = 20;

    struct Row {
        QString leftLabel;
        QString rightLabel;
        int value = 0;
        bool enabled = false;

        bool operator==(const Row &other) const = default;
        // The list item: "leftLabel", "rightLabel", "value" and "enabled".
        QVariantMap toItem() const;
    };

    static QString title(const WirelessSensorConfigMenuViewModel &sensor);
    // By the group: the monitor-only or home-conditions text, an enabled zone's name, else "".
    static QString zoneAssignmentText(const QVariant &group, const MySolvaneSystemData *system);
    // The setup that applies to the sensor in its group's zone; the monitor-only text where none
    // does (monitor only, no entry, a favourite that is another sensor).
    static QString setupText(const QVariant &group, int sensorId, const MySolvaneSensorConfigData *config);
    // The name row is disabled for a sensor without a configuration entry: there is nothing to
    // rename. The setup row is disabled in monitor only.
    static QList<Row> rows(const WirelessSensorConfigMenuViewModel &sensor,
                           const MySolvaneSensorConfigData *config, const MySolvaneSensorProfileData *profile,
                           const MySolvaneSystemData *system);
    // The zone whose temperature-control setup the setup row opens: the group when it is an
    // enabled zone's number; null (the row does nothing) otherwise.
    static std::optional<int> setupZone(const QVariant &group, const MySolvaneSystemData *system);

    // The name screen's Save: a name that differs from the stored one (cut to NAME_MAX_LENGTH)
    // is written into the sensor's entry. True when written: the screen is changed and posts.
    static bool rename(MySolvaneSensorConfigData *config, int sensorId, const QString &name);
};
