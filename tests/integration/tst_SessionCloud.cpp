/*
 * Runs the session, single calls and the dealer locator without any window against a local fake
 * service that checks the requests itself. Each test gets a new session and a new cloud, with
 * listeners that collect the session's connect and error events in one list. A test starts an
 * action, waits for the first event, and then compares that event with the request the cloud
 * recorded. Sign-in comes first wherever a later request must be signed with the access token.
 */
#include "FakeCloud.h"
#include "Seams.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"

#include <QNetworkReply>
#include <QtTest>

// The session against the fake cloud, which checks every signature with code of its own.
class tst_SessionCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Filled by the listeners added in init() and emptied by outcome() before each action.
    QList<MySolvaneEvent> m_events;

    static const QString SIGN_IN;
    MySolvaneSession *session() { return MySolvaneSession::instance(); }

    // Starts the action and waits for the session's first event.
    MySolvaneEvent outcome(const std::function<void()> &action)
    {
        // Cleared before the action and not after it, so that an event raised while the action is
        // still running is kept and one from an earlier step is not mistaken for the result.
        m_events.clear();
        action();
        // Returns an event of a made-up type when nothing arrives, because QVERIFY cannot be used
        // in a function that returns a value. The caller's comparison of the type then fails and
        // prints "timeout".
        if (!QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 10000))
            return MySolvaneEvent(QStringLiteral("timeout"));
        return m_events.first();
    }

    MySolvaneEvent signIn(const QString &user = QString::fromUtf8(FakeCloud::DEMO_USER),
                          const QString &password = QString::fromUtf8(FakeCloud::DEMO_PASSWORD))
    {
        return outcome([&] { session()->initDesktopSession(user, password); });
    }

private slots:
    void init()
    {
        // The session is one shared instance, so it is reset before anything is attached. The
        // listeners go on the new instance, and they must be there before a test acts.
        Seams::reset();
        MySolvaneSession::resetForTests();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        MySolvaneSession::setApiUrl(m_cloud->baseUrl());
        for (const QString &type :
             {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR})
            session()->addEventListener(type, m_cloud, [this](const MySolvaneEvent &e) { m_events << e; });
    }
    void cleanup()
    {
        delete m_cloud;
        Seams::reset();
    }

    void signInAcceptedWithVerifiedSignature()
    {
        // The demo password holds "+", "&", "<" and a space: the fake only accepts it intact.
        const MySolvaneEvent e = signIn();
        QCOMPARE(e.type, MySolvaneEvent::CONNECT);
        QVERIFY(!e.call);
        QCOMPARE(session()->oauthTokenSecret(), QString::fromUtf8(FakeCloud::DEMO_ACCESS_TOKEN));
        const FakeCloudRequest request = m_cloud->lastRequest(QStringLiteral("POST"), SIGN_IN);
        // An empty text here means that the fake found nothing wrong with the signature. The
        // address that was signed must be the full one, base and path.
        QCOMPARE(request.authError, QString());
        QCOMPARE(request.signedUrl, m_cloud->baseUrl() + SIGN_IN);
        QCOMPARE(m_cloud->requestCount(QStringLiteral("POST"), SIGN_IN), 1);
    }

    void signInOutcomes_data()
    {
        QTest::addColumn<FakeCloudFault>("fault");
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("errorRecord");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("rejected");
        // Network failures are reported as 1000 plus Qt's error number, which keeps them apart
        // from HTTP codes: a connection closed by the other side is 2 in Qt and so becomes 1002,
        // while a 403 stays 403.
        const int drop = 1000 + int(QNetworkReply::RemoteHostClosedError);
        // An error document sent with status 200 still counts as an error, and its code is that
        // same 200. The garbage row has code 200 too but is no rejection, so the code alone does
        // not tell the two apart.
        QTest::newRow("locked out") << FakeCloudFault::errorDocument("LockedOut") << 1 << 200 << true << 200
                                    << "LockedOut" << true;
        // The call itself succeeds and has no error record, yet without a token there is no
        // session, so the event is still an error.
        QTest::newRow("empty token") << FakeCloudFault::status(
                                            200, "<authenticated><accessToken/></authenticated>")
                                     << 1 << 200 << false << 0 << "" << true;
        QTest::newRow("no token") << FakeCloudFault::status(200, "<authenticated/>") << 1 << 200 << false << 0
                                  << "" << true;
        // The redirect is not followed: 302 is the final status and brings no token.
        QTest::newRow("redirect is the answer")
            << FakeCloudFault::redirect(302) << 1 << 302 << false << 0 << "" << true;
        QTest::newRow("403") << FakeCloudFault::status(403) << 1 << 403 << true << 403 << "" << true;
        QTest::newRow("503") << FakeCloudFault::status(503, "<error><message>Busy</message></error>") << 1
                             << 503 << true << 503 << "Busy" << false;
        QTest::newRow("garbage") << FakeCloudFault::garbage() << 1 << 200 << true << 200 << "Invalid XML"
                                 << false;
        QTest::newRow("dropped") << FakeCloudFault::drop() << -1 << 0 << true << drop << "" << false;
        // The -1 is no real code. It tells the test to accept any network code from 1000 up. The
        // status is 200 because the header arrived before the body broke off.
        QTest::newRow("cut short") << FakeCloudFault::truncated() << 1 << 200 << true << -1 << "" << false;
    }
    void signInOutcomes()
    {
        QFETCH(FakeCloudFault, fault);
        QFETCH(int, times);
        QFETCH(int, status);
        QFETCH(bool, errorRecord);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, rejected);
        // Has to be set before the sign-in, as the fault applies to requests that come in
        // afterwards.
        m_cloud->fail(QStringLiteral("POST"), SIGN_IN, fault, times);
        const MySolvaneEvent e = signIn();
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QVERIFY(e.call);
        QVERIFY(session()->oauthTokenSecret().isEmpty());
        QCOMPARE(e.call->HTTPStatus(), status);
        QCOMPARE(bool(e.call->error()), errorRecord);
        // Success depends only on the error record. In the empty token row it is true although the
        // session reports an error, so it must not be read as "signed in".
        QCOMPARE(e.call->success(), !errorRecord);
        if (errorRecord) {
            if (code < 0)
                QVERIFY(e.call->error()->code() >= 1000);
            else
                QCOMPARE(e.call->error()->code(), code);
            QCOMPARE(e.call->error()->message(), message);
        }
        QCOMPARE(MySolvaneSession::isCredentialRejection(*e.call), rejected);
    }

    void wrongPasswordIsARejection()
    {
        const MySolvaneEvent e =
            signIn(QString::fromUtf8(FakeCloud::DEMO_USER), QStringLiteral("demo Pass 1&<"));
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->error()->message(), QStringLiteral("InvalidCredentials"));
        QVERIFY(MySolvaneSession::isCredentialRejection(*e.call));
    }

    void idleTimeoutGivesTransportCode()
    {
        // Shortens the idle limit to 300 ms, well inside the 10 seconds that outcome() waits, so
        // the session's own limit ends the call. The code is then 1000 plus 5, Qt's number for a
        // cancelled operation, and the status is 0 because no answer came.
        Seams::setInterval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, 300);
        m_cloud->failAlways(QStringLiteral("POST"), SIGN_IN, FakeCloudFault::hang());
        const MySolvaneEvent e = signIn();
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->error()->code(), 1000 + int(QNetworkReply::OperationCanceledError));
        QCOMPARE(e.call->HTTPStatus(), 0);
        QVERIFY(!MySolvaneSession::isCredentialRejection(*e.call));
    }

    void userPathsTakeTheNameAsOneSegment()
    {
        // A raw "/" would add a path segment, "?" would start a query and "#" a fragment, so they
        // become %2F, %3F and %23, and the space %20. The "@" may stay as it is. The password ends
        // in "]]>", which would close a CDATA section early.
        const QString user = QStringLiteral("ann/x?y z#w@example.com");
        const QString encoded = QStringLiteral("ann%2Fx%3Fy%20z%23w@example.com");
        m_cloud->addAccount(user, QStringLiteral("p<w> ]]>"), QStringLiteral("anntoken"));
        m_cloud->setDocument(QStringLiteral("/users/") + encoded, QStringLiteral("<user/>"));
        QCOMPARE(signIn(user, QStringLiteral("p<w> ]]>")).type, MySolvaneEvent::CONNECT);

        // Signed with the access token; the fake checks it with the account's token.
        QCOMPARE(outcome([&] { session()->refreshSession(); }).type, MySolvaneEvent::CONNECT);
        const FakeCloudRequest refresh = m_cloud->lastRequest();
        QCOMPARE(refresh.method, QStringLiteral("GET"));
        QCOMPARE(refresh.path, QStringLiteral("/users/") + encoded);
        QCOMPARE(refresh.authError, QString());
        // The token field carries the plain user name, not the encoded one. The access token is
        // not sent there; it serves as the secret for signing.
        QCOMPARE(refresh.oauth.value(QStringLiteral("oauth_token")), user);

        // Logout is followed by its request and not by an event, so the test notes the count and
        // waits for it to grow.
        const int before = m_cloud->requests().size();
        session()->logout();
        QVERIFY(session()->oauthTokenSecret().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return m_cloud->requests().size() > before; }, 10000));
        const FakeCloudRequest logout = m_cloud->lastRequest();
        QCOMPARE(logout.method, QStringLiteral("DELETE"));
        QCOMPARE(logout.path, SIGN_IN + QStringLiteral("/") + encoded);
        // The secret was already cleared when this request was checked, so the sign-out must have
        // been signed with the old one.
        QCOMPARE(logout.authError, QString());

        // Signed out: the next sign-in is signed with an empty token secret, which the fake expects.
        QCOMPARE(signIn(user, QStringLiteral("p<w> ]]>")).type, MySolvaneEvent::CONNECT);
        QCOMPARE(m_cloud->lastRequest().authError, QString());
    }

    void failedRefreshSignsOut()
    {
        QCOMPARE(signIn().type, MySolvaneEvent::CONNECT);
        // Fails one refresh only. The session must drop its secret on that single 401 instead of
        // trying again.
        m_cloud->failOnce(QStringLiteral("GET"), QStringLiteral("/users/demo@example.com"),
                          FakeCloudFault::status(401));
        const MySolvaneEvent e = outcome([&] { session()->refreshSession(); });
        QCOMPARE(e.type, MySolvaneEvent::ERROR);
        QCOMPARE(e.call->HTTPStatus(), 401);
        QCOMPARE(e.call->error()->code(), 401);
        QVERIFY(session()->oauthTokenSecret().isEmpty());
    }

    void callsWithQueryAreSignedWithIt()
    {
        QCOMPARE(signIn().type, MySolvaneEvent::CONNECT);
        m_cloud->setDocument(QStringLiteral("/locations"), QStringLiteral("<locations/>"));
        // The query holds an encoded space and two parameters, which have to enter the signature
        // in the same form the fake works out from the request.
        auto call = MySolvaneCall::create(m_cloud->baseUrl() + QStringLiteral("/locations?page=2&q=a%20b"));
        bool done = false;
        // Either outcome ends the wait, so a failed call shows up at once in the checks below
        // instead of running into the time limit.
        call->addEventListener(MySolvaneEvent::COMPLETE, this, [&](const MySolvaneEvent &) { done = true; });
        call->addEventListener(MySolvaneEvent::ERROR, this, [&](const MySolvaneEvent &) { done = true; });
        session()->post(call);
        QTRY_VERIFY(done);
        QCOMPARE(m_cloud->lastRequest().authError, QString());
        QVERIFY(call->success());
    }

    void dealerSearchAgainstTheFake()
    {
        // No sign-in comes before this: the search takes its own address and must send no
        // Authorization header, as checked below.
        MySolvaneDealerLocator::setDealerLocatorUrl(m_cloud->dealerLocatorUrl());
        MySolvaneDealerLocator locator;
        QString event;
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            locator.addEventListener(type, this, [&](const MySolvaneEvent &e) { event = e.type; });
        locator.search(QStringLiteral("K1A 0B1"), 50, MySolvaneDealerLocator::COUNTRY_CA);
        QTRY_VERIFY(!event.isEmpty());
        QCOMPARE(event, MySolvaneEvent::COMPLETE); // the fake checks the client key
        QCOMPARE(m_cloud->lastRequest().formValue(QStringLiteral("strZip")), QStringLiteral("K1A 0B1"));
        QVERIFY(!m_cloud->lastRequest().hasHeader("Authorization"));
        QVERIFY(!locator.loaderData().isEmpty());
    }
};

// Defined outside the class because a QString cannot be initialised inside it as a plain static
// constant. It is also the start of the sign-out path, to which the encoded name is added.
const QString tst_SessionCloud::SIGN_IN = QStringLiteral("/users/authenticated");

// Networking needs an event loop but no display, so the main function without a GUI is enough.
QTEST_GUILESS_MAIN(tst_SessionCloud)
#include "tst_SessionCloud.moc"
