/*
 * Builds one zone's sensor reading from its number and an optional temperature.
 */
#include "data/sensors/SmartSensorStatus.h"

SmartSensorStatus::SmartSensorStatus(int zoneIndex, std::optional<Temperature> roomTemperature)
    : m_zoneIndex(zoneIndex), m_roomTemperature(std::move(roomTemperature))
{
}
