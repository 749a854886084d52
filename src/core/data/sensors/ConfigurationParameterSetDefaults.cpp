/*
 * Stores a name and its twenty numbers without checking them.
 */
#include "data/sensors/ConfigurationParameterSetDefaults.h"

ConfigurationParameterSetDefaults::ConfigurationParameterSetDefaults(QString name, const Values &values)
    : m_name(std::move(name)), m_values(values)
{
}
