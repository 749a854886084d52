#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QHttpServer;
class QTcpServer;

// The loopback stand-in for the cloud service.
class FakeCloud : public QObject {
    Q_OBJECT
public:
    explicit FakeCloud(QObject *parent = nullptr);
    ~FakeCloud() override;

    // Binds to 127.0.0.1 (port 0 = any free port). Returns false when it cannot.
    bool start(quint16 port = 0);
    quint16 port() const;
    QString baseUrl() const;

private:
    std::unique_ptr<QHttpServer> m_server;
    QTcpServer *m_tcp = nullptr;
};
