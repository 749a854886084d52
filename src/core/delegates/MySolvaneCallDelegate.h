#pragma once

#include "delegates/IMySolvaneCallDelegate.h"

#include <QNetworkReply>
#include <QPointer>
#include <memory>

class XMLDataParser;

// Signs and sends one call at once, maps the answer onto it and deletes itself after the
// outcome. A reply with a status is an answer when it carries no error or only the error Qt
// derives from a status of 400 or more; anything else is a transport failure with the code
// TRANSPORT_ERROR_BASE + QNetworkReply::NetworkError.
class MySolvaneCallDelegate final : public IMySolvaneCallDelegate {
    Q_OBJECT
public:
    static constexpr int TRANSPORT_ERROR_BASE = 1000;

    // Throws std::invalid_argument("No call defined.") for a null call, before anything is sent.
    MySolvaneCallDelegate(std::shared_ptr<MySolvaneCall> call, MySolvaneSession *session);
    ~MySolvaneCallDelegate() override;

    void close() override;

    std::shared_ptr<MySolvaneCall> call() const override { return m_call; }
    void setCall(std::shared_ptr<MySolvaneCall> call) override { m_call = std::move(call); }
    MySolvaneSession *session() const override { return m_session; }
    void setSession(MySolvaneSession *session) override { m_session = session; }

    // The form body of a POST: name=value pairs, values percent-encoded with no exclusions.
    static QByteArray formBody(const QMap<QString, QString> &args);
    // Whether Qt reports this error for an answer whose status is 400 or more.
    static bool isStatusError(QNetworkReply::NetworkError error);

    // The last value of a header that Qt may have joined from repeats.
    static QString lastEtag(const QString &value);
    static QDateTime lastDate(const QString &value);

private:
    void send();
    void readHeaders();
    void finish();
    QNetworkReply *detach();

    std::shared_ptr<MySolvaneCall> m_call;
    MySolvaneSession *m_session = nullptr;
    std::unique_ptr<XMLDataParser> m_parser;
    QPointer<QNetworkReply> m_reply;
};
