/*
 * Constructor of a summary entry, moving its by-value arguments into the members unchecked.
 */
#include "data/sensors/SensorSummaryEntry.h"

SensorSummaryEntry::SensorSummaryEntry(QVariant sensorIndex, QString name, QString type, QVariant zoneIndex)
    : m_sensorIndex(std::move(sensorIndex)), m_name(std::move(name)), m_type(std::move(type)),
      m_zoneIndex(std::move(zoneIndex))
{
}
