#pragma once

#include <QString>

class Temperature;

// How the weather screens write their values.
class WeatherTexts {
public:
    // The magnitude as a plain number followed by a degree sign ("18", "18.5"); "--°" for none.
    static QString temperature(double magnitude);
    static QString temperature(const Temperature &temperature);
    // "<10%" below 10, else the number followed by "%".
    static QString precipitation(int pop);
    // The chance of precipitation is shown for the icon ids of rain, snow, ice, storm and fog.
    static bool showsPrecipitation(int iconId);
};
