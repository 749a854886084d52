#pragma once

#include "Tuple.h"
#include "data/MySolvaneData.h"
#include "data/sensors/ConfigurationParameterSetDefaults.h"
#include "data/sensors/WirelessSensorProfile.h"

#include <optional>

// What the user may not change about a system's room sensors: parameter defaults and limits,
// and each wireless sensor's identity. Read-only.
class MySolvaneSensorProfileData final : public MySolvaneData {
    Q_OBJECT
public:
    explicit MySolvaneSensorProfileData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    Tuple<ConfigurationParameterSetDefaults> configSetDefaults() const;
    // Matched ignoring case.
    std::optional<ConfigurationParameterSetDefaults> getConfigSetDefaults(const QString &name) const;
    Tuple<WirelessSensorProfile> wirelessSensors() const;
    std::optional<WirelessSensorProfile> getWirelessSensor(int id) const;
};
