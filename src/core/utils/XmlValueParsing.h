#pragma once

#include <QString>

// The stricter on/off reader of document values: "yes" does not count.
class XmlValueParsing {
public:
    // "true" or "on" in any case; false for everything else and for a null text.
    static bool getBoolean(const QString &text);
};
