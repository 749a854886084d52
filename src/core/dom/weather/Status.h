/*
 * Bundles one observation of the weather with the day's sun times. Values enter through the
 * constructor and leave through const accessors, so a newer observation needs a new object.
 */
#pragma once

#include "DateTimeOffset.h"
#include "dom/Temperature.h"

#include <QString>
#include <optional>

// The current weather conditions; immutable. A date-time that is missing or unreadable is absent.
class Status {
public:
    // The two flags are adjacent bools and the three times share a type, so swapped arguments
    // still compile; mind the order.
    Status(std::optional<DateTimeOffset> timestamp, int iconId, QString message, Temperature temperature,
           std::optional<DateTimeOffset> sunrise, std::optional<DateTimeOffset> sunset, bool isPolarDay,
           bool isPolarNight);

    const std::optional<DateTimeOffset> &timestamp() const { return m_timestamp; }
    int iconId() const { return m_iconId; }
    // Null when the document has no message.
    const QString &message() const { return m_message; }
    const Temperature &temperature() const { return m_temperature; }
    // Check for a value before use; sunrise and sunset can each be absent independently.
    const std::optional<DateTimeOffset> &sunrise() const { return m_sunrise; }
    const std::optional<DateTimeOffset> &sunset() const { return m_sunset; }
    bool isPolarDay() const { return m_isPolarDay; }
    bool isPolarNight() const { return m_isPolarNight; }

private:
    std::optional<DateTimeOffset> m_timestamp;
    int m_iconId;
    QString m_message;
    Temperature m_temperature;
    std::optional<DateTimeOffset> m_sunrise;
    std::optional<DateTimeOffset> m_sunset;
    // The numbers and flags have no default values, so the constructor must initialise each of
    // them.
    bool m_isPolarDay;
    bool m_isPolarNight;
};
