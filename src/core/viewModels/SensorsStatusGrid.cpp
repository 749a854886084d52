/*
 * Builds the lines of the sensor status table from three records: status says which sensors exist
 * and what they measure, configuration gives wireless names, groups and favourites, and the system
 * record says whether zoning is on. sensorRows() makes one row per reported sensor with a group
 * key; build() groups and sorts those rows, then emits each non-empty group under a heading. The
 * Row methods turn a row into cell texts, art names and a colour when the screen asks. Keys made
 * in sensorRows() must match those build() looks up, or the rows are not shown.
 */
#include "viewModels/SensorsStatusGrid.h"

#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/sensors/SensorSummary.h"
#include "text/Texts.h"
#include "utils/EnumerableUtil.h"
#include "utils/LeadingNumber.h"
#include "utils/StringUtility.h"
#include "xml/XmlUtil.h"

#include <cmath>

namespace {

using SensorStatus = MySolvaneSensorStatusData;
using SensorConfig = MySolvaneSensorConfigData;
using Row = SensorsStatusGrid::Row;

// Order of the kinds within a group; an unknown type sorts last.
int kindRank(const QString &type)
{
    if (type == SensorStatus::SENSOR_TYPE_WALL_CONTROL)
        return 0;
    if (type == SensorStatus::SENSOR_TYPE_SMART)
        return 1;
    if (type == SensorStatus::SENSOR_TYPE_REMOTE)
        return 2;
    if (type == SensorStatus::SENSOR_TYPE_WIRELESS)
        return 3;
    return 4;
}

int compareRows(const Row &a, const Row &b)
{
    const int kinds = kindRank(a.sensorType) - kindRank(b.sensorType);
    // Names decide only between rows of the same kind. Wall control against wireless is 0 - 3,
    // reduced to -1.
    return kinds != 0 ? (kinds < 0 ? -1 : 1) : StringUtility::compare(a.name, b.name);
}

// Stands for a reading that is expected but unusable. Cells that do not apply to a sensor get an
// empty string instead.
QString blank()
{
    return Texts::content(QStringLiteral("sensors.status.blank"));
}

Row groupRow(const QString &name)
{
    Row row;
    row.name = name;
    return row;
}

// The zone's configuration names this sensor as the favourite its temperature control follows.
// Wireless favourites are ids, compared as numbers.
bool isFavorite(const SensorConfig *config, const QVariant &zoneKey, const QString &key,
                std::optional<int> wirelessId = std::nullopt)
{
    if (!config)
        return false;
    const std::optional<ZoneConfig> zone = config->getZoneConfig(zoneKey);
    if (!zone || zone->temperatureControlSetup() != SensorConfig::TEMPERATURE_CONTROL_SETUP_FAVORITE)
        return false;
    // Wireless favourites take this branch; the other kinds compare the fixed key text exactly.
    if (wirelessId) {
        const double favorite = LeadingNumber::real(zone->favorite());
        return !std::isnan(favorite) && favorite == *wirelessId;
    }
    return zone->favorite() == key;
}

// A wireless sensor's group: by its configured assignment, monitor only without one.
QVariant wirelessGroup(const std::optional<WirelessSensorConfig> &configured, bool zoning)
{
    const QString assignment = configured ? configured->zoneAssignment() : QString();
    // A sensor without a configuration record arrives here with a null assignment, as does one
    // whose assignment is null.
    if (assignment.isNull() || assignment == SensorConfig::ZONE_ASSIGNMENT_MONITOR)
        return SensorConfig::ZONE_ASSIGNMENT_MONITOR;
    // Without zoning anything but monitor-only joins the home group, even an assignment to a
    // numbered zone.
    if (!zoning)
        return SensorConfig::ZONE_ASSIGNMENT_HOME;
    // With zoning there is no home group in build(), so the sensor joins the same group as the
    // wall control.
    if (assignment == SensorConfig::ZONE_ASSIGNMENT_HOME)
        return SensorsStatusGrid::DEFAULT_GROUP;
    // A number, not the text, because build() looks groups up by zone number: "3" becomes 3.
    return LeadingNumber::truncated(assignment);
}

// Only sensors in the status get a row; one that is merely configured does not appear. Without a
// configuration the rows are still made, but no favourite is marked. The order here does not
// matter, since build() sorts by kind and name.
QList<Row> sensorRows(const SensorStatus &status, const SensorConfig *config, bool zoning)
{
    const QVariant home = SensorConfig::ZONE_ASSIGNMENT_HOME;
    QList<Row> rows;
    if (const std::optional<WallControlSensorStatus> wall = status.wallControlSensor()) {
        Row row;
        row.group = zoning ? QVariant(SensorsStatusGrid::DEFAULT_GROUP) : home;
        row.name = Texts::content(QStringLiteral("sensors.status.typeName.wallControl"));
        row.sensorType = SensorStatus::SENSOR_TYPE_WALL_CONTROL;
        row.temperature = wall->roomTemperature();
        row.humidity = wall->roomHumidity();
        row.occupancyStatus = wall->occupancy();
        // The wall control is looked up under zone 1 whether or not zoning is on.
        row.isFavorite = isFavorite(config, 1, SensorConfig::FAVORITE_LOCAL);
        rows.append(row);
    }
    for (const SmartSensorStatus &smart : status.smartSensors()) {
        Row row;
        // Without zoning the rows share the home group, but the favourite test below still uses
        // the sensor's own zone number.
        row.group = zoning ? QVariant(smart.zoneIndex()) : home;
        row.name = Texts::content(QStringLiteral("sensors.status.typeName.smart"));
        row.sensorType = SensorStatus::SENSOR_TYPE_SMART;
        // Humidity and occupancy are not filled for smart and remote sensors, so text() leaves
        // those cells empty.
        row.temperature = smart.roomTemperature();
        row.isFavorite = isFavorite(config, smart.zoneIndex(), SensorConfig::FAVORITE_SMART);
        rows.append(row);
    }
    for (const RemoteSensorStatus &remote : status.remoteSensors()) {
        Row row;
        row.group = zoning ? QVariant(remote.zoneIndex()) : home;
        row.name = Texts::content(QStringLiteral("sensors.status.typeName.remote"));
        row.sensorType = SensorStatus::SENSOR_TYPE_REMOTE;
        row.temperature = remote.roomTemperature();
        row.isFavorite = isFavorite(config, remote.zoneIndex(), SensorConfig::FAVORITE_REMOTE);
        rows.append(row);
    }
    for (const WirelessSensorStatus &wireless : status.wirelessSensors()) {
        const int id = wireless.sensorIndex();
        // Without a configuration or a matching record the sensor falls into the monitor group and
        // gets the generic name.
        const std::optional<WirelessSensorConfig> configured =
            config ? config->getWirelessSensor(id) : std::nullopt;
        Row row;
        row.group = wirelessGroup(configured, zoning);
        // An empty configured name also gives way to the generic text, which carries the id so
        // that several unnamed sensors can be told apart.
        row.name =
            configured && !configured->name().isEmpty()
                ? configured->name()
                : Texts::content(QStringLiteral("sensors.status.name.wireless"), {QString::number(id)});
        row.sensorType = SensorStatus::SENSOR_TYPE_WIRELESS;
        row.temperature = wireless.roomTemperature();
        row.humidity = wireless.roomHumidity();
        row.occupancyStatus = wireless.occupancy();
        row.batteryStatus = wireless.batteryStatus();
        row.auxiliary = wireless.auxiliaryInputStatus();
        // Reads row.group, and the menu view model below reads the name as well, so both must be
        // set before this point.
        row.isFavorite = isFavorite(config, row.group, QString::number(id), id);
        row.configViewModel = WirelessSensorConfigMenuViewModel(id, row.name, row.group);
        rows.append(row);
    }
    return rows;
}

} // namespace

quint32 SensorsStatusGrid::Row::color() const
{
    // Tested first, so an auxiliary alert outranks a low battery when a sensor has both.
    if (auxiliary == SensorStatus::AUXILIARY_INPUT_ALERT)
        return COLOR_ALERT;
    if (batteryStatus == SensorStatus::BATTERY_LOW)
        return COLOR_LOW_BATTERY;
    return COLOR_NORMAL;
}

QString SensorsStatusGrid::Row::text(Column column) const
{
    // Answered before the group test, because a heading row shows its name and nothing in the
    // other columns.
    if (column == Column::Name)
        return name;
    if (isGroupRow())
        return QString();
    const bool wireless = sensorType == SensorStatus::SENSOR_TYPE_WIRELESS;
    switch (column) {
    case Column::Name:
        break;
    case Column::Temperature:
        // A missing temperature and one that is not finite both show the blank text.
        return temperature && std::isfinite(temperature->magnitude())
                   ? XmlUtil::formatNumber(temperature->magnitude())
                   : blank();
    case Column::Humidity:
        // Unlike temperature, a missing humidity leaves the cell empty, as not every kind reports
        // it; a value that is present but not finite shows the blank text.
        if (!humidity)
            return QString();
        return std::isfinite(*humidity) ? XmlUtil::formatNumber(*humidity) : blank();
    case Column::Occupancy:
        // A known state is drawn by occupancyArt(), so text appears only where there is no
        // picture.
        return showsOccupancyBlank() ? blank() : QString();
    case Column::Auxiliary:
        // Auxiliary input and battery exist for wireless sensors alone. For those, a state outside
        // the known ones shows the blank text rather than an empty cell.
        if (!wireless)
            return QString();
        if (auxiliary == SensorStatus::AUXILIARY_INPUT_NORMAL)
            return Texts::content(QStringLiteral("sensors.status.auxiliary.normal"));
        if (auxiliary == SensorStatus::AUXILIARY_INPUT_ALERT)
            return Texts::content(QStringLiteral("sensors.status.auxiliary.alert"));
        return blank();
    case Column::Battery:
        if (!wireless)
            return QString();
        if (batteryStatus == SensorStatus::BATTERY_EXTERNAL)
            return Texts::content(QStringLiteral("sensors.status.battery.external"));
        if (batteryStatus == SensorStatus::BATTERY_OK)
            return Texts::content(QStringLiteral("sensors.status.battery.ok"));
        if (batteryStatus == SensorStatus::BATTERY_LOW)
            return Texts::content(QStringLiteral("sensors.status.battery.low"));
        return blank();
    }
    return QString();
}

QString SensorsStatusGrid::Row::nameArt() const
{
    return kindArt(sensorType);
}

// Also gives the pictures of the favourite list in SensorsControlSetup. An unknown type returns a
// null string.
QString SensorsStatusGrid::kindArt(const QString &sensorType)
{
    if (sensorType == SensorStatus::SENSOR_TYPE_WALL_CONTROL)
        return QStringLiteral("sensors_wallControl");
    if (sensorType == SensorStatus::SENSOR_TYPE_SMART)
        return QStringLiteral("sensors_smart");
    if (sensorType == SensorStatus::SENSOR_TYPE_REMOTE)
        return QStringLiteral("sensors_remote");
    if (sensorType == SensorStatus::SENSOR_TYPE_WIRELESS)
        return QStringLiteral("sensors_bluetooth");
    return QString();
}

QString SensorsStatusGrid::Row::occupancyArt() const
{
    // Smart and remote sensors get no picture, whatever occupancyStatus holds.
    if (sensorType != SensorStatus::SENSOR_TYPE_WALL_CONTROL &&
        sensorType != SensorStatus::SENSOR_TYPE_WIRELESS)
        return QString();
    if (occupancyStatus == SensorStatus::OCCUPANCY_OCCUPIED)
        return QStringLiteral("occ_status_occupied");
    if (occupancyStatus == SensorStatus::OCCUPANCY_MOTION)
        return QStringLiteral("occ_status_motion");
    if (occupancyStatus == SensorStatus::OCCUPANCY_UNOCCUPIED)
        return QStringLiteral("occ_status_unoccupied");
    return QString();
}

// Derived from occupancyArt(), so picture and blank text exclude each other. A new state needs its
// picture added there only; this test follows.
bool SensorsStatusGrid::Row::showsOccupancyBlank() const
{
    return (sensorType == SensorStatus::SENSOR_TYPE_WALL_CONTROL ||
            sensorType == SensorStatus::SENSOR_TYPE_WIRELESS) &&
           occupancyArt().isEmpty();
}

QString SensorsStatusGrid::nameHeader(const MySolvaneSystemData *system)
{
    // Without a system record the system wording is used, in line with build(), which then treats
    // zoning as off.
    return system && system->zoningEnabled()
               ? Texts::content(QStringLiteral("sensors.status.header.zoneName"))
               : Texts::content(QStringLiteral("sensors.status.header.systemName"));
}

QString SensorsStatusGrid::temperatureHeader(const MySolvaneSystemData *system)
{
    // The sensor readings are tagged "C" for a configuration in "c" or "C", else "F".
    return system && system->cfgem().toLower() == QLatin1String("c")
               ? Texts::content(QStringLiteral("sensors.status.header.temperature.c"))
               : Texts::content(QStringLiteral("sensors.status.header.temperature.f"));
}

QList<SensorsStatusGrid::Row> SensorsStatusGrid::build(const MySolvaneSensorStatusData *status,
                                                       const MySolvaneSensorConfigData *config,
                                                       const MySolvaneSystemData *system)
{
    // A missing status gives one heading-like row with the no-data text, while a status without
    // sensors gives an empty list.
    if (!status)
        return {groupRow(Texts::content(QStringLiteral("sensors.status.noData")))};
    // Zoning can be true only with a system record, which is why the loop below uses system
    // without another test.
    const bool zoning = system && system->zoningEnabled();
    // Rows are collected by group key and sorted with compareRows within each group. Groups are
    // then picked by key below, so the map's own order does not reach the screen.
    const auto groups = EnumerableUtil::groupAndSort<Row, QVariant, SensorSummary::KeyLess>(
        sensorRows(*status, config, zoning), [](const Row &row) { return row.group; }, &compareRows);

    QList<Row> lines;
    const auto appendGroup = [&](const QVariant &key, const QString &name) {
        const auto found = groups.find(key);
        // A group without sensors gets no heading either.
        if (found == groups.end() || found->second.isEmpty())
            return;
        lines.append(groupRow(name));
        lines.append(found->second);
    };
    if (zoning) {
        // The zones appear in the order of the enabled list. Rows whose group is not an enabled
        // zone are not emitted.
        for (const int zone : system->enabledZoneIndexes())
            appendGroup(zone, system->getZoneName(zone));
    } else {
        appendGroup(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_HOME,
                    Texts::content(QStringLiteral("sensors.status.groups.homeConditions")));
    }
    // Added last with and without zoning, so monitor-only sensors close the table.
    appendGroup(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_MONITOR,
                Texts::content(QStringLiteral("sensors.status.groups.monitorOnly")));
    return lines;
}

QList<SensorsStatusGrid::Row> SensorsStatusGrid::current()
{
    // Any of the three pointers may be null; build() handles each case.
    return build(Model::sensorStatusData.get(), Model::sensorConfigData.get(), Model::systemData().get());
}
