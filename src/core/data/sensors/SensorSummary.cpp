/*
 * Builds the list of room sensors from the model's status and configuration records, then groups
 * it by zone. getZones starts from getSensors, takes each entry's group from groupKey, and orders
 * groups with KeyLess and entries with compare. Nothing is kept between calls, so each call reads
 * the model's current records.
 */
#include "data/sensors/SensorSummary.h"

#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "text/Texts.h"
#include "utils/EnumerableUtil.h"
#include "utils/LeadingNumber.h"
#include "utils/StringUtility.h"

#include <cmath>

namespace {

// Types outside this list, bool and float among them, are handled as texts by KeyLess and
// groupKey.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Smaller ranks sort first; an unknown type gets 4 and lands behind the wireless sensors.
int kindRank(const QString &type)
{
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_WALL_CONTROL)
        return 0;
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_SMART)
        return 1;
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_REMOTE)
        return 2;
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_WIRELESS)
        return 3;
    return 4;
}

// Unlike kindRank, an unknown type has no case of its own here and gets the wireless label.
QString typeName(const QString &type)
{
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_WALL_CONTROL)
        return Texts::content(QStringLiteral("sensors.status.typeName.wallControl"));
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_SMART)
        return Texts::content(QStringLiteral("sensors.status.typeName.smart"));
    if (type == MySolvaneSensorStatusData::SENSOR_TYPE_REMOTE)
        return Texts::content(QStringLiteral("sensors.status.typeName.remote"));
    return Texts::content(QStringLiteral("sensors.status.typeName.wireless"));
}

} // namespace

// Numbers compare by value, so zone 2 comes before zone 10, where a text comparison would put "10"
// first. An int 2 and a long long 2 are equivalent and share one map key.
bool SensorSummary::KeyLess::operator()(const QVariant &a, const QVariant &b) const
{
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    // With exactly one number, the number is the smaller key; this keeps the order consistent
    // across mixed keys.
    if (aNumber != bNumber)
        return aNumber;
    if (aNumber)
        return a.toDouble() < b.toDouble();
    return a.toString() < b.toString();
}

QVariant SensorSummary::groupKey(const SensorSummaryEntry &entry)
{
    const QVariant &zone = entry.zoneIndex();
    // A numeric zone is tested by value and others by their text, so the text "homeConditions"
    // remains a group of its own.
    const bool noZone =
        !zone.isValid() || (isNumber(zone) ? zone.toDouble() == 0 : zone.toString().isEmpty());
    return noZone ? QVariant(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_MONITOR) : zone;
}

int SensorSummary::compare(const SensorSummaryEntry &a, const SensorSummaryEntry &b)
{
    // The difference decides unless it is 0: wall control against wireless gives 0 - 3 = -3, so
    // the wall control comes first whatever the names.
    const int kinds = kindRank(a.type()) - kindRank(b.type());
    return kinds != 0 ? kinds : StringUtility::compare(a.name(), b.name());
}

SensorSummary::Zones SensorSummary::getZones()
{
    return EnumerableUtil::groupAndSort<SensorSummaryEntry, QVariant, KeyLess>(getSensors().toArray(),
                                                                               &groupKey, &compare);
}

Tuple<SensorSummaryEntry> SensorSummary::getSensors()
{
    QList<SensorSummaryEntry> entries;
    // Holding the shared pointer keeps the record alive while its sensors are read below.
    const std::shared_ptr<MySolvaneSensorStatusData> status = Model::sensorStatusData();
    if (!status)
        return Tuple<SensorSummaryEntry>::fromArray(entries);

    if (status->wallControlSensor()) {
        // The wall control is always entered under zone 1.
        entries.append(SensorSummaryEntry(MySolvaneSensorConfigData::FAVORITE_LOCAL,
                                          typeName(MySolvaneSensorStatusData::SENSOR_TYPE_WALL_CONTROL),
                                          MySolvaneSensorStatusData::SENSOR_TYPE_WALL_CONTROL, 1));
    }
    for (const SmartSensorStatus &smart : status->smartSensors()) {
        // All smart sensors carry the same index constant, so that index does not tell two of them
        // apart; the zone may.
        entries.append(SensorSummaryEntry(MySolvaneSensorConfigData::FAVORITE_SMART,
                                          typeName(MySolvaneSensorStatusData::SENSOR_TYPE_SMART),
                                          MySolvaneSensorStatusData::SENSOR_TYPE_SMART, smart.zoneIndex()));
    }
    for (const RemoteSensorStatus &remote : status->remoteSensors()) {
        entries.append(SensorSummaryEntry(MySolvaneSensorConfigData::FAVORITE_REMOTE,
                                          typeName(MySolvaneSensorStatusData::SENSOR_TYPE_REMOTE),
                                          MySolvaneSensorStatusData::SENSOR_TYPE_REMOTE, remote.zoneIndex()));
    }
    const std::shared_ptr<MySolvaneSensorConfigData> config = Model::sensorConfigData();
    // Wireless sensors need their configuration for name and zone, so without it the list ends
    // with the other kinds.
    if (!config)
        return Tuple<SensorSummaryEntry>::fromArray(entries);
    const Tuple<WirelessSensorConfig> configured = config->wirelessSensors();
    for (const WirelessSensorStatus &reading : status->wirelessSensors()) {
        // The readings set the order of the entries; should two configured sensors share an index,
        // the first one is taken.
        const auto match =
            std::find_if(configured.begin(), configured.end(), [&](const WirelessSensorConfig &c) {
                return c.sensorIndex() == reading.sensorIndex();
            });
        if (match == configured.end())
            continue;
        const QString name = match->name().isEmpty()
                                 ? typeName(MySolvaneSensorStatusData::SENSOR_TYPE_WIRELESS)
                                 : match->name();
        const QString assignment = match->zoneAssignment();
        const double number = LeadingNumber::real(assignment);
        // A numeric assignment is stored as a number, so it falls into the same group as a smart
        // or remote sensor of that zone. A null one becomes an invalid QVariant, which groupKey
        // puts under monitor only, and other texts are kept as they are.
        const QVariant zone = !std::isnan(number)   ? QVariant(LeadingNumber::truncated(assignment))
                              : assignment.isNull() ? QVariant()
                                                    : QVariant(assignment);
        entries.append(SensorSummaryEntry(reading.sensorIndex(), name,
                                          MySolvaneSensorStatusData::SENSOR_TYPE_WIRELESS, zone));
    }
    return Tuple<SensorSummaryEntry>::fromArray(entries);
}
