/*
 * Fills the wall control's reading in one step; temperature and occupancy arrive by value and are
 * moved in.
 */
#include "data/sensors/WallControlSensorStatus.h"

WallControlSensorStatus::WallControlSensorStatus(std::optional<Temperature> roomTemperature,
                                                 double roomHumidity, QString occupancy)
    : m_roomTemperature(std::move(roomTemperature)), m_roomHumidity(roomHumidity),
      m_occupancy(std::move(occupancy))
{
}
