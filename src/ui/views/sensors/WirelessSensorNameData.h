#pragma once

#include "IViewData.h"
#include "data/sensors/WirelessSensorConfig.h"

// The data of the name screen: the sensor's entry of the sensor configuration.
class WirelessSensorNameData final : public IViewData {
public:
    explicit WirelessSensorNameData(WirelessSensorConfig sensor) : m_sensor(std::move(sensor)) {}

    const WirelessSensorConfig &sensor() const { return m_sensor; }

private:
    WirelessSensorConfig m_sensor;
};
