#pragma once

#include "FakeCloudFault.h"
#include "FakeCloudRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

class FakeHttpServer;
class QHttpServerRequest;
class QTcpServer;
class QTcpSocket;

// The loopback stand-in for the cloud REST service, the dealer locator and the analytics collector.
//
// Start it with start() (port 0 = any free port on 127.0.0.1) and point the app's API address at
// baseUrl(). A new FakeCloud already holds the default scenario (FakeCloudScenario): the demo
// account with its locations and systems, whose documents link to https://demo.invalid/..., so the
// client has to re-home every link onto the API base.
//
// Signed routes: every request except the collector hit and the dealer search must carry an
// "Authorization: OAuth ..." header that passes the check below, else the answer is 401 with an
// error document (the request is still recorded, with FakeCloudRequest::authError saying why).
//   - oauth_consumer_key is BuildSettings::oauthConsumerKey; oauth_signature_method "HMAC-SHA1";
//     oauth_version "1.0".
//   - oauth_timestamp is at most MAX_TIMESTAMP_AGE seconds behind the fake's clock. Timestamps ahead
//     of the clock pass (a burst of calls runs ahead a second per call), up to MAX_TIMESTAMP_LEAD.
//   - The signature is HMAC-SHA1 over the base string built from the method, "http://" + the Host
//     header + the request target, and the sorted OAuth parameters and form fields, under
//     BuildSettings::oauthConsumerSecret & token secret. The token secret is empty for the sign-in
//     (POST /users/authenticated) and the account's access token for everything else, the account
//     being the one named by oauth_token.
//
// Built-in routes (paths as sent, percent-encoded):
//   POST   /users/authenticated          sign-in; body "data=" + the encoded document
//          <credentials><username>U</username><password>P</password></credentials>. Answers 200
//          <authenticated><accessToken>T</accessToken></authenticated> for a known account, 200
//          <error><message>InvalidCredentials</message></error> for a wrong user or password,
//          400 when there is no readable credentials document, 401 when oauth_token is not U.
//   DELETE /users/authenticated/<user>   sign-out; 200, empty body.
//   GET    <document path>               200 with the document and its ETag header (when it has one).
//   DELETE <document path>               200, empty body: the acknowledgement of a unit status.
//   POST   <config route>                see setConfigRoute().
//   POST   <post route>                  see addPostRoute(): 200, empty body.
//   POST   dealerLocatorPath()           unsigned form search; 403 unless strClientKey is
//          BuildSettings::dealerLocatorClientKey, 400 without strZip; else 200 with the dealer
//          answer (no dealers for the ZIP "00000").
//   GET    analyticsCollectorPath()      unsigned analytics hit; 200, empty body.
// Anything else answers 404 (405 for a known path with another method), with an error document.
// Every answer the fake writes carries a Date header; keep-alive connections stay open.
//
// Faults: fail(method, path, fault, times) scripts the next `times` answers of that route (path
// without query); times < 0 means always. Faults of one route queue up in the order given. A fault
// replaces the answer, signature check included (a delay alone, FakeCloudFault::delay(), keeps it).
// Note: Qt's network access sends a request once more when the connection closes with no answer at
// all, so a single FakeCloudFault::drop() is followed by a second request that gets the normal
// answer; script it twice (or always) to make the client see the failure, or use truncated().
//
// Typical use in a test:
//   FakeCloud cloud;
//   QVERIFY(cloud.start());
//   cloud.failOnce("GET", FakeCloudScenario::systemPath("1001") + "/energy", FakeCloudFault::status(500));
//   ... point the session at cloud.baseUrl(), sign in as DEMO_USER / DEMO_PASSWORD, load ...
//   QTRY_COMPARE(cloud.requestCount("DELETE", FakeCloudScenario::systemPath("1001") + "/idu_status"), 1);
//   QCOMPARE(cloud.lastRequest("POST", FakeCloudScenario::configPath("1001")).header("If-Match"), etag);
//
// It is Qt's HTTP server base (QAbstractHttpServer) bound to our own QTcpServer, answering on the
// socket itself so that it can delay, cut short or withhold answers. Everything runs on the thread
// that owns the object; nothing is logged.
class FakeCloud final : public QObject {
    Q_OBJECT
public:
    static constexpr const char *DEMO_USER = "demo@example.com";
    static constexpr const char *DEMO_PASSWORD = "demo+Pass 1&<";
    static constexpr const char *DEMO_ACCESS_TOKEN = "demoaccesstoken1";
    static constexpr qint64 MAX_TIMESTAMP_AGE = 300;
    static constexpr qint64 MAX_TIMESTAMP_LEAD = 86400;

    explicit FakeCloud(QObject *parent = nullptr);
    ~FakeCloud() override;

    // Binds to 127.0.0.1 (port 0 = any free port). Returns false when it cannot.
    bool start(quint16 port = 0);
    // Closes the listening socket and every open connection (later requests are refused).
    void stop();
    quint16 port() const;
    QString baseUrl() const;                 // "http://127.0.0.1:PORT"
    QString dealerLocatorUrl() const;        // baseUrl() + dealerLocatorPath()
    QString analyticsCollectorUrl() const;   // baseUrl() + analyticsCollectorPath()
    static QString dealerLocatorPath();      // the path of BuildSettings::defaultDealerLocatorUrl
    static QString analyticsCollectorPath(); // the path of BuildSettings::analyticsCollectorUrl

    // Accounts: the demo account is there from the start. Adding a known user replaces it.
    void addAccount(const QString &user, const QString &password, const QString &accessToken);
    void removeAccount(const QString &user);

    // Seconds since the epoch that the timestamp check compares with and the Date headers show
    // (default: the system clock). Tests that fix the app's clock hand the same clock here.
    void setClock(std::function<qint64()> secondsSinceEpoch);

    // Documents served by GET. A path may also be given as an absolute link (only its path counts).
    // An empty etag sends no ETag header.
    void setDocument(const QString &path, const QString &xml, const QString &etag = QString());
    void removeDocument(const QString &path);
    bool hasDocument(const QString &path) const;
    QString document(const QString &path) const;
    QString etag(const QString &path) const;
    void setEtag(const QString &path, const QString &etag);

    // A configuration post route: POST to postPath with "data=" + a <config> element. When the request
    // has an If-Match header that differs from the current ETag of the document at systemPath, the
    // answer is 412 and nothing changes. Otherwise the posted element replaces the <config> element of
    // that document, its ETag changes to a new value, and the answer is 200 with the new ETag and an
    // empty body. No If-Match is accepted like a current one. 400 for a body without a <config>,
    // or with a prefix that no xmlns declaration of the posted text binds.
    void setConfigRoute(const QString &postPath, const QString &systemPath);
    // A POST route that only records (utility-event override, sensor configuration): 200, empty body.
    void addPostRoute(const QString &path);
    // A POST route whose posted "data" replaces the document it serves at the same path (the sensor
    // configuration), when it is XML with the same root element: 200, empty body; 400 otherwise.
    void addReplacingPostRoute(const QString &path);

    // The answer of the dealer search (an XML text in the service's own namespace).
    void setDealerLocatorAnswer(const QString &xml);

    // Removes every document and route (accounts, faults and recorded requests stay).
    void clearScenario();
    // Installs the default scenario (FakeCloudScenario::installDefault) over what is there.
    void loadDefaultScenario();

    // Faults, see above. Method is compared exactly ("GET"), path as for documents.
    void fail(const QString &method, const QString &path, const FakeCloudFault &fault, int times);
    void failOnce(const QString &method, const QString &path, const FakeCloudFault &fault)
    {
        fail(method, path, fault, 1);
    }
    void failAlways(const QString &method, const QString &path, const FakeCloudFault &fault)
    {
        fail(method, path, fault, -1);
    }
    void clearFaults();
    // Milliseconds added before every answer (a slow network); 0 = none. Adds to a fault's delay.
    void setAnswerDelay(int ms) { m_answerDelay = ms; }
    int answerDelay() const { return m_answerDelay; }

    // Every request received so far, in order of arrival (recorded before it is answered).
    QList<FakeCloudRequest> requests() const { return m_requests; }
    QList<FakeCloudRequest> requests(const QString &method, const QString &path) const;
    int requestCount(const QString &method, const QString &path) const;
    // The last request (of a route); a default-made request (empty method) when there is none.
    FakeCloudRequest lastRequest() const;
    FakeCloudRequest lastRequest(const QString &method, const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    // The path part of a path or absolute link, percent-encoded the way requests arrive.
    static QString normalizePath(const QString &pathOrUrl);

signals:
    void requestReceived(const FakeCloudRequest &request);

private:
    struct Document {
        QByteArray body;
        QString etag;
    };
    struct Account {
        QString password;
        QString accessToken;
    };
    struct ScriptedFault {
        FakeCloudFault fault;
        int remaining; // < 0: always
    };

    void handle(const QHttpServerRequest &request, QTcpSocket *socket);
    QString checkSignature(const FakeCloudRequest &request) const;
    bool takeFault(const FakeCloudRequest &request, FakeCloudFault *fault);
    void act(const FakeCloudFault &fault, const FakeCloudRequest &request, QTcpSocket *socket);
    void answer(const FakeCloudRequest &request, QTcpSocket *socket);
    void answerSignIn(const FakeCloudRequest &request, QTcpSocket *socket);
    void answerConfigPost(const FakeCloudRequest &request, const QString &systemPath, QTcpSocket *socket);
    void answerReplacingPost(const FakeCloudRequest &request, QTcpSocket *socket);
    void answerDealerSearch(const FakeCloudRequest &request, QTcpSocket *socket);
    void replyHead(QTcpSocket *socket, int status, qsizetype contentLength,
                   const QList<QPair<QByteArray, QByteArray>> &extra) const;
    void reply(QTcpSocket *socket, int status, const QByteArray &body,
               const QList<QPair<QByteArray, QByteArray>> &extra = {}) const;
    QString newEtag();

    std::unique_ptr<FakeHttpServer> m_server;
    QTcpServer *m_tcp = nullptr;
    std::function<qint64()> m_clock;
    QHash<QString, Account> m_accounts;
    QHash<QString, Document> m_documents;
    QHash<QString, QString> m_configRoutes;
    QSet<QString> m_postRoutes;
    QSet<QString> m_replacingPostRoutes;
    QHash<QString, QList<ScriptedFault>> m_faults;
    QList<FakeCloudRequest> m_requests;
    QString m_dealerAnswer;
    quint64 m_etagCounter = 0;
    int m_answerDelay = 0;
};
