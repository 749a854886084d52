#pragma once

#include <QString>
#include <array>
#include <optional>

class MySolvaneSystemData;
class MySolvaneSystemStatusData;

// The humidification target that window protection yields: the difference between the indoor
// and the outdoor temperature (degrees Fahrenheit), weighted by the insulation level's factor,
// picks an entry of the target table; the result is capped at the highest target, 45%.
class WindowProtectEstimate final {
public:
    static constexpr int maximumHumificationTarget = 9;
    static constexpr int humidificationPercentagePointsPerLevel = 5;
    // Stand-ins for a missing room or outdoor temperature.
    static constexpr double DEFAULT_INDOOR_F = 68;
    static constexpr double DEFAULT_OUTDOOR_F = 20;
    // By level 0 to 9.
    static constexpr std::array<double, 10> dtFactors = {1, 0.9, 0.8, 0.7, 0.6, 0.52, 0.45, 0.4, 0.35, 0.3};
    // Target relative humidity in percent by weighted difference 0 to 75; it never rises.
    static constexpr std::array<int, 76> relativeHumidityTargets = {
        100, 95, 91, 87, 83, 80, 78, 76, 74, 72, // 0
        70,  68, 65, 63, 61, 59, 57, 55, 53, 51, // 10
        49,  47, 45, 44, 42, 40, 39, 37, 36, 35, // 20
        33,  32, 31, 30, 29, 27, 26, 25, 24, 23, // 30
        22,  22, 21, 20, 19, 18, 17, 16, 16, 15, // 40
        14,  13, 13, 12, 12, 11, 11, 10, 10, 9,  // 50
        9,   8,  8,  7,  7,  7,  6,  6,  6,  6,  // 60
        5,   5,  5,  4,  4,  4};                 // 70

    static double convertCelsiusToFahrenheit(double t) { return t * 9 / 5 + 32; }
    static int capHumidificationTarget(int target);

    // The estimate in percent for a level and the two temperatures in degrees Fahrenheit; none for
    // a level outside 0 to 9. A temperature that is not a finite number counts as missing.
    static std::optional<int> getWindowProtectHumidificationPercentage(int level, double indoor,
                                                                       double outdoor);

    // The shown estimate ("39%") from the stored level, zone 1's room temperature and the outdoor
    // temperature of the records given; empty when there is no estimate (no configuration, or a
    // stored level outside 0 to 9). Either record may be null.
    static QString getWindowProtectPercentage(const MySolvaneSystemData *system,
                                              const MySolvaneSystemStatusData *status);
    // The same from the model's records.
    static QString getWindowProtectPercentage();
};
