/*
 * Carries a sensor's id together with the settings that can be edited on it. The name, assignment
 * and parameter set have setters, while the id does not.
 */
#pragma once

#include "data/sensors/ConfigurationParameterSet.h"

#include <QString>
#include <optional>

// A wireless sensor's user settings, detached from the document.
class WirelessSensorConfig {
public:
    WirelessSensorConfig() = default;
    WirelessSensorConfig(int sensorIndex, QString name, QString zoneAssignment,
                         std::optional<ConfigurationParameterSet> configSet);

    int sensorIndex() const { return m_sensorIndex; }
    const QString &name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    const QString &zoneAssignment() const { return m_zoneAssignment; }
    void setZoneAssignment(const QString &value) { m_zoneAssignment = value; }
    // Empty when the record holds no parameter set; check it before dereferencing.
    const std::optional<ConfigurationParameterSet> &configSet() const { return m_configSet; }
    void setConfigSet(const std::optional<ConfigurationParameterSet> &value) { m_configSet = value; }

private:
    // Stays 0 in a default-built record; another id comes only from the constructor or from
    // assigning a whole record.
    int m_sensorIndex = 0;
    QString m_name;
    QString m_zoneAssignment;
    std::optional<ConfigurationParameterSet> m_configSet;
};
