#pragma once

#include <QString>

// A zone's temperature-control setup and favourite sensor, detached from the document. Null texts are unset
// values.
class ZoneConfig {
public:
    ZoneConfig() = default;
    ZoneConfig(int zoneIndex, QString temperatureControlSetup, QString favorite);

    int zoneIndex() const { return m_zoneIndex; }
    const QString &temperatureControlSetup() const { return m_temperatureControlSetup; }
    void setTemperatureControlSetup(const QString &value) { m_temperatureControlSetup = value; }
    const QString &favorite() const { return m_favorite; }
    void setFavorite(const QString &value) { m_favorite = value; }

private:
    int m_zoneIndex = 0;
    QString m_temperatureControlSetup;
    QString m_favorite;
};
