#pragma once

#include "Tuple.h"
#include "data/MySolvaneData.h"
#include "data/sensors/RemoteSensorStatus.h"
#include "data/sensors/SmartSensorStatus.h"
#include "data/sensors/WallControlSensorStatus.h"
#include "data/sensors/WirelessSensorStatus.h"

#include <optional>

// The latest readings of every room sensor of a system. Read-only; every read builds new
// records from the document.
class MySolvaneSensorStatusData final : public MySolvaneData {
    Q_OBJECT
public:
    // Sensor kinds: labels of the summary and the sensor screens, not document values.
    inline static const QString SENSOR_TYPE_WALL_CONTROL = QStringLiteral("wallControl");
    inline static const QString SENSOR_TYPE_SMART = QStringLiteral("smart");
    inline static const QString SENSOR_TYPE_REMOTE = QStringLiteral("remote");
    inline static const QString SENSOR_TYPE_WIRELESS = QStringLiteral("wireless");

    inline static const QString OCCUPANCY_OCCUPIED = QStringLiteral("occupied");
    inline static const QString OCCUPANCY_MOTION = QStringLiteral("motion");
    inline static const QString OCCUPANCY_UNOCCUPIED = QStringLiteral("unoccupied");
    inline static const QString OCCUPANCY_NOT_SUPPORTED = QStringLiteral("not supported");

    inline static const QString AUXILIARY_INPUT_NORMAL = QStringLiteral("normal");
    inline static const QString AUXILIARY_INPUT_ALERT = QStringLiteral("alert");
    inline static const QString AUXILIARY_INPUT_NOT_SUPPORTED = QStringLiteral("not supported");

    inline static const QString BATTERY_INVALID = QStringLiteral("invalid");
    inline static const QString BATTERY_EXTERNAL = QStringLiteral("ext");
    inline static const QString BATTERY_OK = QStringLiteral("ok");
    inline static const QString BATTERY_LOW = QStringLiteral("low");

    explicit MySolvaneSensorStatusData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    // Temperatures are tagged with the configuration's display units at the time of the read.
    std::optional<WallControlSensorStatus> wallControlSensor() const;
    Tuple<SmartSensorStatus> smartSensors() const;
    Tuple<RemoteSensorStatus> remoteSensors() const;
    Tuple<WirelessSensorStatus> wirelessSensors() const;
};
