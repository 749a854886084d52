/*
 * Holds one reading as three values that can be replaced independently, each with its own mark for
 * unknown: an empty optional, NaN or a null string.
 */
#pragma once

#include "dom/Temperature.h"

#include <QString>
#include <limits>
#include <optional>

// The wall control's own sensor reading. A null temperature or text is an unreadable value.
class WallControlSensorStatus {
public:
    WallControlSensorStatus() = default;
    WallControlSensorStatus(std::optional<Temperature> roomTemperature, double roomHumidity,
                            QString occupancy);

    const std::optional<Temperature> &roomTemperature() const { return m_roomTemperature; }
    void setRoomTemperature(const std::optional<Temperature> &value) { m_roomTemperature = value; }
    double roomHumidity() const { return m_roomHumidity; }
    void setRoomHumidity(double value) { m_roomHumidity = value; }
    const QString &occupancy() const { return m_occupancy; }
    void setOccupancy(const QString &value) { m_occupancy = value; }

private:
    std::optional<Temperature> m_roomTemperature;
    // NaN stands for a humidity not known yet; it is unequal even to itself, so test it with
    // std::isnan and not with ==.
    double m_roomHumidity = std::numeric_limits<double>::quiet_NaN();
    QString m_occupancy;
};
