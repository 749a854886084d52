#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// One request as the fake cloud received it.
class FakeCloudRequest {
public:
    QString method;                               // "GET", "POST", "DELETE", ...
    QString target;                               // path and query, percent-encoded as sent
    QString path;                                 // the path alone, percent-encoded as sent
    QString query;                                // the query without "?", encoded; empty when none
    QList<QPair<QByteArray, QByteArray>> headers; // as sent, in order
    QByteArray body;
    QString signedUrl;            // "http://" + Host + target: the URL the check signed
    QMap<QString, QString> oauth; // parameters of the Authorization header (raw values)
    QString authError;            // why the signature check refused it; empty when it passed
                                  // or the route is unsigned

    // Last header of that name, compared without regard to case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // Decoded value of a form field of the body ("data" holds the posted document); null when absent.
    QString formValue(const QString &name) const;
    // Decoded value of a query variable; null when absent.
    QString queryValue(const QString &name) const;
};
