/*
 * Exercises the fake cloud server over local HTTP: signature checks, sign-in, request recording,
 * scripted faults, ETag handling and the default documents. Most tests go through send(), which
 * signs if asked, waits for the reply in an event loop and returns a plain Answer. Signer computes
 * signatures independently, so a mistake in the server's check can't cancel itself out. The server
 * and the network manager are created anew for each test, so documents, faults and recorded
 * requests don't carry over.
 */
#include "BuildSettings.h"
#include "FakeCloud.h"
#include "FakeCloudScenario.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

using Form = QList<QPair<QString, QString>>;

// A signer of the test's own, written from the OAuth 1.0 rules and kept apart from the fake's check.
struct Signer {
    // The defaults describe a signed-in demo user: the user name serves as token and the access
    // token as token secret. Tests change single fields to break or vary the signature.
    QString consumerKey = QString::fromUtf8(BuildSettings::oauthConsumerKey);
    QString consumerSecret = QString::fromUtf8(BuildSettings::oauthConsumerSecret);
    QString token = QString::fromUtf8(FakeCloud::DEMO_USER);
    QString tokenSecret = QString::fromUtf8(FakeCloud::DEMO_ACCESS_TOKEN);
    // Fixed when the Signer is created, not when a request is sent, so requests sharing one Signer
    // share the timestamp.
    qint64 timestamp = QDateTime::currentSecsSinceEpoch();

    // Escapes everything but letters, digits and "-._~", as OAuth asks: a space becomes %20 and
    // "+" becomes %2B.
    static QByteArray enc(const QString &s) { return QUrl::toPercentEncoding(s); }

    QByteArray header(const QString &method, const QString &url, const Form &form) const
    {
        const QString ts = QString::number(timestamp);
        // The nonce is the timestamp with three digits added, so requests signed for the same
        // second repeat it.
        const QList<QPair<QString, QString>> oauth = {
            {"oauth_consumer_key", consumerKey},
            {"oauth_nonce", ts + "417"},
            {"oauth_signature_method", "HMAC-SHA1"},
            {"oauth_timestamp", ts},
            {"oauth_token", token},
            {"oauth_version", "1.0"},
        };
        QStringList texts;
        // Names are not escaped: the signed ones are "data" and the oauth_ names, which have no
        // character that needs it.
        for (const auto &p : oauth + form)
            texts << p.first + "=" + QString::fromLatin1(enc(p.second));
        // OAuth signs the parameters in sorted order, so "data" ends up ahead of the oauth_
        // entries.
        texts.sort();
        // Values are escaped a second time here, as OAuth requires: "+1" went into the list as
        // "%2B1" and stands in the base string as "%252B1".
        const QByteArray base = enc(method) + "&" + enc(url) + "&" + enc(texts.join("&"));
        // The "&" stays even when the token secret is empty, as it is for the sign-in.
        const QByteArray key = enc(consumerSecret) + "&" + enc(tokenSecret);
        const QByteArray sig =
            QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
        QByteArray h = "OAuth realm=\"" + url.toUtf8() + "\"";
        for (const auto &p : oauth) {
            // Header values go out unescaped, so a user name keeps its "@".
            const QByteArray value = p.second.toUtf8();
            h += "," + p.first.toUtf8() + "=\"" + value + "\"";
            // The signature can't be part of the list it signs, so it is slipped in after the
            // nonce. It is escaped because base64 can contain "+", "/" and "=".
            if (p.first == "oauth_nonce")
                h += ",oauth_signature=\"" + enc(QString::fromLatin1(sig)) + "\"";
        }
        return h;
    }
};

struct Answer {
    // Stays 0 when no HTTP status arrived, for instance after a dropped connection.
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QByteArray etag;
    QByteArray location;
    qint64 elapsedMs = 0;
};

// Uses the signer's own escaping, so a space is sent as %20 and a plus as %2B, and the server
// decodes exactly what was signed.
QByteArray formBody(const Form &form)
{
    QByteArrayList parts;
    for (const auto &p : form)
        parts << p.first.toUtf8() + "=" + Signer::enc(p.second);
    return parts.join("&");
}

QString credentials(const QString &user, const QString &password)
{
    // The ampersand has to be replaced first; done last, it would turn the "&lt;" made from "<"
    // into "&amp;lt;".
    auto esc = [](QString s) { return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;"); };
    return "<credentials><username>" + esc(user) + "</username><password>" + esc(password) +
           "</password></credentials>";
}

} // namespace

// Lets the fault travel through a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FakeCloudFault)

class tst_FakeCloud : public QObject {
    Q_OBJECT

private:
    // Both are owned by the fixture: made in init and deleted in cleanup.
    FakeCloud *cloud = nullptr;
    QNetworkAccessManager *nam = nullptr;
    // The Date header of the latest answer, overwritten by each send() and empty if the answer had
    // none.
    QByteArray lastDate;

    QString url(const QString &target) const { return cloud->baseUrl() + target; }

    // One request; signed by `signer` unless it is null. The body (POST) is the form.
    Answer send(const QString &method, const QString &target, const Form &form = {},
                const Signer *signer = nullptr, const QList<QPair<QByteArray, QByteArray>> &headers = {},
                int timeoutMs = 0, const QByteArray &rawBody = {})
    {
        QNetworkRequest request{QUrl(url(target))};
        // Redirects are not followed, so a test sees the 302 and its Location itself.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (timeoutMs > 0)
            request.setTransferTimeout(timeoutMs);
        // The signature covers the fully encoded address with its query, the form that is sent.
        const QString signedUrl = QUrl(url(target)).toString(QUrl::FullyEncoded);
        if (signer)
            request.setRawHeader("Authorization", signer->header(method, signedUrl, form));
        for (const auto &h : headers)
            request.setRawHeader(h.first, h.second);
        // A raw body replaces the form on the wire while the signature above still covers the
        // form. Tests use this to send a body that doesn't fit its signature.
        QByteArray body = rawBody.isEmpty() ? formBody(form) : rawBody;
        if (method == "POST")
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QElapsedTimer timer;
        timer.start();
        QNetworkReply *reply =
            method == "POST" ? nam->post(request, body) : nam->sendCustomRequest(request, method.toLatin1());
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Ends the wait after ten seconds if nothing finishes; the reply is then reported as a
        // timeout below. The loop is the timer's receiver, so a pending timer dies with it.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer a;
        a.elapsedMs = timer.elapsed();
        a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        a.error = reply->isFinished() ? reply->error() : QNetworkReply::TimeoutError;
        // A closed reply can't be read, so the body stays empty in that case.
        if (reply->isOpen())
            a.body = reply->readAll();
        a.etag = reply->rawHeader("ETag");
        a.location = reply->rawHeader("Location");
        lastDate = reply->rawHeader("Date");
        // Ends a reply that is still running after the ten-second stop. It comes after all reads.
        reply->abort();
        reply->deleteLater();
        return a;
    }

    // The default argument builds a new Signer for each call, so the timestamp is current.
    Answer get(const QString &target, const Signer &signer = Signer())
    {
        return send("GET", target, {}, &signer);
    }

private slots:
    void init()
    {
        cloud = new FakeCloud;
        // If the server can't start, the check fails in init and the test function is skipped.
        QVERIFY(cloud->start());
        nam = new QNetworkAccessManager;
    }

    void cleanup()
    {
        // Replies belong to the manager, so deleting it first takes them away before the server
        // goes.
        delete nam;
        delete cloud;
    }

    void correctlySignedRequestsAreAccepted()
    {
        const QString system = FakeCloudScenario::systemPath("1001");
        Answer a = get(system);
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.startsWith("<system"));
        // The header has to match the tag the server keeps for this document, which the
        // configuration post later relies on.
        QCOMPARE(QString::fromUtf8(a.etag), cloud->etag(system));
        QVERIFY(!a.etag.isEmpty());

        // The query stays in the signed URL; the document is found by its path.
        a = get(system + "/status?zone=1&x=%2B%20");
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.startsWith("<status"));
        const FakeCloudRequest r = cloud->lastRequest();
        QCOMPARE(r.path, system + "/status");
        // The recorded query is decoded, "%2B%20" to a plus and a space, while the signed address
        // below keeps the escapes.
        QCOMPARE(r.queryValue("x"), QString("+ "));
        QVERIFY2(r.authError.isEmpty(), qPrintable(r.authError));
        QCOMPARE(r.signedUrl, url(system + "/status?zone=1&x=%2B%20"));

        // A user name with "@" in the path, as the client sends it.
        QCOMPARE(get(FakeCloudScenario::locationsPath()).status, 200);
    }

    void signInAnswersTheAccessToken_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        const QString demo = FakeCloud::DEMO_USER;
        QTest::newRow("demo account") << demo << QString(FakeCloud::DEMO_PASSWORD) << 200
                                      << QByteArray("<accessToken>demoaccesstoken1</accessToken>");
        // A refused sign-in is still HTTP 200; the refusal is in the body. The "&" and "<" in this
        // password also test both layers of escaping.
        QTest::newRow("wrong password")
            << demo << "demo Pass 1&<" << 200 << QByteArray("<message>InvalidCredentials</message>");
        QTest::newRow("unknown user") << "nobody@example.com"
                                      << "x" << 200 << QByteArray("<message>InvalidCredentials</message>");
    }

    void signInAnswersTheAccessToken()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        Signer signer;
        // Before sign-in there is no access token, so the request is signed with the typed user
        // name and an empty token secret.
        signer.token = user;
        signer.tokenSecret.clear();
        const Answer a =
            send("POST", "/users/authenticated", {{"data", credentials(user, password)}}, &signer);
        QCOMPARE(a.status, status);
        QVERIFY2(a.body.contains(answer), a.body.constData());
        // Form decoding must give back the XML exactly as built, with its own escapes intact.
        QCOMPARE(cloud->lastRequest().formValue("data"), credentials(user, password));
    }

    void signInRefusesMismatchedOrMalformedRequests()
    {
        const QString demo = FakeCloud::DEMO_USER;
        const auto signIn = [this](const QString &token, const QString &tokenSecret, const QString &data) {
            Signer signer;
            signer.token = token;
            signer.tokenSecret = tokenSecret;
            return send("POST", "/users/authenticated", {{"data", data}}, &signer).status;
        };
        // Signed as another user than the document names.
        QCOMPARE(signIn("other@example.com", "", credentials(demo, FakeCloud::DEMO_PASSWORD)), 401);
        // The signature is right in both calls, so a cut-off or unexpected document gets 400 and
        // not the 401 of a signature refusal.
        QCOMPARE(signIn(demo, "", "<credentials><username>"), 400);
        QCOMPARE(signIn(demo, "", "<login/>"), 400);
        // The sign-in is signed without token secret; one signed with the access token is refused.
        QCOMPARE(signIn(demo, FakeCloud::DEMO_ACCESS_TOKEN, credentials(demo, FakeCloud::DEMO_PASSWORD)),
                 401);
        // The same call with matching fields passes, which ties each refusal above to the part
        // that was changed.
        QCOMPARE(signIn(demo, "", credentials(demo, FakeCloud::DEMO_PASSWORD)), 200);
    }

    void badSignaturesAreRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *name, const char *change, const char *reason) {
            QTest::newRow(name) << QString(change) << QString(reason);
        };
        row("wrong consumer secret", "secret", "wrong signature");
        row("wrong token secret", "tokenSecret", "wrong signature");
        row("wrong consumer key", "key", "unknown consumer key");
        row("unknown token", "token", "unknown token");
        // One second past a 300-second limit; another test shows that 290 seconds still passes.
        row("timestamp 301 s old", "old", "timestamp too old");
        // Read as seconds, a millisecond value is about a thousand times too large and so lies far
        // in the future.
        row("timestamp in milliseconds", "millis", "timestamp too far ahead");
        row("body changed after signing", "body", "wrong signature");
        row("no Authorization", "none", "no Authorization header");
        // A form encoder that leaves "+" alone: the server reads a space, so the signature breaks.
        row("plus left unencoded", "plus", "wrong signature");
    }

    void badSignaturesAreRefused()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Signer signer;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Each row names one change. "body", "plus" and "none" leave the signer as it is and take
        // effect when the request is sent.
        if (change == "secret")
            signer.consumerSecret = "not-the-secret";
        if (change == "tokenSecret")
            signer.tokenSecret = "stolen";
        if (change == "key")
            signer.consumerKey = "another-key";
        if (change == "token")
            signer.token = "nobody@example.com";
        if (change == "old")
            signer.timestamp = now - 301;
        if (change == "millis")
            signer.timestamp = now * 1000;
        const QString path = FakeCloudScenario::utilityEventPath("1001");
        const Form form = {{"data", "<utility_event><status>overridden</status></utility_event>"}};
        Answer a;
        // The signature covers the overridden status, but a different element is sent. In the
        // "plus" case the server decodes "+1" as a space and 1, while "+1" was signed.
        if (change == "body")
            a = send("POST", path, form, &signer, {}, 0, "data=" + Signer::enc("<utility_event/>"));
        else if (change == "plus")
            a = send("POST", path, {{"data", "<price>+1</price>"}}, &signer, {}, 0,
                     "data=%3Cprice%3E+1%3C%2Fprice%3E");
        else
            a = send("POST", path, form, change == "none" ? nullptr : &signer);
        QCOMPARE(a.status, 401);
        QVERIFY(a.body.contains("<error>"));
        // The status is 401 for every row, so only the recorded reason shows which check refused
        // the request.
        QCOMPARE(cloud->lastRequest().authError, reason);
    }

    void aBurstAheadOfTheClockIsAccepted()
    {
        // A client gives every call of a burst the next second, so it runs ahead of the clock.
        Signer signer;
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The last of the eight calls is signed seven seconds ahead of the starting time.
        for (int i = 0; i < 8; ++i) {
            signer.timestamp = now + i;
            QCOMPARE(get(FakeCloudScenario::systemPath("1001") + "/energy", signer).status, 200);
        }
        // Just inside the age limit still passes, and the clock the check uses can be fixed.
        signer.timestamp = now - 290;
        QCOMPARE(get(FakeCloudScenario::systemPath("1001"), signer).status, 200);
        // From here on the server's time stands still, so the signer must use a time near it; the
        // current time would be refused.
        cloud->setClock([] { return qint64(1490420460); });
        signer.timestamp = 1490420460 - 10;
        QCOMPARE(get(FakeCloudScenario::systemPath("1001"), signer).status, 200);
        // The Date header follows the fixed clock too: 1490420460 is this moment.
        QCOMPARE(lastDate, QByteArray("Sat, 25 Mar 2017 05:41:00 GMT"));
    }

    void requestsAreRecorded()
    {
        Signer signer;
        const QString path = FakeCloudScenario::systemPath("1001") + "/config/sensor";
        QSignalSpy spy(cloud, &FakeCloud::requestReceived);
        send("POST", path, {{"data", "<sensorConfig a=\"1+2\"/>"}}, &signer, {{"X-Test", "yes"}});
        send("DELETE", FakeCloudScenario::systemPath("1001") + "/idu_status", {}, &signer);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(cloud->requests().size(), 2);
        // The DELETE came later, yet asking by method and path finds the POST.
        const FakeCloudRequest r = cloud->lastRequest("POST", path);
        QCOMPARE(r.method, QString("POST"));
        QCOMPARE(r.target, path);
        // Sent as "X-Test" and found in lower case: header names are looked up without regard to
        // case.
        QCOMPARE(r.header("x-test"), QByteArray("yes"));
        // A request keeps both views of its body: the decoded form value here and the escaped
        // bytes on the next line.
        QCOMPARE(r.formValue("data"), QString("<sensorConfig a=\"1+2\"/>"));
        QVERIFY(r.body.startsWith("data=%3CsensorConfig"));
        QCOMPARE(r.oauth.value("oauth_token"), QString(FakeCloud::DEMO_USER));
        QCOMPARE(cloud->requestCount("DELETE", FakeCloudScenario::systemPath("1001") + "/idu_status"), 1);
        cloud->clearRequests();
        QVERIFY(cloud->requests().isEmpty());
        // With nothing recorded, the lookup returns a blank request, so an empty method means
        // "none".
        QVERIFY(cloud->lastRequest().method.isEmpty());
    }

    void acknowledgementsAndSignOutAnswer200()
    {
        Signer signer;
        const QString idu = FakeCloudScenario::systemPath("2001") + "/idu_status";
        QCOMPARE(send("DELETE", idu, {}, &signer).status, 200);
        // The acknowledgement doesn't remove the document; it can still be fetched.
        QCOMPARE(get(idu).status, 200);
        QCOMPARE(send("DELETE", "/users/authenticated/demo@example.com", {}, &signer).status, 200);
        QCOMPARE(send("DELETE", "/systems/9999/idu_status", {}, &signer).status, 404);
        QCOMPARE(get("/nowhere").status, 404);
        // A known path with a method it doesn't take answers 405, unlike the unknown paths above
        // with 404.
        QCOMPARE(send("POST", FakeCloudScenario::systemPath("1001"), {{"data", "<x/>"}}, &signer).status,
                 405);
    }

    void scriptedFaults_data()
    {
        QTest::addColumn<FakeCloudFault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("body");
        using E = QNetworkReply::NetworkError;
        QTest::newRow("500 with body") << FakeCloudFault::status(500, "<html>oops") << 500
                                       << int(E::InternalServerError) << QByteArray("<html>oops");
        // Qt has no error code of its own for 412 and reports it as an unknown content error.
        QTest::newRow("412") << FakeCloudFault::status(412) << 412 << int(E::UnknownContentError)
                             << QByteArray();
        QTest::newRow("error document")
            << FakeCloudFault::errorDocument("LockedOut") << 200 << int(E::NoError)
            << QByteArray("<error><message>LockedOut</message></error>");
        QTest::newRow("empty") << FakeCloudFault::empty() << 200 << int(E::NoError) << QByteArray();
        // No network error, because send() leaves redirects to the caller.
        QTest::newRow("redirect") << FakeCloudFault::redirect(302, "/elsewhere") << 302 << int(E::NoError)
                                  << QByteArray();
        // The status line arrives before the connection breaks, so 200 comes together with an
        // error.
        QTest::newRow("truncated") << FakeCloudFault::truncated() << 200 << int(E::RemoteHostClosedError)
                                   << QByteArray();
    }

    void scriptedFaults()
    {
        QFETCH(FakeCloudFault, fault);
        QFETCH(int, status);
        QFETCH(int, error);
        QFETCH(QByteArray, body);
        const QString path = FakeCloudScenario::systemPath("1001") + "/status";
        cloud->failOnce("GET", path, fault);
        const Answer a = get(path);
        QCOMPARE(a.status, status);
        QCOMPARE(int(a.error), error);
        // An empty expected body means "not compared", except for the Empty fault, where emptiness
        // is the point.
        if (!body.isEmpty() || fault.kind() == FakeCloudFault::Kind::Empty)
            QCOMPARE(a.body, body);
        if (fault.kind() == FakeCloudFault::Kind::Redirect)
            QCOMPARE(a.location, QByteArray("/elsewhere"));
        // Once means once: the next request gets the document.
        const Answer next = get(path);
        QCOMPARE(next.status, 200);
        QVERIFY(next.body.startsWith("<status"));
    }

    void rawAnswersGoOutVerbatim()
    {
        const QString path = FakeCloudScenario::systemPath("1001");
        // The answer gives no length, so its body runs until the connection closes. The repeated
        // etag header shows what a client gets when a server sends two.
        cloud->failOnce(
            "GET", path,
            FakeCloudFault::raw("HTTP/1.1 200 OK\r\netag: \"a\"\r\netag: \"b\"\r\n\r\n<system/>"));
        const Answer a = get(path);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray("<system/>"));
        // The raw answer has no Date header, and the server must not add one.
        QVERIFY(lastDate.isEmpty());
        QVERIFY(a.etag.contains("\"b\""));
    }

    void garbageIsNotWellFormed()
    {
        const QString path = FakeCloudScenario::systemPath("1001");
        cloud->failOnce("GET", path, FakeCloudFault::garbage());
        const Answer a = get(path);
        QCOMPARE(a.status, 200);
        QXmlStreamReader reader(a.body);
        // A parse error also counts as the end for the reader, so the loop stops on garbage and
        // leaves the error set.
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY(reader.hasError());
    }

    void faultsRepeatAndQueuePerRoute()
    {
        const QString path = FakeCloudScenario::systemPath("1001") + "/energy";
        // Faults for one route form a queue: two answers of 503, then one 404, then the document
        // again.
        cloud->fail("GET", path, FakeCloudFault::status(503), 2);
        cloud->failOnce("GET", path, FakeCloudFault::status(404));
        QCOMPARE(get(path).status, 503);
        QCOMPARE(get(path).status, 503);
        QCOMPARE(get(path).status, 404);
        QCOMPARE(get(path).status, 200);
        // Another method of the same path is not affected; "always" stays until cleared.
        cloud->failAlways("GET", path, FakeCloudFault::status(500));
        const Signer signer;
        QCOMPARE(send("DELETE", path, {}, &signer).status, 200);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(get(path).status, 500);
        cloud->clearFaults();
        QCOMPARE(get(path).status, 200);
        // A fault replaces the answer before the signature check; a delay alone keeps it.
        cloud->failOnce("GET", path, FakeCloudFault::status(418));
        // Sent without a signature, which would give 401 if the check came first.
        QCOMPARE(send("GET", path).status, 418);
        cloud->failOnce("GET", path, FakeCloudFault::delay(10));
        QCOMPARE(send("GET", path).status, 401);
    }

    void delaysDropsAndHangs()
    {
        const QString path = FakeCloudScenario::systemPath("1001") + "/odu_status";
        cloud->failOnce("GET", path, FakeCloudFault::delay(300));
        Answer a = get(path);
        QCOMPARE(a.status, 200);
        // The bound lies 10 ms under the scripted delay to leave room for timer rounding.
        QVERIFY2(a.elapsedMs >= 290, qPrintable(QString::number(a.elapsedMs)));

        cloud->failOnce("GET", path, FakeCloudFault::status(503).after(200));
        a = get(path);
        QCOMPARE(a.status, 503);
        QVERIFY(a.elapsedMs >= 190);

        // The network layer sends a request again once when the connection closes without answer.
        cloud->fail("GET", path, FakeCloudFault::drop(), 2);
        a = get(path);
        QCOMPARE(a.status, 0);
        QCOMPARE(a.error, QNetworkReply::RemoteHostClosedError);
        // One delayed request, one 503, and two for the dropped call with its repeat make four.
        QCOMPARE(cloud->requestCount("GET", path), 4);

        cloud->failOnce("GET", path, FakeCloudFault::hang());
        const Signer signer;
        // The server stays silent, so the 300 ms transfer timeout ends the request, and Qt reports
        // that as a cancelled operation.
        a = send("GET", path, {}, &signer, {}, 300);
        QCOMPARE(a.status, 0);
        QCOMPARE(a.error, QNetworkReply::OperationCanceledError);
        // A hanging request must not block the ones after it.
        QCOMPARE(get(path).status, 200);
    }

    void configurationPostChecksIfMatch()
    {
        Signer signer;
        const QString system = FakeCloudScenario::systemPath("1001");
        const QString config = FakeCloudScenario::configPath("1001");
        // Read before any change; this tag is valid for the first post and is used again later as
        // the stale one.
        const QByteArray etag = get(system).etag;
        QVERIFY(!etag.isEmpty());
        // The whole configuration element, as a client posts it back (tens of kilobytes once encoded).
        const QString document = cloud->document(system);
        const qsizetype from = document.indexOf("<config>");
        // The length of the closing tag is added so that the cut includes it.
        const qsizetype to = document.indexOf("</config>") + qsizetype(strlen("</config>"));
        QString posted = document.mid(from, to - from);
        posted.replace("<mode>heat</mode>", "<mode>cool</mode>");
        // Cut out of its document, the element no longer has the outer declarations, so the atom
        // prefix is declared on it directly, just after the element name.
        posted.insert(qsizetype(strlen("<config")), " xmlns:atom=\"http://www.w3.org/2005/Atom\"");
        // Makes sure the post is large enough to test a body of this size.
        QVERIFY(posted.size() > 20000);

        Answer a = send("POST", config, {{"data", posted}}, &signer, {{"If-Match", etag}});
        QCOMPARE(a.status, 200);
        QVERIFY(!a.etag.isEmpty());
        QVERIFY(a.etag != etag);
        // The answer already has the new tag, so a client can post again without reloading.
        QCOMPARE(QString::fromUtf8(a.etag), cloud->etag(system));
        Answer reloaded = get(system);
        QCOMPARE(reloaded.etag, a.etag);
        QVERIFY(reloaded.body.contains("<mode>cool</mode>"));
        QVERIFY(!reloaded.body.contains("<mode>heat</mode>"));
        QVERIFY(reloaded.body.contains("<profile>"));
        // One opening tag means the posted element took the place of the old one and was not added
        // beside or inside it.
        QCOMPARE(reloaded.body.count("<config"), 1);
        QVERIFY(reloaded.body.contains("<name>Living Room</name>"));

        // The old ETag is stale now: 412, and the document stays as it is.
        const QString before = cloud->document(system);
        a = send("POST", config, {{"data", "<config><mode>off</mode></config>"}}, &signer,
                 {{"If-Match", etag}});
        QCOMPARE(a.status, 412);
        QCOMPARE(cloud->document(system), before);

        // Changed elsewhere: the ETag moves and the client's tag goes stale.
        cloud->setEtag(system, "\"changed\"");
        QCOMPARE(send("POST", config, {{"data", posted}}, &signer, {{"If-Match", reloaded.etag}}).status,
                 412);

        // Without If-Match the post is taken; a body without <config> is not.
        QCOMPARE(send("POST", config, {{"data", "<config><mode>auto</mode></config>"}}, &signer).status, 200);
        QVERIFY(cloud->document(system).contains("<mode>auto</mode>"));
        QCOMPARE(send("POST", config, {{"data", "<status/>"}}, &signer).status, 400);
    }

    void unsignedDealerSearchAndAnalyticsHits()
    {
        const QString dealer = FakeCloud::dealerLocatorPath();
        QVERIFY(dealer.endsWith("/GetZELDealers"));
        // The order matters below, where entries are changed by index: 0 is the client key and 4
        // the postal code.
        const Form form = {{"strClientKey", BuildSettings::dealerLocatorClientKey},
                           {"strSiteType", "Consumer"},
                           {"strBrand", "hn"},
                           {"strSearchType", "proximity"},
                           {"strZip", "K1A 0B1"},
                           {"strCountry", "canada"},
                           {"iSearchRadius", "0"},
                           {"iDealerCount", "0"},
                           {"strFilter", ""}};
        // Sent without a signer, since this route identifies its caller by the key in the form.
        Answer a = send("POST", dealer, form);
        QCOMPARE(a.status, 200);
        QVERIFY(a.body.contains("<DealerCount>2</DealerCount>"));
        QCOMPARE(cloud->lastRequest().formValue("strZip"), QString("K1A 0B1"));
        QVERIFY(!cloud->lastRequest().hasHeader("Authorization"));

        Form none = form;
        // An area without dealers is a normal answer with count 0, not an HTTP error.
        none[4].second = "00000";
        QVERIFY(send("POST", dealer, none).body.contains("<DealerCount>0</DealerCount>"));
        Form wrongKey = form;
        wrongKey[0].second = "00000000-0000-0000-0000-000000000000";
        // A wrong client key gets 403, while signature failures elsewhere get 401.
        QCOMPARE(send("POST", dealer, wrongKey).status, 403);

        const QString hit = FakeCloud::analyticsCollectorPath() + "?v=1&t=appview&cd=Home";
        QCOMPARE(send("GET", hit).status, 200);
        QCOMPARE(cloud->lastRequest().queryValue("cd"), QString("Home"));
        QCOMPARE(cloud->analyticsCollectorUrl(), cloud->baseUrl() + "/collect");
    }

    void defaultScenarioLinksAreServed()
    {
        // Every link the client follows, re-homed onto the fake, reaches a document or a post route.
        const QRegularExpression href("href=\"(https://[^\"]+)\"");
        // Takes the self link that directly follows each opening system tag and captures its
        // address.
        const QRegularExpression system("<system>\\s*<atom:link rel=\"self\" href=\"([^\"]+)\"");
        const Answer locations = get(FakeCloudScenario::locationsPath());
        QCOMPARE(locations.status, 200);
        QCOMPARE(locations.body.count("<location>"), 3);
        QCOMPARE(locations.body.count("<system>"), 3);
        // A location may have no systems, so the three systems belong to the others.
        QVERIFY(locations.body.contains("<systems/>"));
        QStringList systems;
        for (const auto &m : system.globalMatch(QString::fromUtf8(locations.body)))
            systems << m.captured(1);
        QCOMPARE(systems.size(), 3);
        for (const QString &link : systems) {
            QVERIFY(link.startsWith(FakeCloudScenario::DEMO_HOST));
            // Only the path is kept: the links name the demo host, but get() puts the fake's
            // address in front.
            const QString path = QUrl(link).path();
            const Answer doc = get(path);
            QCOMPARE(doc.status, 200);
            for (const char *rel : {"status", "idu_status", "odu_status", "sensorStatus", "sensorConfig",
                                    "sensorProfile", "location"}) {
                // The relation is matched by its ending after "/rels/", whatever address precedes
                // it; the captured link is then fetched by path.
                const QRegularExpression r(QString("rel=\"[^\"]*/rels/%1\" href=\"([^\"]+)\"").arg(rel));
                const auto m = r.match(QString::fromUtf8(doc.body));
                QVERIFY2(m.hasMatch(), rel);
                QCOMPARE(get(QUrl(m.captured(1)).path()).status, 200);
            }
            // These two are reached by adding a suffix to the system's path, not through a link.
            for (const char *suffix : {"/energy", "/utility_events"})
                QCOMPARE(get(path + suffix).status, 200);
        }
        for (const QString &id : FakeCloudScenario::locationIds())
            QVERIFY(cloud->document(FakeCloudScenario::locationPath(id)).contains("<postal>"));
        QVERIFY(cloud->hasDocument(FakeCloudScenario::weatherPath("30301")));
        QVERIFY(cloud->hasDocument(FakeCloudScenario::userPath()));
        // Every template placeholder was filled in.
        const QRegularExpression placeholder("@[A-Z_]+@");
        for (const QString &id : FakeCloudScenario::systemIds()) {
            for (const char *suffix : {"", "/status", "/utility_events", "/config/sensor", "/profile/sensor"})
                QVERIFY(!cloud->document(FakeCloudScenario::systemPath(id) + suffix).contains(placeholder));
        }
        QVERIFY(!cloud->document(FakeCloudScenario::locationPath("102")).contains(placeholder));
        QVERIFY(cloud->document(FakeCloudScenario::systemPath("1002")).contains("<name>Upstairs</name>"));
    }

    void stopRefusesConnectionsAndScenarioCanBeCleared()
    {
        cloud->clearScenario();
        // The answer is 404 and not 401, so clearing the documents leaves the demo user able to
        // sign.
        QCOMPARE(get(FakeCloudScenario::systemPath("1001")).status, 404);
        // Stored under a full address but served by its path, with the given tag.
        cloud->setDocument("https://demo.invalid/systems/x", "<system/>", "\"t1\"");
        const Answer a = get("/systems/x");
        QCOMPARE(a.body, QByteArray("<system/>"));
        QCOMPARE(a.etag, QByteArray("\"t1\""));
        cloud->loadDefaultScenario();
        QCOMPARE(get(FakeCloudScenario::systemPath("1001")).status, 200);
        // Read while the server is still running, since the address below is built after it has
        // stopped.
        const quint16 port = cloud->port();
        cloud->stop();
        QNetworkRequest request{QUrl(QString("http://127.0.0.1:%1/systems/1001").arg(port))};
        QNetworkReply *reply = nam->get(request);
        // Attached after the request is made, which is early enough because the reply finishes
        // only once the event loop runs.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        reply->deleteLater();
    }
};

QTEST_GUILESS_MAIN(tst_FakeCloud)
#include "tst_FakeCloud.moc"
