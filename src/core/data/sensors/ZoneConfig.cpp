/*
 * Moves a zone's setup and favourite into the record, keeping null texts null.
 */
#include "data/sensors/ZoneConfig.h"

ZoneConfig::ZoneConfig(int zoneIndex, QString temperatureControlSetup, QString favorite)
    : m_zoneIndex(zoneIndex), m_temperatureControlSetup(std::move(temperatureControlSetup)),
      m_favorite(std::move(favorite))
{
}
