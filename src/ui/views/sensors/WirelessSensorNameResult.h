#pragma once

#include "IViewData.h"

#include <QString>

// What the name screen hands back: the sensor's name as the screen closes (the entered one after
// Save, the one it had after Cancel).
class WirelessSensorNameResult final : public IViewData {
public:
    inline static const QString TYPE = QStringLiteral("name");

    explicit WirelessSensorNameResult(QString value) : m_value(std::move(value)) {}

    QString type() const { return TYPE; }
    const QString &value() const { return m_value; }

private:
    QString m_value;
};
