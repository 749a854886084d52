/*
 * Carries one call from signing to its outcome. The constructor sends at once; the reply's signals
 * then lead to readHeaders(), which copies date, ETag and status onto the call, and to finish(),
 * which sorts the result into transport failure, HTTP error, parser error or parsed record. Each
 * of those ends in a single handleError() or handleResult() on the call. m_reply marks a request
 * in flight: detach() clears it and cuts the signals, so after close() or destruction no outcome
 * follows.
 */
#include "delegates/MySolvaneCallDelegate.h"

#include "Seams.h"
#include "data/MySolvaneData.h"
#include "data/XMLDataParser.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "utils/HttpDateUtil.h"
#include "xml/XmlUtil.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>
#include <stdexcept>

MySolvaneCallDelegate::MySolvaneCallDelegate(std::shared_ptr<MySolvaneCall> call, MySolvaneSession *session)
    : m_call(std::move(call)), m_session(session), m_parser(std::make_unique<XMLDataParser>())
{
    // Checked before send(), which dereferences the call.
    if (!m_call)
        throw std::invalid_argument("No call defined.");
    send();
}

// Defined here, where XMLDataParser is a complete type, because the unique_ptr member must be able
// to delete it.
MySolvaneCallDelegate::~MySolvaneCallDelegate()
{
    // abort() makes a reply emit finished; detach() has already disconnected it, so finish() is
    // not entered on a dying object. The reply itself is still valid, as its deletion waits for
    // the event loop.
    if (QNetworkReply *reply = detach())
        reply->abort();
}

QByteArray MySolvaneCallDelegate::formBody(const QMap<QString, QString> &args)
{
    // QMap iterates in key order, so the body is the same whatever the order of insertion: b = "x
    // y" and a = "1" give a=1&b=x%20y. Keys are encoded as well as values, and an empty map gives
    // an empty body.
    QByteArray body;
    for (auto it = args.cbegin(); it != args.cend(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value());
    }
    return body;
}

bool MySolvaneCallDelegate::isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    // Connection, timeout and similar errors end here, so finish() treats them as transport
    // failures even when a status had already arrived.
    default:
        return false;
    }
}

// Qt joins repeated headers with ", "; of repeated headers the last one counts.
QString MySolvaneCallDelegate::lastEtag(const QString &value)
{
    // Commas inside quotes belong to the tag. For "a,b", "c" the comma at index 2 is skipped, the
    // one at index 5 sets start to 6, and the trimmed rest is "c" with its quotes.
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (value[i] == QLatin1Char(',') && !quoted)
            start = i + 1;
    }
    return start == 0 ? value : value.mid(start).trimmed();
}

QDateTime MySolvaneCallDelegate::lastDate(const QString &value)
{
    // A date holds a comma itself ("Sun, 06 Nov 1994 ..."): the shortest readable tail is the last date.
    const QStringList parts = value.split(QStringLiteral(", "));
    // Two joined dates split into four parts. The loop tries the fourth alone, then the third and
    // fourth together, and so on towards the front; if no tail can be read, the result is an
    // invalid QDateTime.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        QDateTime instant = HttpDateUtil::parse(parts.mid(i).join(QStringLiteral(", ")));
        if (instant.isValid())
            return instant;
    }
    return {};
}

void MySolvaneCallDelegate::send()
{
    // Signing works on the call itself, so it has to come before the URL, headers and arguments
    // are read from it.
    if (m_call->isOauth())
        MySolvaneSession::formatOauthCall(*m_call);

    // The URL is taken as already percent-encoded.
    QNetworkRequest request(QUrl::fromEncoded(m_call->requestUrl().toUtf8()));
    // Redirects are not followed: a 3xx reply without an error reaches finish() as an answer and
    // its body goes to the parser.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(
        Seams::interval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, MySolvaneSession::TRANSFER_TIMEOUT));
    // Of pairs with the same name the last wins, and for a POST the content type set below
    // replaces one given by the call.
    for (const auto &header : m_call->headers())
        request.setRawHeader(header.first.toUtf8(), header.second.toUtf8());

    QNetworkAccessManager *manager = Seams::networkAccessManager();
    const QString method = m_call->method().toUpper();
    QNetworkReply *reply = nullptr;
    if (method == QLatin1String("POST")) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = manager->post(request, formBody(m_call->args()));
    } else if (method == QLatin1String("GET")) {
        reply = manager->get(request);
    } else if (method == QLatin1String("DELETE")) {
        reply = manager->deleteResource(request);
    } else {
        // Other verbs go out under their upper-cased name without a body; the arguments form a
        // body only for POST.
        reply = manager->sendCustomRequest(request, method.toUtf8());
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &MySolvaneCallDelegate::readHeaders);
    connect(reply, &QNetworkReply::finished, this, &MySolvaneCallDelegate::finish);
}

// Runs when the headers arrive and again from finish(); repeating it just writes the same reply's
// values once more.
void MySolvaneCallDelegate::readHeaders()
{
    if (!m_reply)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status nothing is copied, so a failed connection leaves the call's
    // timestamp, ETag and status alone.
    if (!status.isValid())
        return;
    QString date;
    QString etag;
    bool hasDate = false;
    bool hasEtag = false;
    for (const auto &header : m_reply->rawHeaderPairs()) {
        // Header names are case-insensitive in HTTP.
        const QByteArray name = header.first.toLower();
        if (name == "date") {
            date = QString::fromLatin1(header.second);
            hasDate = true;
        } else if (name == "etag") {
            etag = QString::fromLatin1(header.second);
            hasEtag = true;
        }
    }
    if (hasDate) {
        const QDateTime instant = lastDate(date);
        // An unreadable date leaves the call's earlier timestamp in place.
        if (instant.isValid())
            m_call->setTimestamp(instant);
    }
    if (hasEtag)
        m_call->setEtag(lastEtag(etag));
    m_call->setHTTPStatus(status.toInt());
}

QNetworkReply *MySolvaneCallDelegate::detach()
{
    // Clearing m_reply first makes a second detach() return null. Callers may still use the
    // returned reply until control goes back to the event loop.
    QNetworkReply *reply = m_reply.data();
    m_reply = nullptr;
    if (reply) {
        reply->disconnect(this);
        reply->deleteLater();
    }
    return reply;
}

void MySolvaneCallDelegate::finish()
{
    if (!m_reply)
        return;
    readHeaders();
    // Everything needed from the reply is taken before detach() clears m_reply.
    const bool hasStatus = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError error = m_reply->error();
    const QByteArray bytes = m_reply->readAll();
    detach();
    // A body that is not UTF-8 is no text at all: its error record is made without one.
    const auto body = [&bytes] {
        return XmlUtil::isUtf8(std::string_view(bytes.constData(), size_t(bytes.size())))
                   ? QString::fromUtf8(bytes)
                   : QString();
    };
    // Keep the call and this delegate alive through the listeners, then go.
    const std::shared_ptr<MySolvaneCall> call = m_call;
    // Deletion is deferred, so the rest of this method can still use m_parser.
    deleteLater();

    // A 404 with ContentNotFoundError is an answer. A 200 whose connection closed early
    // (RemoteHostClosedError, 2) is not, and is reported with code 1000 + 2 = 1002.
    const bool answer =
        hasStatus && (error == QNetworkReply::NoError || (call->HTTPStatus() >= 400 && isStatusError(error)));
    if (!answer) {
        auto record = std::make_shared<MySolvaneErrorData>(bytes.isEmpty() ? QString() : body());
        record->setCode(TRANSPORT_ERROR_BASE + int(error));
        call->handleError(record);
        return;
    }
    if (call->HTTPStatus() >= 400) {
        auto record = std::make_shared<MySolvaneErrorData>(body());
        record->setCode(call->HTTPStatus());
        call->handleError(record);
        return;
    }
    // Parsed once, from the bytes as they arrived.
    XMLDataParser::Outcome outcome = m_parser->read(bytes);
    if (outcome.error) {
        // The code is the HTTP status even here, so a 200 answer that the parser turns into an
        // error is reported with code 200.
        outcome.error->setCode(call->HTTPStatus());
        call->handleError(outcome.error);
        return;
    }
    call->handleResult(std::move(outcome.record));
}

void MySolvaneCallDelegate::close()
{
    // Disconnecting before the abort keeps finish() from running, which is why the call hears
    // nothing more. A repeated close() finds no reply and does no harm.
    if (QNetworkReply *reply = detach())
        reply->abort();
    deleteLater();
}
