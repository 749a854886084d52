/*
 * Picks the weather picture's name from an icon id and tells day from night by comparing the local
 * time with sunrise and sunset. When the data for that comparison is missing, the answer is day.
 */
#include "utils/WeatherUtil.h"

#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneWeatherData.h"

#include <QStringList>

QString WeatherUtil::getWeatherIcon(int id, bool day)
{
    // The position in the list is the icon id, so entries must not be reordered. Position 0
    // doubles as the fallback picture.
    static const QStringList pictures = {
        QStringLiteral("weather_noWeather"),    QStringLiteral("weather_thunderStorm"),
        QStringLiteral("weather_sleet"),        QStringLiteral("weather_rainSleet"),
        QStringLiteral("weather_wintryMix"),    QStringLiteral("weather_rainSnow"),
        QStringLiteral("weather_snow"),         QStringLiteral("weather_freezingRain"),
        QStringLiteral("weather_rain"),         QStringLiteral("weather_blizzard"),
        QStringLiteral("weather_fog"),          QStringLiteral("weather_cloudy"),
        QStringLiteral("weather_partlyCloudy"), QStringLiteral("weather_mostlyCloudy"),
        QStringLiteral("weather_clear"),
    };
    if (id < 1 || id >= pictures.size())
        return pictures.at(0);
    // From 12 on the entries are stems that need a suffix: 14 at night gives
    // "weather_clear_night". An entry added at the end would also get a suffix.
    if (id >= 12)
        return pictures.at(id) + (day ? QLatin1String("_day") : QLatin1String("_night"));
    return pictures.at(id);
}

bool WeatherUtil::isDay(const std::optional<Status> &status, const std::optional<DateTimeOffset> &localTime)
{
    if (!status || !localTime)
        return true;
    // An absent sunrise or sunset compares as 1, so without a sunset it is night.
    return localTime->compare(status->sunrise()) > 0 && localTime->compare(status->sunset()) < 0;
}

bool WeatherUtil::isDay()
{
    // The local pointers keep both records alive until the comparison is done, even if the model
    // replaces them meanwhile.
    const std::shared_ptr<MySolvaneWeatherData> weather = Model::weatherData();
    const std::shared_ptr<MySolvaneSystemStatusData> status = Model::systemStatusData();
    if (!weather || !status)
        return true;
    return isDay(weather->getStatus(), status->localTime());
}
