/*
 * Holds what one request sends and how it ended, and tells listeners about the end. The request
 * side (URL, method, headers, arguments, OAuth pairs) is filled in through the setters.
 * handleResult() and handleError() dispatch at once, and listeners read the call from inside the
 * event, so the answer's status, Date and ETag have to be set before either is called.
 */
#include "net/MySolvaneCall.h"

#include "data/MySolvaneData.h"
#include "errors/MySolvaneErrorData.h"

#include <QUrl>
#include <cmath>

MySolvaneCall::MySolvaneCall(QString url, QString method, Arguments args)
    : m_url(std::move(url)), m_method(method.isEmpty() ? QStringLiteral("GET") : std::move(method)),
      m_args(std::move(args))
{
}

MySolvaneCall::~MySolvaneCall() = default;

std::shared_ptr<MySolvaneCall> MySolvaneCall::create(const QString &url, const QString &method,
                                                     const Arguments &args)
{
    return std::make_shared<MySolvaneCall>(url, method, args);
}

QString MySolvaneCall::requestUrl() const
{
    // What the request carries: a fragment never goes out, so it is not signed either.
    return QUrl(m_url).adjusted(QUrl::RemoveFragment).toString(QUrl::FullyEncoded);
}

QString MySolvaneCall::requestHeader(const QString &name) const
{
    for (const auto &header : m_headers) {
        if (header.first == name)
            return header.second;
    }
    return QString();
}

void MySolvaneCall::setRequestHeader(const QString &name, const QVariant &value)
{
    const QString text = value.toString();
    for (auto &header : m_headers) {
        if (header.first == name) {
            header.second = text;
            return;
        }
    }
    m_headers.append({name, text});
}

void MySolvaneCall::clearRequestHeaders()
{
    m_headers.clear();
}

void MySolvaneCall::setRequestArgument(const QString &name, const QVariant &value)
{
    const auto type = value.typeId();
    // A NaN would become the text "nan" and pass the empty check below, so it is stopped here.
    if ((type == QMetaType::Double || type == QMetaType::Float) && std::isnan(value.toDouble()))
        return;
    if (name.isEmpty() || !value.isValid() || value.isNull())
        return;
    const QString text = value.toString();
    if (text.isEmpty())
        return;
    // An accepted value replaces an earlier argument of the same name, while an ignored one leaves
    // the earlier argument in place.
    m_args.insert(name, text);
}

void MySolvaneCall::clearRequestArguments()
{
    m_args.clear();
}

QString MySolvaneCall::oauthValue(const QString &name) const
{
    for (const auto &pair : m_oauthData) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

void MySolvaneCall::handleResult(std::shared_ptr<MySolvaneData> record)
{
    m_data = std::move(record);
    // The record is stamped before the event goes out, so listeners already find the Date on it. A
    // null record still counts as success.
    if (m_data)
        m_data->setResponseTimestamp(m_timestamp);
    m_success = true;
    dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE));
}

void MySolvaneCall::handleError(std::shared_ptr<MySolvaneErrorData> record)
{
    m_error = std::move(record);
    m_success = false;
    // Keep this call alive through the dispatch even if a listener drops the last other reference.
    std::shared_ptr<MySolvaneCall> self = weak_from_this().lock();
    // If no shared_ptr owns the call, self is null and the event carries no call; lock() does not
    // throw as shared_from_this() would.
    dispatchEvent(MySolvaneEvent(MySolvaneEvent::ERROR, self));
}
