/*
 * Keeps the default, step sizes and limits of four sensor parameters in one flat array of twenty
 * numbers. The named getters and setters are fixed positions in that array, and the constructor
 * takes the array in the same order, so the order of Values is a contract between the callers who
 * fill it and the accessors who read it. The limits are only stored: no setter compares a default
 * with its Min and Max.
 */
#pragma once

#include <QString>
#include <array>
#include <cmath>

// The default, step sizes and limits of each parameter of a named parameter set.
class ConfigurationParameterSetDefaults {
public:
    // The twenty numbers in field order: for connection interval, sampling interval,
    // temperature change threshold and humidity change threshold, each its Default,
    // BtnIncrement, SliderTick, Min and Max.
    using Values = std::array<double, 20>;

    // Without the fill the array elements would be indeterminate, since std::array does not
    // initialise doubles by itself. NaN stands for "not set" in each position, and the name stays
    // a null QString.
    ConfigurationParameterSetDefaults() { m_values.fill(std::nan("")); }
    // A braced list with fewer than twenty numbers still compiles and leaves the rest 0, not NaN.
    ConfigurationParameterSetDefaults(QString name, const Values &values);

    const QString &name() const { return m_name; }
    // Connection interval takes positions 0 to 4.
    double connectionIntervalDefault() const { return m_values[0]; }
    void setConnectionIntervalDefault(double value) { m_values[0] = value; }
    double connectionIntervalBtnIncrement() const { return m_values[1]; }
    void setConnectionIntervalBtnIncrement(double value) { m_values[1] = value; }
    double connectionIntervalSliderTick() const { return m_values[2]; }
    void setConnectionIntervalSliderTick(double value) { m_values[2] = value; }
    double connectionIntervalMin() const { return m_values[3]; }
    void setConnectionIntervalMin(double value) { m_values[3] = value; }
    double connectionIntervalMax() const { return m_values[4]; }
    void setConnectionIntervalMax(double value) { m_values[4] = value; }
    // Sampling interval takes positions 5 to 9, in the same inner order as the block before it.
    double samplingIntervalDefault() const { return m_values[5]; }
    void setSamplingIntervalDefault(double value) { m_values[5] = value; }
    double samplingIntervalBtnIncrement() const { return m_values[6]; }
    void setSamplingIntervalBtnIncrement(double value) { m_values[6] = value; }
    double samplingIntervalSliderTick() const { return m_values[7]; }
    void setSamplingIntervalSliderTick(double value) { m_values[7] = value; }
    double samplingIntervalMin() const { return m_values[8]; }
    void setSamplingIntervalMin(double value) { m_values[8] = value; }
    double samplingIntervalMax() const { return m_values[9]; }
    void setSamplingIntervalMax(double value) { m_values[9] = value; }
    // Temperature change threshold takes positions 10 to 14.
    double temperatureChangeThresholdDefault() const { return m_values[10]; }
    void setTemperatureChangeThresholdDefault(double value) { m_values[10] = value; }
    double temperatureChangeThresholdBtnIncrement() const { return m_values[11]; }
    void setTemperatureChangeThresholdBtnIncrement(double value) { m_values[11] = value; }
    double temperatureChangeThresholdSliderTick() const { return m_values[12]; }
    void setTemperatureChangeThresholdSliderTick(double value) { m_values[12] = value; }
    double temperatureChangeThresholdMin() const { return m_values[13]; }
    void setTemperatureChangeThresholdMin(double value) { m_values[13] = value; }
    double temperatureChangeThresholdMax() const { return m_values[14]; }
    void setTemperatureChangeThresholdMax(double value) { m_values[14] = value; }
    // Humidity change threshold takes positions 15 to 19.
    double humidityChangeThresholdDefault() const { return m_values[15]; }
    void setHumidityChangeThresholdDefault(double value) { m_values[15] = value; }
    double humidityChangeThresholdBtnIncrement() const { return m_values[16]; }
    void setHumidityChangeThresholdBtnIncrement(double value) { m_values[16] = value; }
    double humidityChangeThresholdSliderTick() const { return m_values[17]; }
    void setHumidityChangeThresholdSliderTick(double value) { m_values[17] = value; }
    double humidityChangeThresholdMin() const { return m_values[18]; }
    void setHumidityChangeThresholdMin(double value) { m_values[18] = value; }
    double humidityChangeThresholdMax() const { return m_values[19]; }
    void setHumidityChangeThresholdMax(double value) { m_values[19] = value; }

private:
    QString m_name;
    // Position is 5 times the parameter's number plus the field's offset, both from 0: the
    // humidity threshold is parameter 3 and Min is offset 3, so its minimum sits at 3 * 5 + 3 =
    // 18. Inserting a field shifts the later positions, and the accessors must follow.
    Values m_values;
};
