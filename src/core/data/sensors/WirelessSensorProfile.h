/*
 * Describes one sensor by its id and a set of descriptive texts. The constructor can fill it in
 * one go, or a default-built record can receive its texts through the setters, but the id has no
 * setter.
 */
#pragma once

#include <QString>

// A wireless sensor's identity, which the user cannot change.
class WirelessSensorProfile {
public:
    WirelessSensorProfile() = default;
    // The six texts share one type, so the compiler accepts them in a wrong order; keep callers in
    // step with this parameter order.
    WirelessSensorProfile(int sensorIndex, QString manufacturer, QString model, QString serial,
                          QString firmware, QString radio, QString macAddress);

    int sensorIndex() const { return m_sensorIndex; }
    const QString &manufacturer() const { return m_manufacturer; }
    void setManufacturer(const QString &value) { m_manufacturer = value; }
    const QString &model() const { return m_model; }
    void setModel(const QString &value) { m_model = value; }
    const QString &serial() const { return m_serial; }
    void setSerial(const QString &value) { m_serial = value; }
    const QString &firmware() const { return m_firmware; }
    void setFirmware(const QString &value) { m_firmware = value; }
    const QString &radio() const { return m_radio; }
    void setRadio(const QString &value) { m_radio = value; }
    const QString &macAddress() const { return m_macAddress; }
    void setMacAddress(const QString &value) { m_macAddress = value; }

private:
    int m_sensorIndex = 0;
    QString m_manufacturer;
    QString m_model;
    QString m_serial;
    QString m_firmware;
    QString m_radio;
    QString m_macAddress;
};
