/*
 * Offers the battery levels as stepper items, picks the one to show from the sensor configuration
 * and writes the chosen one back, doing nothing without a configuration.
 */
#include "viewModels/SensorsBatteryOptimization.h"

#include "data/MySolvaneSensorConfigData.h"

QList<SensorsBatteryOptimization::Item> SensorsBatteryOptimization::levels()
{
    QList<Item> items;
    for (int level = MIN_LEVEL; level <= MAX_LEVEL; ++level)
        items.append({QString::number(level), level});
    return items;
}

std::optional<int> SensorsBatteryOptimization::shownLevel(const MySolvaneSensorConfigData *config,
                                                          int current)
{
    if (!config)
        return std::nullopt;
    const double stored = config->batteryOptimization();
    for (int level = MIN_LEVEL; level <= MAX_LEVEL; ++level) {
        // The stored value is a double, so a fraction or NaN equals no level and falls through to
        // current.
        if (stored == level)
            return level;
    }
    return current;
}

void SensorsBatteryOptimization::write(MySolvaneSensorConfigData *config, int level)
{
    if (config)
        config->setBatteryOptimization(level);
}
