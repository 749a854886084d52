#pragma once

#include "DateTimeOffset.h"
#include "dom/Temperature.h"

#include <QString>
#include <optional>

// One day of the weather forecast; immutable.
class ForecastDay {
public:
    ForecastDay(QString dayName, std::optional<DateTimeOffset> timestamp, Temperature minimum,
                Temperature maximum, int iconId, QString message, int pop);

    // The English weekday name; empty when the document gives none.
    const QString &dayName() const { return m_dayName; }
    const std::optional<DateTimeOffset> &timestamp() const { return m_timestamp; }
    const Temperature &minimum() const { return m_minimum; }
    const Temperature &maximum() const { return m_maximum; }
    int iconId() const { return m_iconId; }
    // Null when the document has no message.
    const QString &message() const { return m_message; }
    // Probability of precipitation in percent.
    int pop() const { return m_pop; }

private:
    QString m_dayName;
    std::optional<DateTimeOffset> m_timestamp;
    Temperature m_minimum;
    Temperature m_maximum;
    int m_iconId;
    QString m_message;
    int m_pop;
};
