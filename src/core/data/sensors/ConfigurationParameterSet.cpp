/*
 * Constructor of the sensor reporting parameter set.
 */
#include "data/sensors/ConfigurationParameterSet.h"

// The four numbers share one type, so a swapped pair still compiles: connection interval, sampling
// interval, temperature threshold, humidity threshold. They are stored without a range check.
ConfigurationParameterSet::ConfigurationParameterSet(QString name, double connectionInterval,
                                                     double samplingInterval,
                                                     double temperatureChangeThreshold,
                                                     double humidityChangeThreshold)
    : m_name(std::move(name)), m_connectionInterval(connectionInterval), m_samplingInterval(samplingInterval),
      m_temperatureChangeThreshold(temperatureChangeThreshold),
      m_humidityChangeThreshold(humidityChangeThreshold)
{
}
