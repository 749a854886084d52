#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// What the sensor status screen hands to the wireless-sensor configuration screen.
// zoneIndex is the sensor's group: a zone number, "homeConditions" or "monitorOnly".
class WirelessSensorConfigMenuViewModel {
public:
    WirelessSensorConfigMenuViewModel() = default;
    WirelessSensorConfigMenuViewModel(int sensorIndex, QString name, QVariant zoneIndex);

    int sensorIndex() const { return m_sensorIndex; }
    void setSensorIndex(int value) { m_sensorIndex = value; }
    const QString &name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    const QVariant &zoneIndex() const { return m_zoneIndex; }
    void setZoneIndex(const QVariant &value) { m_zoneIndex = value; }

private:
    int m_sensorIndex = 0;
    QString m_name;
    QVariant m_zoneIndex;
};

// Handed to the settings screen inside its data object.
Q_DECLARE_METATYPE(WirelessSensorConfigMenuViewModel)
