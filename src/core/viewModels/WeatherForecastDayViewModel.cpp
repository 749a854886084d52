/*
 * Takes the tile's texts and temperatures by value and moves them into the members, so temporaries
 * need no string copy.
 */
#include "viewModels/WeatherForecastDayViewModel.h"

WeatherForecastDayViewModel::WeatherForecastDayViewModel(QString dayName, Temperature low, Temperature high,
                                                         QString icon, int iconId, int pop)
    : m_dayName(std::move(dayName)), m_low(std::move(low)), m_high(std::move(high)), m_icon(std::move(icon)),
      m_iconId(iconId), m_pop(pop)
{
}
