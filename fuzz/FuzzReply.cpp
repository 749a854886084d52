/*
 * Plays back one prepared answer as a network reply. The constructor only schedules deliver(),
 * which later sets the attributes and headers and emits the signals in order; readData() hands out
 * the stored body piece by piece. m_done is shared by both ways of ending, delivery and abort(),
 * and also decides how the end of the body is reported.
 */
#include "FuzzReply.h"

#include <QTimer>
#include <cstring>

namespace {
// The error Qt's HTTP layer reports beside a status of 400 or more.
QNetworkReply::NetworkError errorOf(int status)
{
    switch (status) {
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        // Codes without a case of their own fall back by class: 502 is an unknown server error,
        // 418 an unknown content error.
        return status >= 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
    }
}
} // namespace

FuzzReply::FuzzReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, int status,
                     const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
                     QObject *parent)
    : QNetworkReply(parent), m_status(status), m_headers(headers), m_body(body)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // A QIODevice refuses reads until it is open.
    open(QIODevice::ReadOnly);
    // Runs once control is back in the event loop, so the caller can connect its signals first.
    // With this object as context, deleting the reply cancels the call.
    QTimer::singleShot(0, this, &FuzzReply::deliver);
}

void FuzzReply::deliver()
{
    // An abort() before the timer fires leaves nothing to deliver.
    if (m_done)
        return;
    m_done = true;
    if (m_status == 0) {
        setError(QNetworkReply::RemoteHostClosedError, QStringLiteral("closed"));
        emit errorOccurred(QNetworkReply::RemoteHostClosedError);
        setFinished(true);
        emit finished();
        return;
    }
    // Status and headers are set before metaDataChanged, so that its slots can read them.
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
    for (const auto &header : m_headers)
        setRawHeader(header.first, header.second);
    emit metaDataChanged();
    if (m_status >= 400) {
        setError(errorOf(m_status), QStringLiteral("status"));
        emit errorOccurred(errorOf(m_status));
    }
    emit readyRead();
    // Set before the signal, so that slots of finished() see isFinished() as true.
    setFinished(true);
    emit finished();
}

void FuzzReply::abort()
{
    // Keeps a deliver() that is still scheduled from reporting an answer.
    m_done = true;
    setError(QNetworkReply::OperationCanceledError, QStringLiteral("aborted"));
    setFinished(true);
}

qint64 FuzzReply::bytesAvailable() const
{
    // The base class adds the bytes it has already buffered, which m_read counts as taken.
    return m_body.size() - m_read + QNetworkReply::bytesAvailable();
}

qint64 FuzzReply::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, qint64(m_body.size()) - m_read);
    // On a sequential device -1 means that no more will come, and 0 that nothing is there yet.
    if (n <= 0)
        return m_done ? -1 : 0;
    std::memcpy(data, m_body.constData() + m_read, size_t(n));
    m_read += n;
    return n;
}
