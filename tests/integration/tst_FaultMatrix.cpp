/*
 * Runs one table of bad answers against the requests of sign-in, loading, posting, reloading and
 * dealer search, and checks how each operation ends. A test takes its case from the row index,
 * scripts that fault on one route of the fake cloud, starts the operation and waits for its event.
 * The table holds what the call itself reports; the test bodies add what the session or the Model
 * makes of it. Where a test loads data first, it scripts the fault afterwards, or the load could
 * use it up. A fresh cloud fixture surrounds each row.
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
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"
#include "utils/UriUtil.h"

#include <QNetworkReply>
#include <QtTest>
#include <optional>

namespace {

// Every way an answer can go wrong, and what the listeners of the call find.
enum class Fault {
    S400,
    S401,
    S403,
    S404,
    S412,
    S500,
    S503,
    ErrorDocument,
    Garbage,
    Empty,
    Redirect,
    Drop,
    Hang
};

// One row of the table: the fault to script and what the finished call must then report.
// httpStatus and errorCode are kept apart because they can disagree: an error document arrives
// with status 200 and still fails, with 200 as its code, while an empty answer with the same 200
// succeeds with code 0. A null message is not compared.
struct FaultCase {
    const char *name;
    Fault fault;
    int httpStatus;  // what the call reports
    int errorCode;   // 0: the call succeeds (an answer below 400 that parses)
    QString message; // of the error record
};

// Short, but far above what any answer of the fake takes, also under the sanitizers.
const int IDLE_TIMEOUT_MS = 1000;
// The text Boom comes back as the expected message of the status rows, so a match shows that the
// message was read out of the body and not made up from the status.
const QByteArray ERROR_BODY = "<error><message>Boom</message></error>";

const QList<FaultCase> &faultCases()
{
    // A failed call takes the HTTP status as its error code if there was an answer. Without one
    // the status is 0 and the code is 1000 plus Qt's network error: RemoteHostClosedError is 2, so
    // a drop gives 1002, and OperationCanceledError is 5, so the idle timeout gives 1005. A
    // redirect is not followed: the call reports 302 and counts as a success.
    static const QList<FaultCase> cases = {
        {"400", Fault::S400, 400, 400, QStringLiteral("Boom")},
        {"401", Fault::S401, 401, 401, QStringLiteral("Boom")},
        {"403", Fault::S403, 403, 403, QStringLiteral("Boom")},
        {"404", Fault::S404, 404, 404, QStringLiteral("Boom")},
        {"412", Fault::S412, 412, 412, QStringLiteral("Boom")},
        {"500", Fault::S500, 500, 500, QStringLiteral("Boom")},
        {"503", Fault::S503, 503, 503, QStringLiteral("Boom")},
        {"error document", Fault::ErrorDocument, 200, 200, QStringLiteral("Refused")},
        {"garbage", Fault::Garbage, 200, 200, QStringLiteral("Invalid XML")},
        {"empty", Fault::Empty, 200, 0, QString()},
        {"redirect", Fault::Redirect, 302, 0, QString()},
        {"dropped", Fault::Drop, 0, 1000 + QNetworkReply::RemoteHostClosedError, QString()},
        {"idle timeout", Fault::Hang, 0, 1000 + QNetworkReply::OperationCanceledError, QString()},
    };
    return cases;
}

FakeCloudFault toFault(Fault fault)
{
    switch (fault) {
    case Fault::S400:
        return FakeCloudFault::status(400, ERROR_BODY);
    case Fault::S401:
        return FakeCloudFault::status(401, ERROR_BODY);
    case Fault::S403:
        return FakeCloudFault::status(403, ERROR_BODY);
    case Fault::S404:
        return FakeCloudFault::status(404, ERROR_BODY);
    case Fault::S412:
        return FakeCloudFault::status(412, ERROR_BODY);
    case Fault::S500:
        return FakeCloudFault::status(500, ERROR_BODY);
    case Fault::S503:
        return FakeCloudFault::status(503, ERROR_BODY);
    case Fault::ErrorDocument:
        return FakeCloudFault::errorDocument(QStringLiteral("Refused"));
    case Fault::Garbage:
        return FakeCloudFault::garbage();
    case Fault::Empty:
        return FakeCloudFault::empty();
    case Fault::Redirect:
        return FakeCloudFault::redirect(302);
    case Fault::Drop:
        return FakeCloudFault::drop();
    case Fault::Hang:
        return FakeCloudFault::hang();
    }
    return {};
}

const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");
const QString DELETE = QStringLiteral("DELETE");
const QString SYSTEM = QStringLiteral("1001");
const QString HOME = QStringLiteral("home");

QString systemPath(const QString &tail = QString())
{
    return FakeCloudScenario::systemPath(SYSTEM) + tail;
}

} // namespace

Q_DECLARE_METATYPE(Fault)

// Every request of the app answered in turn with every fault: the listeners get the outcome the
// answer mapping, the session, the load chain and the synchronisation give, no operation stays
// open, and no pending edit is lost (a 412 on the configuration post drops it by rule, and says so).
class tst_FaultMatrix : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeCloud *m_cloud = nullptr;

    static void addFaultRows()
    {
        // The row carries the position in faultCases() and not the case itself, so the column is a
        // plain int. A test that calls current() needs a data function with this index column.
        QTest::addColumn<int>("index");
        for (int i = 0; i < faultCases().size(); ++i)
            QTest::newRow(faultCases()[i].name) << i;
    }
    static FaultCase current()
    {
        QFETCH(int, index);
        return faultCases()[index];
    }
    // Goes by the error code and not by the status: garbage fails with status 200, and a redirect
    // succeeds with 302.
    static bool fails(const FaultCase &f) { return f.errorCode != 0; }

    // Scripts the fault on one route; a dropped connection on every try (Qt sends once more
    // after a drop without any answer byte).
    void script(const QString &method, const QString &path, const FaultCase &f)
    {
        m_cloud->fail(method, path, toFault(f.fault), f.fault == Fault::Drop ? -1 : 1);
    }

    // The call as its listeners find it.
    static void checkCall(const std::shared_ptr<MySolvaneCall> &call, const FaultCase &f)
    {
        // QVERIFY and QCOMPARE return from the function they stand in. A failed check here ends
        // checkCall() and marks the test as failed, but the calling test runs on; the same holds
        // for the other void helpers of the class.
        QVERIFY(call);
        QCOMPARE(call->HTTPStatus(), f.httpStatus);
        if (!fails(f)) {
            QVERIFY(call->success());
            return;
        }
        QVERIFY(!call->success());
        QVERIFY(call->error());
        QCOMPARE(call->error()->code(), f.errorCode);
        if (!f.message.isNull())
            QCOMPARE(call->error()->message(), f.message);
    }

    static MySolvaneEvent wait(OperationId operation)
    {
        // Ten seconds is ten times IDLE_TIMEOUT_MS, so a hanging call ends through its own timeout
        // well before this wait gives up. If the wait does run out, the event has the type timeout
        // and the caller's check of the type fails. The comparison below sits in a lambda because
        // QCOMPARE contains a bare return, which does not compile in a function that returns a
        // value.
        const MySolvaneEvent e = ModelEvents::waitFor(operation, 10000);
        // An outcome names its operation; a failure carries the failed call.
        if (e.type != QLatin1String("timeout"))
            [&] { QCOMPARE(e.operation, operation); }();
        return e;
    }

    // A failed case has to end in ERROR and carry the call that failed; a case that succeeds has
    // to end in COMPLETE, where the event's call is not looked at.
    static void checkOutcome(const MySolvaneEvent &e, const FaultCase &f)
    {
        if (fails(f)) {
            QCOMPARE(e.type, MySolvaneEvent::ERROR);
            checkCall(e.call, f);
        } else {
            QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        }
    }

    static void load()
    {
        const MySolvaneEvent e = wait(Model::initData());
        QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        QVERIFY(Model::systemData());
    }

    // A pending edit of the configuration, as a screen leaves it before a post or reload.
    static double makeEdit()
    {
        // The new value differs from the loaded one, 67 if that is 66 and 66 otherwise, so a
        // reload that overwrote the edit would show up in checkEditKept().
        const double value = Model::systemData()->getZoneActivityHeatSetPoint(1, HOME) == 66 ? 67 : 66;
        Model::systemData()->setZoneActivityHeatSetPoint(1, HOME, value);
        // With this flag set, syncData() posts the configuration; without it, as in
        // systemReload(), it reloads the system.
        Model::setSystemHasChanges(true);
        return value;
    }
    static void checkEditKept(double value)
    {
        QVERIFY(Model::systemData());
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, HOME), value);
        QVERIFY(Model::systemHasChanges());
    }

    // The outcome of a session request: "connect", or "error" with its call.
    struct SessionOutcome {
        QString type;
        std::shared_ptr<MySolvaneCall> call;
    };
    // Listens before it starts the request, so an event sent during start() is not missed, and
    // keeps the first event, so a later one cannot replace it. If nothing arrives within ms, the
    // result has the type none and no call, which is what signOut() expects.
    static SessionOutcome waitForSession(QObject *context, const std::function<void()> &start, int ms = 10000)
    {
        std::optional<SessionOutcome> outcome;
        for (const QString &type :
             {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR})
            MySolvaneSession::instance()->addEventListener(type, context,
                                                           [&outcome](const MySolvaneEvent &e) {
                                                               if (!outcome)
                                                                   outcome = SessionOutcome{e.type, e.call};
                                                           });
        start();
        if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, ms))
            return SessionOutcome{QStringLiteral("none"), nullptr};
        return *outcome;
    }

private slots:
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        Seams::setInterval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, IDLE_TIMEOUT_MS);
    }
    void cleanup()
    {
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    // ---- Session ----

    void signIn_data() { addFaultRows(); }
    void signIn()
    {
        const FaultCase f = current();
        // The fixture starts with a token. It has to go first, or the check at the end would find
        // that old token and say nothing about this sign-in.
        MySolvaneSession::instance()->setOauthTokenSecret(QString());
        script(POST, QStringLiteral("/users/authenticated"), f);
        QObject context;
        const SessionOutcome outcome = waitForSession(&context, [] {
            MySolvaneSession::instance()->initDesktopSession(QString::fromUtf8(FakeCloud::DEMO_USER),
                                                             QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        });
        // Nothing of these is an access token: the sign-in fails, and the session stays signed out.
        QCOMPARE(outcome.type, MySolvaneEvent::ERROR);
        checkCall(outcome.call, f);
        // An empty answer or a redirect gets here as a call that succeeded: the session reports
        // ERROR, but the call has no error record to go with it.
        if (!fails(f))
            QVERIFY(!outcome.call->error());
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        // Only a refusal of the credentials clears a remembered password.
        const bool rejection =
            f.fault == Fault::S401 || f.fault == Fault::S403 || f.fault == Fault::ErrorDocument || !fails(f);
        // True for 401, 403, the error document, the empty answer and the redirect; false for the
        // other statuses, garbage, a drop and a timeout, which say nothing about the password.
        QCOMPARE(MySolvaneSession::isCredentialRejection(*outcome.call), rejection);
    }

    void refresh_data() { addFaultRows(); }
    void refresh()
    {
        const FaultCase f = current();
        script(GET, FakeCloudScenario::userPath(), f);
        QObject context;
        const SessionOutcome outcome =
            waitForSession(&context, [] { MySolvaneSession::instance()->refreshSession(); });
        // A call that succeeded is enough to keep the session, even with an empty answer. A failed
        // call signs the user out, a 503 or a dropped connection just as much as a 401.
        if (fails(f)) {
            QCOMPARE(outcome.type, MySolvaneEvent::ERROR);
            checkCall(outcome.call, f);
            QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        } else {
            QCOMPARE(outcome.type, MySolvaneEvent::CONNECT);
            QVERIFY(!MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        }
    }

    void signOut_data() { addFaultRows(); }
    void signOut()
    {
        const FaultCase f = current();
        const QString path =
            QStringLiteral("/users/authenticated/") + UriUtil::encodePathSegment(FakeCloud::DEMO_USER);
        script(DELETE, FakeCloud::normalizePath(path), f);
        QObject context;
        // The answer is not looked at: signed out at once, and nothing is announced.
        const SessionOutcome outcome = waitForSession(
            &context, [] { MySolvaneSession::instance()->logout(); }, IDLE_TIMEOUT_MS + 300);
        // The wait that has just ended lasted 1300 ms, longer than the idle timeout of 1000 ms, so
        // the error of a hanging request would have been caught if the session passed it on.
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        QCOMPARE(outcome.type, QStringLiteral("none"));
        QVERIFY(m_cloud->requestCount(DELETE, FakeCloud::normalizePath(path)) >= 1);
    }

    // ---- The load chain ----

    void loadLocations_data() { addFaultRows(); }
    void loadLocations()
    {
        const FaultCase f = current();
        script(GET, FakeCloudScenario::locationsPath(), f);
        const MySolvaneEvent e = wait(Model::initData());
        if (fails(f)) {
            QCOMPARE(e.type, MySolvaneEvent::ERROR);
            checkCall(e.call, f);
        } else {
            // A list without locations: no location holds a system.
            QCOMPARE(e.type, MySolvaneEvent::LOCATION_ERROR);
        }
        QVERIFY(!Model::systemData());
    }

    void loadSystem_data() { addFaultRows(); }
    void loadSystem()
    {
        const FaultCase f = current();
        script(GET, systemPath(), f);
        const MySolvaneEvent e = wait(Model::initData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        if (fails(f)) {
            checkCall(e.call, f);
        } else {
            // A system answer without a document is a load error all the same.
            QCOMPARE(e.call->HTTPStatus(), f.httpStatus);
            QVERIFY(e.call->error());
            // The code is the status of the answer, 200 for the empty one and 302 for the
            // redirect, although the table lists both with code 0: the call succeeds, and the load
            // still fails.
            QCOMPARE(e.call->error()->code(), f.httpStatus);
            QCOMPARE(e.call->error()->message(), QStringLiteral("Invalid XML"));
        }
        QVERIFY(!Model::systemStatusData());
    }

    // The documents whose failure fails the load, and those whose failure it shrugs off.
    void loadDocument_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("required");
        // Eight routes by thirteen faults give 104 rows. The required flag decides how the load
        // must end: with the outcome of the fault itself, or with COMPLETE whatever happened on
        // that route.
        const QList<std::tuple<const char *, QString, QString, bool>> routes = {
            {"status", GET, systemPath(QStringLiteral("/status")), true},
            {"energy", GET, systemPath(QStringLiteral("/energy")), true},
            {"utility events", GET, systemPath(QStringLiteral("/utility_events")), true},
            {"location", GET, FakeCloudScenario::locationPath(QStringLiteral("101")), false},
            {"indoor unit", GET, systemPath(QStringLiteral("/idu_status")), false},
            {"outdoor unit", GET, systemPath(QStringLiteral("/odu_status")), false},
            {"weather", GET, FakeCloudScenario::weatherPath(QStringLiteral("30301")), false},
            {"indoor unit acknowledgement", DELETE, systemPath(QStringLiteral("/idu_status")), false},
        };
        for (const auto &[name, method, path, required] : routes) {
            for (int i = 0; i < faultCases().size(); ++i)
                QTest::addRow("%s/%s", name, faultCases()[i].name) << i << method << path << required;
        }
    }
    void loadDocument()
    {
        const FaultCase f = current();
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, required);
        script(method, path, f);
        const MySolvaneEvent e = wait(Model::initData());
        if (required)
            checkOutcome(e, f);
        else
            QCOMPARE(e.type, MySolvaneEvent::COMPLETE);
        // Matches the idu_status and odu_status routes but not /status, which has a slash in that
        // place. The DELETE may follow after the load has reported COMPLETE, so it is polled for,
        // and a dropped one may be sent twice.
        if (path.endsWith(QLatin1String("_status"))) {
            // A unit status is acknowledged whatever its answer was.
            QTRY_VERIFY(m_cloud->requestCount(DELETE, path) >= 1);
            // The acknowledgement row shares the path of the indoor unit, but there the GET was
            // answered normally, so a missing record is expected of the GET rows alone.
            if (method == GET && fails(f))
                QVERIFY(path.endsWith(QLatin1String("idu_status")) ? !Model::systemIduStatusData()
                                                                   : !Model::systemOduStatusData());
        }
    }

    // ---- Posts ----

    void configurationPost_data() { addFaultRows(); }
    void configurationPost()
    {
        const FaultCase f = current();
        load();
        const double edit = makeEdit();
        script(POST, FakeCloudScenario::configPath(SYSTEM), f);
        const OperationId save = Model::syncData();
        const MySolvaneEvent e = wait(save);
        checkOutcome(e, f);
        if (f.fault == Fault::S412) {
            // The server's configuration wins: the edit is dropped, the system reloaded, and
            // the save ends in an error (with the post) so the screen tells the user.
            QCOMPARE(e.call->method(), POST);
            QVERIFY(!Model::systemHasChanges());
            QVERIFY(Model::systemData());
            QVERIFY(Model::systemData()->getZoneActivityHeatSetPoint(1, HOME) != edit);
        } else if (fails(f)) {
            checkEditKept(edit);
        } else {
            // An empty answer and a redirect count as accepted: the Model takes the edit as saved,
            // lowers the flag and keeps the local value.
            QVERIFY(!Model::systemHasChanges());
            QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, HOME), edit);
        }
        QVERIFY(!Model::isSyncing());
    }

    void utilityEventPost_data() { addFaultRows(); }
    void utilityEventPost()
    {
        const FaultCase f = current();
        load();
        QVERIFY(Model::systemUtilityEventsData() && !Model::systemUtilityEventsData()->eventLink().isEmpty());
        const double edit = makeEdit();
        Model::systemUtilityEventsData()->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
        Model::setSystemUtilityEventsHasChanges(true);
        script(POST, FakeCloud::normalizePath(Model::systemUtilityEventsData()->eventLink()), f);
        checkOutcome(wait(Model::syncUtilityEventsData()), f);
        // The flag goes down only when the post succeeded: a 500 leaves it set, an empty answer
        // clears it. The configuration edit has a flag of its own, which this post must not touch.
        QCOMPARE(Model::systemUtilityEventsHasChanges(), fails(f));
        checkEditKept(edit);
    }

    void sensorLoad_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        for (const char *tail : {"/status/sensor", "/config/sensor", "/profile/sensor"}) {
            for (int i = 0; i < faultCases().size(); ++i)
                QTest::addRow("%s/%s", tail + 1, faultCases()[i].name)
                    << i << systemPath(QString::fromLatin1(tail));
        }
    }
    void sensorLoad()
    {
        const FaultCase f = current();
        QFETCH(QString, path);
        load();
        const double edit = makeEdit();
        script(GET, path, f);
        // The fault hits one of the three sensor documents while the other two are answered as
        // usual, and that one decides the outcome of the whole sensor load.
        checkOutcome(wait(Model::loadSensors()), f);
        checkEditKept(edit);
    }

    void sensorPost_data() { addFaultRows(); }
    void sensorPost()
    {
        const FaultCase f = current();
        load();
        QCOMPARE(wait(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(Model::sensorConfigData());
        const double edit = makeEdit();
        Model::sensorConfigData()->setBatteryOptimization(
            Model::sensorConfigData()->batteryOptimization() == 1 ? 2 : 1);
        const double battery = Model::sensorConfigData()->batteryOptimization();
        Model::setSensorsHaveChanges(true);
        script(POST, systemPath(QStringLiteral("/config/sensor")), f);
        checkOutcome(wait(Model::syncSensorsData()), f);
        // Success and failure both keep the new battery value; they differ in the flag, which says
        // whether it still has to be posted.
        QCOMPARE(Model::sensorsHaveChanges(), fails(f));
        QCOMPARE(Model::sensorConfigData()->batteryOptimization(), battery);
        checkEditKept(edit);
    }

    // ---- Reloads ----

    void statusReload_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        for (const char *tail : {"/status", "/idu_status", "/odu_status"}) {
            for (int i = 0; i < faultCases().size(); ++i)
                QTest::addRow("%s/%s", tail + 1, faultCases()[i].name)
                    << i << systemPath(QString::fromLatin1(tail));
        }
    }
    void statusReload()
    {
        const FaultCase f = current();
        QFETCH(QString, path);
        load();
        const double edit = makeEdit();
        // Held from before the reload, so that a failure can be shown to have replaced none of the
        // three records, including the two that were not asked for.
        const auto status = Model::systemStatusData();
        const auto idu = Model::systemIduStatusData();
        const auto odu = Model::systemOduStatusData();
        script(GET, path, f);
        const OperationId reload = path.endsWith(QLatin1String("/idu_status")) ? Model::requestIduStatus()
                                   : path.endsWith(QLatin1String("/odu_status"))
                                       ? Model::requestOduStatus()
                                       : Model::requestSystemStatus();
        checkOutcome(wait(reload), f);
        if (fails(f)) {
            // A failed reload keeps the record it had.
            QCOMPARE(Model::systemStatusData(), status);
            QCOMPARE(Model::systemIduStatusData(), idu);
            QCOMPARE(Model::systemOduStatusData(), odu);
        }
        checkEditKept(edit);
    }

    void systemReload_data() { addFaultRows(); }
    void systemReload()
    {
        const FaultCase f = current();
        load();
        script(GET, systemPath(), f);
        // No edit is made in this test, so syncData() has nothing to post and reloads the system
        // instead, which is the GET scripted above.
        const MySolvaneEvent e = wait(Model::syncData());
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        if (fails(f))
            checkCall(e.call, f);
        else
            QCOMPARE(e.call->error()->message(), QStringLiteral("Invalid XML"));
        QVERIFY(!Model::systemHasChanges());
    }

    // ---- Dealer locator ----

    void dealerSearch_data() { addFaultRows(); }
    void dealerSearch()
    {
        const FaultCase f = current();
        // The locator takes its URL from a setting of its own, so it has to be pointed at the fake
        // before the search.
        MySolvaneDealerLocator::setDealerLocatorUrl(m_cloud->dealerLocatorUrl());
        script(POST, FakeCloud::dealerLocatorPath(), f);
        MySolvaneDealerLocator locator;
        QString outcome;
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            locator.addEventListener(type, this, [&outcome](const MySolvaneEvent &e) { outcome = e.type; });
        locator.search(QStringLiteral("30301"));
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 10000);
        // The locator hands any answer below 400 to its screen, which reads it.
        const bool failed = f.httpStatus >= 400 || f.httpStatus == 0;
        // By this rule the error document and garbage, both sent with 200, end in COMPLETE, unlike
        // in the Model's requests; a drop or a timeout has status 0 and fails.
        QCOMPARE(outcome, failed ? MySolvaneEvent::ERROR : MySolvaneEvent::COMPLETE);
        QCOMPARE(locator.httpStatus(), f.httpStatus);
    }
};

QTEST_GUILESS_MAIN(tst_FaultMatrix)
#include "tst_FaultMatrix.moc"
