/*
 * Takes the texts and the optional parameter set by value and moves them in, so the record owns
 * its data.
 */
#include "data/sensors/WirelessSensorConfig.h"

WirelessSensorConfig::WirelessSensorConfig(int sensorIndex, QString name, QString zoneAssignment,
                                           std::optional<ConfigurationParameterSet> configSet)
    : m_sensorIndex(sensorIndex), m_name(std::move(name)), m_zoneAssignment(std::move(zoneAssignment)),
      m_configSet(std::move(configSet))
{
}
