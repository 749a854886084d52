#pragma once

#include <QString>

// A temperature in its own units, "F" or "C"; immutable.
class Temperature {
public:
    inline static const QString UNITS_F = QStringLiteral("F");
    inline static const QString UNITS_C = QStringLiteral("C");

    // Units "C" when the text upper-cased is "C", otherwise "F" (the empty text included).
    Temperature(double magnitude, const QString &units);

    double magnitude() const { return m_magnitude; }
    const QString &units() const { return m_units; }

private:
    double m_magnitude;
    QString m_units;
};
