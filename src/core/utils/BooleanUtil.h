#pragma once

#include <QString>

// Reads and writes the on/off texts of the documents.
class BooleanUtil {
public:
    inline static const QString ON = QStringLiteral("on");
    inline static const QString OFF = QStringLiteral("off");
    inline static const QString YES = QStringLiteral("yes");
    inline static const QString NO = QStringLiteral("no");
    inline static const QString TRUE = QStringLiteral("true");
    inline static const QString FALSE = QStringLiteral("false");

    // "on", "yes" or "true" in any case; false for everything else and for a null text.
    static bool getBoolean(const QString &text);
    static QString getOnOffString(bool flag);
};
