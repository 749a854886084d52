/*
 * Exercises the model without screens against a fake cloud. One long test walks through sign-in,
 * load, change of system, a save and a save refused as conflicting, and its steps build on each
 * other: the value stored by the first save is what the conflict must bring back. The load, the
 * switch and the save return an operation id, and waiting on that id tells their outcome apart
 * from that of other work. The second test fills the model with demo data and expects no network
 * traffic.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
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
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// The model's road end to end: sign-in, the load, a switch, a save, a conflict; and demo mode.
class tst_ModelCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;

    const QString GET = QStringLiteral("GET");
    const QString POST = QStringLiteral("POST");

    // The listener is registered before the session starts, so CONNECT cannot be missed. Its
    // context object is declared after the flag and so destroyed before it, which keeps the
    // captured reference from outliving the flag. The result is false after 10 seconds without the
    // event.
    bool signIn()
    {
        bool connected = false;
        QObject context;
        MySolvaneSession::instance()->addEventListener(
            MySolvaneEvent::CONNECT, &context, [&connected](const MySolvaneEvent &) { connected = true; });
        MySolvaneSession::instance()->initDesktopSession(QString::fromUtf8(FakeCloud::DEMO_USER),
                                                         QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        return QTest::qWaitFor([&connected] { return connected; }, 10000);
    }
    // Gives one title per element, in the same order; the title sits on the element's Atom link,
    // not on the element itself.
    static QStringList titles(const std::vector<pugi::xml_node> &elements)
    {
        QStringList out;
        for (const pugi::xml_node &e : elements)
            out << XmlUtil::attribute(XmlUtil::child(e, QStringLiteral("link"), XmlUtil::ATOM_NS),
                                      QStringLiteral("title"));
        return out;
    }
    static double homeHeat()
    {
        return Model::systemData()->getZoneActivityHeatSetPoint(1, QStringLiteral("home"));
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        MySolvaneSession::setApiUrl(m_cloud->baseUrl());
    }
    void cleanup()
    {
        delete m_cloud;
        m_cloud = nullptr;
    }

    void signInLoadSwitchSaveAndConflict()
    {
        QVERIFY(signIn());
        const OperationId load = Model::initData();
        QCOMPARE(ModelEvents::waitFor(load).type, MySolvaneEvent::COMPLETE);
        const auto locations = XmlUtil::children(Model::locationsData()->root(), QStringLiteral("location"));
        QCOMPARE(titles(locations), (QStringList{"Home", "Cabin"}));
        QCOMPARE(titles(XmlUtil::children(XmlUtil::child(locations[0], QStringLiteral("systems")),
                                          QStringLiteral("system"))),
                 (QStringList{"Main Floor", "Upstairs"}));

        // Switch to the second system of the location.
        const OperationId change = Model::changeSystem(1);
        QCOMPARE(ModelEvents::waitFor(change).type, MySolvaneEvent::COMPLETE);
        const QString system = FakeCloudScenario::systemPath("1002");
        QCOMPARE(Model::systemData()->selfLink(), QString::fromLatin1(FakeCloudScenario::DEMO_HOST) + system);
        // Taken before the save, since the post has to name the version that was loaded, not the
        // one it creates.
        const QString loadedEtag = m_cloud->etag(system);

        // Change a set point and save it.
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 66);
        // The setter is called directly here, with no screen involved, so the mark that changes
        // are pending is set by hand before the save.
        Model::setSystemHasChanges(true);
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        const FakeCloudRequest post = m_cloud->lastRequest(POST, FakeCloudScenario::configPath("1002"));
        QCOMPARE(post.authError, QString());
        QCOMPARE(QString::fromUtf8(post.header("If-Match")), loadedEtag);
        // The posted configuration stands on its own: its Atom prefix is declared in it.
        const auto posted = XmlUtil::parse(post.formValue(QStringLiteral("data")));
        QVERIFY(posted);
        const pugi::xml_node config = XmlUtil::rootElement(*posted);
        QCOMPARE(XmlUtil::localName(config), QStringLiteral("config"));
        QVERIFY(XmlUtil::child(config, QStringLiteral("link"), XmlUtil::ATOM_NS));
        QVERIFY(!Model::systemHasChanges());

        // Another change meets a scripted conflict: the server's configuration comes back and
        // the save ends in an error carrying the post.
        m_cloud->failOnce(POST, FakeCloudScenario::configPath("1002"), FakeCloudFault::status(412));
        // The 72 is the edit meant to be lost: the cloud still holds 66 from the first save, and
        // the reload after the 412 must put 66 back.
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 72);
        Model::setSystemHasChanges(true);
        // Baseline for the count below, which allows exactly one reload of the system after the
        // refusal.
        const int systemGets = m_cloud->requestCount(GET, system);
        const OperationId save = Model::syncData();
        const MySolvaneEvent e = ModelEvents::waitFor(save);
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.operation, save);
        // The event has to carry the refused POST with its 412, not the GET that reloads the
        // system afterwards.
        QCOMPARE(e.call->HTTPStatus(), 412);
        QCOMPARE(e.call->method(), POST);
        QCOMPARE(m_cloud->requestCount(GET, system), systemGets + 1);
        QVERIFY(Model::systemStatusData() && Model::systemEnergyData() && Model::systemUtilityEventsData());
        QCOMPARE(homeHeat(), 66.0);
        QVERIFY(!Model::systemHasChanges());
        // Covers the whole log since sign-in, as nothing clears it in this test.
        for (const FakeCloudRequest &r : m_cloud->requests())
            QCOMPARE(r.authError, QString());
    }

    void demoModeFillsEveryRecordBeforeReturning()
    {
        // Created before the demo load so that its event is counted. The count is read straight
        // after the call, with no wait in between, so the load must be complete by the time it
        // returns.
        ModelEvents events;
        Model::initDemoData();
        QCOMPARE(events.count(MySolvaneEvent::COMPLETE), 1);
        QVERIFY(Model::locationsData() && Model::systemData() && Model::systemStatusData() &&
                Model::weatherData() && Model::systemEnergyData() && Model::systemUtilityEventsData() &&
                Model::systemIduStatusData() && Model::systemOduStatusData() && Model::sensorStatusData() &&
                Model::sensorConfigData() && Model::sensorProfileData());
        // A wait of 0 ms leaves a demo save no time for a network round trip.
        QCOMPARE(ModelEvents::waitFor(Model::syncData(), 0).type, MySolvaneEvent::COMPLETE);
        QTest::qWait(50);
        QVERIFY(m_cloud->requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ModelCloud)
#include "tst_ModelCloud.moc"
