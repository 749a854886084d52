#include "utils/TemperatureUtil.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

// Kept apart from TemperatureUtil.cpp: it reads the selected system's units.
Temperature TemperatureUtil::convertToPreferred(const Temperature &temperature)
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    // Units the way a Temperature reads them: "C", else "F" (also for an empty or missing
    // cfgem, so a Fahrenheit value is never pushed through the Celsius table by mistake).
    const QString target = Temperature(0, system ? system->cfgem().toUpper() : QString()).units();
    if (temperature.units() == target)
        return round(temperature);
    if (target == UNITS_C)
        return Temperature(Model::convertFToC(temperature.magnitude()), UNITS_C);
    return Temperature(Model::convertCToF(temperature.magnitude()), UNITS_F);
}
