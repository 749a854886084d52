#pragma once

#include "DateTimeOffset.h"
#include "dom/weather/Status.h"

#include <QString>
#include <optional>

// Weather pictures by icon id, and whether it is day at the wall control.
class WeatherUtil {
public:
    // The art name for an icon id; ids 12 to 14 have a night picture, every id outside 1..14
    // shows "weather_noWeather".
    static QString getWeatherIcon(int id, bool day = true);
    // Whether it is day at the wall control: the model's weather conditions against the status
    // document's local time.
    static bool isDay();
    // Day when the local time lies strictly between sunrise and sunset; without the conditions or
    // the local time it counts as day. An absent sunrise or sunset compares as later than any time,
    // so without a sunset it is night.
    static bool isDay(const std::optional<Status> &status, const std::optional<DateTimeOffset> &localTime);
};
