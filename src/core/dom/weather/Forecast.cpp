/*
 * Copies the list of days into a Tuple that the forecast owns.
 */
#include "dom/weather/Forecast.h"

Forecast::Forecast(std::optional<DateTimeOffset> timestamp, const QList<ForecastDay> &days)
    : m_timestamp(timestamp), m_days(Tuple<ForecastDay>::fromArray(days))
{
}
