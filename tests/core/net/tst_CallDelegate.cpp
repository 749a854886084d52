/*
 * Sends calls through the real session to a scripted local HTTP server and checks the outcome that
 * each answer leads to. run() posts a call, waits for its COMPLETE or ERROR event and hands back
 * what was heard, after which the tests read the status, data, error and headers from the call and
 * the request from the server. init() resets the seams and the session and starts a new server for
 * each case, so a scripted answer or a shortened timeout does not carry over.
 */
#include "ScriptedHttpServer.h"
#include "Seams.h"
#include "data/MySolvaneData.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QtTest>

using Mode = ScriptedHttpServer::Mode;
// Qt Test stores column values as QVariant, so the enum has to be known to the meta-type system
// before it can be a column.
Q_DECLARE_METATYPE(ScriptedHttpServer::Mode)

namespace {
// The length is computed from the body, so the answer is complete as it stands. Extra headers must
// each end in CRLF, because the blank line that closes the header block follows them directly.
QByteArray answer(int status, const QByteArray &body, const QByteArray &extra = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extra +
           "\r\n" + body;
}

// The bytes of a literal, NULs included.
template <size_t N> QByteArray bytes(const char (&text)[N])
{
    // N includes the literal's closing NUL, hence N - 1. Passing the length keeps a NUL inside the
    // text, where a plain const char pointer would end the array at the first one.
    return QByteArray(text, qsizetype(N - 1));
}

// Qt's access manager, noting the idle timeout of every request it sends.
class TimeoutRecorder : public QNetworkAccessManager {
public:
    QList<int> timeouts;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *body) override
    {
        // The timeout is noted before the request is handed on, so it is recorded whether or not
        // an answer ever comes.
        timeouts << request.transferTimeout();
        return QNetworkAccessManager::createRequest(op, request, body);
    }
};

// The events are kept as a list, so a call that reports twice can be told from one that reports
// once.
struct Outcome {
    QStringList events;
    std::shared_ptr<MySolvaneCall> carried;
};

// Posts the call and waits for its outcome.
Outcome run(const std::shared_ptr<MySolvaneCall> &call)
{
    // The listeners share ownership of the outcome, so an event cannot write into a variable that
    // has gone.
    auto outcome = std::make_shared<Outcome>();
    QList<MySolvaneEventDispatcher::ListenerId> listeners;
    for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
        listeners << call->addEventListener(type, nullptr, [outcome](const MySolvaneEvent &e) {
            outcome->events << e.type;
            outcome->carried = e.call;
        });
    // The listeners are attached before the call is posted, so an outcome cannot be missed.
    MySolvaneSession::instance()->post(call);
    (void)QTest::qWaitFor([outcome] { return !outcome->events.isEmpty(); }, 10000);
    // One more round of events gives a second, unwanted outcome the chance to arrive and be
    // counted before the listeners are removed.
    QCoreApplication::processEvents();
    // The outcome holds the call: the listeners go, or call and outcome would keep each other.
    for (const auto id : listeners)
        call->removeEventListener(id);
    return *outcome;
}
} // namespace

class tst_CallDelegate : public QObject {
    Q_OBJECT
    ScriptedHttpServer *m_server = nullptr;

    std::shared_ptr<MySolvaneCall> newCall(const QString &method = QStringLiteral("GET"))
    {
        return MySolvaneCall::create(m_server->baseUrl() + QStringLiteral("/systems/1"), method);
    }

private slots:
    void init()
    {
        Seams::reset();
        MySolvaneSession::resetForTests();
        m_server = new ScriptedHttpServer(this);
        QVERIFY(m_server->start());
    }
    void cleanup()
    {
        // The test object is the server's parent and lives for the whole run, so without this the
        // servers of earlier rows would stay open until the end.
        delete m_server;
        Seams::reset();
    }

    void answerMapping_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code"); // -1: any transport code (>= 1000)
        QTest::addColumn<QString>("message");

        const QString complete = MySolvaneEvent::COMPLETE;
        const QString error = MySolvaneEvent::ERROR;
        QTest::newRow("200 document")
            << answer(200, "<system><a>1</a></system>") << Mode::Respond << complete << 200 << 0 << "";
        QTest::newRow("200 empty body") << answer(200, "") << Mode::Respond << complete << 200 << 0 << "";
        QTest::newRow("200 plain text") << answer(200, "OK") << Mode::Respond << complete << 200 << 0 << "";
        QTest::newRow("201 error root in a default namespace")
            << answer(201, "<error xmlns=\"urn:x\"><message>m</message></error>") << Mode::Respond << complete
            << 201 << 0 << "";
        // Any answer below 400 in this table is judged by its body. Following the redirect would
        // replace the 302 with the result of a connection to another port.
        QTest::newRow("302 is the answer, not followed")
            << answer(302, "", "Location: http://127.0.0.1:1/elsewhere\r\n") << Mode::Respond << complete
            << 302 << 0 << "";
        // A status of 200 does not make a success when the body is an error document; the error
        // then takes the HTTP status, 200, as its code.
        QTest::newRow("200 error document") << answer(200, "<error><message>LockedOut</message></error>")
                                            << Mode::Respond << error << 200 << 200 << "LockedOut";
        QTest::newRow("200 malformed")
            << answer(200, "<a><b></a>") << Mode::Respond << error << 200 << 200 << "Invalid XML";
        // Not text, so not XML: pugixml alone would stop at the NUL and see an empty document.
        QTest::newRow("200 NUL-led bytes not UTF-8") << answer(200, bytes("\0\xFF not xml at all <<<"))
                                                     << Mode::Respond << error << 200 << 200 << "Invalid XML";
        // Unlike the plain OK above, this text contains markup characters that do not form an
        // element, so it is rejected.
        QTest::newRow("200 the same without NUL or byte")
            << answer(200, "not xml at all <<<") << Mode::Respond << error << 200 << 200 << "Invalid XML";
        QTest::newRow("200 Latin-1 byte in a document")
            << answer(200, "<system><name>Caf\xE9</name></system>") << Mode::Respond << error << 200 << 200
            << "Invalid XML";
        // C0 BC is a two-byte spelling of 3C, the < character, which UTF-8 forbids. A lenient
        // decoder would turn it into markup, so the bytes have to be refused before parsing.
        QTest::newRow("200 overlong form") << answer(200, "<system><name>\xC0\xBC</name></system>")
                                           << Mode::Respond << error << 200 << 200 << "Invalid XML";
        // The counterpart to the rejected rows: a two-byte and a four-byte character, both
        // correctly encoded, pass.
        QTest::newRow("200 UTF-8 text")
            << answer(200, "<system><name>Caf\xC3\xA9 \xF0\x9F\x94\xA5</name></system>") << Mode::Respond
            << complete << 200 << 0 << "";
        // With a failing status an unreadable body gives an empty message, not Invalid XML. The
        // literal is split because the d after E4 is a hex digit and would be read as part of the
        // escape.
        QTest::newRow("500 error document not UTF-8") << answer(500, "<error><message>B\xE4"
                                                                     "d</message></error>")
                                                      << Mode::Respond << error << 500 << 500 << "";
        // A failing status decides the outcome by itself, even when the body is a good document.
        QTest::newRow("412 whatever the body")
            << answer(412, "<system/>") << Mode::Respond << error << 412 << 412 << "";
        QTest::newRow("400 error document") << answer(400, "<error><message>Bad</message></error>")
                                            << Mode::Respond << error << 400 << 400 << "Bad";
        // The challenge header must not make the network layer ask again; the check for a single
        // request covers this row.
        QTest::newRow("401 with challenge")
            << answer(401, "<error><message>Unauthorized</message></error>", "WWW-Authenticate: OAuth\r\n")
            << Mode::Respond << error << 401 << 401 << "Unauthorized";
        QTest::newRow("403") << answer(403, "") << Mode::Respond << error << 403 << 403 << "";
        QTest::newRow("404") << answer(404, "") << Mode::Respond << error << 404 << 404 << "";
        QTest::newRow("500 html not well formed")
            << answer(500, "<html><body>Oops</html>") << Mode::Respond << error << 500 << 500 << "";
        QTest::newRow("503") << answer(503, "<error><message>Down</message></error>") << Mode::Respond
                             << error << 503 << 503 << "Down";
        // Transport failures have no HTTP status, so it stays 0, and their code is 1000 plus Qt's
        // error number, here 1000 + 2. This keeps them apart from HTTP codes.
        QTest::newRow("dropped before any answer") << QByteArray() << Mode::Drop << error << 0
                                                   << 1000 + int(QNetworkReply::RemoteHostClosedError) << "";
        QTest::newRow("garbage instead of HTTP")
            << QByteArray("garbage\r\n\r\n") << Mode::Respond << error << 0 << -1 << "";
        // The header promises 100 bytes and 8 arrive. The status was already received and is kept,
        // while the error code is one of the transport codes.
        QTest::newRow("body cut short keeps the status")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<system>") << Mode::Respond << error
            << 200 << -1 << "";
    }
    void answerMapping()
    {
        QFETCH(QByteArray, response);
        QFETCH(Mode, mode);
        QFETCH(QString, event);
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, message);
        // The answer has to be in place before run() posts the call.
        m_server->setResponse(response, mode);
        auto call = newCall();
        const Outcome outcome = run(call);

        QCOMPARE(outcome.events, QStringList{event});
        QCOMPARE(call->HTTPStatus(), status);
        // Qt's HTTP layer itself resends once on a connection dropped before the answer.
        if (mode == Mode::Respond && status > 0)
            QCOMPARE(m_server->requests().size(), 1);
        if (event == MySolvaneEvent::COMPLETE) {
            QVERIFY(call->success());
            QVERIFY(call->data());
            QVERIFY(!call->error());
            // A COMPLETE event carries no call, whereas an ERROR event carries the very call that
            // failed, as checked further down.
            QVERIFY(!outcome.carried);
            return;
        }
        QVERIFY(!call->success());
        QCOMPARE(outcome.carried, call);
        QVERIFY(call->error());
        // For -1 the exact Qt error is left open, and it is enough that the code lies in the
        // transport range.
        if (code == -1)
            QVERIFY2(call->error()->code() >= 1000, qPrintable(QString::number(call->error()->code())));
        else
            QCOMPARE(call->error()->code(), code);
        QCOMPARE(call->error()->message(), message);
    }

    void emptyBodyGivesRecordWithoutRoot()
    {
        m_server->setResponse(answer(200, ""));
        auto call = newCall();
        run(call);
        // An empty body still gives a record, with a tree but without a root element, so users of
        // the data have to check the root before reading from it.
        QCOMPARE(call->data()->rawResult(), QString(""));
        QVERIFY(call->data()->xml());
        QVERIFY(!call->data()->root());
    }

    void dateAndEtagHeadersAnyCase()
    {
        // Both headers come twice in different case. Names are matched without regard to case and
        // the later value wins, so the date is 6 November and not the 5th.
        m_server->setResponse(
            answer(200, "<system/>",
                   "Date: Sat, 05 Nov 1994 08:49:37 GMT\r\netag: \"a,b\"\r\ndate: Sun, 06 Nov 1994 "
                   "08:49:37 GMT\r\nETAG: \"v-2\"\r\n"));
        auto call = newCall();
        run(call);
        const QDateTime expected(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
        QCOMPARE(call->timestamp(), expected);
        QCOMPARE(call->data()->responseTimestamp(), expected);
        QCOMPARE(call->etag(), QStringLiteral("\"v-2\"")); // the last one, quotes kept
    }

    void unreadableOrMissingDateLeavesTimestampNull()
    {
        // The comma inside the tag must not split the value, and the W/ in front is kept. The date
        // cannot be read, and that alone does not make the call fail.
        m_server->setResponse(answer(200, "<system/>", "Date: yesterday\r\nETag: W/\"x,y\"\r\n"));
        auto call = newCall();
        run(call);
        QVERIFY(!call->data()->responseTimestamp().isValid());
        QCOMPARE(call->etag(), QStringLiteral("W/\"x,y\""));
    }

    void requestCarriesHeadersInOrderAndEncodedBody()
    {
        m_server->setResponse(answer(200, ""));
        auto call = newCall(QStringLiteral("POST"));
        call->setRequestArgument(QStringLiteral("data"), QStringLiteral("<a>+05:30 & x</a>"));
        call->setRequestHeader(QStringLiteral("If-Match"), QStringLiteral("\"e1\""));
        run(call);
        const auto &request = m_server->requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/systems/1"));
        // A space becomes %20 and the plus sign %2B; a bare plus would be read as a space by a
        // form decoder, and a bare & would start another argument.
        QCOMPARE(request.body, QByteArray("data=%3Ca%3E%2B05%3A30%20%26%20x%3C%2Fa%3E"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.headers.value("if-match"), QByteArray("\"e1\""));
        // The header that was sent is compared with the one the call holds after posting, so the
        // signature seen by callers is the one on the wire.
        QCOMPARE(QString::fromUtf8(request.headers.value("authorization")),
                 call->requestHeader(QStringLiteral("Authorization")));
        QVERIFY(call->requestHeader(QStringLiteral("Authorization"))
                    .startsWith(QStringLiteral("OAuth realm=\"")));
    }

    void deleteAndGetMethods()
    {
        m_server->setResponse(answer(200, ""));
        // run() waits for its outcome, so the first request has arrived before the second is
        // posted and the order in the list is certain.
        run(newCall(QStringLiteral("DELETE")));
        run(newCall());
        QCOMPARE(m_server->requests().at(0).method, QByteArray("DELETE"));
        QCOMPARE(m_server->requests().at(1).method, QByteArray("GET"));
        QVERIFY(m_server->requests().at(1).body.isEmpty());
    }

    void idleTimeoutIsATransportFailure_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("status");
        QTest::newRow("nothing arrives") << QByteArray() << 0;
        QTest::newRow("headers, then silence")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n<a>") << 200;
    }
    void idleTimeoutIsATransportFailure()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, status);
        // Shortened to 300 milliseconds, so that the silent server is given up on long before
        // run() stops waiting at 10 seconds.
        Seams::setInterval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, 300);
        m_server->setResponse(sent, Mode::RespondAndHang);
        auto call = newCall();
        const Outcome outcome = run(call);
        QCOMPARE(outcome.events, QStringList{MySolvaneEvent::ERROR});
        // Qt reports an idle timeout as a cancelled operation, number 5, which gives 1005.
        QCOMPARE(call->error()->code(), 1000 + int(QNetworkReply::OperationCanceledError));
        // If the headers arrived before the silence, their status stays on the call although the
        // call failed.
        QCOMPARE(call->HTTPStatus(), status);
    }

    // Every other test shortens it; the application's own is a minute, for calls and the dealer search.
    void idleTimeoutDefaultsToAMinute()
    {
        // Remembered so that it can be put back before the recorder, a local object, is destroyed;
        // otherwise the seam would be left pointing at it.
        QNetworkAccessManager *previous = Seams::networkAccessManager();
        TimeoutRecorder recorder;
        Seams::setNetworkAccessManager(&recorder);
        m_server->setResponse(answer(200, ""));
        run(newCall());
        MySolvaneDealerLocator::setDealerLocatorUrl(m_server->baseUrl() + QStringLiteral("/dealers"));
        MySolvaneDealerLocator locator;
        // No wait follows, so the search has to issue its request within this call for its timeout
        // to be in the list.
        locator.search(QStringLiteral("12345"), 10, MySolvaneDealerLocator::COUNTRY_US);
        Seams::setNetworkAccessManager(previous);
        // One entry for the call and one for the search, in milliseconds.
        QCOMPARE(recorder.timeouts, (QList<int>{60000, 60000}));
    }

    void refusedConnection()
    {
        // Listening and then closing yields a port number that was free a moment ago, so a
        // connection to it is refused at once instead of timing out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        auto call = MySolvaneCall::create(QStringLiteral("http://127.0.0.1:%1/x").arg(port));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.events, QStringList{MySolvaneEvent::ERROR});
        QCOMPARE(call->error()->code(), 1000 + int(QNetworkReply::ConnectionRefusedError));
        QCOMPARE(call->HTTPStatus(), 0);
    }

    void callOutlivesCallersReference()
    {
        // The caller drops its reference right after posting; the outcome still arrives.
        m_server->setResponse(answer(200, "<system/>"));
        // Captured by reference, so it is declared outside the inner block and outlives the wait
        // below.
        bool completed = false;
        {
            auto call = newCall();
            call->addEventListener(MySolvaneEvent::COMPLETE, this,
                                   [&](const MySolvaneEvent &) { completed = true; });
            MySolvaneSession::instance()->post(call);
        }
        // The caller's pointer is gone by now, so the event can only arrive if something else
        // keeps the call alive until it is answered.
        QTRY_VERIFY(completed);
    }
};

QTEST_GUILESS_MAIN(tst_CallDelegate)
#include "tst_CallDelegate.moc"
