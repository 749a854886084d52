/*
 * Keeps a sensor's index, name and group together, moving the name and the group into place.
 */
#include "viewModels/WirelessSensorConfigMenuViewModel.h"

WirelessSensorConfigMenuViewModel::WirelessSensorConfigMenuViewModel(int sensorIndex, QString name,
                                                                     QVariant zoneIndex)
    : m_sensorIndex(sensorIndex), m_name(std::move(name)), m_zoneIndex(std::move(zoneIndex))
{
}
