#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>

// An answer made up by the fuzz input, delivered from the event loop like a real one: status
// line and headers first (metaDataChanged), then the body and finished. Status 0 is a transport
// failure with no answer.
class FuzzReply : public QNetworkReply {
    Q_OBJECT
public:
    FuzzReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, int status,
              const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body, QObject *parent);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void deliver();

    int m_status;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_read = 0;
    bool m_done = false;
};
