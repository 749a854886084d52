/*
 * Exercises Model's demo mode, where records come from built-in documents and an operation ends
 * inside the call that starts it. Before each test init() starts a SignedInCloud, and m_cloud
 * points at the fake server inside it, so a test can finish by asserting that the server logged no
 * request. ModelEvents records announcements from the moment it is built, so it has to exist
 * before the call under test. The tests share Model's static state, and a FakeClock pins the time
 * where a result depends on it. One test goes the other way and leaves demo mode through a live
 * load.
 */
#include "FakeCloud.h"
#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "data/MySolvaneWeatherData.h"
#include "dom/weather/Forecast.h"
#include "dom/weather/ForecastDay.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// Demo mode: every record from the built-in documents and no request at all, with the fake
// cloud listening to prove it.
class tst_ModelDemo : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeCloud *m_cloud = nullptr; // m_signedIn's

private slots:
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs against a
        // cloud that did not start.
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
    }
    void cleanup()
    {
        // The raw pointer is cleared before its owner goes, so it never points at a destroyed
        // cloud.
        m_cloud = nullptr;
        m_signedIn.reset();
    }

    void fillsEveryRecordAndCompletesAtOnce_data()
    {
        QTest::addColumn<QString>("buildBrand");
        QTest::addColumn<QString>("systemBrand");
        QTest::newRow("first brand") << Model::BRAND_HALVERN << Model::BRAND_HALVERN;
        QTest::newRow("second brand") << Model::BRAND_TOLMEK << Model::BRAND_TOLMEK;
        // This is the row where the two columns differ: the build brand is the third one, yet the
        // system document that gets loaded names the second.
        QTest::newRow("third brand uses the second variant") << Model::BRAND_PEMRA << Model::BRAND_TOLMEK;
    }
    void fillsEveryRecordAndCompletesAtOnce()
    {
        QFETCH(QString, buildBrand);
        // The brand and the clock must both be set before initDemoData(), because the choice of
        // document and the status timestamp are settled during that call.
        Seams::setBuildBrand(buildBrand);
        const QDateTime now(QDate(2024, 5, 6), QTime(14, 7), QTimeZone::utc());
        FakeClock clock(now);
        Model::setLocationData(std::make_shared<MySolvaneData>(QStringLiteral("<location/>")));
        ModelEvents events;
        Model::initDemoData();
        // No event loop runs between the call and this check, so the one event must have been sent
        // synchronously.
        QCOMPARE(events.events.size(), 1);
        QCOMPARE(events.events.first().type, MySolvaneEvent::COMPLETE);

        QVERIFY(Model::demoMode());
        QVERIFY(Model::locationsData() && Model::systemData() && Model::systemStatusData() &&
                Model::weatherData());
        QVERIFY(Model::systemEnergyData() && Model::systemUtilityEventsData() &&
                Model::systemIduStatusData() && Model::systemOduStatusData());
        QVERIFY(Model::sensorStatusData() && Model::sensorConfigData() && Model::sensorProfileData());
        // The casts bring the different record types to one base pointer type, which the braced
        // list needs. A record can exist without a parsed document, so root() is checked for each
        // of them.
        for (const MySolvaneData *record :
             {static_cast<const MySolvaneData *>(Model::locationsData().get()),
              static_cast<const MySolvaneData *>(Model::systemData().get()),
              static_cast<const MySolvaneData *>(Model::systemStatusData().get()),
              static_cast<const MySolvaneData *>(Model::weatherData().get()),
              static_cast<const MySolvaneData *>(Model::systemEnergyData().get()),
              static_cast<const MySolvaneData *>(Model::systemUtilityEventsData().get()),
              static_cast<const MySolvaneData *>(Model::systemIduStatusData().get()),
              static_cast<const MySolvaneData *>(Model::systemOduStatusData().get()),
              static_cast<const MySolvaneData *>(Model::sensorStatusData().get()),
              static_cast<const MySolvaneData *>(Model::sensorConfigData().get()),
              static_cast<const MySolvaneData *>(Model::sensorProfileData().get())})
            QVERIFY(record->root());
        QTEST(Model::systemData()->brand(), "systemBrand");
        QCOMPARE(Model::systemData()->firmware().platform(), Firmware::PLATFORM_VARN);
        // The location document of an earlier session stays.
        QCOMPARE(XmlUtil::localName(Model::locationData()->root()), QStringLiteral("location"));

        // The status is as new as the moment demo mode began, so it never counts as old.
        QCOMPARE(Model::systemStatusData()->timestamp().toSecsSinceEpoch(), now.toSecsSinceEpoch());
        QVERIFY(!Model::systemStatusData()->expired());
        const std::optional<Forecast> forecast = Model::weatherData()->getForecast();
        QVERIFY(forecast && forecast->days().length() > 0);
        // The forecast starts with today as the device sees it, which can be another date than in
        // UTC. Qt numbers Monday 1 to Sunday 7, so % 7 turns Sunday into 0 and leaves the rest:
        // May 6, 2024 is a Monday and gives index 1.
        const QDate today = now.toTimeZone(Seams::deviceTimeZone()).date();
        QCOMPARE(forecast->days().getItemAt(0).dayName(), Model::DAYS.at(today.dayOfWeek() % 7));
        QVERIFY(Model::isDataExpired() == false);
        QVERIFY(m_cloud->requests().isEmpty());
    }

    void indexesOfALiveSessionComeBackInRange()
    {
        // The second location has two systems, so location index 1 and system index 1 are valid
        // before demo mode starts.
        Model::setLocationsData(std::make_shared<MySolvaneData>(
            QStringLiteral("<locations><location><systems><system/></systems></location>"
                           "<location><systems><system/><system/></systems></location></locations>")));
        Model::setLocationIndex(1);
        Model::setSystemIndex(1);
        Model::setZoneIndex(4);
        Model::setScheduleDayIndex(3);
        Model::initDemoData();
        // The location and system indexes go back to 0, while the zone and schedule day indexes
        // keep their values.
        QCOMPARE(Model::locationIndex(), 0);
        QCOMPARE(Model::systemIndex(), 0);
        QCOMPARE(Model::zoneIndex(), 4);
        QCOMPARE(Model::scheduleDayIndex(), 3);
    }

    // Every operation ends with "complete" before it returns and sends nothing.
    void operationsCompleteAtOnce_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char *name :
             {"changeSystem", "changeLocation", "syncData", "syncUtilityEventsData", "syncSensorsData",
              "requestSystemStatus", "requestIduStatus", "requestOduStatus", "loadSensors"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void operationsCompleteAtOnce()
    {
        QFETCH(QString, operation);
        Model::initDemoData();
        // This edit is the probe for the end of the test: an operation that loaded the demo
        // documents again would lose the 66.
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 66);
        // All three flags are raised so that each sync has its own flag to clear and two others it
        // must leave alone.
        Model::setSystemHasChanges(true);
        Model::setSystemUtilityEventsHasChanges(true);
        Model::setSensorsHaveChanges(true);
        ModelEvents events;
        // The keys must match the row names above. A name without an entry would yield an empty
        // std::function, and calling that throws.
        const QMap<QString, std::function<OperationId()>> calls = {
            {"changeSystem", [] { return Model::changeSystem(0); }},
            {"changeLocation", [] { return Model::changeLocation(3); }},
            {"syncData", [] { return Model::syncData(); }},
            {"syncUtilityEventsData", [] { return Model::syncUtilityEventsData(); }},
            {"syncSensorsData", [] { return Model::syncSensorsData(); }},
            {"requestSystemStatus", [] { return Model::requestSystemStatus(); }},
            {"requestIduStatus", [] { return Model::requestIduStatus(); }},
            {"requestOduStatus", [] { return Model::requestOduStatus(); }},
            {"loadSensors", [] { return Model::loadSensors(); }},
        };
        const OperationId op = calls.value(operation)();
        QCOMPARE(events.events.size(), 1);
        QCOMPARE(events.events.first().type, MySolvaneEvent::COMPLETE);
        QCOMPARE(events.events.first().operation, op);
        // Waiting for an operation that has already ended must still find its event.
        QCOMPARE(ModelEvents::waitFor(op, 0).type, MySolvaneEvent::COMPLETE);

        // A flag falls only in the row of its own sync: for "syncData" the first is expected false
        // and the other two true.
        QCOMPARE(Model::systemHasChanges(), operation != "syncData");
        QCOMPARE(Model::systemUtilityEventsHasChanges(), operation != "syncUtilityEventsData");
        QCOMPARE(Model::sensorsHaveChanges(), operation != "syncSensorsData");
        // Edits stay in the local records.
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 66.0);
        // Even changeLocation(3) leaves the index at 0 in demo mode.
        QCOMPARE(Model::locationIndex(), 0);
        // The pause runs the event loop, so a request that was only queued would reach the cloud
        // before the list is checked.
        QTest::qWait(50);
        QVERIFY(m_cloud->requests().isEmpty());
    }

    void liveLoadLeavesDemoMode()
    {
        Model::initDemoData();
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::demoMode());
        // Demo mode had filled the sensor records and a live load does not fetch them, so a null
        // here shows that the demo ones were dropped.
        QVERIFY(!Model::sensorConfigData());
        QCOMPARE(Model::systemData()->selfLink(), QStringLiteral("https://demo.invalid/systems/1001"));
    }

    void demoClockTexts_data()
    {
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("fullText");
        // Hour 0 and hour 12 both read 12, told apart by the a or p. Hours carry no leading zero
        // but minutes do, so 15:07 becomes 3:07p.
        QTest::newRow("just after midnight") << QDateTime(QDate(2017, 3, 26), QTime(0, 5)) << "Sun 12:05a"
                                             << "Mar 26, 2017 12:05a";
        QTest::newRow("noon") << QDateTime(QDate(2017, 3, 26), QTime(12, 0)) << "Sun 12:00p"
                              << "Mar 26, 2017 12:00p";
        QTest::newRow("afternoon") << QDateTime(QDate(2019, 1, 5), QTime(15, 7)) << "Sat 3:07p"
                                   << "Jan 5, 2019 3:07p";
        QTest::newRow("before noon") << QDateTime(QDate(2019, 1, 7), QTime(11, 59)) << "Mon 11:59a"
                                     << "Jan 7, 2019 11:59a";
    }
    void demoClockTexts()
    {
        QFETCH(QDateTime, local);
        FakeClock clock(local);
        QTEST(Model::getShortDemoTime(), "shortText");
        QTEST(Model::getFullDemoTime(), "fullText");
    }
};

// The guiless main gives the tests an event loop without a display. The .moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ModelDemo)
#include "tst_ModelDemo.moc"
