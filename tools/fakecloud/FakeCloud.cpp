/*
 * Runs a loopback HTTP server that plays a signed cloud service, a dealer search and an analytics
 * collector from tables held in memory. A request is turned into a record, its OAuth signature is
 * checked, and the record is stored and announced before a scripted fault is looked up; then,
 * perhaps after a delay, the fault or the normal answer is written straight to the socket. Normal
 * answers come from the document, route and account tables, which the setters fill and which
 * successful posts can change. Paths are compared in fully encoded form without a query, so table
 * keys, fault keys and recorded requests match one another.
 */
#include "FakeCloud.h"

#include "BuildSettings.h"
#include "FakeCloudScenario.h"
#include "FakeHttpServer.h"
#include "FakeOAuthVerifier.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QLocale>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <pugixml.hpp>
#include <sstream>

namespace {

const QString SIGN_IN_PATH = QStringLiteral("/users/authenticated");
const char *const SERVICE_NS = "http://dealers.mysolvane.example/";

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Covers the codes used here and the usual ones a scripted fault may choose; another code, such as
// 418, still gets a complete status line with the word "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 412:
        return "Precondition Failed";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QString xmlEscaped(const QString &text)
{
    // The ampersand has to go first: done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;". Quotes stay as they are, so the result fits element text but not attribute
    // values.
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

QByteArray errorDocument(const QString &message)
{
    return QStringLiteral("<error><message>%1</message></error>").arg(xmlEscaped(message)).toUtf8();
}

// Writes the tree as UTF-8, which is what fromStdString() expects, with no indentation and no XML
// declaration.
QString serialized(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// The text is more than a label: it is half of the fault key, it selects the route in answer(),
// and it goes into the signature base string. It must therefore be the exact upper-case HTTP name.
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
        return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString urlPath(const char *url)
{
    // The path is encoded the same way as the path of an incoming request, so the two can be
    // compared as plain strings.
    return QUrl(QString::fromUtf8(url)).path(QUrl::FullyEncoded);
}

} // namespace

FakeCloud::FakeCloud(QObject *parent)
    : QObject(parent), m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    // The account and the scenario go in through the public setters, so a caller can replace or
    // remove them later like any other entry.
    addAccount(QString::fromUtf8(DEMO_USER), QString::fromUtf8(DEMO_PASSWORD),
               QString::fromUtf8(DEMO_ACCESS_TOKEN));
    loadDefaultScenario();
}

FakeCloud::~FakeCloud()
{
    // Stopping here ends the connections while the tables still exist; the server's callback uses
    // this object.
    stop();
}

bool FakeCloud::start(quint16 port)
{
    // A second start() drops the old listener and its connections first. Documents, accounts,
    // faults and recorded requests survive a restart.
    stop();
    m_server = std::make_unique<FakeHttpServer>(
        [this](const QHttpServerRequest &request, QTcpSocket *socket) { handle(request, socket); });
    // The server is the parent, so resetting m_server deletes the listener too. m_tcp is just a
    // borrowed pointer and must be cleared whenever m_server is reset.
    m_tcp = new QTcpServer(m_server.get());
    if (!m_tcp->listen(QHostAddress::LocalHost, port)) {
        // Listening fails when the port is taken, for example. Both members go back to the stopped
        // state, so port() then gives 0.
        m_server.reset();
        m_tcp = nullptr;
        return false;
    }
    m_server->bind(m_tcp);
    return true;
}

void FakeCloud::stop()
{
    // The sockets are children of the listening socket, which the server owns.
    m_tcp = nullptr;
    m_server.reset();
}

quint16 FakeCloud::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

QString FakeCloud::baseUrl() const
{
    // There is no trailing slash, because the paths appended to it begin with one. While stopped
    // the port part is 0, so read this after a successful start().
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString FakeCloud::dealerLocatorUrl() const
{
    return baseUrl() + dealerLocatorPath();
}

QString FakeCloud::analyticsCollectorUrl() const
{
    return baseUrl() + analyticsCollectorPath();
}

QString FakeCloud::dealerLocatorPath()
{
    return urlPath(BuildSettings::defaultDealerLocatorUrl);
}

QString FakeCloud::analyticsCollectorPath()
{
    return urlPath(BuildSettings::analyticsCollectorUrl);
}

void FakeCloud::addAccount(const QString &user, const QString &password, const QString &accessToken)
{
    m_accounts.insert(user, {password, accessToken});
}

void FakeCloud::removeAccount(const QString &user)
{
    m_accounts.remove(user);
}

void FakeCloud::setClock(std::function<qint64()> secondsSinceEpoch)
{
    m_clock = std::move(secondsSinceEpoch);
}

QString FakeCloud::normalizePath(const QString &pathOrUrl)
{
    const QUrl url = QUrl::fromEncoded(pathOrUrl.toUtf8());
    return url.path(QUrl::FullyEncoded);
}

void FakeCloud::setDocument(const QString &path, const QString &xml, const QString &etag)
{
    // Replaces body and ETag together, so setting a document again without an etag also removes
    // the ETag it had.
    m_documents.insert(normalizePath(path), {xml.toUtf8(), etag});
}

void FakeCloud::removeDocument(const QString &path)
{
    m_documents.remove(normalizePath(path));
}

bool FakeCloud::hasDocument(const QString &path) const
{
    return m_documents.contains(normalizePath(path));
}

QString FakeCloud::document(const QString &path) const
{
    // An unknown path gives an empty string, the same as an empty document; hasDocument() tells
    // them apart.
    return QString::fromUtf8(m_documents.value(normalizePath(path)).body);
}

QString FakeCloud::etag(const QString &path) const
{
    return m_documents.value(normalizePath(path)).etag;
}

void FakeCloud::setEtag(const QString &path, const QString &etag)
{
    // Uses find() rather than operator[], so an unknown path is ignored and no empty document
    // appears in its place.
    const auto it = m_documents.find(normalizePath(path));
    if (it != m_documents.end())
        it->etag = etag;
}

void FakeCloud::setConfigRoute(const QString &postPath, const QString &systemPath)
{
    // The target document need not exist yet. It is looked up at each post, and a post with no
    // document at systemPath is answered with 404.
    m_configRoutes.insert(normalizePath(postPath), normalizePath(systemPath));
}

void FakeCloud::addPostRoute(const QString &path)
{
    m_postRoutes.insert(normalizePath(path));
}

void FakeCloud::addReplacingPostRoute(const QString &path)
{
    // Such a route also needs a document at the same path, because the post is compared with it;
    // without one every correctly signed post gets 400.
    m_replacingPostRoutes.insert(normalizePath(path));
}

void FakeCloud::setDealerLocatorAnswer(const QString &xml)
{
    m_dealerAnswer = xml;
}

void FakeCloud::clearScenario()
{
    // The ETag counter is left alone, so a generated ETag is not handed out a second time after
    // the scenario is reloaded.
    m_documents.clear();
    m_configRoutes.clear();
    m_postRoutes.clear();
    m_replacingPostRoutes.clear();
    m_dealerAnswer.clear();
}

void FakeCloud::loadDefaultScenario()
{
    FakeCloudScenario::installDefault(*this);
}

void FakeCloud::fail(const QString &method, const QString &path, const FakeCloudFault &fault, int times)
{
    // Zero must not reach the queue: takeFault() removes an entry only when it counts down from a
    // positive number, so a stored 0 would act like "always".
    if (times == 0)
        return;
    // The key has the form "GET /path" and must be built exactly as in takeFault(). Appending
    // keeps earlier faults of the route in front.
    m_faults[method + QLatin1Char(' ') + normalizePath(path)].append({fault, times});
}

void FakeCloud::clearFaults()
{
    m_faults.clear();
}

QList<FakeCloudRequest> FakeCloud::requests(const QString &method, const QString &path) const
{
    const QString p = normalizePath(path);
    QList<FakeCloudRequest> out;
    // Walks the whole record, so the result is in arrival order. Requests that differ only in
    // their query count as the same route.
    for (const auto &r : m_requests) {
        if (r.method == method && r.path == p)
            out.append(r);
    }
    return out;
}

int FakeCloud::requestCount(const QString &method, const QString &path) const
{
    return int(requests(method, path).size());
}

FakeCloudRequest FakeCloud::lastRequest() const
{
    return m_requests.isEmpty() ? FakeCloudRequest() : m_requests.last();
}

FakeCloudRequest FakeCloud::lastRequest(const QString &method, const QString &path) const
{
    const auto list = requests(method, path);
    return list.isEmpty() ? FakeCloudRequest() : list.last();
}

// The length is written as given and not compared with any body, which lets the truncated fault
// announce more than it sends. The caller writes the body afterwards.
void FakeCloud::replyHead(QTcpSocket *socket, int status, qsizetype contentLength,
                          const QList<QPair<QByteArray, QByteArray>> &extra) const
{
    // Without this a head and body written apart can wait for a delayed ACK (about 40 ms).
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The Date follows the fake's clock, so a test that fixes the app's clock sees fresh answers.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m_clock(), QTimeZone::utc());
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // The C locale keeps day and month names in English, as the HTTP date format demands, whatever
    // locale the machine uses.
    head +=
        "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1() +
        "\r\n";
    if (contentLength > 0)
        head += "Content-Type: application/xml; charset=utf-8\r\n";
    head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    for (const auto &h : extra)
        head += h.first + ": " + h.second + "\r\n";
    head += "\r\n";
    socket->write(head);
}

void FakeCloud::reply(QTcpSocket *socket, int status, const QByteArray &body,
                      const QList<QPair<QByteArray, QByteArray>> &extra) const
{
    // The client may have closed the connection in the meantime, above all after a delay; the
    // answer is then dropped silently.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    replyHead(socket, status, body.size(), extra);
    socket->write(body);
}

QString FakeCloud::newEtag()
{
    // The quotes are part of the value, as HTTP requires for an ETag: the first call gives "fc-1"
    // with its quotes. If-Match is compared with this whole text.
    return QStringLiteral("\"fc-%1\"").arg(++m_etagCounter);
}

// Takes a request from arrival to answer. The signature is judged and the fault is used up on
// arrival, even if the answer goes out later, while documents and routes are read only when the
// answer is made.
void FakeCloud::handle(const QHttpServerRequest &request, QTcpSocket *socket)
{
    FakeCloudRequest r;
    const QUrl url = request.url();
    r.method = methodName(request.method());
    r.path = url.path(QUrl::FullyEncoded);
    r.query = url.query(QUrl::FullyEncoded);
    r.target = r.path + (url.hasQuery() ? QLatin1Char('?') + r.query : QString());
    r.headers = request.headers();
    r.body = request.body();
    // The URL is rebuilt from the Host header because the client signed the address it used. Path
    // and query stay encoded, since decoding them would change the signature base string.
    r.signedUrl = QStringLiteral("http://") + QString::fromUtf8(r.header("Host")) + r.target;
    FakeOAuthVerifier::parseAuthorization(r.header("Authorization"), &r.oauth);

    const bool unsigned_ = r.path == analyticsCollectorPath() || r.path == dealerLocatorPath();
    if (!unsigned_)
        r.authError = checkSignature(r);

    // Recording comes before the fault, so dropped, hanging and unauthorized requests are counted
    // too.
    m_requests.append(r);
    emit requestReceived(r);

    // takeFault() leaves this value alone when nothing is scripted, so the default must be the
    // normal answer.
    FakeCloudFault fault = FakeCloudFault::answer();
    takeFault(r, &fault);
    // The two delays add up: a fault with 200 ms and an answer delay of 50 ms wait 250 ms. With a
    // sum of 0 the answer is written before handle() returns.
    const int delay = fault.delayMs() + m_answerDelay;
    if (delay > 0) {
        // The socket can be deleted while the timer runs, which the QPointer detects. Using this
        // object as the context cancels the call when the object is destroyed first.
        QTimer::singleShot(delay, this, [this, fault, r, socket = QPointer<QTcpSocket>(socket)] {
            if (socket)
                act(fault, r, socket);
        });
    } else {
        act(fault, r, socket);
    }
}

// Returns an empty string when the request passes, otherwise the first reason that applies. The
// reason ends up in authError for the test to read; the client just sees a 401 "Unauthorized".
QString FakeCloud::checkSignature(const FakeCloudRequest &r) const
{
    if (!r.hasHeader("Authorization"))
        return QStringLiteral("no Authorization header");
    if (r.oauth.isEmpty())
        return QStringLiteral("unreadable Authorization header");
    // All names are checked before any value, so a later reason means a wrong value and not a
    // missing parameter.
    for (const char *name : {"oauth_consumer_key", "oauth_nonce", "oauth_signature", "oauth_signature_method",
                             "oauth_timestamp", "oauth_token", "oauth_version"}) {
        if (!r.oauth.contains(QLatin1String(name)))
            return QStringLiteral("missing %1").arg(QLatin1String(name));
    }
    if (r.oauth.value(QStringLiteral("oauth_consumer_key")) != QLatin1String(BuildSettings::oauthConsumerKey))
        return QStringLiteral("unknown consumer key");
    if (r.oauth.value(QStringLiteral("oauth_signature_method")) != QLatin1String("HMAC-SHA1"))
        return QStringLiteral("unsupported signature method");
    if (r.oauth.value(QStringLiteral("oauth_version")) != QLatin1String("1.0"))
        return QStringLiteral("unsupported OAuth version");

    bool ok = false;
    const QString tsText = r.oauth.value(QStringLiteral("oauth_timestamp"));
    const qint64 ts = tsText.toLongLong(&ok);
    // toLongLong() would accept a leading sign, but a timestamp has to be plain digits, so "+5" is
    // refused here.
    if (!ok || tsText.startsWith(QLatin1Char('+')) || tsText.startsWith(QLatin1Char('-')))
        return QStringLiteral("unreadable timestamp");
    const qint64 now = m_clock();
    // Both limits are inclusive. With the clock at 1000000, timestamps from 999700 to 1086400
    // pass, while 999699 is too old and 1086401 too far ahead.
    if (ts < now - MAX_TIMESTAMP_AGE)
        return QStringLiteral("timestamp too old");
    if (ts > now + MAX_TIMESTAMP_LEAD)
        return QStringLiteral("timestamp too far ahead");

    QString tokenSecret;
    // At sign-in the client has no access token yet, so the secret stays empty and the account is
    // not looked up; answerSignIn() does that. On other signed requests oauth_token holds the user
    // name, the key of m_accounts, and the access token serves as the signing secret.
    const bool signIn = r.method == QLatin1String("POST") && r.path == SIGN_IN_PATH;
    if (!signIn) {
        const auto account = m_accounts.constFind(r.oauth.value(QStringLiteral("oauth_token")));
        if (account == m_accounts.cend())
            return QStringLiteral("unknown token");
        tokenSecret = account->accessToken;
    }

    FakeOAuthVerifier::FormArguments form;
    // OAuth 1.0 signs body fields only for form posts. Testing the start of the header also
    // accepts one with a charset parameter; with another type the form stays empty and the body is
    // not signed.
    if (r.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
        form = FakeOAuthVerifier::parseForm(r.body);
    const QByteArray base = FakeOAuthVerifier::baseString(r.method, r.signedUrl, r.oauth, form);
    const QByteArray expected = FakeOAuthVerifier::signature(
        base, QString::fromUtf8(BuildSettings::oauthConsumerSecret), tokenSecret);
    // A Base64 signature can contain "+", "/" and "=", which clients percent-encode in the header,
    // so a "%2B" has to be compared as "+".
    const QByteArray sent =
        QByteArray::fromPercentEncoding(r.oauth.value(QStringLiteral("oauth_signature")).toUtf8());
    if (sent != expected)
        return QStringLiteral("wrong signature");
    return QString();
}

// Gives out the fault at the head of the route's queue and counts it down. With remaining at 2,
// the second call removes it and the next fault moves up. A negative count is never lowered, so
// such a fault blocks those queued behind it until clearFaults().
bool FakeCloud::takeFault(const FakeCloudRequest &request, FakeCloudFault *fault)
{
    const auto it = m_faults.find(request.method + QLatin1Char(' ') + request.path);
    if (it == m_faults.end() || it->isEmpty())
        return false;
    // This refers to an entry inside the list, so the fault is copied out before removeFirst()
    // destroys it.
    ScriptedFault &first = it->first();
    *fault = first.fault;
    if (first.remaining > 0 && --first.remaining == 0)
        it->removeFirst();
    if (it->isEmpty())
        m_faults.erase(it);
    return true;
}

// Only the Answer kind reaches answer(). Any other kind leaves the tables as they were: a config
// post that meets a status fault changes neither document nor ETag.
void FakeCloud::act(const FakeCloudFault &fault, const FakeCloudRequest &request, QTcpSocket *socket)
{
    switch (fault.kind()) {
    case FakeCloudFault::Kind::Answer:
        answer(request, socket);
        break;
    case FakeCloudFault::Kind::Status:
        reply(socket, fault.statusCode(), fault.body());
        break;
    case FakeCloudFault::Kind::ErrorDocument:
        // The HTTP status is 200 on purpose of this kind: the failure is visible only in the XML,
        // as with the wrong-password answer.
        reply(socket, 200, errorDocument(fault.message()));
        break;
    case FakeCloudFault::Kind::Garbage:
        // The HTTP part is complete and its length is right, but the zone elements are not closed
        // and the "&" is bare, so only the client's XML parsing fails.
        reply(socket, 200, "<status><zones><zone id=\"1\">unclosed & broken</status>");
        break;
    case FakeCloudFault::Kind::Empty:
        reply(socket, 200, QByteArray());
        break;
    case FakeCloudFault::Kind::Redirect:
        reply(socket, fault.statusCode(), QByteArray(), {{"Location", fault.location().toUtf8()}});
        break;
    case FakeCloudFault::Kind::Drop:
        socket->disconnectFromHost();
        break;
    case FakeCloudFault::Kind::Truncated:
        if (socket->state() == QAbstractSocket::ConnectedState) {
            // Announces 4096 bytes but sends 15. disconnectFromHost() waits until the pending
            // bytes are written, so the client gets a valid head and then a body that ends early.
            replyHead(socket, 200, 4096, {});
            socket->write("<status><zones>");
            socket->disconnectFromHost();
        }
        break;
    // Nothing is written and the connection stays open, so the request ends when the client gives
    // up or the server stops.
    case FakeCloudFault::Kind::Hang:
        break;
    case FakeCloudFault::Kind::Raw:
        if (socket->state() == QAbstractSocket::ConnectedState) {
            // The bytes go out untouched, without a status line or Date from replyHead(); the
            // fault's body has to contain whatever head the client should see.
            socket->write(fault.body());
            socket->disconnectFromHost();
        }
        break;
    }
}

// The order of the tests decides the answer. The two unsigned paths come first, as they carry no
// signature; the 401 comes before any route lookup, so a badly signed request to an unknown path
// gets 401 and not 404.
void FakeCloud::answer(const FakeCloudRequest &r, QTcpSocket *socket)
{
    const bool get = r.method == QLatin1String("GET");
    const bool post = r.method == QLatin1String("POST");
    const bool del = r.method == QLatin1String("DELETE");

    if (r.path == analyticsCollectorPath()) {
        reply(socket, get ? 200 : 405, QByteArray());
        return;
    }
    if (r.path == dealerLocatorPath()) {
        if (post)
            answerDealerSearch(r, socket);
        else
            reply(socket, 405, errorDocument(QStringLiteral("Method Not Allowed")));
        return;
    }
    if (!r.authError.isEmpty()) {
        reply(socket, 401, errorDocument(QStringLiteral("Unauthorized")));
        return;
    }
    if (post && r.path == SIGN_IN_PATH) {
        answerSignIn(r, socket);
        return;
    }
    // The slash is required, so a DELETE of the bare sign-in path is not a sign-out. No account is
    // looked up or changed, and signing out twice gives the same answer.
    if (del && r.path.startsWith(SIGN_IN_PATH + QLatin1Char('/'))) {
        reply(socket, 200, QByteArray());
        return;
    }
    if (post && m_configRoutes.contains(r.path)) {
        answerConfigPost(r, m_configRoutes.value(r.path), socket);
        return;
    }
    // Tested before the plain post routes, so a path registered as both replaces its document.
    if (post && m_replacingPostRoutes.contains(r.path)) {
        answerReplacingPost(r, socket);
        return;
    }
    if (post && m_postRoutes.contains(r.path)) {
        reply(socket, 200, QByteArray());
        return;
    }
    const auto doc = m_documents.constFind(r.path);
    if (doc != m_documents.cend() && get) {
        Headers extra;
        if (!doc->etag.isEmpty())
            extra.append({"ETag", doc->etag.toUtf8()});
        reply(socket, 200, doc->body, extra);
        return;
    }
    // The document is kept: a later GET still serves it until removeDocument() is called.
    if (doc != m_documents.cend() && del) {
        reply(socket, 200, QByteArray());
        return;
    }
    // A path found in any table exists, so the method is at fault: PUT on a document gives 405,
    // while a path in no table gives 404.
    const bool known = doc != m_documents.cend() || m_configRoutes.contains(r.path) ||
                       m_postRoutes.contains(r.path) || m_replacingPostRoutes.contains(r.path) ||
                       r.path == SIGN_IN_PATH;
    if (known)
        reply(socket, 405, errorDocument(QStringLiteral("Method Not Allowed")));
    else
        reply(socket, 404, errorDocument(QStringLiteral("Not Found")));
}

void FakeCloud::answerSignIn(const FakeCloudRequest &r, QTcpSocket *socket)
{
    const QByteArray data = r.formValue(QStringLiteral("data")).toUtf8();
    pugi::xml_document doc;
    // The emptiness test covers a missing "data" field as well as an empty one, and both end in
    // the 400 below.
    const bool parsed = !data.isEmpty() && doc.load_buffer(data.constData(), size_t(data.size()));
    const pugi::xml_node root = doc.document_element();
    if (!parsed || std::string_view(root.name()) != "credentials" || !root.child("username") ||
        !root.child("password")) {
        reply(socket, 400, errorDocument(QStringLiteral("Bad Request")));
        return;
    }
    const QString user = QString::fromUtf8(root.child("username").text().get());
    const QString password = QString::fromUtf8(root.child("password").text().get());
    // The signature covers oauth_token, so this ties the signed name to the one in the document; a
    // request signed for one user cannot sign in another.
    if (r.oauth.value(QStringLiteral("oauth_token")) != user) {
        reply(socket, 401, errorDocument(QStringLiteral("Unauthorized")));
        return;
    }
    const auto account = m_accounts.constFind(user);
    // An unknown user and a wrong password get the same answer, with status 200, so the client has
    // to look at the document to notice the failure.
    if (account == m_accounts.cend() || account->password != password) {
        reply(socket, 200, errorDocument(QStringLiteral("InvalidCredentials")));
        return;
    }
    reply(socket, 200,
          QStringLiteral("<authenticated><accessToken>%1</accessToken></authenticated>")
              .arg(xmlEscaped(account->accessToken))
              .toUtf8());
}

namespace {
// Whether every prefix of an element or attribute name below `node` is bound by an xmlns
// declaration in scope (the prefixes "xml" and "xmlns" need none).
bool prefixesBound(const pugi::xml_node &node, QSet<QString> bound)
{
    // Declarations are collected before any name is checked, because an element may use a prefix
    // it declares itself, as in <a:config xmlns:a="...">. The set is passed by value, so a
    // declaration reaches the children but not the siblings.
    for (const pugi::xml_attribute &a : node.attributes()) {
        const QString name = QString::fromUtf8(a.name());
        if (name.startsWith(QLatin1String("xmlns:")))
            bound.insert(name.mid(6));
    }
    const auto prefixOk = [&bound](const QString &qualified) {
        const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return true;
        const QString prefix = qualified.left(colon);
        return prefix == QLatin1String("xml") || prefix == QLatin1String("xmlns") || bound.contains(prefix);
    };
    if (!prefixOk(QString::fromUtf8(node.name())))
        return false;
    for (const pugi::xml_attribute &a : node.attributes()) {
        if (!prefixOk(QString::fromUtf8(a.name())))
            return false;
    }
    for (const pugi::xml_node &child : node.children()) {
        // Text and other nodes have no prefixed names to check, so only elements are followed.
        if (child.type() == pugi::node_element && !prefixesBound(child, bound))
            return false;
    }
    return true;
}
} // namespace

void FakeCloud::answerReplacingPost(const FakeCloudRequest &r, QTcpSocket *socket)
{
    const auto it = m_documents.find(r.path);
    const QByteArray data = r.formValue(QStringLiteral("data")).toUtf8();
    pugi::xml_document posted;
    pugi::xml_document served;
    // The lookup is tested first, as the later conditions read the stored body. That body must
    // parse too: its root name decides which posts are accepted.
    if (it == m_documents.end() || data.isEmpty() ||
        !posted.load_buffer(data.constData(), size_t(data.size())) ||
        !served.load_buffer(it->body.constData(), size_t(it->body.size())) ||
        std::string_view(posted.document_element().name()) !=
            std::string_view(served.document_element().name())) {
        reply(socket, 400, errorDocument(QStringLiteral("Bad Request")));
        return;
    }
    // The posted text is stored as sent, not serialized again, so document() returns exactly what
    // the client posted. The ETag stays the same.
    it->body = data;
    reply(socket, 200, QByteArray());
}

void FakeCloud::answerConfigPost(const FakeCloudRequest &r, const QString &systemPath, QTcpSocket *socket)
{
    const auto it = m_documents.find(systemPath);
    if (it == m_documents.end()) {
        reply(socket, 404, errorDocument(QStringLiteral("Not Found")));
        return;
    }
    // This comes before the body is read, so an outdated post gets 412 even when its XML is
    // broken. The comparison is textual, quotes included.
    if (r.hasHeader("If-Match") && QString::fromUtf8(r.header("If-Match")) != it->etag) {
        reply(socket, 412, errorDocument(QStringLiteral("Precondition Failed")));
        return;
    }
    const QByteArray data = r.formValue(QStringLiteral("data")).toUtf8();
    pugi::xml_document posted;
    pugi::xml_document system;
    // pugixml does not check namespaces and loads an unbound prefix without complaint, hence the
    // separate prefixesBound() test. Nothing has been changed yet, so a 400 leaves document and
    // ETag intact.
    if (data.isEmpty() || !posted.load_buffer(data.constData(), size_t(data.size())) ||
        std::string_view(posted.document_element().name()) != "config" ||
        !prefixesBound(posted.document_element(), {}) ||
        !system.load_buffer(it->body.constData(), size_t(it->body.size()))) {
        reply(socket, 400, errorDocument(QStringLiteral("Bad Request")));
        return;
    }
    pugi::xml_node root = system.document_element();
    // The new element is inserted after the old one before the old one is removed, which keeps its
    // place among its siblings. Without an old <config> it becomes the last child.
    const pugi::xml_node old = root.child("config");
    if (old)
        root.insert_copy_after(posted.document_element(), old);
    else
        root.append_copy(posted.document_element());
    if (old)
        root.remove_child(old);
    // The whole document is written out again, so indentation, comments and an XML declaration in
    // the original text are lost after the first accepted post.
    it->body = serialized(system).toUtf8();
    it->etag = newEtag();
    reply(socket, 200, QByteArray(), {{"ETag", it->etag.toUtf8()}});
}

void FakeCloud::answerDealerSearch(const FakeCloudRequest &r, QTcpSocket *socket)
{
    if (r.formValue(QStringLiteral("strClientKey")) != QLatin1String(BuildSettings::dealerLocatorClientKey)) {
        reply(socket, 403, QByteArray("Forbidden"));
        return;
    }
    const QString zip = r.formValue(QStringLiteral("strZip"));
    // Just a null value is refused; an empty but non-null ZIP goes on to the search answer.
    if (zip.isNull()) {
        reply(socket, 400, QByteArray("Bad Request"));
        return;
    }
    // With no dealer answer set, as after clearScenario(), the client still gets a well-formed
    // result with a count of 0 instead of an empty body. Other ZIP codes all get the same
    // configured text.
    if (zip == QLatin1String("00000") || m_dealerAnswer.isEmpty()) {
        reply(socket, 200,
              QStringLiteral("<DealerSearchResult xmlns=\"%1\"><DealerCount>0</DealerCount><Dealers/>"
                             "</DealerSearchResult>")
                  .arg(QLatin1String(SERVICE_NS))
                  .toUtf8());
        return;
    }
    reply(socket, 200, m_dealerAnswer.toUtf8());
}
