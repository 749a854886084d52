/*
 * Runs one dealer search at a time as a form POST and turns its end into a single event. search()
 * drops a request still under way, sends the form and hooks up the reply; readStatus() notes the
 * HTTP status as it arrives, and finish() judges the outcome. m_loader marks the search in
 * progress and is null between searches. The service address is shared by all instances.
 */
#include "net/MySolvaneDealerLocator.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "data/Model.h"
#include "delegates/MySolvaneCallDelegate.h"
#include "net/MySolvaneSession.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {
QString g_dealerLocatorUrl = MySolvaneDealerLocator::defaultDealerLocatorUrl();
}

MySolvaneDealerLocator::MySolvaneDealerLocator(QObject *parent) : MySolvaneEventDispatcher(parent) {}

MySolvaneDealerLocator::~MySolvaneDealerLocator()
{
    if (m_loader) {
        QNetworkReply *reply = m_loader;
        // Detaching comes first because abort() emits finished at once, which would run finish()
        // on an object being destroyed. The reply stays valid for abort(), since deleteLater()
        // waits for the event loop.
        detach();
        reply->abort();
    }
}

QString MySolvaneDealerLocator::dealerLocatorUrl()
{
    return g_dealerLocatorUrl;
}

void MySolvaneDealerLocator::setDealerLocatorUrl(const QString &url)
{
    g_dealerLocatorUrl = url;
}

QString MySolvaneDealerLocator::defaultDealerLocatorUrl()
{
    return QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl);
}

QString MySolvaneDealerLocator::brandCode()
{
    return Seams::buildBrand() == Model::BRAND_HALVERN ? QStringLiteral("hn") : QStringLiteral("tk");
}

QByteArray MySolvaneDealerLocator::searchBody(const QString &zip, int radius, const QString &country)
{
    // A list keeps the fields in this order, which a map would not. A zip of "K1A 0B1" becomes
    // strZip=K1A%200B1, and the empty filter still goes out as "strFilter=".
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("strClientKey"), QString::fromUtf8(BuildSettings::dealerLocatorClientKey)},
        {QStringLiteral("strSiteType"), QStringLiteral("Consumer")},
        {QStringLiteral("strBrand"), brandCode()},
        {QStringLiteral("strSearchType"), QStringLiteral("proximity")},
        {QStringLiteral("strZip"), zip},
        {QStringLiteral("strCountry"), country},
        {QStringLiteral("iSearchRadius"), QString::number(radius)},
        {QStringLiteral("iDealerCount"), QStringLiteral("0")},
        {QStringLiteral("strFilter"), QString()},
    };
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += field.first.toLatin1() + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

void MySolvaneDealerLocator::search(const QString &zip, int radius, const QString &country)
{
    // A new search replaces a running one silently: the old reply is disconnected before the
    // abort, so its listeners get no event for it.
    if (m_loader) {
        QNetworkReply *previous = m_loader;
        detach();
        previous->abort();
    }
    m_loaderData.clear();
    QNetworkRequest request{QUrl(dealerLocatorUrl())};
    // Redirects are not followed, so the form and its client key go only to the configured
    // address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(
        Seams::interval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, MySolvaneSession::TRANSFER_TIMEOUT));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = Seams::networkAccessManager()->post(request, searchBody(zip, radius, country));
    m_loader = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &MySolvaneDealerLocator::readStatus);
    connect(reply, &QNetworkReply::finished, this, &MySolvaneDealerLocator::finish);
}

void MySolvaneDealerLocator::readStatus()
{
    if (!m_loader)
        return;
    const QVariant status = m_loader->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        m_httpStatus = status.toInt();
}

void MySolvaneDealerLocator::detach()
{
    // finish() calls this from the reply's own signal, so the reply must be deleted later, not
    // here.
    if (m_loader) {
        m_loader->disconnect(this);
        m_loader->deleteLater();
    }
    m_loader = nullptr;
}

void MySolvaneDealerLocator::finish()
{
    if (!m_loader)
        return;
    readStatus();
    // The status is asked of the reply itself, because m_httpStatus may still hold the number of
    // an earlier search.
    const bool hasStatus = m_loader->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QNetworkReply::NetworkError error = m_loader->error();
    const QByteArray body = m_loader->readAll();
    // Everything needed has been read by now. Detaching before the dispatch lets a listener start
    // a new search from inside the event.
    detach();
    // A 404 with its matching status error is an answer, though it still ends in "error" below. A
    // 200 whose transfer broke off has a status but also a network error, so its partial body is
    // discarded.
    const bool answer = hasStatus && (error == QNetworkReply::NoError ||
                                      (m_httpStatus >= 400 && MySolvaneCallDelegate::isStatusError(error)));
    if (!answer || m_httpStatus >= 400) {
        dispatchEvent(MySolvaneEvent(MySolvaneEvent::ERROR));
        return;
    }
    m_loaderData = QString::fromUtf8(body);
    dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE));
}
