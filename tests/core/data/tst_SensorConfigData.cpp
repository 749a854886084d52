/*
 * Feeds XML text to the sensor configuration and sensor profile records and checks the values they
 * hand out. The configuration tests also cover the way back: a test reads a detached sensor or
 * zone, edits it, passes it to the matching setter and compares the whole serialised document with
 * the expected text. Comparing the whole text makes a write that disturbs a neighbouring element
 * fail as well, while the revision number shows which calls counted as changes. The tests build
 * their own records, so nothing carries over from one to the next. The profile record is only read
 * here.
 */
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"

#include "TestSupport.h"
#include "xml/XmlUtil.h"

#include <QtTest>
#include <cmath>

namespace {

// Dereferences xml() unchecked, so it needs a record whose text parsed. The truncated text in
// unreadableDocument gives an xml() that tests false, and that record must not be passed in here.
QString documentText(const MySolvaneData &record)
{
    return XmlUtil::toString(*record.xml());
}

// Builds a new record at each call, so a test can write to its own without changing what another
// test reads.
MySolvaneSensorConfigData demoConfig()
{
    return MySolvaneSensorConfigData(Fixtures::demo(QStringLiteral("sensor_config.xml")));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table first,
// and the slot with the same name without that ending then runs once per row.
class tst_SensorConfigData : public QObject {
    Q_OBJECT
private slots:
    void demoConfiguration()
    {
        const MySolvaneSensorConfigData config = demoConfig();
        QCOMPARE(config.root().attribute("version").value(), "1.26");
        QCOMPARE(config.batteryOptimization(), 4.0);

        const Tuple<WirelessSensorConfig> sensors = config.wirelessSensors();
        QCOMPARE(sensors.length(), 2);
        QCOMPARE(sensors.getItemAt(0).sensorIndex(), 1);
        QCOMPARE(sensors.getItemAt(0).name(), QStringLiteral("Sensor 1"));
        QCOMPARE(sensors.getItemAt(0).zoneAssignment(), QStringLiteral("1"));
        QCOMPARE(sensors.getItemAt(0).configSet()->name(), QStringLiteral("battery"));
        QCOMPARE(sensors.getItemAt(1).name(), QStringLiteral("Sensor 2"));
        QCOMPARE(sensors.getItemAt(1).zoneAssignment(), QStringLiteral("4"));
        // The sensor element itself carries only the text "ext". The intervals and thresholds
        // checked below come from resolving that name to one of the document's parameter sets.
        const ConfigurationParameterSet ext = *sensors.getItemAt(1).configSet();
        QCOMPARE(ext.name(), QStringLiteral("ext"));
        QCOMPARE(ext.connectionInterval(), 60.0);
        QCOMPARE(ext.samplingInterval(), 5.0);
        QCOMPARE(ext.temperatureChangeThreshold(), 1.0);
        QCOMPARE(ext.humidityChangeThreshold(), 0.2);

        const Tuple<ConfigurationParameterSet> sets = config.configSets();
        QCOMPARE(sets.length(), 2);
        QCOMPARE(sets.getItemAt(0).samplingInterval(), 30.0);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so
        // only an exact zero passes here.
        QCOMPARE(sets.getItemAt(0).temperatureChangeThreshold(), 0.0);
        // Set names are matched without regard to case: "BATTERY" finds the set named "battery". A
        // name that matches no set gives an empty optional, as "mains" does.
        QCOMPARE(config.getConfigSet(QStringLiteral("BATTERY"))->connectionInterval(), 60.0);
        QVERIFY(!config.getConfigSet(QStringLiteral("mains")));

        const Tuple<ZoneConfig> zones = config.zoneConfigs();
        QCOMPARE(zones.length(), 4);
        // Both lists are in zone order, with entry i belonging to zone i + 1. For i = 3 that is
        // zone 4, set up as "favorite" with the favorite "R".
        const QStringList setups = {"favorite", "system", "average", "favorite"};
        const QStringList favorites = {"1", "1", "1", "R"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(zones.getItemAt(i).zoneIndex(), i + 1);
            QCOMPARE(zones.getItemAt(i).temperatureControlSetup(), setups.at(i));
            QCOMPARE(zones.getItemAt(i).favorite(), favorites.at(i));
        }
        QCOMPARE(config.getWirelessSensor(2)->name(), QStringLiteral("Sensor 2"));
        QVERIFY(!config.getWirelessSensor(3));
    }

    // A zone of 0 in the second column means that the lookup must find nothing; it is not a zone
    // number to compare with.
    void zoneKeys_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<int>("zone");
        // This name is an alias for zone 1, whereas "monitorOnly" below belongs to no zone and
        // finds nothing.
        QTest::newRow("home conditions") << QVariant(QStringLiteral("homeConditions")) << 1;
        QTest::newRow("number") << QVariant(3) << 3;
        // Text is read up to the first character that is not part of the number, so "2x" finds
        // zone 2. Text without leading digits, such as "upstairs", finds none.
        QTest::newRow("number text") << QVariant(QStringLiteral("2x")) << 2;
        QTest::newRow("monitor only") << QVariant(QStringLiteral("monitorOnly")) << 0;
        QTest::newRow("null") << QVariant() << 0;
        QTest::newRow("no number") << QVariant(QStringLiteral("upstairs")) << 0;
        // A well-formed number is not enough: the demo document has zones 1 to 4, so 7 finds
        // nothing.
        QTest::newRow("zone not in document") << QVariant(7) << 0;
        // A fractional key is not cut down to zone 2. This differs from id attributes, where
        // profileMissingValues reads "4.9" as 4.
        QTest::newRow("fraction") << QVariant(2.5) << 0;
    }
    void zoneKeys()
    {
        QFETCH(QVariant, key);
        QFETCH(int, zone);
        // The record is a temporary that is destroyed at the end of this statement, so the zone
        // has to carry its own values to be usable afterwards.
        const std::optional<ZoneConfig> config = demoConfig().getZoneConfig(key);
        QCOMPARE(config.has_value(), zone != 0);
        // Rows that expect no zone end with the check above, because there is no value to
        // dereference.
        if (config)
            QCOMPARE(config->zoneIndex(), zone);
    }

    // One text is tried in three elements at once, and the last three columns give what each
    // getter must return for it. QString() stands for a null result, meaning that the element does
    // not accept the text.
    void valueForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("favorite");
        // Known words are returned in their fixed spelling whatever case the document uses, here
        // "homeConditions". The same word is neither a setup nor a favorite, so those two are
        // null.
        QTest::newRow("mixed case") << "HomeConditions"
                                    << "homeConditions" << QString() << QString();
        QTest::newRow("monitor") << "MONITORONLY"
                                 << "monitorOnly" << QString() << QString();
        QTest::newRow("average") << "Average" << QString() << "average" << QString();
        // "manual" is not handed out as a setup: it reads as null, just like a text that is not
        // known at all.
        QTest::newRow("manual") << "manual" << QString() << QString() << QString();
        // Favorite letters come back in upper case, so "r" gives "R", but they are not accepted as
        // a zone assignment.
        QTest::newRow("remote") << "r" << QString() << QString() << "R";
        QTest::newRow("local") << "L" << QString() << QString() << "L";
        QTest::newRow("wireless id") << "12"
                                     << "12" << QString() << "12";
        // Text that starts with a number is kept whole and put in lower case, giving "2b" and not
        // 2. Cutting off the letters happens only when such a text is used as a key for
        // getZoneConfig.
        QTest::newRow("number then letters") << "2B"
                                             << "2b" << QString() << "2b";
        // The input is an empty string, not a null one, yet all three getters must answer null.
        QTest::newRow("empty") << "" << QString() << QString() << QString();
        QTest::newRow("x") << "x" << QString() << QString() << QString();
    }
    void valueForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, assignment);
        QFETCH(QString, setup);
        QFETCH(QString, favorite);
        // QString::arg replaces every occurrence of the marker %1, so a single argument fills all
        // three elements.
        const MySolvaneSensorConfigData config(
            QStringLiteral(
                "<sensorConfig><wirelessSensors><wirelessSensor id=\"5\"><zoneAssignment>%1</zoneAssignment>"
                "</wirelessSensor></wirelessSensors><zones><zone id=\"1\"><tempControlSetup>%1"
                "</tempControlSetup><favorite>%1</favorite></zone></zones></sensorConfig>")
                .arg(text));
        const WirelessSensorConfig sensor = *config.getWirelessSensor(5);
        // QString treats null and empty as equal, so the comparison on the next line would accept
        // either. Null means "no accepted value" here and needs its own check.
        QCOMPARE(sensor.zoneAssignment().isNull(), assignment.isNull());
        QCOMPARE(sensor.zoneAssignment(), assignment);
        QCOMPARE(sensor.name(), QString());
        // The sensor element has no configSet child, so there is no name to resolve.
        QVERIFY(!sensor.configSet());
        const ZoneConfig zone = *config.getZoneConfig(1);
        QCOMPARE(zone.temperatureControlSetup().isNull(), setup.isNull());
        QCOMPARE(zone.temperatureControlSetup(), setup);
        QCOMPARE(zone.favorite().isNull(), favorite.isNull());
        QCOMPARE(zone.favorite(), favorite);
    }

    void wirelessSensorWriteBackChangesOnlyItsElements()
    {
        MySolvaneSensorConfigData config = demoConfig();
        const QString before = documentText(config);
        WirelessSensorConfig sensor = *config.getWirelessSensor(2);
        sensor.setName(QStringLiteral("Den"));
        // Given in another case on purpose: the document must receive the fixed spelling
        // "monitorOnly".
        sensor.setZoneAssignment(QStringLiteral("MonitorOnly"));
        // The set is fetched whole, but only its name ends up in the sensor element, as the
        // expected text below shows.
        sensor.setConfigSet(config.getConfigSet(QStringLiteral("battery")));
        QCOMPARE(config.getWirelessSensor(2)->name(), QStringLiteral("Sensor 2")); // detached until written
        config.setWirelessSensor(sensor);

        QString expected = before;
        // The expected document is the old one with this single stretch swapped. Attributes, other
        // sensors and element order therefore have to come through the write unchanged.
        expected.replace(
            QLatin1String(
                "<name>Sensor 2</name><zoneAssignment>4</zoneAssignment><configSet>ext</configSet>"),
            QLatin1String("<name>Den</name><zoneAssignment>monitorOnly</zoneAssignment>"
                          "<configSet>battery</configSet>"));
        // If the demo document stopped containing the searched text, replace() would do nothing
        // and the expectation would be wrong without notice. This check catches that.
        QVERIFY(expected != before);
        QCOMPARE(documentText(config), expected);
        // Three setters ran on the detached sensor, but only the one call that wrote it back
        // counts as a revision.
        QCOMPARE(config.revision(), quint64(1));
    }

    void wirelessSensorWriteBackEdges()
    {
        // A sensor with two names, a set name that resolves to nothing and no zone assignment at
        // all.
        MySolvaneSensorConfigData config(QStringLiteral(
            "<sensorConfig><wirelessSensors><wirelessSensor id=\"3\"><name>A</name><name>B</name>"
            "<configSet>gone</configSet></wirelessSensor></wirelessSensors></sensorConfig>"));
        WirelessSensorConfig sensor = *config.getWirelessSensor(3);
        // With duplicate elements the first one is read, and it is also the one that survives the
        // write below.
        QCOMPARE(sensor.name(), QStringLiteral("A"));
        QVERIFY(!sensor.configSet()); // names no parameter set
        QVERIFY(sensor.zoneAssignment().isNull());
        // Nothing was edited, yet the write still tidies the element, so reading and writing back
        // is not a neutral operation.
        config.setWirelessSensor(sensor);
        // Duplicates go, the unknown set stays as it was, a null assignment is written empty at the end.
        QCOMPARE(documentText(config),
                 QStringLiteral("<sensorConfig><wirelessSensors><wirelessSensor id=\"3\"><name>A</name>"
                                "<configSet>gone</configSet><zoneAssignment/></wirelessSensor>"
                                "</wirelessSensors></sensorConfig>"));

        const QString after = documentText(config);
        const quint64 revision = config.revision();
        // The document has only sensor 3. Writing sensor 9 must not add an element, and writing an
        // empty optional must be ignored; neither may raise the revision.
        config.setWirelessSensor(
            WirelessSensorConfig(9, QStringLiteral("Nine"), QStringLiteral("1"), std::nullopt));
        config.setWirelessSensor(std::nullopt);
        QCOMPARE(documentText(config), after);
        QCOMPARE(config.revision(), revision);
    }

    void zoneWriteBack()
    {
        MySolvaneSensorConfigData config = demoConfig();
        const QString before = documentText(config);
        ZoneConfig zone = *config.getZoneConfig(QStringLiteral("homeConditions"));
        zone.setTemperatureControlSetup(QStringLiteral("AVERAGE"));
        // "x" is not an accepted favorite. The old value 1 is not kept: the element stays in place
        // but is emptied, which gives <favorite/> below.
        zone.setFavorite(QStringLiteral("x"));
        config.setZoneConfig(zone);
        QString expected = before;
        // replace() changes every match, so the search text begins with the zone's id to tie it to
        // zone 1.
        expected.replace(
            QLatin1String(
                "<zone id=\"1\"><tempControlSetup>favorite</tempControlSetup><favorite>1</favorite>"),
            QLatin1String("<zone id=\"1\"><tempControlSetup>average</tempControlSetup><favorite/>"));
        QVERIFY(expected != before);
        QCOMPARE(documentText(config), expected);

        ZoneConfig third = *config.getZoneConfig(3);
        third.setFavorite(QStringLiteral("s"));
        // As when reading a document, "manual" turns into null, which the check after the write
        // confirms.
        third.setTemperatureControlSetup(QStringLiteral("manual"));
        config.setZoneConfig(third);
        QCOMPARE(config.getZoneConfig(3)->favorite(), QStringLiteral("S"));
        QVERIFY(config.getZoneConfig(3)->temperatureControlSetup().isNull());
        QCOMPARE(config.revision(), quint64(2));

        const QString after = documentText(config);
        // Zone 7 is not in the document, so it is dropped rather than appended. The revision stays
        // at 2, from the two writes above.
        config.setZoneConfig(ZoneConfig(7, QStringLiteral("system"), QStringLiteral("L")));
        config.setZoneConfig(std::nullopt);
        QCOMPARE(documentText(config), after);
        QCOMPARE(config.revision(), quint64(2));
    }

    void batteryOptimization()
    {
        MySolvaneSensorConfigData config(QStringLiteral("<sensorConfig><zones/></sensorConfig>"));
        // A missing element reads as NaN, which keeps "no value" apart from a real 0.
        QVERIFY(std::isnan(config.batteryOptimization()));
        // The missing element is created after the existing children, and a whole number is
        // written without decimals: "4", not "4.0".
        config.setBatteryOptimization(4);
        QCOMPARE(documentText(config),
                 QStringLiteral("<sensorConfig><zones/><batteryOpt>4</batteryOpt></sensorConfig>"));
        // NaN is the way to clear the value. It empties the element instead of removing it, and an
        // empty element reads as NaN again.
        config.setBatteryOptimization(qQNaN());
        QCOMPARE(documentText(config), QStringLiteral("<sensorConfig><zones/><batteryOpt/></sensorConfig>"));
        QVERIFY(std::isnan(config.batteryOptimization()));
        // The sum is not exactly 0.3 in binary. Writing "0.3" would read back as a different
        // double, so all 17 significant digits have to be kept.
        config.setBatteryOptimization(0.1 + 0.2);
        QCOMPARE(XmlUtil::childText(config.root(), "batteryOpt"), QStringLiteral("0.30000000000000004"));
        // All three calls count, including the one that cleared the value.
        QCOMPARE(config.revision(), quint64(3));
    }

    void copyIsIndependent()
    {
        MySolvaneSensorConfigData config = demoConfig();
        // Changed before copying, so the copy has to be taken from the current document and not
        // from the text the record was built from.
        config.setBatteryOptimization(6);
        const std::shared_ptr<MySolvaneSensorConfigData> copy = config.copy();
        QCOMPARE(copy->batteryOptimization(), 6.0);
        QCOMPARE(documentText(*copy), documentText(config));

        copy->setBatteryOptimization(2);
        WirelessSensorConfig sensor = *copy->getWirelessSensor(1);
        sensor.setName(QStringLiteral("Copy"));
        copy->setWirelessSensor(sensor);
        QCOMPARE(config.batteryOptimization(), 6.0);
        QCOMPARE(config.getWirelessSensor(1)->name(), QStringLiteral("Sensor 1"));

        // The other direction: a later change to the original must not reach the copy either.
        config.setBatteryOptimization(9);
        QCOMPARE(copy->batteryOptimization(), 2.0);
    }

    void unreadableDocument()
    {
        // Both elements are left open, so parsing fails and the record holds no document.
        MySolvaneSensorConfigData config(QStringLiteral("<sensorConfig><zones>"));
        QVERIFY(!config.xml());
        // Setters on such a record do nothing: no document is created and the revision stays 0.
        // Getters answer as if all values were absent, with NaN, empty tuples or an empty
        // optional.
        config.setBatteryOptimization(3);
        config.setZoneConfig(ZoneConfig(1, QStringLiteral("system"), QStringLiteral("L")));
        QVERIFY(std::isnan(config.batteryOptimization()));
        QCOMPARE(config.wirelessSensors().length(), 0);
        QCOMPARE(config.zoneConfigs().length(), 0);
        QVERIFY(!config.getZoneConfig(1));
        QCOMPARE(config.revision(), quint64(0));
        QVERIFY(!config.copy()->xml());
    }

    void demoProfile()
    {
        const MySolvaneSensorProfileData profile(Fixtures::demo(QStringLiteral("sensor_profile.xml")));
        QCOMPARE(profile.root().attribute("version").value(), "1.26");
        const Tuple<ConfigurationParameterSetDefaults> sets = profile.configSetDefaults();
        QCOMPARE(sets.length(), 2);
        const ConfigurationParameterSetDefaults battery = sets.getItemAt(0);
        QCOMPARE(battery.name(), QStringLiteral("battery"));
        // The getters are collected in the same order as the numbers below. If the lists differ,
        // QCOMPARE reports the index, which leads to the getter: index 3 is connectionIntervalMin
        // with 60.
        const QList<double> batteryValues = {battery.connectionIntervalDefault(),
                                             battery.connectionIntervalBtnIncrement(),
                                             battery.connectionIntervalSliderTick(),
                                             battery.connectionIntervalMin(),
                                             battery.connectionIntervalMax(),
                                             battery.samplingIntervalDefault(),
                                             battery.samplingIntervalMin(),
                                             battery.temperatureChangeThresholdMax(),
                                             battery.humidityChangeThresholdSliderTick(),
                                             battery.humidityChangeThresholdMax()};
        QCOMPARE(batteryValues, QList<double>({120, 5, 10, 60, 240, 45, 20, 0.5, 1.0, 10.0}));
        const ConfigurationParameterSetDefaults ext = *profile.getConfigSetDefaults(QStringLiteral("EXT"));
        const QList<double> extValues = {
            ext.samplingIntervalDefault(),           ext.samplingIntervalMin(),
            ext.temperatureChangeThresholdDefault(), ext.temperatureChangeThresholdMin(),
            ext.humidityChangeThresholdDefault(),    ext.humidityChangeThresholdBtnIncrement(),
            ext.humidityChangeThresholdMin()};
        QCOMPARE(extValues, QList<double>({30, 10, 0.2, 0.2, 1.0, 0.1, 0.5}));
        QVERIFY(!profile.getConfigSetDefaults(QStringLiteral("mains")));

        QCOMPARE(profile.wirelessSensors().length(), 2);
        const WirelessSensorProfile first = *profile.getWirelessSensor(1);
        QCOMPARE(first.model(), QStringLiteral("WS01ABCD02XYZ"));
        QCOMPARE(first.serial(), QStringLiteral("0217W000046"));
        QCOMPARE(first.firmware(), QStringLiteral("132876-02"));
        QCOMPARE(first.radio(), QStringLiteral("TI394.021/9.6.1"));
        QCOMPARE(first.macAddress(), QStringLiteral("AA:BB:CC:DD:EE:FF"));
        QVERIFY(!first.manufacturer().isEmpty());
        const WirelessSensorProfile second = *profile.getWirelessSensor(2);
        QCOMPARE(second.serial(), QStringLiteral("0217W000047"));
        // Five groups, the first of them not hexadecimal, and still returned: the address is
        // handled as plain text and its form is not checked.
        QCOMPARE(second.macAddress(), QStringLiteral("NN:00:00:BB:EE"));
        QVERIFY(!profile.getWirelessSensor(3));
    }

    void profileMissingValues()
    {
        // A parameter set with a single value and no name, and a sensor that has nothing but a
        // fractional id.
        const MySolvaneSensorProfileData profile(
            QStringLiteral("<sensorProfile><defaultParams><configParams><samplingIntervalMax>9</"
                           "samplingIntervalMax></configParams>"
                           "</defaultParams><wirelessSensors><wirelessSensor "
                           "id=\"4.9\"/></wirelessSensors></sensorProfile>"));
        const ConfigurationParameterSetDefaults set = profile.configSetDefaults().getItemAt(0);
        QCOMPARE(set.name(), QString());
        QCOMPARE(set.samplingIntervalMax(), 9.0);
        // Each limit is read on its own: the maximum is present as 9 while the absent minimum is
        // NaN.
        QVERIFY(std::isnan(set.samplingIntervalMin()));
        // The id "4.9" loses its fraction, so the sensor is found under 4.
        const WirelessSensorProfile sensor = *profile.getWirelessSensor(4);
        QCOMPARE(sensor.serial(), QString());
    }
};

// Runs with a QCoreApplication, so no display is needed. The include below is required because a
// Q_OBJECT class declared in a .cpp file needs its moc code in the same file.
QTEST_GUILESS_MAIN(tst_SensorConfigData)
#include "tst_SensorConfigData.moc"
