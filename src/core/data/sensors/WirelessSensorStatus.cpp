/*
 * Gathers a sensor's id, climate values and state texts into one reading. The optional and the
 * strings are moved in, and the humidity is stored unchecked, NaN included.
 */
#include "data/sensors/WirelessSensorStatus.h"

WirelessSensorStatus::WirelessSensorStatus(int sensorIndex, std::optional<Temperature> roomTemperature,
                                           double roomHumidity, QString occupancy,
                                           QString auxiliaryInputStatus, QString batteryStatus)
    : m_sensorIndex(sensorIndex), m_roomTemperature(std::move(roomTemperature)), m_roomHumidity(roomHumidity),
      m_occupancy(std::move(occupancy)), m_auxiliaryInputStatus(std::move(auxiliaryInputStatus)),
      m_batteryStatus(std::move(batteryStatus))
{
}
