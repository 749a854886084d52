#include "TemperatureUtil.h"

#include <cmath>

// convertToPreferred lives with the system record, whose units it reads.

Temperature TemperatureUtil::round(const Temperature &temperature)
{
    const double magnitude =
        temperature.units() == UNITS_C ? roundC(temperature.magnitude()) : roundF(temperature.magnitude());
    return Temperature(magnitude, temperature.units());
}

double TemperatureUtil::roundF(double value)
{
    return std::floor(value + 0.5);
}

double TemperatureUtil::roundC(double value)
{
    return std::floor(value * 2 + 0.5) / 2;
}
