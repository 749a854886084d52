/*
 * Drives the shared session through sign-in, refresh, logout and web start against a local
 * scripted HTTP server. Tests call the session and then read two records: the requests the server
 * received and the events collected in m_events. A desktop sign-in keeps the user name as the
 * OAuth token and the token from the answer as its secret, so an empty secret means signed out.
 * Refused input and web sessions report before the call returns, while answers from the server
 * have to be waited for.
 */
#include "ScriptedHttpServer.h"
#include "Seams.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "xml/XmlUtil.h"

#include <QUrl>
#include <QtTest>

using Mode = ScriptedHttpServer::Mode;

namespace {
QByteArray answer(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}
} // namespace

class tst_MySolvaneSession : public QObject {
    Q_OBJECT
    ScriptedHttpServer *m_server = nullptr;
    // Holds CONNECT, ERROR and SESSION_ERROR in order of arrival, so a size of 1 also shows that
    // no event of another kind has come so far.
    QList<MySolvaneEvent> m_events;

    MySolvaneSession *session() { return MySolvaneSession::instance(); }

    // Returns at once if an event is already listed, so a test that waits twice has to clear
    // m_events in between.
    bool waitForEvent()
    {
        return QTest::qWaitFor([this] { return !m_events.isEmpty(); }, 10000);
    }

private slots:
    void init()
    {
        Seams::reset();
        MySolvaneSession::resetForTests();
        m_server = new ScriptedHttpServer(this);
        QVERIFY(m_server->start());
        MySolvaneSession::setApiUrl(m_server->baseUrl());
        m_events.clear();
        for (const QString &type :
             {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR})
            session()->addEventListener(type, m_server, [this](const MySolvaneEvent &e) { m_events << e; });
    }
    void cleanup()
    {
        delete m_server;
        Seams::reset();
    }

    void refusedInputSendsNothing_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty user") << ""
                                    << "pw";
        QTest::newRow("empty password") << "ann"
                                        << "";
        // The user name is later sent inside the quotes of oauth_token="...", where a quote or
        // backslash would change how the header is read.
        QTest::newRow("quote in user") << "an\"n"
                                       << "pw";
        QTest::newRow("backslash in user") << "an\\n"
                                           << "pw";
        QTest::newRow("tab in user") << "an\tn"
                                     << "pw";
        QTest::newRow("line feed in password") << "ann"
                                               << "p\nw";
        QTest::newRow("delete in password") << "ann" << QString("p") + QChar(0x7f);
        // Added as a QChar because a lone 0x85 byte in a literal is not valid UTF-8 and would not
        // become this character.
        QTest::newRow("C1 control in password") << "ann" << QString("p") + QChar(0x85);
    }
    void refusedInputSendsNothing()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        // A token from earlier makes it visible that refused input leaves the session as it was.
        session()->setOauthToken(QStringLiteral("previous"));
        session()->initDesktopSession(user, password);
        // Dispatched before initDesktopSession returns.
        QCOMPARE(m_events.size(), 1);
        QCOMPARE(m_events[0].type, MySolvaneEvent::SESSION_ERROR);
        QVERIFY(!m_events[0].call);
        QCOMPARE(session()->oauthToken(), QStringLiteral("previous"));
        QVERIFY(session()->userPassword().isEmpty());
        // Gives a wrongly sent request time to reach the server before the empty list is checked.
        QTest::qWait(100);
        QVERIFY(m_server->requests().isEmpty());
    }

    void signInSendsCredentialsIntact()
    {
        const QString user = QStringLiteral("ann/x?y@example.com");
        // The password holds characters that XML or form encoding could damage, including a
        // literal %2B that has to arrive as those three characters.
        const QString password = QString::fromUtf8("p+a&b <c> ]]> %2B é");
        m_server->setResponse(answer(200, "<session><accessToken>t0k</accessToken></session>"));
        session()->initDesktopSession(user, password);
        QVERIFY(waitForEvent());
        const auto &request = m_server->requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/users/authenticated"));
        QVERIFY(request.body.startsWith("data="));
        // A form reader turns "+" into a space, so none may be left literal.
        QVERIFY(!request.body.contains('+'));
        // Skips the 5 characters of data= and decodes once. The password's own %2B is still there
        // afterwards, which shows that its percent sign was itself encoded in the body.
        const QString document = QUrl::fromPercentEncoding(request.body.mid(5));
        QCOMPARE(document,
                 QStringLiteral("<credentials><username>ann/x?y@example.com</username><password>p+a&amp;b "
                                "&lt;c&gt; ]]&gt; %2B ") +
                     QString::fromUtf8("é</password></credentials>"));
        const auto doc = XmlUtil::parse(document);
        QCOMPARE(XmlUtil::childText(XmlUtil::rootElement(*doc), QStringLiteral("password")), password);
        QVERIFY(QString::fromUtf8(request.headers.value("authorization"))
                    .contains("oauth_token=\"" + user + "\""));
        QCOMPARE(session()->oauthToken(), user);
        QCOMPARE(session()->userPassword(), password);
    }

    void signInOutcomes_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("errorRecord");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("rejected"); // the service refused the credentials
        const QString connect = MySolvaneEvent::CONNECT;
        const QString error = MySolvaneEvent::ERROR;
        const int respond = int(Mode::Respond);
        QTest::newRow("token, any root") << answer(200, "<x><accessToken>t0k</accessToken></x>") << respond
                                         << connect << 200 << false << "" << false;
        // A 200 answer without a usable token is a failure with no error record: the exchange
        // worked, but the credentials count as refused.
        QTest::newRow("empty token") << answer(200, "<x><accessToken/></x>") << respond << error << 200
                                     << false << "" << true;
        QTest::newRow("no token") << answer(200, "<x/>") << respond << error << 200 << false << "" << true;
        // The same element name inside a namespace is not taken as the token.
        QTest::newRow("token in a namespace")
            << answer(200, "<x xmlns=\"urn:a\"><accessToken>t</accessToken></x>") << respond << error << 200
            << false << "" << true;
        // An error document turns even a 200 into an error record, with its message taken from the
        // body.
        QTest::newRow("locked out") << answer(200, "<error><message>LockedOut</message></error>") << respond
                                    << error << 200 << true << "LockedOut" << true;
        QTest::newRow("401") << answer(401, "") << respond << error << 401 << true << "" << true;
        QTest::newRow("403") << answer(403, "<error><message>No</message></error>") << respond << error << 403
                             << true << "No" << true;
        // The broken body does not matter here: the message stays empty instead of Invalid XML,
        // and a server fault is not held against the credentials.
        QTest::newRow("500") << answer(500, "<html>") << respond << error << 500 << true << "" << false;
        QTest::newRow("404") << answer(404, "") << respond << error << 404 << true << "" << false;
        QTest::newRow("malformed 200")
            << answer(200, "<x><y></x>") << respond << error << 200 << true << "Invalid XML" << false;
        // Without an answer the status is 0, and the error code comes from a range of its own,
        // 1000 and up.
        QTest::newRow("dropped") << QByteArray() << int(Mode::Drop) << error << 0 << true << "" << false;
    }
    void signInOutcomes()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, mode);
        QFETCH(QString, event);
        QFETCH(int, status);
        QFETCH(bool, errorRecord);
        QFETCH(QString, message);
        QFETCH(bool, rejected);
        // Must not survive: success replaces it with t0k, and each failure row has to leave it
        // empty.
        session()->setOauthTokenSecret(QStringLiteral("stale"));
        m_server->setResponse(response, Mode(mode));
        session()->initDesktopSession(QStringLiteral("ann"), QStringLiteral("pw"));
        QVERIFY(waitForEvent());
        QCOMPARE(m_events.size(), 1);
        const MySolvaneEvent &e = m_events[0];
        QCOMPARE(e.type, event);
        QCOMPARE(e.source, session());
        if (event == MySolvaneEvent::CONNECT) {
            QVERIFY(!e.call);
            QCOMPARE(session()->oauthTokenSecret(), QStringLiteral("t0k"));
            return;
        }
        QVERIFY(e.call);
        QVERIFY(session()->oauthTokenSecret().isEmpty());
        QCOMPARE(e.call->HTTPStatus(), status);
        QCOMPARE(bool(e.call->error()), errorRecord);
        // success() follows the error record and not the event: for a 200 without a token it is
        // true although ERROR was sent.
        QCOMPARE(e.call->success(), !errorRecord);
        if (errorRecord) {
            QCOMPARE(e.call->error()->message(), message);
            if (status > 0)
                QCOMPARE(e.call->error()->code(), status);
            else
                QVERIFY(e.call->error()->code() >= 1000);
        }
        QCOMPARE(MySolvaneSession::isCredentialRejection(*e.call), rejected);
        QCOMPARE(e.call->listenerCount(), 0);
    }

    void logoutSendsUserAsOneSegmentAndSignsOutAtOnce()
    {
        m_server->setResponse(answer(500, ""));
        session()->setOauthToken(QStringLiteral("ann/x?y#z w"));
        session()->setOauthTokenSecret(QStringLiteral("t0k"));
        session()->logout();
        // Checked without waiting: the secret is gone as soon as logout() returns, whatever the
        // server says later.
        QVERIFY(session()->oauthTokenSecret().isEmpty());
        QVERIFY(QTest::qWaitFor([this] { return !m_server->requests().isEmpty(); }, 10000));
        QCOMPARE(m_server->requests()[0].method, QByteArray("DELETE"));
        // The slash, question mark, hash and space become %2F, %3F, %23 and %20; left literal,
        // they would split the path or start a query or fragment.
        QCOMPARE(m_server->requests()[0].target, QByteArray("/users/authenticated/ann%2Fx%3Fy%23z%20w"));
        QTest::qWait(100);
        QVERIFY(m_events.isEmpty()); // the answer is not looked at
        QCOMPARE(session()->oauthToken(), QStringLiteral("ann/x?y#z w"));
    }

    void refreshOutcomes()
    {
        session()->setOauthToken(QStringLiteral("ann/x"));
        session()->setOauthTokenSecret(QStringLiteral("t0k"));
        // Any 200 body will do, as a refresh keeps the secret it already has.
        m_server->setResponse(answer(200, "anything"));
        session()->refreshSession();
        QVERIFY(waitForEvent());
        QCOMPARE(m_server->requests()[0].method, QByteArray("GET"));
        QCOMPARE(m_server->requests()[0].target, QByteArray("/users/ann%2Fx"));
        QCOMPARE(m_events[0].type, MySolvaneEvent::CONNECT);
        QCOMPARE(session()->oauthTokenSecret(), QStringLiteral("t0k"));

        m_events.clear();
        m_server->setResponse(answer(401, ""));
        // Starts as a non-empty text so that a listener that never ran cannot pass for an empty
        // secret.
        QString secretWhenHeard = QStringLiteral("unset");
        session()->addEventListener(MySolvaneEvent::ERROR, m_server, [&](const MySolvaneEvent &) {
            secretWhenHeard = session()->oauthTokenSecret();
        });
        session()->refreshSession();
        QVERIFY(waitForEvent());
        QCOMPARE(m_events[0].type, MySolvaneEvent::ERROR);
        QCOMPARE(m_events[0].call->HTTPStatus(), 401);
        QCOMPARE(m_events[0].call->error()->code(), 401);
        QCOMPARE(secretWhenHeard, QString()); // signed out before the listeners hear of it
    }

    // Both values are needed: an empty secret gives SESSION_ERROR. takeFirst() works without a
    // wait because the event is sent before the call returns, and it empties the list for the next
    // step.
    void initWebSession()
    {
        session()->initWebSession(QStringLiteral("tok"), QString());
        QCOMPARE(m_events.takeFirst().type, MySolvaneEvent::SESSION_ERROR);
        session()->initWebSession(QStringLiteral("tok"), QStringLiteral("sec"));
        QCOMPARE(m_events.takeFirst().type, MySolvaneEvent::CONNECT);
        QCOMPARE(session()->oauthToken(), QStringLiteral("tok"));
        QCOMPARE(session()->oauthTokenSecret(), QStringLiteral("sec"));
    }
};

QTEST_GUILESS_MAIN(tst_MySolvaneSession)
#include "tst_MySolvaneSession.moc"
