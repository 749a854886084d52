#pragma once

#include "Version.h"

#include <QString>
#include <functional>

// The wall control's firmware identifier: "<part number>-<dotted version>"; immutable.
class Firmware {
public:
    // Part number of the older wall-control platform.
    inline static const QString PLATFORM_ZEL = QStringLiteral("QTMX570284");
    // Part number of the newer wall-control platform.
    inline static const QString PLATFORM_VARN = QStringLiteral("QTMX570391");

    Firmware() = default;
    // A text without the firmware form gives platform "" and version 0.0.0; never fails.
    explicit Firmware(const QString &text);

    const QString &platform() const { return m_platform; }
    const Version &version() const { return m_version; }

    // Platform equal ignoring case, and the predicate true for the version (called only then).
    bool isA(const QString &platform, const std::function<bool(const Version &)> &predicate) const;

    // The source text, unchanged.
    const QString &toString() const { return m_text; }

private:
    QString m_text;
    QString m_platform;
    Version m_version;
};
