/*
 * Reduces any units text to two values: "c" becomes "C", "K" becomes "F".
 */
#include "Temperature.h"

Temperature::Temperature(double magnitude, const QString &units)
    : m_magnitude(magnitude), m_units(units.toUpper() == UNITS_C ? UNITS_C : UNITS_F)
{
}
