#pragma once

#include <QAbstractHttpServer>
#include <functional>

class QHttpServerRequest;
class QTcpSocket;

// Qt's HTTP parser, with the socket handed to us: the fake writes its answers itself, so it can
// delay them, cut them short or never send them.
class FakeHttpServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<void(const QHttpServerRequest &, QTcpSocket *)>;

    explicit FakeHttpServer(Handler handler, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Handler m_handler;
};
