#pragma once

#include "DateTimeOffset.h"
#include "Tuple.h"
#include "dom/weather/ForecastDay.h"

#include <QList>
#include <optional>

// The weather forecast; immutable. Day 0 is today.
class Forecast {
public:
    // Keeps its own copy of the days.
    Forecast(std::optional<DateTimeOffset> timestamp, const QList<ForecastDay> &days);

    const std::optional<DateTimeOffset> &timestamp() const { return m_timestamp; }
    const Tuple<ForecastDay> &days() const { return m_days; }

private:
    std::optional<DateTimeOffset> m_timestamp;
    Tuple<ForecastDay> m_days;
};
