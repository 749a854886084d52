#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QPointer>
#include <QString>

class QNetworkReply;

// Asks the dealer-locator web service for the dealers near a postal code: one unsigned form
// POST per search. Dispatches "complete" (the answer text is in loaderData()) or "error" for a
// status of 400 or more and for any transport failure.
class MySolvaneDealerLocator final : public MySolvaneEventDispatcher {
    Q_OBJECT
public:
    inline static const QString COUNTRY_US = QStringLiteral("usa");
    inline static const QString COUNTRY_CA = QStringLiteral("canada");

    explicit MySolvaneDealerLocator(QObject *parent = nullptr);
    ~MySolvaneDealerLocator() override;

    // The service address, used whole with its path; set by the model.
    static QString dealerLocatorUrl();
    static void setDealerLocatorUrl(const QString &url);
    static QString defaultDealerLocatorUrl();

    // "hn" for the first brand, "tk" for the others.
    static QString brandCode();
    // The form of a search, fields in their fixed order, values percent-encoded.
    static QByteArray searchBody(const QString &zip, int radius, const QString &country);

    void search(const QString &zip, int radius = 0, const QString &country = COUNTRY_US);

    // The answer text of the last search.
    const QString &loaderData() const { return m_loaderData; }
    int httpStatus() const { return m_httpStatus; }

private:
    void readStatus();
    void finish();
    void detach();

    QPointer<QNetworkReply> m_loader;
    QString m_loaderData;
    int m_httpStatus = 0;
};
