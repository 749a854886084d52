#pragma once

#include <QString>
#include <optional>

// A three-part version number; immutable.
class Version {
public:
    constexpr Version() = default;
    // Parsed from "major.minor.patch": each piece read as a leading integer, missing ones 0.
    explicit Version(const QString &text);
    explicit Version(const char *text) : Version(QString::fromUtf8(text)) {}
    constexpr Version(int major, int minor = 0, int patch = 0)
        : m_major(major), m_minor(minor), m_patch(patch)
    {
    }
    // Numbers with a fraction have it dropped.
    static Version fromNumbers(double major, double minor = 0, double patch = 0);

    // 0.0.0
    static const Version ZERO;

    constexpr int major() const { return m_major; }
    constexpr int minor() const { return m_minor; }
    constexpr int patch() const { return m_patch; }

    // The first difference of major, minor, patch; an absent other gives 1. Only the sign counts.
    int compare(const std::optional<Version> &other) const;

    // The first `parts` numbers (clamped into 1..3) joined by ".".
    QString toString(int parts = 3) const;

    bool operator==(const Version &other) const = default;

private:
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
};

inline constexpr Version Version::ZERO{};
