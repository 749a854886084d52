// The three sensor documents: status, configuration (with the edits of the sensor screens, a
// copy, and the document as it is posted) and profile, and the summary the screens build from
// them. Input: the status, configuration and profile texts, split by a line "=====".
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/sensors/ConfigurationParameterSetDefaults.h"
#include "data/sensors/RemoteSensorStatus.h"
#include "data/sensors/SensorSummary.h"
#include "data/sensors/SmartSensorStatus.h"
#include "data/sensors/WallControlSensorStatus.h"
#include "data/sensors/WirelessSensorProfile.h"
#include "data/sensors/WirelessSensorStatus.h"
#include "xml/XmlUtil.h"

namespace {

// Writes a marker for a missing temperature instead of nothing. A record that lost a temperature
// thus gets a different digest from one that has it, and the fields after it are not mistaken for
// it.
void add(FuzzDigest &d, const std::optional<Temperature> &t)
{
    if (t)
        d.add(t->magnitude()).add(t->units());
    else
        d.add("<none>");
}

void add(FuzzDigest &d, const std::optional<ConfigurationParameterSet> &set)
{
    // An empty optional must not be dereferenced, so it leaves only the marker and returns before
    // the fields are read.
    if (!set) {
        d.add("<none>");
        return;
    }
    d.add(set->name()).add(set->connectionInterval()).add(set->samplingInterval());
    d.add(set->temperatureChangeThreshold()).add(set->humidityChangeThreshold());
}

// Turns what the getters read into one text, so that two records can be compared by their meaning
// and not by their XML. Sensors are added in document order, so a changed order counts as a
// difference too.
QString digestOf(const MySolvaneSensorStatusData &s)
{
    FuzzDigest d;
    if (const auto wall = s.wallControlSensor()) {
        add(d, wall->roomTemperature());
        d.add(wall->roomHumidity()).add(wall->occupancy());
    }
    for (const SmartSensorStatus &smart : s.smartSensors().toArray()) {
        d.add(smart.zoneIndex());
        add(d, smart.roomTemperature());
    }
    for (const RemoteSensorStatus &remote : s.remoteSensors().toArray()) {
        d.add(remote.zoneIndex());
        add(d, remote.roomTemperature());
    }
    for (const WirelessSensorStatus &w : s.wirelessSensors().toArray()) {
        d.add(w.sensorIndex()).add(w.roomHumidity()).add(w.occupancy()).add(w.auxiliaryInputStatus());
        d.add(w.batteryStatus());
        add(d, w.roomTemperature());
    }
    return d.text();
}

QString digestOf(const MySolvaneSensorConfigData &c)
{
    FuzzDigest d;
    d.add(c.batteryOptimization());
    for (const ConfigurationParameterSet &set : c.configSets().toArray()) {
        add(d, set);
        // The set found by name is added beside the set from the list. If two sets share a name,
        // the digest thus also records which of them the lookup returns.
        add(d, c.getConfigSet(set.name()));
    }
    for (const WirelessSensorConfig &w : c.wirelessSensors().toArray()) {
        d.add(w.sensorIndex()).add(w.name()).add(w.zoneAssignment());
        add(d, w.configSet());
        // Only whether the lookup finds a sensor is recorded, since its fields were already added
        // from the list.
        d.add(bool(c.getWirelessSensor(w.sensorIndex())));
        d.add(MySolvaneSensorConfigData::zoneAssignmentOf(w.zoneAssignment()));
    }
    for (const ZoneConfig &z : c.zoneConfigs().toArray()) {
        d.add(z.zoneIndex()).add(z.temperatureControlSetup()).add(z.favorite());
        d.add(bool(c.getZoneConfig(z.zoneIndex())));
        d.add(MySolvaneSensorConfigData::temperatureControlSetupOf(z.temperatureControlSetup()));
        d.add(MySolvaneSensorConfigData::favoriteOf(z.favorite()));
    }
    // Two keys of an unusual kind, a zone index that is not a number and a negative sensor index.
    // The lookups must answer them, and the answer must stay the same in a reread or copied
    // record.
    d.add(bool(c.getZoneConfig(QVariant(QStringLiteral("x"))))).add(bool(c.getWirelessSensor(-1)));
    return d.text();
}

// Follows the same plan as the two digests above, but its result is never compared in this
// program: it is called to run the profile's getters and lookups over any input.
QString digestOf(const MySolvaneSensorProfileData &p)
{
    FuzzDigest d;
    for (const ConfigurationParameterSetDefaults &set : p.configSetDefaults().toArray()) {
        d.add(set.name()).add(set.connectionIntervalDefault()).add(set.connectionIntervalMax());
        d.add(set.samplingIntervalMin()).add(set.humidityChangeThresholdSliderTick());
        d.add(bool(p.getConfigSetDefaults(set.name())));
    }
    for (const WirelessSensorProfile &w : p.wirelessSensors().toArray()) {
        d.add(w.sensorIndex()).add(w.manufacturer()).add(w.model()).add(w.serial()).add(w.firmware());
        d.add(w.radio()).add(w.macAddress()).add(bool(p.getWirelessSensor(w.sensorIndex())));
    }
    return d.text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    // The separator counts only as a line of its own with a line break on both sides. Parts after
    // the third are ignored.
    const QStringList parts = FuzzChecks::text(data, size).split(QStringLiteral("\n=====\n"));
    const QString statusText = parts.value(0);
    // A missing part falls back to the status text, so an input without separators feeds one
    // document to all three readers. With "A", the separator line and "B", the status is A, the
    // configuration B and the profile A again.
    const QString configText = parts.value(1, statusText);
    const QString profileText = parts.value(2, statusText);

    auto status = std::make_shared<MySolvaneSensorStatusData>(statusText);
    auto config = std::make_shared<MySolvaneSensorConfigData>(configText);
    auto profile = std::make_shared<MySolvaneSensorProfileData>(profileText);
    // Taken before any edit, as the reference for the reread and the copy below. The two digests
    // after it are dropped, because they only run the getters, also over a text that gave no
    // document.
    const QString configBefore = digestOf(*config);
    digestOf(*status);
    digestOf(*profile);

    if (status->xml()) {
        FuzzChecks::requireRoundTrip(status->root(),
                                     digestOf(MySolvaneSensorStatusData(XmlUtil::toString(status->root()))) ==
                                         digestOf(*status),
                                     "the sensor status does not survive its text");
    }
    // Without a document there is nothing to write out or copy, so these comparisons are left out.
    // The edits further down run regardless and must cope with that state.
    if (config->xml()) {
        const QString written = XmlUtil::toString(config->root());
        FuzzChecks::requireRoundTrip(config->root(),
                                     digestOf(MySolvaneSensorConfigData(written)) == configBefore,
                                     "the sensor configuration does not survive its text", written);
        FuzzChecks::require(digestOf(*config->copy()) == configBefore,
                            "a copy of the sensor configuration differs");
    }

    // The summary the sensor screens show, over the three records.
    Model::setSensorStatusData(status);
    Model::setSensorConfigData(config);
    Model::setSensorProfileData(profile);
    SensorSummary::getZones();
    SensorSummary::getSensors();

    // The edits of the sensor screens; each change raises the revision.
    const auto edit = [&](const std::function<void()> &change) {
        // Revision and text are both taken just before the change. The revision has to rise only
        // if the text differs afterwards, so an edit that writes the value already there may leave
        // it alone.
        const quint64 revision = config->revision();
        const QString text = XmlUtil::toString(config->root());
        change();
        if (XmlUtil::toString(config->root()) != text)
            FuzzChecks::require(config->revision() > revision, "a sensor edit did not raise the revision");
    };
    edit([&] { config->setBatteryOptimization(2); });
    // Both lists may be empty for an arbitrary input, and item 0 exists only when the length is
    // above zero.
    if (config->wirelessSensors().length() > 0) {
        WirelessSensorConfig sensor = config->wirelessSensors().getItemAt(0);
        // The name contains angle brackets, an ampersand and quotes, so it must be escaped when
        // written for the final document check to pass.
        sensor.setName(QStringLiteral("Den <1> & \"2\""));
        sensor.setZoneAssignment(QStringLiteral("3"));
        // The configuration set is optional. The changed set is handed back to the sensor
        // explicitly before the sensor itself is written to the configuration.
        if (auto set = sensor.configSet()) {
            set->setSamplingInterval(5);
            sensor.setConfigSet(set);
        }
        // Only the write-back runs inside edit, so it is this call whose effect on text and
        // revision is measured.
        edit([&] { config->setWirelessSensor(sensor); });
    }
    if (config->zoneConfigs().length() > 0) {
        ZoneConfig zone = config->zoneConfigs().getItemAt(0);
        zone.setFavorite(QStringLiteral("S"));
        edit([&] { config->setZoneConfig(zone); });
    }
    // The setter also takes an empty optional in place of a sensor. Should that change the
    // document, the revision must rise as for any other edit.
    edit([&] { config->setWirelessSensor(std::nullopt); });
    // Checked last, so that the document is examined with the effects of all the edits together.
    if (config->xml()) {
        FuzzChecks::checkDocument(*config->xml());
        if (const pugi::xml_node root = config->root())
            FuzzChecks::checkSubtree(root);
    }
    SensorSummary::getSensors();
    return 0;
}
