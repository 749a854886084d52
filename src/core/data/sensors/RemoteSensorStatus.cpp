/*
 * Builds a remote sensor reading from its zone and optional temperature.
 */
#include "data/sensors/RemoteSensorStatus.h"

RemoteSensorStatus::RemoteSensorStatus(int zoneIndex, std::optional<Temperature> roomTemperature)
    : m_zoneIndex(zoneIndex), m_roomTemperature(std::move(roomTemperature))
{
}
