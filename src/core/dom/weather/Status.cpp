#include "dom/weather/Status.h"

Status::Status(std::optional<DateTimeOffset> timestamp, int iconId, QString message, Temperature temperature,
               std::optional<DateTimeOffset> sunrise, std::optional<DateTimeOffset> sunset, bool isPolarDay,
               bool isPolarNight)
    : m_timestamp(std::move(timestamp)), m_iconId(iconId), m_message(std::move(message)),
      m_temperature(std::move(temperature)), m_sunrise(std::move(sunrise)), m_sunset(std::move(sunset)),
      m_isPolarDay(isPolarDay), m_isPolarNight(isPolarNight)
{
}
