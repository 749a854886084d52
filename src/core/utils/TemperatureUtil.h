#pragma once

#include "dom/Temperature.h"

#include <QString>

// Brings temperatures into the system's units and rounds them for display.
class TemperatureUtil {
public:
    inline static const QString UNITS_C = QStringLiteral("C");
    inline static const QString UNITS_F = QStringLiteral("F");

    // In the selected system's units (its configuration's cfgem), through the model's tables;
    // a value outside the tables gives NaN.
    static Temperature convertToPreferred(const Temperature &temperature);

    // roundC for "C", roundF otherwise; the units stay.
    static Temperature round(const Temperature &temperature);
    // Nearest whole number; halves go up, also below zero (-2.5 gives -2).
    static double roundF(double value);
    // Nearest half; halves of a half go up (21.25 gives 21.5, -0.25 gives 0).
    static double roundC(double value);
};
