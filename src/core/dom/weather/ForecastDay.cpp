/*
 * Stores one day's values as given; minimum and maximum are not compared, and the precipitation
 * percentage is not clamped to a range.
 */
#include "dom/weather/ForecastDay.h"

ForecastDay::ForecastDay(QString dayName, std::optional<DateTimeOffset> timestamp, Temperature minimum,
                         Temperature maximum, int iconId, QString message, int pop)
    : m_dayName(std::move(dayName)), m_timestamp(timestamp), m_minimum(std::move(minimum)),
      m_maximum(std::move(maximum)), m_iconId(iconId), m_message(std::move(message)), m_pop(pop)
{
}
