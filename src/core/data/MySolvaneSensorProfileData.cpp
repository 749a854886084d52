/*
 * Turns the sensor profile document into detached value records, one per parameter set or wireless
 * sensor. Nothing is cached: the two lookup methods build the full list and return the first
 * match, so keep the result instead of asking repeatedly.
 */
#include "data/MySolvaneSensorProfileData.h"

#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

MySolvaneSensorProfileData::MySolvaneSensorProfileData(const QString &text) : MySolvaneData(text) {}

Tuple<ConfigurationParameterSetDefaults> MySolvaneSensorProfileData::configSetDefaults() const
{
    // Element names are put together from a quantity and a limit, for example "samplingInterval" +
    // "Min" = "samplingIntervalMin".
    static const char *const quantities[] = {"connectionInterval", "samplingInterval", "tempChangeThreshold",
                                             "humChangeThreshold"};
    static const char *const limits[] = {"Default", "BtnIncrement", "SliderTick", "Min", "Max"};
    QList<ConfigurationParameterSetDefaults> list;
    for (const pugi::xml_node &set : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("defaultParams")), QStringLiteral("configParams"))) {
        // The 4 quantities with 5 limits each fill 20 slots, quantity by quantity:
        // samplingIntervalMin lands at 1 * 5 + 3 = 8. The order of both arrays must therefore
        // match how ConfigurationParameterSetDefaults reads its values, and Values must have room
        // for every pair.
        ConfigurationParameterSetDefaults::Values values{};
        int i = 0;
        for (const char *quantity : quantities) {
            for (const char *limit : limits)
                values[i++] = LeadingNumber::real(
                    XmlUtil::childText(set, QLatin1String(quantity) + QLatin1String(limit)));
        }
        list.append(
            ConfigurationParameterSetDefaults(QString::fromUtf8(set.attribute("set").value()), values));
    }
    return Tuple<ConfigurationParameterSetDefaults>::fromArray(list);
}

std::optional<ConfigurationParameterSetDefaults>
MySolvaneSensorProfileData::getConfigSetDefaults(const QString &name) const
{
    for (const ConfigurationParameterSetDefaults &set : configSetDefaults()) {
        if (set.name().compare(name, Qt::CaseInsensitive) == 0)
            return set;
    }
    return std::nullopt;
}

Tuple<WirelessSensorProfile> MySolvaneSensorProfileData::wirelessSensors() const
{
    QList<WirelessSensorProfile> list;
    for (const pugi::xml_node &sensor : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("wirelessSensors")), QStringLiteral("wirelessSensor"))) {
        // Reads one child of the current sensor; the reference to the loop variable is sound
        // because the lambda is used within the same pass.
        const auto text = [&sensor](const char *name) {
            return XmlUtil::childText(sensor, QLatin1String(name));
        };
        list.append(WirelessSensorProfile(
            LeadingNumber::truncated(QString::fromUtf8(sensor.attribute("id").value())), text("manufacturer"),
            text("model"), text("serial"), text("firmware"), text("radio"), text("macAddress")));
    }
    return Tuple<WirelessSensorProfile>::fromArray(list);
}

std::optional<WirelessSensorProfile> MySolvaneSensorProfileData::getWirelessSensor(int id) const
{
    for (const WirelessSensorProfile &sensor : wirelessSensors()) {
        if (sensor.sensorIndex() == id)
            return sensor;
    }
    return std::nullopt;
}
