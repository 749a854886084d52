/*
 * Checks how the sensor status record turns XML into readings for the wall control and for smart,
 * remote and wireless sensors. A temperature combines two sources: its magnitude comes from the
 * status document, its units from the system data held in Model at the moment of reading. Tests
 * that depend on units therefore install system data before they read, and that shared state is
 * cleared after each test. The remaining tests cover odd, missing and truncated input and show
 * that returned readings are detached from the record.
 */
#include "data/MySolvaneSensorStatusData.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

#include <QtTest>
#include <cmath>

namespace {

// Replaces the system data for the whole process with a minimal record that holds nothing but the
// units setting.
void useUnits(const QString &cfgem)
{
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(
        QStringLiteral("<system><config><cfgem>%1</cfgem></config></system>").arg(cfgem)));
}

} // namespace

class tst_SensorStatusData : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and each data row, even when a check failed, so units set
    // in one test cannot leak into the next.
    void cleanup() { Model::setSystemData(nullptr); }

    void demoReadings()
    {
        useUnits(QStringLiteral("F"));
        const MySolvaneSensorStatusData status(Fixtures::demo(QStringLiteral("sensor_status.xml")));
        QCOMPARE(status.root().attribute("version").value(), "1.26");

        const std::optional<WallControlSensorStatus> wall = status.wallControlSensor();
        // A failed QVERIFY leaves the test function at once, which protects the dereferences that
        // follow.
        QVERIFY(wall);
        QCOMPARE(wall->roomTemperature()->magnitude(), 75.0);
        QCOMPARE(wall->roomTemperature()->units(), QStringLiteral("F"));
        QCOMPARE(wall->roomHumidity(), 29.0);
        QCOMPARE(wall->occupancy(), MySolvaneSensorStatusData::OCCUPANCY_OCCUPIED);

        const Tuple<SmartSensorStatus> smart = status.smartSensors();
        QCOMPARE(smart.length(), 1);
        // Smart and remote sensors are identified by their zone; wireless ones carry a sensor
        // index of their own.
        QCOMPARE(smart.getItemAt(0).zoneIndex(), 2);
        QCOMPARE(smart.getItemAt(0).roomTemperature()->magnitude(), 72.0);

        const Tuple<RemoteSensorStatus> remote = status.remoteSensors();
        QCOMPARE(remote.length(), 2);
        QCOMPARE(remote.getItemAt(0).zoneIndex(), 3);
        QCOMPARE(remote.getItemAt(0).roomTemperature()->magnitude(), 74.0);
        QCOMPARE(remote.getItemAt(1).zoneIndex(), 4);
        QCOMPARE(remote.getItemAt(1).roomTemperature()->magnitude(), 73.0);

        const Tuple<WirelessSensorStatus> wireless = status.wirelessSensors();
        QCOMPARE(wireless.length(), 2);
        const WirelessSensorStatus first = wireless.getItemAt(0);
        QCOMPARE(first.sensorIndex(), 1);
        QCOMPARE(first.roomTemperature()->magnitude(), 74.0);
        QCOMPARE(first.roomHumidity(), 31.0);
        QCOMPARE(first.occupancy(), MySolvaneSensorStatusData::OCCUPANCY_MOTION);
        QCOMPARE(first.auxiliaryInputStatus(), MySolvaneSensorStatusData::AUXILIARY_INPUT_NORMAL);
        QCOMPARE(first.batteryStatus(), MySolvaneSensorStatusData::BATTERY_OK);
        const WirelessSensorStatus second = wireless.getItemAt(1);
        QCOMPARE(second.sensorIndex(), 2);
        QCOMPARE(second.roomHumidity(), 27.0);
        QCOMPARE(second.occupancy(), MySolvaneSensorStatusData::OCCUPANCY_UNOCCUPIED);
        QCOMPARE(second.batteryStatus(), MySolvaneSensorStatusData::BATTERY_EXTERNAL);
    }

    void unitsFollowTheConfiguration()
    {
        // Built before any units are set and kept for the whole test, so each change seen below
        // comes from Model and not from a new record.
        const MySolvaneSensorStatusData status(Fixtures::demo(QStringLiteral("sensor_status.xml")));
        // The setting is accepted in lower case, but the reading reports "C".
        useUnits(QStringLiteral("c"));
        QCOMPARE(status.wallControlSensor()->roomTemperature()->units(), QStringLiteral("C"));
        QCOMPARE(status.wirelessSensors().getItemAt(1).roomTemperature()->units(), QStringLiteral("C"));
        useUnits(QStringLiteral("F"));
        QCOMPARE(status.wallControlSensor()->roomTemperature()->units(), QStringLiteral("F"));
        // The magnitude is 75 under either setting: switching units changes the label and converts
        // nothing.
        QCOMPARE(status.wallControlSensor()->roomTemperature()->magnitude(), 75.0);
        // Without system data the units fall back to "F".
        Model::setSystemData(nullptr);
        QCOMPARE(status.smartSensors().getItemAt(0).roomTemperature()->units(), QStringLiteral("F"));
    }

    // NaN in the number columns means no reading, and QString() means a null answer for a missing
    // or unknown word. An id of 0 means that no usable id was found.
    void valueForms_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<QString>("occupancy");
        QTest::addColumn<QString>("aux");
        QTest::addColumn<QString>("battery");
        // Trailing text after a number is ignored, so "70.5x" reads as 70.5, and the words are
        // matched in any case but returned in lower case.
        QTest::newRow("upper case") << "<wirelessSensor id=\"7\"><rt>70.5x</rt><rh>40</rh><occ>Motion</occ>"
                                       "<aux>ALERT</aux><batt>EXT</batt></wirelessSensor>"
                                    << 7 << 70.5 << 40.0 << "motion"
                                    << "alert"
                                    << "ext";
        // Spaces around the id are allowed. "Not Supported" is a recognised answer of its own,
        // unlike the missing temperature and humidity, which give no reading.
        QTest::newRow("not supported") << "<wirelessSensor id=\" 8 \"><occ>Not Supported</occ>"
                                          "<aux>not supported</aux><batt>low</batt></wirelessSensor>"
                                       << 8 << qQNaN() << qQNaN() << "not supported"
                                       << "not supported"
                                       << "low";
        // The id is read more strictly than the temperature: "3x" gives 0, not 3. An empty
        // temperature element counts as no reading, not as 0.
        QTest::newRow("unknown values")
            << "<wirelessSensor id=\"3x\"><rt></rt><occ>away</occ><batt>full</batt>"
               "</wirelessSensor>"
            << 0 << qQNaN() << qQNaN() << QString() << QString() << QString();
        // A negative temperature is a valid reading. The second sensor is there for its id, where
        // "2.9" is cut to 2.
        QTest::newRow("no id, fraction")
            << "<wirelessSensor><rt>-3</rt></wirelessSensor><wirelessSensor id=\"2.9\"/>" << 0 << -3.0
            << qQNaN() << QString() << QString() << QString();
    }
    void valueForms()
    {
        QFETCH(QString, sensor);
        QFETCH(int, id);
        QFETCH(double, temperature);
        QFETCH(double, humidity);
        QFETCH(QString, occupancy);
        QFETCH(QString, aux);
        QFETCH(QString, battery);
        const MySolvaneSensorStatusData status(
            QStringLiteral("<sensorStatus><wirelessSensors>%1</wirelessSensors></sensorStatus>").arg(sensor));
        const WirelessSensorStatus read = status.wirelessSensors().getItemAt(0);
        QCOMPARE(read.sensorIndex(), id);
        // A missing temperature is an empty optional, while a missing humidity is NaN in a plain
        // double, so the two need different checks.
        QCOMPARE(read.roomTemperature().has_value(), !std::isnan(temperature));
        if (read.roomTemperature())
            QCOMPARE(read.roomTemperature()->magnitude(), temperature);
        QCOMPARE(std::isnan(read.roomHumidity()), std::isnan(humidity));
        if (!std::isnan(humidity))
            QCOMPARE(read.roomHumidity(), humidity);
        // Null has to be checked separately, since QString compares null and empty as equal.
        QCOMPARE(read.occupancy().isNull(), occupancy.isNull());
        QCOMPARE(read.occupancy(), occupancy);
        QCOMPARE(read.auxiliaryInputStatus().isNull(), aux.isNull());
        QCOMPARE(read.auxiliaryInputStatus(), aux);
        QCOMPARE(read.batteryStatus().isNull(), battery.isNull());
        QCOMPARE(read.batteryStatus(), battery);
        // Only the "no id, fraction" row supplies a second sensor, so its expected index 2 is
        // fixed here instead of taking up a column.
        if (status.wirelessSensors().length() > 1)
            QCOMPARE(status.wirelessSensors().getItemAt(1).sensorIndex(), 2);
    }

    void missingParts()
    {
        const MySolvaneSensorStatusData bare(
            QStringLiteral("<sensorStatus><remoteSensors><remoteSensor "
                           "zone=\"3\"/><remoteSensor/></remoteSensors></sensorStatus>"));
        // Absent groups give an empty optional or an empty tuple, so callers can read them without
        // asking first whether the group exists.
        QVERIFY(!bare.wallControlSensor());
        QCOMPARE(bare.smartSensors().length(), 0);
        QCOMPARE(bare.wirelessSensors().length(), 0);
        QCOMPARE(bare.remoteSensors().getItemAt(0).zoneIndex(), 3);
        // A remote sensor without a zone attribute is still listed, with zone 0.
        QCOMPARE(bare.remoteSensors().getItemAt(1).zoneIndex(), 0);
        QVERIFY(!bare.remoteSensors().getItemAt(0).roomTemperature());

        // Truncated text leaves the record without readings; the getters still answer.
        const MySolvaneSensorStatusData broken(QStringLiteral("<sensorStatus><wallControl>"));
        QVERIFY(!broken.wallControlSensor());
        QCOMPARE(broken.remoteSensors().length(), 0);
    }

    void readsAreDetached()
    {
        const MySolvaneSensorStatusData status(Fixtures::demo(QStringLiteral("sensor_status.xml")));
        // The dereference copies the reading. Setting values on it must not show up when the
        // record is read again below.
        WallControlSensorStatus wall = *status.wallControlSensor();
        wall.setOccupancy(MySolvaneSensorStatusData::OCCUPANCY_UNOCCUPIED);
        wall.setRoomHumidity(99);
        QCOMPARE(status.wallControlSensor()->occupancy(), MySolvaneSensorStatusData::OCCUPANCY_OCCUPIED);
        QCOMPARE(status.wallControlSensor()->roomHumidity(), 29.0);
    }
};

QTEST_GUILESS_MAIN(tst_SensorStatusData)
#include "tst_SensorStatusData.moc"
