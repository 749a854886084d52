/*
 * Checks the summary that merges sensor status and sensor configuration into one list and groups
 * it by zone. Both records are taken from Model, so a test installs them first and then calls
 * getSensors or getZones. Status decides which sensors exist, while configuration adds the name
 * and zone of the wireless ones. Entries are flattened to short strings, so that one comparison
 * covers content and order together. The last test calls the ordering and grouping functions
 * directly.
 */
#include "data/sensors/SensorSummary.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "text/Texts.h"

#include <QtTest>

namespace {

// "key name kind zone" of each entry, joined by " | ".
QString describe(const QList<SensorSummaryEntry> &entries)
{
    QStringList out;
    for (const SensorSummaryEntry &entry : entries) {
        // The four texts are inserted in a single pass, so a "%1" inside a sensor name would not
        // be replaced in turn. An invalid zone is spelled "null", because its own text would be
        // empty and could not be told from an empty zone.
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(entry.sensorIndex().toString(), entry.name(), entry.type(),
                        entry.zoneIndex().isValid() ? entry.zoneIndex().toString() : QStringLiteral("null"));
    }
    return out.join(QLatin1String(" | "));
}

QString typeName(const char *kind)
{
    return Texts::content(QStringLiteral("sensors.status.typeName.") + QLatin1String(kind));
}

} // namespace

class tst_SensorSummary : public QObject {
    Q_OBJECT
private slots:
    // Model outlives a single test, so each one starts by clearing it; cleanupTestCase does the
    // same after the last.
    void init() { TestSupport::resetModel(); }
    void cleanupTestCase() { TestSupport::resetModel(); }

    void demoSensorsByZone()
    {
        Model::setSensorStatusData(
            std::make_shared<MySolvaneSensorStatusData>(Fixtures::demo(QStringLiteral("sensor_status.xml"))));
        Model::setSensorConfigData(
            std::make_shared<MySolvaneSensorConfigData>(Fixtures::demo(QStringLiteral("sensor_config.xml"))));
        const QString wall = typeName("wallControl");
        const QString smart = typeName("smart");
        const QString remote = typeName("remote");
        // The expected strings below are built from these same texts. If one were missing and came
        // back empty, both sides could still match, so that is ruled out first.
        QVERIFY(!wall.isEmpty() && !smart.isEmpty() && !remote.isEmpty() && !typeName("wireless").isEmpty());

        // The list runs wall control, smart, remote, wireless. The first three have no name of
        // their own and show the name of their type.
        QCOMPARE(describe(SensorSummary::getSensors().toArray()),
                 QStringLiteral("L %1 wallControl 1 | S %2 smart 2 | R %3 remote 3 | R %3 remote 4 | "
                                "1 Sensor 1 wireless 1 | 2 Sensor 2 wireless 4")
                     .arg(wall, smart, remote));

        const SensorSummary::Zones zones = SensorSummary::getZones();
        QCOMPARE(zones.size(), size_t(4));
        QCOMPARE(describe(zones.at(1)),
                 QStringLiteral("L %1 wallControl 1 | 1 Sensor 1 wireless 1").arg(wall));
        QCOMPARE(describe(zones.at(2)), QStringLiteral("S %1 smart 2").arg(smart));
        QCOMPARE(describe(zones.at(3)), QStringLiteral("R %1 remote 3").arg(remote));
        // The key is found by its numeric value: a qlonglong 4 reaches the same group as an int
        // would.
        QCOMPARE(describe(zones.at(qlonglong(4))),
                 QStringLiteral("R %1 remote 4 | 2 Sensor 2 wireless 4").arg(remote));
        QCOMPARE(zones.at(1).first().sensorIndex().toString(), MySolvaneSensorConfigData::FAVORITE_LOCAL);
        // Wireless sensors are keyed by a number, whereas the wall control above is keyed by a
        // letter.
        QCOMPARE(zones.at(1).last().sensorIndex(), QVariant(1));
    }

    void groupsAndOrder()
    {
        // Sensor ids are deliberately out of order here and in the configuration, so that a result
        // left in document order is noticed.
        Model::setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(QStringLiteral(
            "<sensorStatus><smartSensors><smartSensor zone=\"0\"/></smartSensors>"
            "<remoteSensors><remoteSensor zone=\"2\"/></remoteSensors><wirelessSensors>"
            "<wirelessSensor id=\"3\"/><wirelessSensor id=\"5\"/><wirelessSensor id=\"9\"/>"
            "<wirelessSensor id=\"4\"/><wirelessSensor id=\"6\"/><wirelessSensor id=\"8\"/></wirelessSensors>"
            "</sensorStatus>")));
        Model::setSensorConfigData(std::make_shared<MySolvaneSensorConfigData>(QStringLiteral(
            "<sensorConfig><wirelessSensors>"
            "<wirelessSensor "
            "id=\"8\"><name>Attic</name><zoneAssignment>upstairs</zoneAssignment></wirelessSensor>"
            "<wirelessSensor "
            "id=\"6\"><name>Den</name><zoneAssignment>MonitorOnly</zoneAssignment></wirelessSensor>"
            "<wirelessSensor id=\"5\"><name>Alpha</name><zoneAssignment>2.7</zoneAssignment></wirelessSensor>"
            "<wirelessSensor id=\"4\"><name/><zoneAssignment>homeConditions</zoneAssignment></wirelessSensor>"
            "<wirelessSensor id=\"3\"><name>Zeta</name><zoneAssignment>2</zoneAssignment></wirelessSensor>"
            "</wirelessSensors></sensorConfig>")));
        const QString wireless = typeName("wireless");

        const SensorSummary::Zones zones = SensorSummary::getZones();
        QCOMPARE(zones.size(), size_t(3));
        // No wall control here; sensor 9 has no configuration and is left out.
        QCOMPARE(
            describe(zones.at(2)),
            QStringLiteral("R %1 remote 2 | 5 Alpha wireless 2 | 3 Zeta wireless 2").arg(typeName("remote")));
        // "homeConditions" keeps a group of its own and is not merged into zone 1, which is why
        // zone 1 is absent below. The empty name is replaced by the type name.
        QCOMPARE(describe(zones.at(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_HOME)),
                 QStringLiteral("4 %1 wireless homeConditions").arg(wireless));
        // This group collects whatever has no usable zone: zone 0, the unreadable "upstairs",
        // which becomes null, and "monitorOnly" itself.
        QCOMPARE(describe(zones.at(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_MONITOR)),
                 QStringLiteral("S %1 smart 0 | 8 Attic wireless null | 6 Den wireless monitorOnly")
                     .arg(typeName("smart")));
        QVERIFY(zones.find(1) == zones.end());
    }

    void withoutRecords()
    {
        // With neither record installed the result is empty, not an error.
        QCOMPARE(SensorSummary::getSensors().length(), 0);
        QVERIFY(SensorSummary::getZones().empty());
        Model::setSensorStatusData(
            std::make_shared<MySolvaneSensorStatusData>(Fixtures::demo(QStringLiteral("sensor_status.xml"))));
        // Without configuration the wireless sensors have no zone or name and are left out, so
        // zone 1 holds only the wall control.
        QCOMPARE(describe(SensorSummary::getZones().at(1)),
                 QStringLiteral("L %1 wallControl 1").arg(typeName("wallControl")));
        // One wall control, one smart and two remote sensors; the two wireless ones are missing.
        QCOMPARE(SensorSummary::getSensors().length(), 4);
    }

    void nullNamesOrderFirst()
    {
        // Same kind and same zone as the next entry, so the name decides: null sorts before "A".
        const SensorSummaryEntry named(5, QStringLiteral("A"),
                                       MySolvaneSensorStatusData::SENSOR_TYPE_WIRELESS, 1);
        const SensorSummaryEntry unnamed(6, QString(), MySolvaneSensorStatusData::SENSOR_TYPE_WIRELESS, 1);
        // Both names are null here, so they cannot decide; the unfamiliar kind is placed after
        // wireless.
        const SensorSummaryEntry other(7, QString(), QStringLiteral("thermostat"), 1);
        QVERIFY(SensorSummary::compare(unnamed, named) < 0);
        QVERIFY(SensorSummary::compare(other, unnamed) > 0);
        // An empty text is a valid QVariant, yet it names no zone and must end up in the monitor
        // group.
        QCOMPARE(SensorSummary::groupKey(SensorSummaryEntry(5, QString(), QString(), QString(""))),
                 QVariant(MySolvaneSensorConfigData::ZONE_ASSIGNMENT_MONITOR));
    }
};

QTEST_GUILESS_MAIN(tst_SensorSummary)
#include "tst_SensorSummary.moc"
