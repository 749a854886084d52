/*
 * Drives Model's saves, reloads and restore points against a FakeCloud and checks both the events
 * Model announces and the requests the cloud received. Most tests load a system, edit a record,
 * set its has-changes flag and wait for the OperationId that the sync call returned. With the flag
 * set, syncData() posts the configuration with the last known ETag; without it, the system is
 * reloaded. Posts go out one at a time, so a utility event post queues behind a configuration
 * post. The fake answers 412 when the ETag no longer matches, and a fault set with failOnce() hits
 * a single request, so a repeated save can succeed.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "StatusCache.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "viewModels/DisplaySettings.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// Posts, reloads and restore points against the fake cloud.
class tst_ModelSync : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;

    const QString POST = QStringLiteral("POST");
    const QString GET = QStringLiteral("GET");
    // An empty suffix names the system document itself; "/status", "/energy" and the like name the
    // parts loaded beside it.
    static QString sys(const QString &suffix = QString())
    {
        return FakeCloudScenario::systemPath("1001") + suffix;
    }
    static QString configPath() { return FakeCloudScenario::configPath("1001"); }
    static QString eventPath() { return FakeCloudScenario::utilityEventPath("1001"); }
    // Counts include the requests made by load(), so after one reload a test expects 2 GETs of the
    // system, not 1.
    int count(const QString &method, const QString &path) const
    {
        return m_cloud->requestCount(method, path);
    }

    // Brings the model to a settled, fully loaded state. COMPLETE alone is not enough, because the
    // DELETEs that follow the unit status answers and the weather data may arrive after it.
    void load()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // Let the rest of the load arrive, so that its late answers do not mix with the test's.
        QTRY_COMPARE(count(QStringLiteral("DELETE"), sys("/idu_status")), 1);
        // Each unit status path has now seen one DELETE, which is why later tests expect 2 after
        // one more request.
        QTRY_COMPARE(count(QStringLiteral("DELETE"), sys("/odu_status")), 1);
        QTRY_VERIFY(Model::weatherData());
    }
    // Changes the home heat set point of zone 1 in the local document. The flag is set by hand
    // because syncData() goes by it when choosing between a post and a reload.
    static void editSetPoint(double value)
    {
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), value);
        Model::systemHasChanges = true;
    }
    // Gives only the address of the current record, so that a test can tell whether a reload
    // replaced it. A kind other than the two named is taken as the outdoor unit.
    static const void *statusRecord(const QString &kind)
    {
        if (kind == QLatin1String("/status"))
            return Model::systemStatusData().get();
        if (kind == QLatin1String("/idu_status"))
            return Model::systemIduStatusData.get();
        return Model::systemOduStatusData.get();
    }
    static double homeHeat()
    {
        return Model::systemData()->getZoneActivityHeatSetPoint(1, QStringLiteral("home"));
    }
    // The home heat set point of zone 1 in a posted configuration.
    static double postedHomeHeat(const FakeCloudRequest &request)
    {
        const auto doc = XmlUtil::parse(request.formValue(QStringLiteral("data")));
        // No test expects -1 as a set point, so a body that cannot be parsed fails the comparison
        // instead of being dereferenced.
        if (!doc)
            return -1;
        // Walks from the root through zones, zone 1, activities and the activity "home" to its
        // htsp element.
        const pugi::xml_node zone =
            XmlUtil::childWithAttribute(XmlUtil::child(XmlUtil::rootElement(*doc), QStringLiteral("zones")),
                                        QStringLiteral("zone"), QStringLiteral("id"), QStringLiteral("1"));
        const pugi::xml_node home = XmlUtil::childWithAttribute(
            XmlUtil::child(zone, QStringLiteral("activities")), QStringLiteral("activity"),
            QStringLiteral("id"), QStringLiteral("home"));
        return XmlUtil::parseNumber(XmlUtil::childText(home, QStringLiteral("htsp")));
    }

private slots:
    // The order matters: the model is reset first, and the fake must be running before the model
    // is signed in to it.
    void init()
    {
        TestSupport::resetModel();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        ModelEvents::signInTo(*m_cloud);
    }
    // Each row gets a fake of its own, so request counts, ETags and unused faults do not carry
    // over.
    void cleanup()
    {
        delete m_cloud;
        m_cloud = nullptr;
    }

    // The first post carries the ETag of the system answer, the next one the ETag of the post's own answer.
    void postsCarryTheLatestEtag()
    {
        load();
        const QString loadedEtag = m_cloud->etag(sys());
        // After a load, lastSyncCall is the request that fetched the system, and its ETag is the
        // one the next post sends.
        QCOMPARE(Model::lastSyncCall->etag(), loadedEtag);
        editSetPoint(66);
        const OperationId op = Model::syncData();
        // The flag is already up when syncData() returns, before any answer has come in.
        QVERIFY(Model::isSyncing);
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::isSyncing && !Model::systemHasChanges);
        const FakeCloudRequest first = m_cloud->lastRequest(POST, configPath());
        QCOMPARE(QString::fromUtf8(first.header("If-Match")), loadedEtag);
        QCOMPARE(postedHomeHeat(first), 66.0);
        // The fake took the post: its configuration holds the new value and its ETag changed.
        QVERIFY(m_cloud->etag(sys()) != loadedEtag);
        // The post has taken the place of the GET as lastSyncCall, so its ETag is now the current
        // one.
        QCOMPARE(Model::lastSyncCall->etag(), m_cloud->etag(sys()));
        QCOMPARE(Model::lastSyncCall->method(), POST);
        const QString postEtag = Model::lastSyncCall->etag();

        editSetPoint(67);
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        const FakeCloudRequest second = m_cloud->lastRequest(POST, configPath());
        // Sending the loaded ETag again would bring a 412 here, since the first post changed the
        // ETag on the fake.
        QCOMPARE(QString::fromUtf8(second.header("If-Match")), postEtag);
        QCOMPARE(postedHomeHeat(second), 67.0);
        QCOMPARE(count(POST, configPath()), 2);
        // The local document is what was posted; nothing was reloaded.
        QCOMPARE(count(GET, sys()), 1);
        QCOMPARE(homeHeat(), 67.0);
    }

    void noIfMatchWithoutEtag()
    {
        // Must come before load(), so that the system answer carries no ETag. The post then leaves
        // the header out and is still accepted.
        m_cloud->setEtag(sys(), QString());
        load();
        editSetPoint(66);
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(!m_cloud->lastRequest(POST, configPath()).hasHeader("If-Match"));
    }

    // Changed on the server since the load: the server wins, the system is reloaded, and the
    // save still ends in an error carrying the post.
    void conflictReloadsThenFails()
    {
        load();
        // Read before the edit, because after the reload the local document must show this value
        // again.
        const double serverValue = homeHeat();
        // Only the ETag changes, not the document. That is enough for a 412, and the reload brings
        // back the same set point.
        m_cloud->setEtag(sys(), QStringLiteral("\"changed-elsewhere\""));
        // Three degrees off the server's value, so an edit that survived the reload would show up
        // in the comparison below.
        editSetPoint(serverValue + 3);
        ModelEvents events;
        const OperationId op = Model::syncData();
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.operation, op);
        QCOMPARE(e.call->method(), POST);
        QCOMPARE(e.call->HTTPStatus(), 412);
        QCOMPARE(e.call->error()->code(), 412);
        // It ended after the reload had answered.
        QCOMPARE(count(GET, sys()), 2);
        QVERIFY(Model::systemData() && Model::systemStatusData() && Model::systemEnergyData &&
                Model::systemUtilityEventsData);
        QCOMPARE(homeHeat(), serverValue);
        QVERIFY(!Model::systemHasChanges && !Model::isSyncing);
        // The ETag now comes from the reload, so a new save would no longer run into the same
        // conflict.
        QCOMPARE(Model::lastSyncCall->etag(), QStringLiteral("\"changed-elsewhere\""));
        // The reload inside the save is not announced as a COMPLETE of its own: the first event
        // heard is the final error.
        QCOMPARE(events.events.first().type, MySolvaneEvent::ERROR);
    }

    // A 412 reload that brings other units back: the set points the home screen shows follow
    // them, those of a zone with pending edits too; with the same units nothing moves.
    void conflictReloadConvertsTheShownSetPoints_data()
    {
        QTest::addColumn<bool>("unitsChanged");
        QTest::newRow("units back to F") << true;
        QTest::newRow("same units") << false;
    }
    void conflictReloadConvertsTheShownSetPoints()
    {
        QFETCH(bool, unitsChanged);
        // A status that lags behind the configuration: the reload keeps pending edits.
        QString status = m_cloud->document(sys("/status"));
        // Must be in place before load(), which reads the changed status. Its ETag is passed back
        // unchanged.
        status.replace(QStringLiteral("<configHasChanges>off</configHasChanges>"),
                       QStringLiteral("<configHasChanges>on</configHasChanges>"));
        m_cloud->setDocument(sys("/status"), status, m_cloud->etag(sys("/status")));
        load();
        // Gives zone 1 a pending edit of 66 and 76, while zone 2 stays without one for comparison.
        Model::statusCache().setSetpoints(1, 66, 76);
        const ZoneStatus untouched = Model::statusCache().getStatus(2);
        if (unitsChanged) {
            // Converted values go to the nearest half degree: 66 F is 18.89 C and becomes 19.0,
            // and 76 F is 24.44 C and becomes 24.5.
            DisplaySettings::changeUnits(QStringLiteral("C"));
            QCOMPARE(Model::statusCache().getStatus(1).htsp, 19.0);
            QCOMPARE(Model::statusCache().getStatus(1).clsp, 24.5);
        } else {
            editSetPoint(70);
        }
        // Set for both rows, so that syncData() posts and meets the 412 instead of simply
        // reloading.
        Model::systemHasChanges = true;
        m_cloud->setEtag(sys(), QStringLiteral("\"changed-elsewhere\""));
        const MySolvaneEvent e = ModelEvents::waitFor(Model::syncData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 412);
        QCOMPARE(Model::systemData()->cfgem(), QStringLiteral("F"));
        const ZoneStatus pending = Model::statusCache().getStatus(1);
        QVERIFY(pending.hasPendingChanges);
        // In the row with changed units, 19.0 C is 66.2 F and 24.5 C is 76.1 F, so whole degrees
        // bring back 66 and 76. In the other row the values were never converted.
        QCOMPARE(pending.htsp, 66.0);
        QCOMPARE(pending.clsp, 76.0);
        // Zone 2 has to end where it began, whether or not it went through Celsius and back.
        QCOMPARE(Model::statusCache().getStatus(2).htsp, untouched.htsp);
        QCOMPARE(Model::statusCache().getStatus(2).clsp, untouched.clsp);
    }

    void conflictReloadFailingStillEndsWithThePost()
    {
        load();
        m_cloud->setEtag(sys(), QStringLiteral("\"changed-elsewhere\""));
        // Armed after load(), so it hits the energy request of the reload. The operation must
        // still report the post's 412 and not this 500.
        m_cloud->failOnce(GET, sys("/energy"), FakeCloudFault::status(500));
        editSetPoint(70);
        const MySolvaneEvent e = ModelEvents::waitFor(Model::syncData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 412);
    }

    void postFailureKeepsTheEdits()
    {
        load();
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(500));
        editSetPoint(71);
        const MySolvaneEvent e = ModelEvents::waitFor(Model::syncData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 500);
        // A failed post leaves the flag and the edited document alone; only isSyncing is cleared,
        // so the user's change is not lost.
        QVERIFY(Model::systemHasChanges && !Model::isSyncing);
        QCOMPARE(homeHeat(), 71.0);
        // Leaves time for an unwanted reload or automatic retry to reach the fake before the
        // requests are counted.
        QTest::qWait(100);
        QCOMPARE(count(GET, sys()), 1);
        QCOMPARE(count(POST, configPath()), 1);
        // The next synchronisation posts them again.
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(postedHomeHeat(m_cloud->lastRequest(POST, configPath())), 71.0);
    }

    void secondSyncWhilePostingJoinsIt()
    {
        load();
        // The delay keeps the first post under way while syncData() is called a second time.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(200));
        editSetPoint(66);
        const OperationId first = Model::syncData();
        const OperationId second = Model::syncData();
        // The second call starts nothing: it returns the running operation, so both callers wait
        // for the same end.
        QCOMPARE(second, first);
        QCOMPARE(ModelEvents::waitFor(first).type, MySolvaneEvent::COMPLETE);
        QTest::qWait(100);
        QCOMPARE(count(POST, configPath()), 1);
    }

    // Edits (or a cancel that restores) made while the post is under way go out at once with
    // the ETag the post received, under the same operation.
    void changesDuringPostArePostedToo_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("edited") << false;
        QTest::newRow("restored") << true;
    }
    void changesDuringPostArePostedToo()
    {
        QFETCH(bool, restore);
        load();
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(200));
        // Taken before the edit, so that restoring brings back the loaded set point and not 66.
        Model::createSystemDataResorePoint();
        editSetPoint(66);
        const OperationId op = Model::syncData();
        // Waits until the fake has the first post, whose body is then fixed at 66. A change made
        // earlier could have gone out in that same post.
        QTRY_COMPARE(count(POST, configPath()), 1);
        // The second post must carry the loaded value after a restore, or 69 after the further
        // edit.
        const double expected =
            restore ? Model::systemDataRestorePoint->getZoneActivityHeatSetPoint(1, "home") : 69;
        if (restore)
            Model::restoreSystemData();
        else
            editSetPoint(69);
        // The new change gets no operation of its own. The running one ends only when the second
        // post has been answered as well.
        QCOMPARE(Model::syncData(), op);
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        const QList<FakeCloudRequest> posts = m_cloud->requests(POST, configPath());
        QCOMPARE(posts.size(), 2);
        QCOMPARE(postedHomeHeat(posts[0]), 66.0);
        QCOMPARE(postedHomeHeat(posts[1]), expected);
        // The second post relies on the ETag from the first one's answer; with the old one the
        // fake would refuse it.
        QVERIFY(posts[1].header("If-Match") != posts[0].header("If-Match"));
        QVERIFY(!Model::systemHasChanges && !Model::isSyncing);
    }

    // A save waits for its own post, not for another operation's "complete".
    void saveIgnoresUnrelatedComplete()
    {
        load();
        // Long enough for the indoor unit request to finish while the save is still waiting for
        // its answer.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(300));
        editSetPoint(66);
        ModelEvents events;
        const OperationId save = Model::syncData();
        const OperationId poll = Model::requestIduStatus();
        QList<OperationId> ended;
        QObject context;
        // Listens for the save's operation alone, so the COMPLETE of the poll must not reach the
        // lambda. The lambda refers to ended, which is declared before context and so outlives it.
        Model::instance()->listenOnce(save, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                                      [&ended](const MySolvaneEvent &e) { ended << e.operation; });
        QCOMPARE(ModelEvents::waitFor(poll).type, MySolvaneEvent::COMPLETE);
        QVERIFY(ended.isEmpty());
        QVERIFY(Model::isSyncing);
        QTRY_COMPARE(ended, QList<OperationId>{save});
        // One DELETE comes from load() and one from the poll.
        QCOMPARE(count(QStringLiteral("DELETE"), sys("/idu_status")), 2);
        QCOMPARE(events.events.first().operation, poll);
    }

    // An override asked for during another post waits for it and is then sent; one whose
    // record was replaced meanwhile ends unsent.
    void overrideQueuedBehindPost_data()
    {
        QTest::addColumn<bool>("conflict");
        QTest::newRow("sent after the post") << false;
        QTest::newRow("record replaced by the reload") << true;
    }
    void overrideQueuedBehindPost()
    {
        QFETCH(bool, conflict);
        load();
        // With this ETag the configuration post gets a 412, and the reload that follows replaces
        // the utility event record on which the override was set.
        if (conflict)
            m_cloud->setEtag(sys(), QStringLiteral("\"changed-elsewhere\""));
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(200));
        editSetPoint(66);
        const OperationId save = Model::syncData();
        Model::systemUtilityEventsData->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
        Model::systemUtilityEventsHasChanges = true;
        const OperationId override = Model::syncUtilityEventsData();
        // An override is an operation of its own even while it waits behind the save, but asking
        // for it again joins the one already queued.
        QVERIFY(override != save);
        QCOMPARE(Model::syncUtilityEventsData(), override);
        QCOMPARE(count(POST, eventPath()), 0);

        // The save may end before the override does. Waiting for it afterwards still works,
        // because a late waiter hears an outcome that was already announced.
        const MySolvaneEvent overridden = ModelEvents::waitFor(override);
        QCOMPARE(ModelEvents::waitFor(save).type,
                 conflict ? MySolvaneEvent::ERROR : MySolvaneEvent::COMPLETE);
        if (conflict) {
            QCOMPARE(overridden.type, MySolvaneEvent::ERROR);
            // A status of 0 marks a call that was never sent.
            QCOMPARE(overridden.call->HTTPStatus(), 0);
            QTest::qWait(100);
            QCOMPARE(count(POST, eventPath()), 0);
            // The override did not reach the server, so its flag stays set.
            QVERIFY(Model::systemUtilityEventsHasChanges);
            return;
        }
        QCOMPARE(overridden.type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::systemUtilityEventsHasChanges && !Model::isSyncing);
        const FakeCloudRequest post = m_cloud->lastRequest(POST, eventPath());
        const auto doc = XmlUtil::parse(post.formValue(QStringLiteral("data")));
        QVERIFY(doc);
        const pugi::xml_node event = XmlUtil::rootElement(*doc);
        QCOMPARE(XmlUtil::localName(event), QStringLiteral("utility_event"));
        QCOMPARE(XmlUtil::childText(event, QStringLiteral("status")), QStringLiteral("overridden"));
        // The configuration post went first.
        const QList<FakeCloudRequest> all = m_cloud->requests();
        int configAt = -1, eventAt = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].path == configPath())
                configAt = i;
            if (all[i].path == eventPath())
                eventAt = i;
        }
        // Checking for 0 or more is needed because a missing configuration post would leave -1,
        // which is below any index found. A missing event post fails the second comparison.
        QVERIFY(configAt >= 0 && configAt < eventAt);
    }

    void overrideFailureKeepsTheFlag()
    {
        load();
        m_cloud->failOnce(POST, eventPath(), FakeCloudFault::status(503));
        // The flag alone is enough to send a post; the record itself is not edited here.
        Model::systemUtilityEventsHasChanges = true;
        const MySolvaneEvent e = ModelEvents::waitFor(Model::syncUtilityEventsData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 503);
        QVERIFY(Model::systemUtilityEventsHasChanges && !Model::isSyncing);
    }

    void sensorConfigurationPost()
    {
        load();
        // load() does not bring the sensor record, so it has to be requested before it can be
        // edited.
        QCOMPARE(ModelEvents::waitFor(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
        Model::sensorConfigData->setBatteryOptimization(2);
        Model::sensorsHaveChanges = true;
        QCOMPARE(ModelEvents::waitFor(Model::syncSensorsData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::sensorsHaveChanges);
        const auto doc = XmlUtil::parse(
            m_cloud->lastRequest(POST, sys("/config/sensor")).formValue(QStringLiteral("data")));
        QVERIFY(doc);
        QCOMPARE(XmlUtil::localName(XmlUtil::rootElement(*doc)), QStringLiteral("sensorConfig"));
        QCOMPARE(XmlUtil::childText(XmlUtil::rootElement(*doc), QStringLiteral("batteryOpt")),
                 QStringLiteral("2"));
    }

    // Outcomes known at once: nothing to send, or nothing that could be sent.
    void immediateOutcomes_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("type");
        // Tells whether load() runs first; the rows without it have no system record.
        QTest::addColumn<bool>("loaded");
        QTest::newRow("override without change") << "override" << MySolvaneEvent::COMPLETE << true;
        QTest::newRow("sensors without change") << "sensors" << MySolvaneEvent::COMPLETE << true;
        // The system is loaded but the sensor record is not, so the flag claims a change that
        // cannot be posted.
        QTest::newRow("sensor change without a record") << "sensors changed" << MySolvaneEvent::ERROR << true;
        // With no system a reload has nothing to do and counts as complete, whereas a post that
        // cannot be made is an error, as the last row shows.
        QTest::newRow("status reload without a system") << "status" << MySolvaneEvent::COMPLETE << false;
        QTest::newRow("indoor unit without a system") << "idu" << MySolvaneEvent::COMPLETE << false;
        QTest::newRow("reload without a system") << "sync" << MySolvaneEvent::COMPLETE << false;
        QTest::newRow("post without a system") << "sync changed" << MySolvaneEvent::ERROR << false;
    }
    void immediateOutcomes()
    {
        QFETCH(QString, operation);
        QFETCH(bool, loaded);
        if (loaded)
            load();
        // Drops the requests made by load(), so the check for no requests at the end covers just
        // the call under test.
        m_cloud->clearRequests();
        ModelEvents events;
        OperationId op = 0;
        if (operation == "override")
            op = Model::syncUtilityEventsData();
        else if (operation.startsWith("sensors")) {
            // The flag is set for "sensors changed" and cleared for plain "sensors"; the sync rows
            // below use the same ending.
            Model::sensorsHaveChanges = operation.endsWith("changed");
            op = Model::syncSensorsData();
        } else if (operation == "status")
            op = Model::requestSystemStatus();
        else if (operation == "idu")
            op = Model::requestIduStatus();
        else {
            Model::systemHasChanges = operation.endsWith("changed");
            op = Model::syncData();
        }
        // Announced before the call returned, and still heard by a waiter that comes later.
        QCOMPARE(events.events.size(), 1);
        QCOMPARE(events.events.first().operation, op);
        // A timeout of 0 leaves no time for new events, so this passes only if the outcome is
        // already known.
        const MySolvaneEvent e = ModelEvents::waitFor(op, 0);
        QTEST(e.type, "type");
        if (e.type == MySolvaneEvent::ERROR)
            QCOMPARE(e.call->HTTPStatus(), 0);
        QVERIFY(!Model::isSyncing);
        // Gives a request sent by mistake time to arrive.
        QTest::qWait(50);
        QVERIFY(m_cloud->requests().isEmpty());
    }

    void reloadWithoutChanges()
    {
        load();
        // Set a minute ahead, so lastSync can match the clock only if the reload updated it, not
        // the earlier load.
        FakeClock clock(QDateTime::currentDateTimeUtc().addSecs(60));
        ModelEvents events;
        const OperationId op = Model::syncData();
        // The old record is dropped as soon as the reload starts, so code that reads systemData()
        // before COMPLETE must expect null.
        QVERIFY(!Model::systemData());
        QCOMPARE(ModelEvents::waitFor(op).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(count(GET, sys()), 2);
        // Still the one request from load(): syncData() fetches the system again but not its
        // location.
        QCOMPARE(count(GET, FakeCloudScenario::locationPath("101")), 1);
        QCOMPARE(Model::lastSync, clock.now());
        QCOMPARE(count(POST, configPath()), 0);
    }

    void statusReloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fails");
        QTest::newRow("status") << "/status" << false;
        QTest::newRow("status fails") << "/status" << true;
        QTest::newRow("indoor unit") << "/idu_status" << false;
        QTest::newRow("indoor unit fails") << "/idu_status" << true;
        QTest::newRow("outdoor unit") << "/odu_status" << false;
    }
    void statusReloads()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fails);
        load();
        // Taken before the request, to be compared with the record in place after it.
        const void *before = statusRecord(kind);
        if (fails)
            m_cloud->failOnce(GET, sys(kind), FakeCloudFault::status(500));
        const OperationId op = kind == "/status"       ? Model::requestSystemStatus()
                               : kind == "/idu_status" ? Model::requestIduStatus()
                                                       : Model::requestOduStatus();
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, fails ? MySolvaneEvent::ERROR : MySolvaneEvent::COMPLETE);
        QCOMPARE(count(GET, sys(kind)), 2);
        const void *after = statusRecord(kind);
        // A successful reload puts a new record in place, while a failed one leaves the old record
        // where it was.
        QCOMPARE(after == before, fails);
        // A request for a unit status is followed by a DELETE on the same path, even when the GET
        // failed. It can arrive after the operation has ended, hence the retrying check.
        if (kind != "/status")
            QTRY_COMPARE(count(QStringLiteral("DELETE"), sys(kind)), 2);
    }

    void isDataExpired()
    {
        const QDateTime t0(QDate(2024, 5, 6), QTime(14, 7), QTimeZone::utc());
        FakeClock clock(t0);
        // Without a lastSync the data does not count as expired.
        QVERIFY(!Model::isDataExpired());
        Model::lastSync = t0;
        // The limit itself is still fresh: at 5000 the data is valid, and one step later, at 5001,
        // it is expired.
        clock.advance(5000);
        QVERIFY(!Model::isDataExpired());
        clock.advance(1);
        QVERIFY(Model::isDataExpired());
    }

    void systemRestorePoint()
    {
        Model::restoreSystemData(); // nothing to restore
        QVERIFY(!Model::systemData());
        // The record is set directly, so this test loads nothing from the fake.
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(
            QStringLiteral("<system><config><mode>heat</mode></config></system>")));
        Model::createSystemDataResorePoint();
        const auto point = Model::systemDataRestorePoint;
        // The restore point must be a copy; if it shared the live record it would turn to "cool"
        // as well.
        Model::systemData()->setMode(QStringLiteral("cool"));
        QCOMPARE(point->mode(), QStringLiteral("heat"));

        Model::systemHasChanges = true;
        Model::restoreSystemData();
        QCOMPARE(Model::systemData()->mode(), QStringLiteral("heat"));
        // Restoring installs a fresh copy and not the point itself, otherwise the next edit would
        // alter the point and a second restore would bring back "off".
        QVERIFY(Model::systemData() != point);
        // Restoring does not clear the flag, so the restored document is still due to be posted.
        QVERIFY(Model::systemHasChanges);
        // Edits after a restore leave the restore point as it was taken.
        Model::systemData()->setMode(QStringLiteral("off"));
        QCOMPARE(Model::systemDataRestorePoint, point);
        QCOMPARE(point->mode(), QStringLiteral("heat"));
        Model::restoreSystemData();
        QCOMPARE(Model::systemData()->mode(), QStringLiteral("heat"));
    }

    void sensorRestorePoint()
    {
        // With no sensor record there is nothing to copy, and the restore point stays empty.
        Model::createSensorConfigDataRestorePoint();
        QVERIFY(!Model::sensorConfigDataRestorePoint);
        Model::sensorConfigData = std::make_shared<MySolvaneSensorConfigData>(
            QStringLiteral("<sensorConfig><batteryOpt>4</batteryOpt></sensorConfig>"));
        Model::createSensorConfigDataRestorePoint();
        // The value goes from 4 to 1, back to 4 on restore, then to 2, while the point stays at 4
        // throughout. It too is therefore copied both when taken and when restored.
        Model::sensorConfigData->setBatteryOptimization(1);
        Model::restoreSensorConfigData();
        QCOMPARE(Model::sensorConfigData->batteryOptimization(), 4.0);
        Model::sensorConfigData->setBatteryOptimization(2);
        QCOMPARE(Model::sensorConfigDataRestorePoint->batteryOptimization(), 4.0);
    }
};

// The QCoreApplication made here provides the event loop that the waits and the network traffic
// depend on.
QTEST_GUILESS_MAIN(tst_ModelSync)
#include "tst_ModelSync.moc"
