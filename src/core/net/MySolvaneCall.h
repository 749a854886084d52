#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

class MySolvaneData;
class MySolvaneErrorData;
class MySolvaneSession;

// One exchange with the cloud REST service: what to send and, once the answer is in, its
// outcome. Always held as std::shared_ptr (events carry it). Ends in exactly one "complete"
// (data set, success true) or "error" (error set, success false, the event carries the call).
class MySolvaneCall final : public MySolvaneEventDispatcher,
                            public std::enable_shared_from_this<MySolvaneCall> {
    Q_OBJECT
public:
    using Pairs = QList<QPair<QString, QString>>;
    using Arguments = QMap<QString, QString>;

    explicit MySolvaneCall(QString url, QString method = QStringLiteral("GET"), Arguments args = {});
    ~MySolvaneCall() override;

    static std::shared_ptr<MySolvaneCall>
    create(const QString &url, const QString &method = QStringLiteral("GET"), const Arguments &args = {});

    const QString &url() const { return m_url; }
    // The URL as it goes on the wire (fully encoded, without fragment); it is also the URL that is
    // signed.
    QString requestUrl() const;
    const QString &method() const { return m_method; }

    // Request headers, sent in list order.
    const Pairs &headers() const { return m_headers; }
    QString requestHeader(const QString &name) const;
    // Replaces the value of the first header of exactly this name, else appends one.
    void setRequestHeader(const QString &name, const QVariant &value);
    void clearRequestHeaders();

    const Arguments &args() const { return m_args; }
    // Ignores a NaN number, an empty name and a value that is absent or reads as empty.
    void setRequestArgument(const QString &name, const QVariant &value);
    void clearRequestArguments();

    bool isOauth() const { return m_isOauth; }
    void setIsOauth(bool value) { m_isOauth = value; }

    // OAuth parameters of the signing, in the order they were set.
    const Pairs &oauthData() const { return m_oauthData; }
    QString oauthValue(const QString &name) const;
    void setOauthData(const Pairs &data) { m_oauthData = data; }

    int HTTPStatus() const { return m_httpStatus; }
    void setHTTPStatus(int status) { m_httpStatus = status; }
    // Instant of the answer's Date header; invalid when there was none or it was unreadable.
    const QDateTime &timestamp() const { return m_timestamp; }
    void setTimestamp(const QDateTime &timestamp) { m_timestamp = timestamp; }
    // The answer's ETag exactly as sent, quotes included.
    const QString &etag() const { return m_etag; }
    void setEtag(const QString &etag) { m_etag = etag; }

    std::shared_ptr<MySolvaneData> data() const { return m_data; }
    std::shared_ptr<MySolvaneErrorData> error() const { return m_error; }
    bool success() const { return m_success; }

    MySolvaneSession *session() const { return m_session; }
    void setSession(MySolvaneSession *session) { m_session = session; }

    // The record of an accepted answer: stamps it with the answer's Date, then "complete".
    void handleResult(std::shared_ptr<MySolvaneData> record);
    // The record of a failure, then "error" carrying this call.
    void handleError(std::shared_ptr<MySolvaneErrorData> record);

private:
    QString m_url;
    QString m_method;
    Pairs m_headers;
    Arguments m_args;
    bool m_isOauth = true;
    Pairs m_oauthData;
    int m_httpStatus = 0;
    QDateTime m_timestamp;
    QString m_etag;
    std::shared_ptr<MySolvaneData> m_data;
    std::shared_ptr<MySolvaneErrorData> m_error;
    bool m_success = false;
    MySolvaneSession *m_session = nullptr;
};
