#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"

#include <QtTest>

// The end of a session (sign-out, a failed session check) against the fake cloud: whatever is
// still on its way sends nothing more, and every operation waiting for it ends once, unsent.
class tst_ModelSessionEnd : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<FakeClock> m_clock;

    const QString GET = QStringLiteral("GET");
    const QString POST = QStringLiteral("POST");
    const QString DELETE = QStringLiteral("DELETE");
    static constexpr int HELD = 300; // how long the fake holds the answer on its way

    static QString sys(const QString &suffix = QString())
    {
        return FakeCloudScenario::systemPath("1001") + suffix;
    }

    void load()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QTRY_COMPARE(m_cloud->requestCount(DELETE, sys("/idu_status")), 1);
        QTRY_COMPARE(m_cloud->requestCount(DELETE, sys("/odu_status")), 1);
        QTRY_VERIFY(Model::weatherData());
        QTest::qWait(50);
        m_cloud->clearRequests();
    }
    static void edit(double heat)
    {
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), heat);
        Model::setSystemHasChanges(true);
    }
    int signOuts() const
    {
        int n = 0;
        for (const FakeCloudRequest &r : m_cloud->requests())
            n += r.method == DELETE && r.path.startsWith(QLatin1String("/users/authenticated/"));
        return n;
    }
    void hold(const QString &method, const QString &path)
    {
        m_cloud->failOnce(method, path, FakeCloudFault::delay(HELD));
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        m_cloud = new FakeCloud(this);
        m_clock->drive(*m_cloud);
        QVERIFY(m_cloud->start());
        ModelEvents::signInTo(*m_cloud);
    }
    void cleanup()
    {
        delete m_cloud;
        m_cloud = nullptr;
        m_clock.reset();
        TestSupport::resetModel();
    }

    void nothingChainedOnAnswersInFlight_data()
    {
        QTest::addColumn<QString>("flight");
        QTest::newRow("second post of edits made meanwhile") << "edited during the post";
        QTest::newRow("reload after a conflict") << "conflict";
        QTest::newRow("override queued behind a post") << "queued override";
        QTest::newRow("rest of a system load") << "system load";
        QTest::newRow("unit-status acknowledgement") << "unit status";
        QTest::newRow("status reload") << "status";
        QTest::newRow("sensor loads") << "sensors";
        QTest::newRow("sensor post before the loads") << "sensor post";
    }
    void nothingChainedOnAnswersInFlight()
    {
        QFETCH(QString, flight);
        load();
        Model::setSensorsHaveChanges(true);
        QList<OperationId> waiting;
        if (flight == "edited during the post" || flight == "conflict" || flight == "queued override") {
            if (flight == "conflict")
                m_cloud->setEtag(sys(), QStringLiteral("\"changed-elsewhere\""));
            hold(POST, FakeCloudScenario::configPath("1001"));
            edit(66);
            waiting << Model::syncData();
            edit(67); // a newer configuration that the post's answer would send at once
            if (flight == "queued override") {
                Model::systemUtilityEventsData()->setStatus(
                    MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
                Model::setSystemUtilityEventsHasChanges(true);
                waiting << Model::syncUtilityEventsData();
            }
        } else if (flight == "system load") {
            hold(GET, sys());
            waiting << Model::changeSystem(0);
        } else if (flight == "unit status") {
            hold(GET, sys("/idu_status"));
            waiting << Model::requestIduStatus();
        } else if (flight == "status") {
            hold(GET, sys("/status"));
            waiting << Model::requestSystemStatus();
        } else if (flight == "sensors") {
            // No sensor edits: the load is the three GETs.
            Model::setSensorsHaveChanges(false);
            hold(GET, sys("/status/sensor"));
            waiting << Model::loadSensors();
        } else if (flight == "sensor post") {
            // Sensor edits: the load posts them first (the same post as the Save's), and the GETs
            // would follow its answer.
            Model::setSensorsHaveChanges(false);
            QCOMPARE(ModelEvents::waitFor(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
            Model::sensorConfigData()->setBatteryOptimization(3);
            Model::setSensorsHaveChanges(true);
            hold(POST, sys("/config/sensor"));
            waiting << Model::syncSensorsData();
            waiting << Model::loadSensors();
            QTRY_COMPARE(m_cloud->requestCount(POST, sys("/config/sensor")), 1);
        }
        QTRY_VERIFY(!m_cloud->requests().isEmpty()); // on its way
        ModelEvents events;

        // Signed out: the session's token goes, then the model ends the session.
        MySolvaneSession::instance()->logout();
        Model::endSession();
        QVERIFY(!Model::systemHasChanges() && !Model::systemUtilityEventsHasChanges() &&
                !Model::sensorsHaveChanges());
        QVERIFY(!Model::isSyncing());
        for (const OperationId operation : waiting) {
            int ends = 0;
            for (const MySolvaneEvent &e : events.events) {
                if (e.operation != operation)
                    continue;
                ++ends;
                QCOMPARE(e.type, MySolvaneEvent::ERROR);
                QVERIFY(e.call);
                QCOMPARE(e.call->HTTPStatus(), 0);
            }
            QCOMPARE(ends, 1);
        }
        QTRY_COMPARE(signOuts(), 1);
        const int sent = int(m_cloud->requests().size());

        // The held answers arrive: nothing follows them, and no operation ends a second time.
        QTest::qWait(HELD + 300);
        QCOMPARE(m_cloud->requests().size(), sent);
        QCOMPARE(m_cloud->lastRequest().method, DELETE);
        for (const MySolvaneEvent &e : events.events)
            QVERIFY(e.operation == 0 || waiting.contains(e.operation));
        QCOMPARE(events.events.size(), waiting.size());
        // The records stay as they were, edits included (a system load had cleared them already).
        if (flight != "system load")
            QVERIFY(Model::systemData() && Model::systemStatusData());
        if (flight == "edited during the post" || flight == "conflict" || flight == "queued override")
            QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 67.0);
    }

    void nothingIsSentWithoutASession()
    {
        load();
        MySolvaneSession::instance()->logout();
        Model::endSession();
        QTRY_COMPARE(signOuts(), 1);
        QCOMPARE(m_cloud->requests().size(), 1);
        // Every operation asked for now ends at once, unsent.
        edit(70);
        // (the system reload last: it clears the records, after which a unit-status reload has
        // nothing to do)
        for (const OperationId operation :
             {Model::syncData(), Model::requestSystemStatus(), Model::requestOduStatus(),
              Model::loadSensors(), Model::changeSystem(0)}) {
            const MySolvaneEvent e = ModelEvents::waitFor(operation, 0);
            QCOMPARE(e.type, MySolvaneEvent::ERROR);
            QCOMPARE(e.call->HTTPStatus(), 0);
        }
        QTest::qWait(200);
        QCOMPARE(m_cloud->requests().size(), 1);
        // The next sign-in sends again.
        ModelEvents::signInTo(*m_cloud);
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
    }
};

QTEST_GUILESS_MAIN(tst_ModelSessionEnd)
#include "tst_ModelSessionEnd.moc"
