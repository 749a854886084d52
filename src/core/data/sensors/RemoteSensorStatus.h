/*
 * Pairs a zone index with the room temperature read there, as a plain value whose two parts can be
 * replaced separately.
 */
#pragma once

#include "dom/Temperature.h"

#include <QString>
#include <limits>
#include <optional>

// The reading of a zone's remote sensor.
class RemoteSensorStatus {
public:
    RemoteSensorStatus() = default;
    RemoteSensorStatus(int zoneIndex, std::optional<Temperature> roomTemperature);

    int zoneIndex() const { return m_zoneIndex; }
    void setZoneIndex(int value) { m_zoneIndex = value; }
    const std::optional<Temperature> &roomTemperature() const { return m_roomTemperature; }
    void setRoomTemperature(const std::optional<Temperature> &value) { m_roomTemperature = value; }

private:
    int m_zoneIndex = 0;
    // Empty when there is no reading, so check it before taking the value.
    std::optional<Temperature> m_roomTemperature;
};
