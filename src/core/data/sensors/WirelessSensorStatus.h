/*
 * Holds the latest values of one sensor, each replaceable without touching the others. A
 * default-built reading has id 0, no temperature, NaN humidity and null texts, so unknown values
 * can be told from real ones.
 */
#pragma once

#include "dom/Temperature.h"

#include <QString>
#include <limits>
#include <optional>

// The reading of a wireless sensor, keyed by its id.
class WirelessSensorStatus {
public:
    WirelessSensorStatus() = default;
    WirelessSensorStatus(int sensorIndex, std::optional<Temperature> roomTemperature, double roomHumidity,
                         QString occupancy, QString auxiliaryInputStatus, QString batteryStatus);

    int sensorIndex() const { return m_sensorIndex; }
    // The id can change after construction here, unlike in the sensor's config and profile
    // records; a container keyed by it does not follow the change.
    void setSensorIndex(int value) { m_sensorIndex = value; }
    const std::optional<Temperature> &roomTemperature() const { return m_roomTemperature; }
    void setRoomTemperature(const std::optional<Temperature> &value) { m_roomTemperature = value; }
    double roomHumidity() const { return m_roomHumidity; }
    void setRoomHumidity(double value) { m_roomHumidity = value; }
    const QString &occupancy() const { return m_occupancy; }
    void setOccupancy(const QString &value) { m_occupancy = value; }
    const QString &auxiliaryInputStatus() const { return m_auxiliaryInputStatus; }
    void setAuxiliaryInputStatus(const QString &value) { m_auxiliaryInputStatus = value; }
    const QString &batteryStatus() const { return m_batteryStatus; }
    void setBatteryStatus(const QString &value) { m_batteryStatus = value; }

private:
    int m_sensorIndex = 0;
    std::optional<Temperature> m_roomTemperature;
    // NaN rather than 0, since 0 would read as a real humidity.
    double m_roomHumidity = std::numeric_limits<double>::quiet_NaN();
    QString m_occupancy;
    QString m_auxiliaryInputStatus;
    QString m_batteryStatus;
};
