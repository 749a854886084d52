/*
 * Turns weather numbers into display text and decides from the icon id whether the chance of
 * precipitation is shown.
 */
#include "WeatherTexts.h"

#include "dom/Temperature.h"

#include <cmath>

QString WeatherTexts::temperature(double magnitude)
{
    if (!std::isfinite(magnitude))
        return QStringLiteral("--\u00B0");
    // Shortest form: 18, 18.5; never "-0".
    if (magnitude == 0)
        magnitude = 0;
    // Twelve significant digits drop floating-point noise: 71.60000000000001 is written as 71.6.
    return QString::number(magnitude, 'g', 12) + QStringLiteral("\u00B0");
}

QString WeatherTexts::temperature(const Temperature &value)
{
    return temperature(value.magnitude());
}

QString WeatherTexts::precipitation(int pop)
{
    // 9 gives "<10%" and 10 gives "10%"; 0 and negative numbers fall under the first case too.
    if (pop < 10)
        return QStringLiteral("<10%");
    return QString::number(pop) + QStringLiteral("%");
}

bool WeatherTexts::showsPrecipitation(int iconId)
{
    return iconId >= 1 && iconId <= 10;
}
