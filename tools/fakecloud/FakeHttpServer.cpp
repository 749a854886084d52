#include "FakeHttpServer.h"

#include <QHttpServerRequest>
#include <QTcpSocket>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {
// Acknowledge what arrives at once. A client's last small piece of a large POST body otherwise
// waits (Nagle) for the acknowledgement the kernel delays by some 40 ms. The kernel drops this
// mode after a while, so it is set again after every read.
void acknowledgeAtOnce(QTcpSocket *socket)
{
    const int on = 1;
    setsockopt(int(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}
} // namespace

FakeHttpServer::FakeHttpServer(Handler handler, QObject *parent)
    : QAbstractHttpServer(parent), m_handler(std::move(handler))
{
}

bool FakeHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (!socket->property("acknowledgesAtOnce").toBool()) {
        socket->setProperty("acknowledgesAtOnce", true);
        connect(socket, &QIODevice::readyRead, socket, [socket] { acknowledgeAtOnce(socket); });
    }
    acknowledgeAtOnce(socket);
    m_handler(request, socket);
    return true;
}

void FakeHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    // Unreachable: every request is handled.
    socket->disconnectFromHost();
}
