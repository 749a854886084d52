/*
 * Looks up single values in a received request, scanning the header list or parsing the raw body
 * or query afresh on each call.
 */
#include "FakeCloudRequest.h"

#include "FakeOAuthVerifier.h"

QByteArray FakeCloudRequest::header(const QByteArray &name) const
{
    QByteArray value;
    // Runs to the end on purpose: a later repeat overwrites the earlier value.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            value = h.second;
    }
    return value;
}

bool FakeCloudRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FakeCloudRequest::formValue(const QString &name) const
{
    for (const auto &arg : FakeOAuthVerifier::parseForm(body)) {
        // The first match wins. A null value becomes an empty, non-null string, so null keeps
        // meaning absent.
        if (arg.first == name)
            return arg.second.isNull() ? QStringLiteral("") : arg.second;
    }
    return QString();
}

QString FakeCloudRequest::queryValue(const QString &name) const
{
    for (const auto &arg : FakeOAuthVerifier::parseForm(query.toUtf8())) {
        if (arg.first == name)
            return arg.second.isNull() ? QStringLiteral("") : arg.second;
    }
    return QString();
}
