/*
 * Stores the current conditions as given, moving in the message and temperature; the sun times and
 * the polar flags are not checked against each other.
 */
#include "dom/weather/Status.h"

Status::Status(std::optional<DateTimeOffset> timestamp, int iconId, QString message, Temperature temperature,
               std::optional<DateTimeOffset> sunrise, std::optional<DateTimeOffset> sunset, bool isPolarDay,
               bool isPolarNight)
    : m_timestamp(timestamp), m_iconId(iconId), m_message(std::move(message)),
      m_temperature(std::move(temperature)), m_sunrise(sunrise), m_sunset(sunset), m_isPolarDay(isPolarDay),
      m_isPolarNight(isPolarNight)
{
}
