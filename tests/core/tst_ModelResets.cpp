#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "events/MySolvaneEventDispatcher.h"

#include <QtTest>

// Each reset of the model clears its own group of fields and no other: the live load every record,
// the sensor documents with their edits and restore point (a new sign-in), but not the edits of the
// configuration and the utility event, the configuration's restore point or the selection; the end
// of a session those edits and the sensor group; the test reset all of it, while operation ids
// keep rising.
class tst_ModelResets : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // Something in every group: the demo records and a location document, edits of all three
    // kinds, both restore points and a selection.
    static void fillEveryGroup()
    {
        Model::initDemoData();
        Model::setLocationData(std::make_shared<MySolvaneData>(QStringLiteral("<location/>")));
        Model::setSystemHasChanges(true);
        Model::setSensorsHaveChanges(true);
        Model::setSystemUtilityEventsHasChanges(true);
        Model::createSystemDataResorePoint();
        Model::createSensorConfigDataRestorePoint();
        Model::setZoneIndex(3);
    }
    static bool anyRecord()
    {
        return Model::locationsData() || Model::locationData() || Model::weatherData() ||
               Model::systemData() || Model::systemStatusData() || Model::systemEnergyData() ||
               Model::systemUtilityEventsData() || Model::systemIduStatusData() ||
               Model::systemOduStatusData() || Model::sensorStatusData() || Model::sensorConfigData() ||
               Model::sensorProfileData();
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void liveLoadClearsEveryRecordAndKeepsTheRest()
    {
        fillEveryGroup();
        QSignalSpy spy(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange);
        Model::initData();
        QVERIFY(!anyRecord());
        QVERIFY(Model::systemHasChanges() && Model::systemUtilityEventsHasChanges());
        QVERIFY(Model::systemDataRestorePoint());
        QVERIFY(!Model::sensorsHaveChanges() && !Model::sensorConfigDataRestorePoint());
        QCOMPARE(Model::zoneIndex(), 3);
        // The observers of the bindable records hear of each once, with the record gone.
        QStringList records;
        for (const QList<QVariant> &change : spy) {
            const QString name = change.at(0).toString();
            if (name == QLatin1String("demoMode"))
                continue;
            records << name;
            QVERIFY2(change.at(1).isValid(), qPrintable(name));
        }
        records.sort();
        QCOMPARE(records, (QStringList{QStringLiteral("locationsData"), QStringLiteral("systemData"),
                                       QStringLiteral("systemStatusData"), QStringLiteral("weatherData")}));
    }

    void sessionEndClearsTheEditsAndTheSensorDocuments()
    {
        fillEveryGroup();
        Model::endSession();
        QVERIFY(!Model::systemHasChanges() && !Model::sensorsHaveChanges() &&
                !Model::systemUtilityEventsHasChanges());
        QVERIFY(Model::systemData() && Model::systemEnergyData() && Model::locationData());
        QVERIFY(Model::systemDataRestorePoint());
        QVERIFY(!Model::sensorStatusData() && !Model::sensorConfigData() && !Model::sensorProfileData() &&
                !Model::sensorConfigDataRestorePoint());
        QCOMPARE(Model::zoneIndex(), 3);
    }

    void testResetClearsEveryGroupAndIdsKeepRising()
    {
        fillEveryGroup();
        const OperationId before = Model::syncData();
        TestSupport::resetModel();
        QVERIFY(!anyRecord());
        QVERIFY(!Model::systemHasChanges() && !Model::sensorsHaveChanges() &&
                !Model::systemUtilityEventsHasChanges());
        QVERIFY(!Model::systemDataRestorePoint() && !Model::sensorConfigDataRestorePoint());
        QVERIFY(!Model::demoMode());
        QCOMPARE(Model::zoneIndex(), 1);
        QVERIFY(Model::localeChain().isEmpty());
        const OperationId after = Model::syncData();
        QVERIFY(after > before);
    }
};

QTEST_GUILESS_MAIN(tst_ModelResets)
#include "tst_ModelResets.moc"
