#pragma once

#include "IViewData.h"

#include <QVariant>

// The data of the wireless sensor settings screen: the grid's WirelessSensorConfigMenuViewModel of
// the row tapped. The screen closes at once when it does not carry one.
class WirelessSensorConfigMenuData final : public IViewData {
public:
    explicit WirelessSensorConfigMenuData(QVariant sensor) : m_sensor(std::move(sensor)) {}

    const QVariant &sensor() const { return m_sensor; }
    // A rename shown once stays shown when the screen is built again later.
    void setSensor(const QVariant &sensor) { m_sensor = sensor; }

private:
    QVariant m_sensor;
};
