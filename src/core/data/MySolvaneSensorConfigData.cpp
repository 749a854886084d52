/*
 * Reads and edits the sensor configuration document in place. Getters build fresh value records
 * from the XML at each call, so a changed record has no effect until it is handed to its setter.
 * The setters find their element by id, bring each choice into the document's accepted spelling
 * through the static ...Of() methods, and raise the revision only when something was written.
 */
#include "data/MySolvaneSensorConfigData.h"

#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

#include <cmath>

namespace {

// The zone that "homeConditions" stands for in zoneNumber().
const int ZONE_ASSIGNMENT_DEFAULT = 1;

bool beginsWithNumber(const QString &text)
{
    // Only the start of the text has to be a number; whatever follows it is not checked here.
    return !std::isnan(LeadingNumber::real(text));
}

int idOf(const pugi::xml_node &element)
{
    return LeadingNumber::truncated(QString::fromUtf8(element.attribute("id").value()));
}

double number(const pugi::xml_node &parent, const QString &name)
{
    return LeadingNumber::real(XmlUtil::childText(parent, name));
}

// The zone number a key stands for; nullopt for no zone.
std::optional<double> zoneNumber(const QVariant &key)
{
    // A null or invalid key is refused before toString() would turn it into plain empty text.
    if (key.isNull() || !key.isValid())
        return std::nullopt;
    const QString text = key.toString();
    // Both names are compared with exact letter case, which is the form zoneAssignmentOf()
    // returns.
    if (text == MySolvaneSensorConfigData::ZONE_ASSIGNMENT_MONITOR)
        return std::nullopt;
    if (text == MySolvaneSensorConfigData::ZONE_ASSIGNMENT_HOME)
        return ZONE_ASSIGNMENT_DEFAULT;
    const double value = LeadingNumber::real(text);
    if (std::isnan(value))
        return std::nullopt;
    // The value stays a double: it is compared with whole ids, so a key with a fraction finds no
    // zone instead of a neighbouring one.
    return value;
}

// Sets the first child of that name, drops any further ones, and adds it at the end when missing.
void setOnlyChild(pugi::xml_node parent, const QString &name, const QString &value)
{
    // The children are collected before any is removed, so the loop does not walk a list it is
    // changing. It starts at 1 to keep the first; with no child at all it does not run.
    const std::vector<pugi::xml_node> existing = XmlUtil::children(parent, name);
    for (size_t i = 1; i < existing.size(); ++i)
        parent.remove_child(existing[i]);
    XmlUtil::setChildText(parent, name, value);
}

pugi::xml_node wirelessSensorsNode(const pugi::xml_node &root)
{
    return XmlUtil::child(root, QStringLiteral("wirelessSensors"));
}

pugi::xml_node zonesNode(const pugi::xml_node &root)
{
    return XmlUtil::child(root, QStringLiteral("zones"));
}

} // namespace

MySolvaneSensorConfigData::MySolvaneSensorConfigData(const QString &text) : MySolvaneData(text) {}

QString MySolvaneSensorConfigData::zoneAssignmentOf(const QString &text)
{
    // Matching is done in lower case but the mixed-case constant is returned, so "MONITORONLY"
    // becomes "monitorOnly". A text that begins with a number, such as "3", passes through, and
    // anything else gives a null string.
    const QString lower = text.toLower();
    if (lower == QLatin1String("monitoronly"))
        return ZONE_ASSIGNMENT_MONITOR;
    if (lower == QLatin1String("homeconditions"))
        return ZONE_ASSIGNMENT_HOME;
    return beginsWithNumber(lower) ? lower : QString();
}

QString MySolvaneSensorConfigData::temperatureControlSetupOf(const QString &text)
{
    const QString lower = text.toLower();
    // The constants are lower case themselves, which lets one comparison with the lowered text do
    // for all three.
    for (const QString &setup : {TEMPERATURE_CONTROL_SETUP_FAVORITE, TEMPERATURE_CONTROL_SETUP_AVERAGE,
                                 TEMPERATURE_CONTROL_SETUP_SYSTEM}) {
        if (lower == setup)
            return setup;
    }
    return QString();
}

QString MySolvaneSensorConfigData::favoriteOf(const QString &text)
{
    // Letters come back in upper case to equal the FAVORITE_ constants, so "l" gives "L"; a text
    // beginning with a number is kept.
    const QString lower = text.toLower();
    if (lower == QLatin1String("l") || lower == QLatin1String("r") || lower == QLatin1String("s"))
        return lower.toUpper();
    return beginsWithNumber(lower) ? lower : QString();
}

double MySolvaneSensorConfigData::batteryOptimization() const
{
    return number(root(), QStringLiteral("batteryOpt"));
}

void MySolvaneSensorConfigData::setBatteryOptimization(double value)
{
    // Without a document there is nothing to write to, and the revision stays as it is.
    const pugi::xml_node r = root();
    if (!r)
        return;
    setOnlyChild(r, QStringLiteral("batteryOpt"), XmlUtil::formatNumber(value));
    // Raised even if the value equals the old one: the revision counts writes, not differences.
    ++m_revision;
}

Tuple<ConfigurationParameterSet> MySolvaneSensorConfigData::configSets() const
{
    QList<ConfigurationParameterSet> list;
    for (const pugi::xml_node &set : XmlUtil::children(
             XmlUtil::child(root(), QStringLiteral("sensorConfigParams")), QStringLiteral("configParams"))) {
        list.append(ConfigurationParameterSet(QString::fromUtf8(set.attribute("set").value()),
                                              number(set, QStringLiteral("connectionInterval")),
                                              number(set, QStringLiteral("samplingInterval")),
                                              number(set, QStringLiteral("tempChangeThreshold")),
                                              number(set, QStringLiteral("humChangeThreshold"))));
    }
    return Tuple<ConfigurationParameterSet>::fromArray(list);
}

std::optional<ConfigurationParameterSet> MySolvaneSensorConfigData::getConfigSet(const QString &name) const
{
    // With several sets whose names differ only in case, the first in document order wins.
    for (const ConfigurationParameterSet &set : configSets()) {
        if (set.name().compare(name, Qt::CaseInsensitive) == 0)
            return set;
    }
    return std::nullopt;
}

Tuple<WirelessSensorConfig> MySolvaneSensorConfigData::wirelessSensors() const
{
    QList<WirelessSensorConfig> list;
    for (const pugi::xml_node &sensor :
         XmlUtil::children(wirelessSensorsNode(root()), QStringLiteral("wirelessSensor"))) {
        // The sensor element holds just the name of its parameter set. It is resolved here against
        // the sets of the same document, and an unknown name leaves the record without a set.
        list.append(WirelessSensorConfig(
            idOf(sensor), XmlUtil::childText(sensor, QStringLiteral("name")),
            zoneAssignmentOf(XmlUtil::childText(sensor, QStringLiteral("zoneAssignment"))),
            getConfigSet(XmlUtil::childText(sensor, QStringLiteral("configSet")))));
    }
    return Tuple<WirelessSensorConfig>::fromArray(list);
}

std::optional<WirelessSensorConfig> MySolvaneSensorConfigData::getWirelessSensor(int id) const
{
    for (const WirelessSensorConfig &sensor : wirelessSensors()) {
        if (sensor.sensorIndex() == id)
            return sensor;
    }
    return std::nullopt;
}

void MySolvaneSensorConfigData::setWirelessSensor(const std::optional<WirelessSensorConfig> &sensor)
{
    if (!sensor)
        return;
    for (const pugi::xml_node &element :
         XmlUtil::children(wirelessSensorsNode(root()), QStringLiteral("wirelessSensor"))) {
        // Only the first element with the id is written, because the method returns right after
        // it.
        if (idOf(element) != sensor->sensorIndex())
            continue;
        setOnlyChild(element, QStringLiteral("name"), sensor->name());
        // A zone assignment the document does not accept is written as empty text and so clears
        // the old one.
        const QString assignment = zoneAssignmentOf(sensor->zoneAssignment());
        setOnlyChild(element, QStringLiteral("zoneAssignment"),
                     assignment.isNull() ? QStringLiteral("") : assignment);
        // A record without a parameter set leaves the element's present configSet untouched. Only
        // the set's name is stored, so changed intervals or thresholds in the record are not
        // written.
        if (sensor->configSet())
            setOnlyChild(element, QStringLiteral("configSet"), sensor->configSet()->name());
        ++m_revision;
        return;
    }
}

Tuple<ZoneConfig> MySolvaneSensorConfigData::zoneConfigs() const
{
    QList<ZoneConfig> list;
    for (const pugi::xml_node &zone : XmlUtil::children(zonesNode(root()), QStringLiteral("zone"))) {
        list.append(ZoneConfig(
            idOf(zone),
            temperatureControlSetupOf(XmlUtil::childText(zone, QStringLiteral("tempControlSetup"))),
            favoriteOf(XmlUtil::childText(zone, QStringLiteral("favorite")))));
    }
    return Tuple<ZoneConfig>::fromArray(list);
}

std::optional<ZoneConfig> MySolvaneSensorConfigData::getZoneConfig(const QVariant &zoneKey) const
{
    const std::optional<double> zone = zoneNumber(zoneKey);
    if (!zone)
        return std::nullopt;
    for (const ZoneConfig &config : zoneConfigs()) {
        // The first zone with a matching id is returned if ids repeat.
        if (config.zoneIndex() == *zone)
            return config;
    }
    return std::nullopt;
}

void MySolvaneSensorConfigData::setZoneConfig(const std::optional<ZoneConfig> &config)
{
    if (!config)
        return;
    // The record's index takes the same route as a lookup key, so getZoneConfig() and this setter
    // agree on which zone is meant.
    const std::optional<double> zone = zoneNumber(config->zoneIndex());
    if (!zone)
        return;
    for (const pugi::xml_node &element : XmlUtil::children(zonesNode(root()), QStringLiteral("zone"))) {
        if (idOf(element) != *zone)
            continue;
        // Both texts are checked before either is written; one that is not accepted turns into
        // empty text.
        const QString setup = temperatureControlSetupOf(config->temperatureControlSetup());
        const QString favorite = favoriteOf(config->favorite());
        setOnlyChild(element, QStringLiteral("tempControlSetup"),
                     setup.isNull() ? QStringLiteral("") : setup);
        setOnlyChild(element, QStringLiteral("favorite"), favorite.isNull() ? QStringLiteral("") : favorite);
        ++m_revision;
        return;
    }
}

std::shared_ptr<MySolvaneSensorConfigData> MySolvaneSensorConfigData::copy() const
{
    // The copy is made by writing the document out and parsing it again, which carries over edits
    // made since it arrived. With no parsed document the raw answer is used. The copy counts its
    // revision from 0, so the revisions of the two records cannot be compared.
    const pugi::xml_document *doc = xml();
    auto record = std::make_shared<MySolvaneSensorConfigData>(doc ? XmlUtil::toString(*doc) : rawResult());
    record->setResponseTimestamp(responseTimestamp());
    return record;
}
