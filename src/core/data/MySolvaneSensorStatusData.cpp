/*
 * Converts the sensor status document into value records for the four kinds of room sensor. The
 * shared helpers decide what a bad value becomes: a missing temperature is an empty optional, an
 * unknown state word is a null string, and an unreadable zone or id is 0. Temperature units are
 * not in this document as read here; they come from the current system record in Model.
 */
#include "data/MySolvaneSensorStatusData.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

#include <cmath>

namespace {

QString units()
{
    // Fahrenheit is the fallback, both when there is no system record and when its unit text is
    // anything but "C" or "c".
    const auto system = Model::systemData();
    return system && system->cfgem().toUpper() == QLatin1String("C") ? QStringLiteral("C")
                                                                     : QStringLiteral("F");
}

std::optional<Temperature> temperature(const pugi::xml_node &parent)
{
    const double magnitude = LeadingNumber::real(XmlUtil::childText(parent, QStringLiteral("rt")));
    // No reading must stay distinct from a reading of 0, so it becomes an empty optional.
    if (std::isnan(magnitude))
        return std::nullopt;
    return Temperature(magnitude, units());
}

double number(const pugi::xml_node &parent, const QString &name)
{
    return LeadingNumber::real(XmlUtil::childText(parent, name));
}

// The whole attribute text as a number, cut toward zero; absent or unreadable gives 0.
int wholeAttribute(const pugi::xml_node &element, const char *name)
{
    const QString text = QString::fromUtf8(element.attribute(name).value()).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The limit is 2 to the power of 31. Converting a double outside the range of int is
    // undefined, so such values are turned away before the cast.
    if (!ok || !std::isfinite(value) || std::abs(value) >= 2147483648.0)
        return 0;
    return int(std::trunc(value));
}

// The element's text in lower case when it is one of `values`; null otherwise.
QString oneOf(const pugi::xml_node &parent, const QString &name, const QStringList &values)
{
    // The text is lowered but the list is not, so every entry of `values` must be lower case.
    // Empty text is not in the lists used here and gives null.
    const QString text = XmlUtil::childText(parent, name).toLower();
    return values.contains(text) ? text : QString();
}

} // namespace

MySolvaneSensorStatusData::MySolvaneSensorStatusData(const QString &text) : MySolvaneData(text) {}

std::optional<WallControlSensorStatus> MySolvaneSensorStatusData::wallControlSensor() const
{
    const pugi::xml_node wall = XmlUtil::child(root(), QStringLiteral("wallControl"));
    // A document without the element means no wall control record at all, while an element with
    // empty children still yields a record.
    if (!wall)
        return std::nullopt;
    return WallControlSensorStatus(
        temperature(wall), number(wall, QStringLiteral("rh")),
        oneOf(wall, QStringLiteral("occ"),
              {OCCUPANCY_OCCUPIED, OCCUPANCY_MOTION, OCCUPANCY_UNOCCUPIED, OCCUPANCY_NOT_SUPPORTED}));
}

Tuple<SmartSensorStatus> MySolvaneSensorStatusData::smartSensors() const
{
    // An element without a readable temperature still gives an entry, so the list length follows
    // the document.
    QList<SmartSensorStatus> list;
    for (const pugi::xml_node &sensor : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("smartSensors")), QStringLiteral("smartSensor")))
        list.append(SmartSensorStatus(wholeAttribute(sensor, "zone"), temperature(sensor)));
    return Tuple<SmartSensorStatus>::fromArray(list);
}

Tuple<RemoteSensorStatus> MySolvaneSensorStatusData::remoteSensors() const
{
    QList<RemoteSensorStatus> list;
    for (const pugi::xml_node &sensor : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("remoteSensors")), QStringLiteral("remoteSensor")))
        list.append(RemoteSensorStatus(wholeAttribute(sensor, "zone"), temperature(sensor)));
    return Tuple<RemoteSensorStatus>::fromArray(list);
}

Tuple<WirelessSensorStatus> MySolvaneSensorStatusData::wirelessSensors() const
{
    QList<WirelessSensorStatus> list;
    for (const pugi::xml_node &sensor : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("wirelessSensors")), QStringLiteral("wirelessSensor"))) {
        // Each state is checked against its own list: "not supported" is accepted for occupancy
        // and the auxiliary input but gives null for the battery.
        list.append(WirelessSensorStatus(
            wholeAttribute(sensor, "id"), temperature(sensor), number(sensor, QStringLiteral("rh")),
            oneOf(sensor, QStringLiteral("occ"),
                  {OCCUPANCY_OCCUPIED, OCCUPANCY_MOTION, OCCUPANCY_UNOCCUPIED, OCCUPANCY_NOT_SUPPORTED}),
            oneOf(sensor, QStringLiteral("aux"),
                  {AUXILIARY_INPUT_NORMAL, AUXILIARY_INPUT_ALERT, AUXILIARY_INPUT_NOT_SUPPORTED}),
            oneOf(sensor, QStringLiteral("batt"),
                  {BATTERY_INVALID, BATTERY_EXTERNAL, BATTERY_OK, BATTERY_LOW})));
    }
    return Tuple<WirelessSensorStatus>::fromArray(list);
}
