/*
 * Runs Model's live operations against the fake cloud, from the locations list through the
 * selected system to its status, energy, utility events, unit statuses and weather. A test first
 * shapes the cloud with an edited document, a delay or a single failure, then starts an operation,
 * waits for its event by OperationId, and checks Model's records and the logged requests. An
 * operation can end while unit statuses and weather are still on their way, so such checks poll
 * with the QTRY_ macros. A short qWait often stands before a check that something did not happen.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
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
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// The load chain against the fake cloud, whose documents link to another host, so every link
// the model follows has to be re-homed to arrive at all.
class tst_ModelLoad : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeCloud *m_cloud = nullptr; // m_signedIn's

    // Gives the path of a system on the fake cloud, or of one of its sub-documents when a suffix
    // such as "/status" is added.
    static QString sys(const QString &id, const QString &suffix = QString())
    {
        return FakeCloudScenario::systemPath(id) + suffix;
    }
    int count(const QString &method, const QString &path) const
    {
        return m_cloud->requestCount(method, path);
    }
    int gets(const QString &path) const { return count(QStringLiteral("GET"), path); }
    // Counts by prefix and not by full path, so a request for an unexpected postal code is counted
    // too.
    int weatherGets() const
    {
        int n = 0;
        for (const FakeCloudRequest &r : m_cloud->requests())
            n += r.method == QLatin1String("GET") && r.path.startsWith(QLatin1String("/weather/")) ? 1 : 0;
        return n;
    }
    // Holds back one answer to a GET of this path. The fault is spent after that, and the answer
    // itself still arrives with its document.
    void delay(const QString &path, int ms)
    {
        m_cloud->failOnce(QStringLiteral("GET"), path, FakeCloudFault::delay(ms));
    }
    // Both unit-status answers of the load have been acknowledged, so nothing is on its way.
    bool unitStatusAcknowledged(const QString &id) const
    {
        return count(QStringLiteral("DELETE"), sys(id, "/idu_status")) >= 1 &&
               count(QStringLiteral("DELETE"), sys(id, "/odu_status")) >= 1;
    }
    // A missing record gives the text "<null>" instead of an empty string, so a failed comparison
    // tells it from a record whose element is empty.
    static QString rootText(const MySolvaneData *record, const char *name)
    {
        return record ? XmlUtil::childText(record->root(), QString::fromLatin1(name))
                      : QStringLiteral("<null>");
    }
    // Takes the href of the link child that XmlUtil::child() finds without looking at its rel, so
    // it relies on the self link being that one.
    static QString selfLink(const MySolvaneData *record)
    {
        return record ? XmlUtil::attribute(
                            XmlUtil::child(record->root(), QStringLiteral("link"), XmlUtil::ATOM_NS),
                            QStringLiteral("href"))
                      : QStringLiteral("<null>");
    }
    // Edits a document of the fake through a parsed copy; the ETag stays.
    void editDocument(const QString &path, const std::function<void(pugi::xml_node root)> &edit)
    {
        auto doc = XmlUtil::parse(m_cloud->document(path));
        // QVERIFY returns from the function it stands in, here the helper. A document that does
        // not parse fails the test and is left as it was.
        QVERIFY(doc);
        edit(XmlUtil::rootElement(*doc));
        m_cloud->setDocument(path, XmlUtil::toString(*doc), m_cloud->etag(path));
    }

private slots:
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
    }
    void cleanup()
    {
        // m_cloud is only borrowed from m_signedIn, so it is cleared before the owner is
        // destroyed.
        m_cloud = nullptr;
        m_signedIn.reset();
    }

    void loadsTheFirstSystemOfTheFirstLocation()
    {
        ModelEvents events;
        const OperationId op = Model::initData();
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        QCOMPARE(e.operation, op);
        // An operation that completes carries no call; the error tests below expect one in the
        // event.
        QVERIFY(!e.call);

        // The location without a system is gone; the others keep their order.
        const auto locations = XmlUtil::children(Model::locationsData()->root(), QStringLiteral("location"));
        // An index into the locations therefore counts only those that have a system, which
        // matters for every changeLocation() below.
        QCOMPARE(int(locations.size()), 2);
        QCOMPARE(Model::locationIndex(), 0);
        QCOMPARE(Model::systemIndex(), 0);
        // Zones count from 1, unlike locations and systems, which count from 0.
        QCOMPARE(Model::zoneIndex(), 1);
        // The record keeps the foreign host of its own link, while the request below went to the
        // cloud's base URL. The two checks together show that the link was re-homed for sending
        // but not rewritten in the document.
        QCOMPARE(Model::systemData()->selfLink(), QStringLiteral("https://demo.invalid/systems/1001"));
        QVERIFY(Model::systemStatusData() && Model::systemEnergyData() && Model::systemUtilityEventsData());
        QCOMPARE(Model::lastSyncCall()->url(), m_cloud->baseUrl() + sys("1001"));
        QVERIFY(Model::lastSync().isValid());

        // The operation may complete before the unit statuses and the weather are in, so these two
        // lines wait for them before the counts are taken.
        QTRY_VERIFY(unitStatusAcknowledged("1001"));
        QTRY_VERIFY(Model::weatherData());
        QVERIFY(Model::systemIduStatusData() && Model::systemOduStatusData() && Model::locationData());
        QCOMPARE(gets(FakeCloudScenario::locationsPath()), 1);
        QCOMPARE(gets(FakeCloudScenario::locationPath("101")), 1);
        QCOMPARE(gets(FakeCloudScenario::weatherPath("30301")), 1);
        // The empty suffix stands for the system document itself. Each count must be exactly 1, so
        // neither a repeated request nor a skipped one passes.
        for (const char *suffix : {"", "/status", "/energy", "/utility_events", "/idu_status", "/odu_status"})
            QCOMPARE(gets(sys("1001", suffix)), 1);
        QCOMPARE(gets(sys("1002")), 0);
        for (const FakeCloudRequest &r : m_cloud->requests())
            QCOMPARE(r.authError, QString());
        // Later announcements of the load belong to no operation.
        QVERIFY(events.count(MySolvaneEvent::COMPLETE) >= 1 && events.count(MySolvaneEvent::COMPLETE) <= 3);
        // The first event belongs to the operation. Each of the two unit statuses can add one more
        // announcement if it comes in late, which is why one to three are accepted above, and
        // those carry operation 0.
        for (int i = 1; i < events.events.size(); ++i)
            QCOMPARE(events.events[i].operation, OperationId(0));
    }

    // Requests go out in the chain's order: the system before its location, then the status,
    // energy, utility events, unit statuses and weather. Answers arrive on parallel connections in
    // any order, so the order of signing (the OAuth timestamps rise strictly) is the order sent.
    void requestsGoOutInTheChainsOrder()
    {
        const OperationId op = Model::initData();
        QCOMPARE(ModelEvents::waitFor(op).type, MySolvaneEvent::COMPLETE);
        // The unit statuses and the weather come last in the chain, so both waits are needed
        // before the log holds every request of the load.
        QTRY_VERIFY(unitStatusAcknowledged("1001"));
        QTRY_COMPARE(weatherGets(), 1);
        QList<FakeCloudRequest> gets;
        for (const FakeCloudRequest &r : m_cloud->requests()) {
            if (r.method == QLatin1String("GET"))
                gets << r;
        }
        // The timestamps are compared as numbers.
        std::stable_sort(gets.begin(), gets.end(), [](const FakeCloudRequest &a, const FakeCloudRequest &b) {
            return a.oauth.value(QStringLiteral("oauth_timestamp")).toLongLong() <
                   b.oauth.value(QStringLiteral("oauth_timestamp")).toLongLong();
        });
        QStringList paths;
        for (const FakeCloudRequest &r : gets)
            paths << r.path;
        // The parentheses around the list keep the preprocessor from taking its commas as
        // separators between macro arguments.
        QCOMPARE(paths, (QStringList{FakeCloudScenario::locationsPath(), sys("1001"),
                                     FakeCloudScenario::locationPath("101"), sys("1001", "/status"),
                                     sys("1001", "/energy"), sys("1001", "/utility_events"),
                                     sys("1001", "/idu_status"), sys("1001", "/odu_status"),
                                     FakeCloudScenario::weatherPath("30301")}));
    }

    // The first announcement waits for status, energy and utility events; an initial unit
    // status after it announces again, one before it does not.
    void announcesOnceForEachLateUnitStatus()
    {
        ModelEvents events;
        // Energy is due after about 300 ms and the indoor status after about 600. The first
        // "complete" therefore falls between them, with the outdoor status already in, and the
        // indoor one then causes the second.
        delay(sys("1001", "/energy"), 300);
        delay(sys("1001", "/idu_status"), 600);
        const OperationId op = Model::initData();
        QCOMPARE(ModelEvents::waitFor(op).type, MySolvaneEvent::COMPLETE);
        QVERIFY(Model::systemOduStatusData());
        QVERIFY(!Model::systemIduStatusData());
        QTRY_VERIFY(unitStatusAcknowledged("1001"));
        // The pause would let a surplus third announcement show up before the events are counted.
        QTest::qWait(50);
        QCOMPARE(events.count(MySolvaneEvent::COMPLETE), 2);
        // Both initial requests have been answered by now, so a later unit status would no longer
        // count as part of the load.
        QVERIFY(!Model::isInitialIduStatusRequest() && !Model::isInitialOduStatusRequest());
    }

    // These are the documents the first "complete" depends on: the two at the head of the chain
    // and the three it waits for. A failure of any of them ends the load with an error.
    void failuresThatEndTheLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("locations") << FakeCloudScenario::locationsPath();
        QTest::newRow("system") << sys("1001");
        QTest::newRow("status") << sys("1001", "/status");
        QTest::newRow("energy") << sys("1001", "/energy");
        QTest::newRow("utility events") << sys("1001", "/utility_events");
    }
    void failuresThatEndTheLoad()
    {
        QFETCH(QString, path);
        ModelEvents events;
        m_cloud->failOnce(QStringLiteral("GET"), path, FakeCloudFault::status(500));
        const OperationId op = Model::initData();
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.operation, op);
        QVERIFY(e.call);
        QCOMPARE(e.call->HTTPStatus(), 500);
        // The event names the request that failed, with its status and its re-homed address.
        QCOMPARE(e.call->url(), m_cloud->baseUrl() + path);

        // A failure at the head of the chain stops it. Without locations no system is asked for,
        // and without the system its status is not.
        if (path == FakeCloudScenario::locationsPath()) {
            QVERIFY(!Model::locationsData() && !Model::systemData());
            QTest::qWait(100);
            QCOMPARE(gets(sys("1001")), 0);
        } else if (path == sys("1001")) {
            QVERIFY(!Model::systemData());
            QTest::qWait(100);
            QCOMPARE(gets(sys("1001", "/status")), 0);
        } else {
            // The other answers still arrive, but this load announces no "complete".
            QTRY_VERIFY(unitStatusAcknowledged("1001"));
            QTest::qWait(50);
            QCOMPARE(events.count(MySolvaneEvent::COMPLETE), 0);
            QCOMPARE(events.count(MySolvaneEvent::ERROR), 1);
        }
        // Each line reads as "if this was the failing path, its record is null". In the other rows
        // the first half is true and nothing is checked.
        QVERIFY(path != sys("1001", "/status") || !Model::systemStatusData());
        QVERIFY(path != sys("1001", "/energy") || !Model::systemEnergyData());
        QVERIFY(path != sys("1001", "/utility_events") || !Model::systemUtilityEventsData());
    }

    // None of these four documents is needed to complete the load, so the failure shows only as a
    // record that stays null.
    void silentFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("location") << FakeCloudScenario::locationPath("101");
        QTest::newRow("indoor unit") << sys("1001", "/idu_status");
        QTest::newRow("outdoor unit") << sys("1001", "/odu_status");
        QTest::newRow("weather") << FakeCloudScenario::weatherPath("30301");
    }
    void silentFailures()
    {
        QFETCH(QString, path);
        ModelEvents events;
        m_cloud->failOnce(QStringLiteral("GET"), path, FakeCloudFault::status(500));
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // This wait must succeed in the unit status rows as well, so the DELETE follows even when
        // the GET was answered with status 500.
        QTRY_VERIFY(unitStatusAcknowledged("1001"));
        QTest::qWait(100);
        QCOMPARE(events.count(MySolvaneEvent::ERROR), 0);
        QCOMPARE(gets(path), 1); // never retried
        // The bool() casts turn each pointer into a plain present or absent. Only the record that
        // belongs to the failing path may be missing, with the weather as the one that also
        // depends on another document.
        QCOMPARE(bool(Model::locationData()), !path.startsWith(QLatin1String("/locations/")));
        QCOMPARE(bool(Model::systemIduStatusData()), !path.endsWith(QLatin1String("/idu_status")));
        QCOMPARE(bool(Model::systemOduStatusData()), !path.endsWith(QLatin1String("/odu_status")));
        // Without the location document there is no postal code for the weather either.
        QCOMPARE(bool(Model::weatherData()), !path.startsWith(QLatin1String("/weather/")) &&
                                                 !path.startsWith(QLatin1String("/locations/")));
        // A failed indoor status must not leave the request marked as pending. In the other rows
        // the second half is true, so the flag is not checked.
        QVERIFY(!Model::isRequestingIduStatus() || !path.endsWith(QLatin1String("/idu_status")));
    }

    void systemAnswerWithoutDocumentIsAnError()
    {
        // The cloud answers the request, but with no document. The HTTP status is a success, so
        // the model itself has to turn the answer into an error.
        m_cloud->failOnce(QStringLiteral("GET"), sys("1001"), FakeCloudFault::empty());
        const MySolvaneEvent e = ModelEvents::waitFor(Model::initData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QVERIFY(e.call && e.call->error());
        // The code is the HTTP status 200 as received; only the message tells that the document
        // was the problem.
        QCOMPARE(e.call->error()->code(), 200);
        QCOMPARE(e.call->error()->message(), QStringLiteral("Invalid XML"));
        QVERIFY(!e.call->success());
        QVERIFY(!Model::systemData());
        // An answer that could not be read does not count as a sync, so no call is remembered.
        QVERIFY(!Model::lastSyncCall());
        QTest::qWait(100);
        QCOMPARE(gets(sys("1001", "/status")), 0);
    }

    void noLocationWithASystem()
    {
        editDocument(FakeCloudScenario::locationsPath(), [](pugi::xml_node root) {
            for (pugi::xml_node location : XmlUtil::children(root, QStringLiteral("location"))) {
                pugi::xml_node systems = XmlUtil::child(location, QStringLiteral("systems"));
                // Taking the first child until none is left avoids stepping on from a node that
                // has just been removed.
                while (systems.first_child())
                    systems.remove_child(systems.first_child());
            }
        });
        const OperationId op = Model::initData();
        const MySolvaneEvent e = ModelEvents::waitFor(op);
        QCOMPARE(e.type, MySolvaneEvent::LOCATION_ERROR);
        QCOMPARE(e.operation, op);
        // The request for the locations succeeded and only its content is unusable, so there is a
        // separate event type and no failed call to report.
        QVERIFY(!e.call);
        QTest::qWait(100);
        // All the cloud's systems are checked, since the model must not fall back to a system that
        // the locations list no longer names.
        for (const QString &id : FakeCloudScenario::systemIds())
            QCOMPARE(gets(sys(id)), 0);
    }

    // The location is matched first, by the whole last path segment, and the system is then looked
    // up inside it. For "1" and "1002" that gives indexes 1 and 1. For "7" no location matches, so
    // "1002" is not looked for either and both stay 0. The last column tells whether the
    // parameters still count as unused afterwards.
    void launchParameters_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("locationIndex");
        QTest::addColumn<int>("systemIndex");
        QTest::addColumn<bool>("firstRunAfter");
        QTest::newRow("whole segment, not a prefix of 12") << "1"
                                                           << "" << 1 << 0 << false;
        QTest::newRow("12") << "12"
                            << "" << 0 << 0 << false;
        QTest::newRow("system before a trailing slash") << "1"
                                                        << "1002" << 1 << 1 << false;
        QTest::newRow("system prefix does not count") << "1"
                                                      << "100" << 1 << 0 << false;
        QTest::newRow("no such location") << "7"
                                          << "1002" << 0 << 0 << false;
        QTest::newRow("system alone does not count") << ""
                                                     << "1002" << 0 << 0 << true;
    }
    void launchParameters()
    {
        QFETCH(QString, location);
        QFETCH(QString, system);
        const QString host = QString::fromLatin1(FakeCloudScenario::DEMO_HOST);
        // The links cover the shapes a match must see through: a location 12 placed before
        // location 1, a query after the number, and a trailing slash.
        m_cloud->setDocument(
            FakeCloudScenario::locationsPath(),
            QStringLiteral(
                "<locations xmlns:atom=\"http://www.w3.org/2005/Atom\">"
                "<location><atom:link rel=\"self\" href=\"%1/locations/12\"/><systems>"
                "<system><atom:link rel=\"self\" href=\"%1/systems/2001\"/></system></systems></location>"
                "<location><atom:link rel=\"self\" href=\"%1/locations/1?view=full\"/><systems>"
                "<system><atom:link rel=\"self\" href=\"%1/systems/1001\"/></system>"
                "<system><atom:link rel=\"self\" href=\"%1/systems/1002/\"/></system>"
                "</systems></location></locations>")
                .arg(host));
        QMap<QString, QString> parameters;
        parameters.insert(QStringLiteral("location"), location);
        parameters.insert(QStringLiteral("system"), system);
        // The parameters have to be in place before initData(), because the first locations answer
        // reads them.
        Seams::setLaunchParameters(parameters);

        // The event is not checked, since only the indexes matter and they are settled when the
        // locations arrive.
        ModelEvents::waitFor(Model::initData());
        QTEST(Model::locationIndex(), "locationIndex");
        QTEST(Model::systemIndex(), "systemIndex");
        QTEST(Model::isFirstRun(), "firstRunAfter");

        // Only the first locations answer after start follows the parameters.
        if (!Model::isFirstRun()) {
            ModelEvents::waitFor(Model::initData());
            QCOMPARE(Model::locationIndex(), 0);
            QCOMPARE(Model::systemIndex(), 0);
        }
    }

    // A system chosen while the previous one still loads: the old answers are dropped, the old
    // operation ends with the new load, and the old unit status is still acknowledged.
    void supersededAnswersAreDropped()
    {
        // All five answers of the first system are held for 400 ms, so they are still on their way
        // when the second system is chosen.
        for (const char *suffix : {"/status", "/energy", "/utility_events", "/idu_status", "/odu_status"})
            delay(sys("1001", suffix), 400);
        ModelEvents events;
        const OperationId first = Model::initData();
        // Once the system record is there the locations are known as well, so changeSystem(1) has
        // a second system to select.
        QTRY_VERIFY(Model::systemData());
        const OperationId second = Model::changeSystem(1);
        QCOMPARE(ModelEvents::waitFor(second).type, MySolvaneEvent::COMPLETE);
        // The first operation must not hang when its answers are dropped. It also completes, so a
        // caller still waiting on it is released.
        QCOMPARE(ModelEvents::waitFor(first).type, MySolvaneEvent::COMPLETE);

        QTRY_VERIFY(unitStatusAcknowledged("1001"));
        QTest::qWait(100);
        // Every record is checked for its origin, because one late answer from 1001 would leave a
        // mix of two systems.
        QCOMPARE(Model::systemData()->selfLink(), QStringLiteral("https://demo.invalid/systems/1002"));
        QCOMPARE(rootText(Model::systemStatusData().get(), "name"), QStringLiteral("Upstairs"));
        QVERIFY(selfLink(Model::systemEnergyData().get()).endsWith(QLatin1String("/systems/1002/energy")));
        QVERIFY(selfLink(Model::systemUtilityEventsData().get())
                    .endsWith(QLatin1String("/systems/1002/utility_events")));
        QVERIFY(
            selfLink(Model::systemIduStatusData().get()).endsWith(QLatin1String("/systems/1002/idu_status")));
        QVERIFY(
            selfLink(Model::systemOduStatusData().get()).endsWith(QLatin1String("/systems/1002/odu_status")));
        QCOMPARE(events.count(MySolvaneEvent::ERROR), 0);
    }

    // Two corrections are covered: a mode that does not fit the configuration type, and a hold
    // whose details are taken from the status. The rows set out when they apply: once per load,
    // not while edits wait, and the hold only with a recent status.
    void oldFirmwareCorrections_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("corrected at the first announcement") << "plain";
        QTest::newRow("not over pending edits") << "pending edits";
        QTest::newRow("once per load") << "second announcement";
        QTest::newRow("hold kept when the status is old") << "expired status";
    }
    void oldFirmwareCorrections()
    {
        QFETCH(QString, scenario);
        // System 2001 runs firmware of the older platform below 8.0.0.
        editDocument(sys("2001"), [](pugi::xml_node root) {
            pugi::xml_node config = XmlUtil::child(root, QStringLiteral("config"));
            // A system set up for heat only that is in mode "cool" is the contradiction the first
            // correction resolves, by setting the mode to "off".
            XmlUtil::setChildText(config, QStringLiteral("cfgtype"), QStringLiteral("heat"));
            XmlUtil::setChildText(config, QStringLiteral("mode"), QStringLiteral("cool"));
            pugi::xml_node zone = XmlUtil::childWithAttribute(XmlUtil::child(config, QStringLiteral("zones")),
                                                              QStringLiteral("zone"), QStringLiteral("id"),
                                                              QStringLiteral("1"));
            XmlUtil::setChildText(zone, QStringLiteral("hold"), QStringLiteral("on"));
            // The configuration says the hold ends at 10:30 and the status below says 11:45, so
            // the time read at the end shows which of the two won.
            XmlUtil::setChildText(zone, QStringLiteral("otmr"), QStringLiteral("10:30"));
        });
        // The status counts as old when its time lies far behind the answer's (the pinned clock's).
        const QDateTime now = m_signedIn->clock().now();
        // One day back is far enough for the status to count as old; otherwise it carries the
        // pinned time itself.
        const QString statusTime =
            (scenario == "expired status" ? now.addDays(-1) : now).toString(Qt::ISODate);
        editDocument(sys("2001", "/status"), [&statusTime](pugi::xml_node root) {
            XmlUtil::setChildText(root, QStringLiteral("timestamp"), statusTime);
            pugi::xml_node zone = XmlUtil::childWithAttribute(XmlUtil::child(root, QStringLiteral("zones")),
                                                              QStringLiteral("zone"), QStringLiteral("id"),
                                                              QStringLiteral("1"));
            XmlUtil::setChildText(zone, QStringLiteral("hold"), QStringLiteral("on"));
            XmlUtil::setChildText(zone, QStringLiteral("currentActivity"), QStringLiteral("away"));
            XmlUtil::setChildText(zone, QStringLiteral("otmr"), QStringLiteral("11:45"));
        });
        // The first load selects system 1001. It has to finish with its unit statuses, so that
        // none of its announcements mix with those of system 2001 below.
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QTRY_VERIFY(unitStatusAcknowledged("1001"));

        // Holding back the status opens a gap between the arrival of the system and the first
        // announcement, and the change flag is set in that gap.
        if (scenario == "pending edits")
            delay(sys("2001", "/status"), 300);
        // A late indoor status brings the second announcement this row needs.
        if (scenario == "second announcement")
            delay(sys("2001", "/idu_status"), 400);
        const OperationId op = Model::changeLocation(1);
        if (scenario == "pending edits") {
            QTRY_VERIFY(Model::systemData());
            Model::setSystemHasChanges(true);
        }
        QCOMPARE(ModelEvents::waitFor(op).type, MySolvaneEvent::COMPLETE);
        const auto system = Model::systemData();
        // Confirms the precondition: the corrections are tied to the firmware, so another version
        // in the document would make the checks below meaningless.
        QCOMPARE(system->firmware().toString(), QStringLiteral("QTMX570284-07.90"));
        if (scenario == "pending edits") {
            QCOMPARE(system->mode(), QStringLiteral("cool"));
            QCOMPARE(system->getZoneHoldTime(1), QStringLiteral("10:30"));
            return;
        }
        // The mode is corrected even when the status is old, because it depends on the
        // configuration alone. Only the hold needs a recent status.
        QCOMPARE(system->mode(), QStringLiteral("off"));
        if (scenario == "expired status") {
            QCOMPARE(system->getZoneHoldTime(1), QStringLiteral("10:30"));
            return;
        }
        QCOMPARE(system->getZoneHoldActivity(1), QStringLiteral("away"));
        QCOMPARE(system->getZoneHoldTime(1), QStringLiteral("11:45"));
        QCOMPARE(system->getZoneHold(1), QStringLiteral("on"));
        if (scenario == "second announcement") {
            ModelEvents events;
            // The corrected mode is put back to "cool" by hand. If the second announcement ran the
            // correction again, it would turn to "off" and the last check would fail.
            system->setMode(QStringLiteral("cool"));
            QTRY_VERIFY(unitStatusAcknowledged("2001"));
            QTRY_COMPARE(events.count(MySolvaneEvent::COMPLETE), 1);
            QCOMPARE(system->mode(), QStringLiteral("cool"));
        }
        // Corrections are not edits by the user, so they must not leave the record marked as
        // changed.
        QVERIFY(!Model::systemHasChanges());
    }

    // The weather can be triggered by the location or by the system, whichever comes last, and a
    // configured postal code takes precedence over the location's. The rows try both orders with
    // and without such a code, and each must end in one request.
    void weatherOncePerLoad_data()
    {
        QTest::addColumn<QString>("late");
        QTest::addColumn<QString>("configuredPostal");
        QTest::newRow("location after the system") << FakeCloudScenario::locationPath("101") << "";
        QTest::newRow("system after the location") << sys("1001") << "";
        QTest::newRow("configured, location after") << FakeCloudScenario::locationPath("101") << "99999";
        QTest::newRow("configured, system after") << sys("1001") << "99999";
    }
    void weatherOncePerLoad()
    {
        QFETCH(QString, late);
        QFETCH(QString, configuredPostal);
        if (!configuredPostal.isEmpty()) {
            editDocument(sys("1001"), [&configuredPostal](pugi::xml_node root) {
                XmlUtil::setChildText(XmlUtil::child(root, QStringLiteral("config")),
                                      QStringLiteral("weatherPostalCode"), configuredPostal);
            });
            // The cloud gets a weather document for the configured code as well, copied from
            // 30301, so that the request for it can be answered.
            m_cloud->setDocument(FakeCloudScenario::weatherPath(configuredPostal),
                                 m_cloud->document(FakeCloudScenario::weatherPath("30301")));
        }
        delay(late, 300);
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QTRY_VERIFY(Model::locationData());
        QTRY_VERIFY(Model::weatherData());
        // A second weather request, triggered by the other document, would have time to arrive
        // here.
        QTest::qWait(100);
        QCOMPARE(weatherGets(), 1);
        const QString postal = configuredPostal.isEmpty() ? QStringLiteral("30301") : configuredPostal;
        QCOMPARE(gets(FakeCloudScenario::weatherPath(postal)), 1);
    }

    void unitStatusWithoutLink()
    {
        editDocument(sys("1001"), [](pugi::xml_node root) {
            for (pugi::xml_node link : XmlUtil::children(root, QStringLiteral("link"), XmlUtil::ATOM_NS)) {
                if (XmlUtil::attribute(link, QStringLiteral("rel"))
                        .endsWith(QLatin1String("/rels/idu_status")))
                    root.remove_child(link);
            }
        });
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // The outdoor status is the only one acknowledged here, so unitStatusAcknowledged(), which
        // asks for both, could not be used.
        QTRY_COMPARE(count(QStringLiteral("DELETE"), sys("1001", "/odu_status")), 1);
        QCOMPARE(gets(sys("1001", "/idu_status")), 0);
        QCOMPARE(count(QStringLiteral("DELETE"), sys("1001", "/idu_status")), 0);
        // Without a link nothing is sent and so nothing is answered, and both flags keep the state
        // they had when the load set them.
        QVERIFY(Model::isRequestingIduStatus());
        QVERIFY(Model::isInitialIduStatusRequest());
        // An explicit reload has nothing to send.
        const MySolvaneEvent e = ModelEvents::waitFor(Model::requestIduStatus());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        // Status 0 tells that no HTTP answer exists: the call ended before anything was sent.
        QCOMPARE(e.call->HTTPStatus(), 0);
    }

    void changeLocationClampsAndReloads()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // The system and zone indexes are moved off their defaults, so the reset to 0 and 1 below
        // can be seen.
        Model::setSystemIndex(1);
        Model::setZoneIndex(3);
        const OperationId op = Model::changeLocation(7);
        // There are two locations, so 7 is cut to the last index, 1. These checks come before any
        // wait: the indexes and the cleared records must be right when the call returns.
        QCOMPARE(Model::locationIndex(), 1);
        QCOMPARE(Model::systemIndex(), 0);
        QCOMPARE(Model::zoneIndex(), 1);
        QVERIFY(!Model::systemData() && !Model::locationData());
        QCOMPARE(ModelEvents::waitFor(op).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(Model::systemData()->selfLink(), QStringLiteral("https://demo.invalid/systems/2001"));
        QTRY_VERIFY(Model::locationData());
        QCOMPARE(gets(FakeCloudScenario::locationPath("102")), 1);

        // A system switch keeps the location document.
        const int locationGets = gets(FakeCloudScenario::locationPath("102"));
        // A negative index is raised to 0, which is the system already selected, and it is still
        // loaded again: the second GET below proves it.
        QCOMPARE(ModelEvents::waitFor(Model::changeSystem(-3)).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(Model::systemIndex(), 0);
        QCOMPARE(gets(sys("2001")), 2);
        QCOMPARE(gets(FakeCloudScenario::locationPath("102")), locationGets);
        QVERIFY(Model::locationData());
    }

    // The three sensor documents are loaded as one operation. A failing one leaves its own record
    // null and turns the result into an error, while the other two are still stored.
    void loadSensors_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("all answered") << "";
        QTest::newRow("status fails") << "/status/sensor";
        QTest::newRow("profile fails") << "/profile/sensor";
    }
    void loadSensors()
    {
        QFETCH(QString, failing);
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::sensorStatusData() && !Model::sensorConfigData() && !Model::sensorProfileData());
        const QStringList suffixes = {"/status/sensor", "/config/sensor", "/profile/sensor"};
        for (const QString &suffix : suffixes) {
            // The failing answer comes at once and the others after 200 ms. An operation that
            // ended on the first error would find the configuration still missing below.
            if (suffix == failing)
                m_cloud->failOnce(QStringLiteral("GET"), sys("1001", suffix), FakeCloudFault::status(503));
            else
                delay(sys("1001", suffix), 200);
        }
        const MySolvaneEvent e = ModelEvents::waitFor(Model::loadSensors());
        // It ends only when all three have answered.
        QCOMPARE(bool(Model::sensorStatusData()), failing != "/status/sensor");
        QVERIFY(Model::sensorConfigData());
        QCOMPARE(bool(Model::sensorProfileData()), failing != "/profile/sensor");
        if (failing.isEmpty()) {
            QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        } else {
            QCOMPARE(e.type, MySolvaneEvent::ERROR);
            QCOMPARE(e.call->HTTPStatus(), 503);
            QCOMPARE(e.call->url(), m_cloud->baseUrl() + sys("1001", failing));
        }
        for (const QString &suffix : suffixes) {
            QCOMPARE(gets(sys("1001", suffix)), 1);
            // Sensor documents are only read. Unlike the unit statuses they are not acknowledged
            // with a DELETE.
            QCOMPARE(count(QStringLiteral("DELETE"), sys("1001", suffix)), 0);
        }
    }

    // Outside input goes into a path as exactly one encoded segment.
    void userAndPostalAreOnePathSegment()
    {
        // The postal code holds a space, slashes, a question mark and a hash. Unencoded, these
        // would split the path or start a query or fragment; encoded they become %20, %2F, %3F and
        // %23, while the dots stay.
        editDocument(sys("1001"), [](pugi::xml_node root) {
            XmlUtil::setChildText(XmlUtil::child(root, QStringLiteral("config")),
                                  QStringLiteral("weatherPostalCode"), QStringLiteral("30 301/../x?y#z"));
        });
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QTRY_COMPARE(weatherGets(), 1);
        QCOMPARE(
            m_cloud->lastRequest(QStringLiteral("GET"), QStringLiteral("/weather/30%20301%2F..%2Fx%3Fy%23z"))
                .method,
            QStringLiteral("GET"));

        // The token serves as the user's segment of the locations path, so "a/b c" has to arrive
        // as a%2Fb%20c.
        MySolvaneSession::instance()->setOauthToken(QStringLiteral("a/b c"));
        // The outcome is not checked. The locations request being the last one logged shows that
        // the load went no further.
        ModelEvents::waitFor(Model::initData());
        QCOMPARE(m_cloud->lastRequest().path, QStringLiteral("/users/a%2Fb%20c/locations"));
    }

    // A missing status or profile link leaves that record null; the load still completes.
    void sensorLoadWithoutStatusOrProfileLink_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::newRow("status") << "sensorStatus";
        QTest::newRow("profile") << "sensorProfile";
    }
    void sensorLoadWithoutStatusOrProfileLink()
    {
        QFETCH(QString, rel);
        editDocument(sys("1001"), [&rel](pugi::xml_node root) {
            for (const pugi::xml_node &link :
                 XmlUtil::children(root, QStringLiteral("link"), XmlUtil::ATOM_NS)) {
                // The rel is matched by its ending, so the leading part of the address does not
                // matter here.
                if (XmlUtil::attribute(link, QStringLiteral("rel")).endsWith(QStringLiteral("/rels/") + rel))
                    root.remove_child(link);
            }
        });
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(ModelEvents::waitFor(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
        // The configuration is fetched in both rows, and only the record whose link was removed
        // stays null.
        QVERIFY(Model::sensorConfigData());
        QCOMPARE(bool(Model::sensorStatusData()), rel != "sensorStatus");
        QCOMPARE(bool(Model::sensorProfileData()), rel != "sensorProfile");
    }

    // The sensor records, their change flag and restore point belong to the selected system: a
    // reload of it keeps them; another system, a new sign-in or a sign-out drops them, and an answer
    // still on its way for the old system is dropped too.
    void sensorRecordsFollowTheSelectedSystem()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // Brings the sensor state to its fullest: records loaded, restore point taken, then an
        // edit and the change flag. The restore point is made before the edit, so that it holds
        // the values to go back to.
        const auto pending = [] {
            QCOMPARE(ModelEvents::waitFor(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
            Model::createSensorConfigDataRestorePoint();
            Model::sensorConfigData()->setBatteryOptimization(6);
            Model::setSensorsHaveChanges(true);
        };
        // All five parts must be gone together. A restore point or a flag left behind would be
        // applied to the next system's records.
        const auto dropped = [] {
            return !Model::sensorStatusData() && !Model::sensorConfigData() && !Model::sensorProfileData() &&
                   !Model::sensorConfigDataRestorePoint() && !Model::sensorsHaveChanges();
        };
        pending();
        // Neither a sync of the system nor choosing the same system again may touch unsaved sensor
        // edits.
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(ModelEvents::waitFor(Model::changeSystem(0)).type, MySolvaneEvent::COMPLETE);
        QVERIFY(Model::sensorsHaveChanges() && Model::sensorConfigDataRestorePoint());
        QCOMPARE(Model::sensorConfigData()->batteryOptimization(), 6.0);

        QCOMPARE(ModelEvents::waitFor(Model::changeSystem(1)).type, MySolvaneEvent::COMPLETE);
        QVERIFY(dropped());

        Model::setSensorsHaveChanges(false);
        // The state is built up again for the system now selected, and initData() must drop it as
        // for a new sign-in.
        pending();
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(dropped());

        pending();
        // endSession() is checked without a wait, so it has to clear the sensor state before it
        // returns.
        Model::endSession();
        QVERIFY(dropped());
    }

    void lateSensorAnswerOfAnotherSystemIsDropped()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // The answer is held for 500 ms, so the system changes while the sensor load is still
        // under way.
        delay(sys("1001", "/status/sensor"), 500);
        const OperationId load = Model::loadSensors();
        const OperationId change = Model::changeSystem(1);
        QCOMPARE(ModelEvents::waitFor(change).type, MySolvaneEvent::COMPLETE);
        // Only the end of the old load matters here, not its type: it must finish although its
        // answer is no longer wanted.
        ModelEvents::waitFor(load);
        QVERIFY(!Model::sensorStatusData());
    }

    // The grid's refreshes: background GETs that fail silently; no configuration GET while edits wait.
    void sensorRefreshesInTheBackground()
    {
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // Listeners are added straight to Model, and the counter must stay at 0, since a
        // background refresh announces neither success nor failure.
        int announced = 0;
        QObject context;
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            Model::instance()->addEventListener(type, &context,
                                                [&announced](const MySolvaneEvent &) { ++announced; });
        m_cloud->failOnce(QStringLiteral("GET"), sys("1001", "/status/sensor"), FakeCloudFault::status(500));
        Model::requestSensorStatus();
        Model::requestSensorConfig();
        Model::requestSensorProfile();
        QTRY_VERIFY(Model::sensorConfigData() && Model::sensorProfileData());
        // The flag is the only sign that the failed request has been answered, so it is polled
        // before the record is checked.
        QTRY_VERIFY(!Model::isRequestingSensorStatus());
        QVERIFY(!Model::sensorStatusData());
        QCOMPARE(announced, 0);

        Model::sensorConfigData()->setBatteryOptimization(3);
        Model::setSensorsHaveChanges(true);
        // A fresh configuration would overwrite the unsaved value 3, so no GET goes out while the
        // flag is set and the count stays at the 1 from before.
        Model::requestSensorConfig();
        QCOMPARE(gets(sys("1001", "/config/sensor")), 1);
        QCOMPARE(Model::sensorConfigData()->batteryOptimization(), 3.0);
    }

    void sensorLoadWithoutSystemCannotStart()
    {
        // No initData() has run, so there is no system whose links could be followed. The
        // operation still ends, with an error of status 0, instead of leaving the caller waiting.
        const MySolvaneEvent e = ModelEvents::waitFor(Model::loadSensors());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 0);
        QVERIFY(m_cloud->requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ModelLoad)
#include "tst_ModelLoad.moc"
