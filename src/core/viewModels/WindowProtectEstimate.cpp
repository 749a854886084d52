/*
 * Computes the humidity estimate by table lookup and formats it for the screen. The overload
 * without arguments passes the model's records to the one that takes records, which reads the
 * temperatures and the level and leaves the arithmetic to the numeric function.
 */
#include "WindowProtectEstimate.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/LeadingNumber.h"

#include <algorithm>
#include <cmath>

int WindowProtectEstimate::capHumidificationTarget(int target)
{
    // The cap is 9 * 5 = 45, so it takes effect for table indexes 0 to 21, whose entries are above
    // 45.
    return std::min(target, maximumHumificationTarget * humidificationPercentagePointsPerLevel);
}

std::optional<int> WindowProtectEstimate::getWindowProtectHumidificationPercentage(int level, double indoor,
                                                                                   double outdoor)
{
    if (level < 0 || level > 9)
        return std::nullopt;
    if (!std::isfinite(indoor))
        indoor = DEFAULT_INDOOR_F;
    if (!std::isfinite(outdoor))
        outdoor = DEFAULT_OUTDOOR_F;
    const double weighted = std::floor((indoor - outdoor) * dtFactors.at(std::size_t(level)));
    // Clamped before it becomes an integer, so a huge difference cannot overflow.
    const auto maxIndex = double(relativeHumidityTargets.size() - 1);
    const auto index = std::size_t(std::clamp(weighted, 0.0, maxIndex));
    return capHumidificationTarget(relativeHumidityTargets.at(index));
}

QString WindowProtectEstimate::getWindowProtectPercentage(const MySolvaneSystemData *system,
                                                          const MySolvaneSystemStatusData *status)
{
    if (!system)
        return {};
    double indoor = status ? LeadingNumber::real(status->getZoneTemp(1)) : std::nan("");
    if (system->cfgem() == MySolvaneSystemData::UNITS_C)
        indoor = convertCelsiusToFahrenheit(indoor);
    const double outdoor = status ? status->oat() : std::nan("");
    const auto estimate = getWindowProtectHumidificationPercentage(
        system->windowProtectHumidificationTarget(), indoor, outdoor);
    return estimate ? QString::number(*estimate) + QLatin1Char('%') : QString();
}

QString WindowProtectEstimate::getWindowProtectPercentage()
{
    return getWindowProtectPercentage(Model::systemData().get(), Model::systemStatusData().get());
}
