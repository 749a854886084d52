/*
 * Builds the rows of one sensor's settings from the sensor handed over and up to three records,
 * each of which may be null, and applies a rename. rows() gets its zone and setup texts from
 * zoneAssignmentText() and setupText(), which both branch on the group, a QVariant holding either
 * a text or an integer zone number. rename() is the only function that changes a record, and its
 * result tells the caller whether it did.
 */
#include "viewModels/WirelessSensorSettings.h"

#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/LeadingNumber.h"

#include <cmath>

namespace {

using SensorConfig = MySolvaneSensorConfigData;

QString monitorOnlyText()
{
    return Texts::content(QStringLiteral("sensors.wirelessConfig.zoneAssignment.monitorOnly"));
}

bool isText(const QVariant &group, const QString &text)
{
    // The type is checked first because toString() also converts numbers, and a group of another
    // type must not pass for a text.
    return group.typeId() == QMetaType::QString && group.toString() == text;
}

// The zone number a group stands for: an integer group only.
std::optional<int> zoneNumber(const QVariant &group)
{
    // The stored type decides, not whether a conversion would work: the text "3" yields no zone
    // although toInt() could read it.
    switch (group.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return group.toInt();
    default:
        return std::nullopt;
    }
}

} // namespace

QVariantMap WirelessSensorSettings::Row::toItem() const
{
    return {{QStringLiteral("leftLabel"), leftLabel},
            {QStringLiteral("rightLabel"), rightLabel},
            {QStringLiteral("value"), value},
            {QStringLiteral("enabled"), enabled}};
}

QString WirelessSensorSettings::title(const WirelessSensorConfigMenuViewModel &sensor)
{
    return Texts::content(QStringLiteral("sensors.wirelessConfig.titleFormat"), {sensor.name()});
}

QString WirelessSensorSettings::zoneAssignmentText(const QVariant &group, const MySolvaneSystemData *system)
{
    if (isText(group, SensorConfig::ZONE_ASSIGNMENT_MONITOR))
        return monitorOnlyText();
    if (isText(group, SensorConfig::ZONE_ASSIGNMENT_HOME))
        return Texts::content(QStringLiteral("sensors.wirelessConfig.zoneAssignment.homeConditions"));
    // Other texts, disabled zones and an absent system record all fail in setupZone() and end at
    // the empty text.
    if (const std::optional<int> zone = setupZone(group, system))
        return system->getZoneName(*zone);
    return QStringLiteral("");
}

QString WirelessSensorSettings::setupText(const QVariant &group, int sensorId,
                                          const MySolvaneSensorConfigData *config)
{
    if (!config || isText(group, SensorConfig::ZONE_ASSIGNMENT_MONITOR))
        return monitorOnlyText();
    // The group is passed as it is, so the home-conditions text is looked up like a zone number.
    const std::optional<ZoneConfig> entry = config->getZoneConfig(group);
    if (!entry)
        return monitorOnlyText();
    const QString setup = entry->temperatureControlSetup();
    if (setup == SensorConfig::TEMPERATURE_CONTROL_SETUP_AVERAGE)
        return Texts::content(QStringLiteral("sensors.wirelessConfig.setup.average"));
    if (setup == SensorConfig::TEMPERATURE_CONTROL_SETUP_SYSTEM)
        return Texts::content(QStringLiteral("sensors.wirelessConfig.setup.system"));
    if (setup == SensorConfig::TEMPERATURE_CONTROL_SETUP_FAVORITE) {
        // The favourite names one sensor of the zone. With favourite 3, sensor 3 gets the
        // favourite text, while sensor 4 falls through to the monitor-only text at the end.
        const double favorite = LeadingNumber::real(entry->favorite());
        if (!std::isnan(favorite) && favorite == sensorId)
            return Texts::content(QStringLiteral("sensors.wirelessConfig.setup.favorite"));
    }
    return monitorOnlyText();
}

QList<WirelessSensorSettings::Row>
WirelessSensorSettings::rows(const WirelessSensorConfigMenuViewModel &sensor,
                             const MySolvaneSensorConfigData *config,
                             const MySolvaneSensorProfileData *profile, const MySolvaneSystemData *system)
{
    const QVariant &group = sensor.zoneIndex();
    const int id = sensor.sensorIndex();
    const bool configured = config && config->getWirelessSensor(id).has_value();
    // These three rows are present for every sensor. The profile's rows are added together or not
    // at all, so the list has three or six entries.
    QList<Row> list{
        {Texts::content(QStringLiteral("sensors.wirelessConfig.label.name")), sensor.name(), ROW_NAME,
         configured},
        {Texts::content(QStringLiteral("sensors.wirelessConfig.label.zone")),
         zoneAssignmentText(group, system), ROW_ZONE, true},
        {Texts::content(QStringLiteral("sensors.wirelessConfig.label.setup")), setupText(group, id, config),
         ROW_SETUP, !isText(group, SensorConfig::ZONE_ASSIGNMENT_MONITOR)},
    };
    if (const std::optional<WirelessSensorProfile> known =
            profile ? profile->getWirelessSensor(id) : std::nullopt) {
        // The profile's rows are created disabled: they show values that cannot be edited here.
        list.append({Texts::content(QStringLiteral("sensors.wirelessConfig.label.serial")), known->serial(),
                     ROW_SERIAL, false});
        list.append({Texts::content(QStringLiteral("sensors.wirelessConfig.label.model")), known->model(),
                     ROW_MODEL, false});
        list.append({Texts::content(QStringLiteral("sensors.wirelessConfig.label.mac")), known->macAddress(),
                     ROW_MAC, false});
    }
    return list;
}

std::optional<int> WirelessSensorSettings::setupZone(const QVariant &group, const MySolvaneSystemData *system)
{
    const std::optional<int> zone = zoneNumber(group);
    // Without a system record no zone can be confirmed as enabled, so even a valid number gives
    // none.
    if (!zone || !system || !system->enabledZoneIndexes().contains(*zone))
        return std::nullopt;
    return zone;
}

bool WirelessSensorSettings::rename(MySolvaneSensorConfigData *config, int sensorId, const QString &name)
{
    if (!config)
        return false;
    std::optional<WirelessSensorConfig> sensor = config->getWirelessSensor(sensorId);
    // The cut comes before the comparison, so a long entry whose first 20 code units equal the
    // stored name counts as unchanged. If a two-unit character straddles the limit, the name ends
    // up with 19 units.
    QString entered = name.left(NAME_MAX_LENGTH);
    // Never keep half of a character that takes two code units.
    if (entered.size() < name.size() && !entered.isEmpty() && entered.back().isHighSurrogate())
        entered.chop(1);
    if (!sensor || sensor->name() == entered)
        return false;
    sensor->setName(entered);
    // setName() acted on the local object, and this call hands it back to the configuration.
    config->setWirelessSensor(sensor);
    return true;
}
