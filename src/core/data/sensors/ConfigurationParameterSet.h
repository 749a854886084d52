/*
 * Holds four reporting parameters under a name, as a plain copyable value. The numbers can be
 * changed one by one after construction, while the name has no setter and changes only when the
 * whole object is assigned. No setter checks a range or compares one parameter with another.
 */
#pragma once

#include <QString>
#include <limits>

// A named set of wireless-sensor reporting parameters.
class ConfigurationParameterSet {
public:
    ConfigurationParameterSet() = default;
    ConfigurationParameterSet(QString name, double connectionInterval, double samplingInterval,
                              double temperatureChangeThreshold, double humidityChangeThreshold);

    const QString &name() const { return m_name; }
    double connectionInterval() const { return m_connectionInterval; }
    void setConnectionInterval(double value) { m_connectionInterval = value; }
    double samplingInterval() const { return m_samplingInterval; }
    void setSamplingInterval(double value) { m_samplingInterval = value; }
    double temperatureChangeThreshold() const { return m_temperatureChangeThreshold; }
    void setTemperatureChangeThreshold(double value) { m_temperatureChangeThreshold = value; }
    double humidityChangeThreshold() const { return m_humidityChangeThreshold; }
    void setHumidityChangeThreshold(double value) { m_humidityChangeThreshold = value; }

private:
    QString m_name;
    // NaN marks a parameter that was not set, which keeps it apart from a real 0. It compares
    // unequal even to itself, so test with std::isnan and not with ==.
    double m_connectionInterval = std::numeric_limits<double>::quiet_NaN();
    double m_samplingInterval = std::numeric_limits<double>::quiet_NaN();
    double m_temperatureChangeThreshold = std::numeric_limits<double>::quiet_NaN();
    double m_humidityChangeThreshold = std::numeric_limits<double>::quiet_NaN();
};
