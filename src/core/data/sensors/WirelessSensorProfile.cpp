/*
 * Moves the identity texts of one sensor into the record, in the order in which the members are
 * declared; the texts are stored as given, with no checks or trimming.
 */
#include "data/sensors/WirelessSensorProfile.h"

WirelessSensorProfile::WirelessSensorProfile(int sensorIndex, QString manufacturer, QString model,
                                             QString serial, QString firmware, QString radio,
                                             QString macAddress)
    : m_sensorIndex(sensorIndex), m_manufacturer(std::move(manufacturer)), m_model(std::move(model)),
      m_serial(std::move(serial)), m_firmware(std::move(firmware)), m_radio(std::move(radio)),
      m_macAddress(std::move(macAddress))
{
}
