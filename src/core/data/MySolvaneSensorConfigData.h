#pragma once

#include "Tuple.h"
#include "data/MySolvaneData.h"
#include "data/sensors/ConfigurationParameterSet.h"
#include "data/sensors/WirelessSensorConfig.h"
#include "data/sensors/ZoneConfig.h"

#include <QVariant>
#include <memory>
#include <optional>

// What the user may change about a system's room sensors. Value records handed out are
// detached; the setters write them back into the document. Every write raises revision().
class MySolvaneSensorConfigData final : public MySolvaneData {
    Q_OBJECT
public:
    inline static const QString ZONE_ASSIGNMENT_MONITOR = QStringLiteral("monitorOnly");
    inline static const QString ZONE_ASSIGNMENT_HOME = QStringLiteral("homeConditions");
    inline static const QString TEMPERATURE_CONTROL_SETUP_FAVORITE = QStringLiteral("favorite");
    inline static const QString TEMPERATURE_CONTROL_SETUP_AVERAGE = QStringLiteral("average");
    inline static const QString TEMPERATURE_CONTROL_SETUP_SYSTEM = QStringLiteral("system");
    inline static const QString FAVORITE_LOCAL = QStringLiteral("L");
    inline static const QString FAVORITE_REMOTE = QStringLiteral("R");
    inline static const QString FAVORITE_SMART = QStringLiteral("S");

    explicit MySolvaneSensorConfigData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    // NaN when absent or unreadable; writing NaN leaves an empty element.
    double batteryOptimization() const;
    void setBatteryOptimization(double value);

    Tuple<ConfigurationParameterSet> configSets() const;
    // Matched ignoring case.
    std::optional<ConfigurationParameterSet> getConfigSet(const QString &name) const;

    Tuple<WirelessSensorConfig> wirelessSensors() const;
    std::optional<WirelessSensorConfig> getWirelessSensor(int id) const;
    // Writes name, zone assignment and (when set) the parameter set's name back to the sensor
    // with the same id; an unknown id or no sensor changes nothing.
    void setWirelessSensor(const std::optional<WirelessSensorConfig> &sensor);

    Tuple<ZoneConfig> zoneConfigs() const;
    // A zone key is a zone number, a zone assignment text or a ZoneConfig's zoneIndex:
    // "homeConditions" is zone 1, "monitorOnly", null and texts without a number are no zone.
    std::optional<ZoneConfig> getZoneConfig(const QVariant &zoneKey) const;
    void setZoneConfig(const std::optional<ZoneConfig> &config);

    // An independent record over a copy of the document as it now stands.
    std::shared_ptr<MySolvaneSensorConfigData> copy() const;

    // Raised by every write, so a post can tell whether the record changed while it ran.
    quint64 revision() const { return m_revision; }

    // The value forms of the document; null for anything they do not accept.
    static QString zoneAssignmentOf(const QString &text);
    static QString temperatureControlSetupOf(const QString &text);
    static QString favoriteOf(const QString &text);

private:
    quint64 m_revision = 0;
};
