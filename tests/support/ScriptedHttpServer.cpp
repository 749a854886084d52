/*
 * Accepts loopback connections, gathers each request until it is complete, records it and then
 * answers as the current mode says. Bytes are buffered per socket, because one request may arrive
 * in several reads. The response and mode are looked up when a request completes, so a change also
 * applies to connections already open.
 */
#include "ScriptedHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onConnection);
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

bool ScriptedHttpServer::start()
{
    // Port 0 lets the system pick a free port, so baseUrl() is useful only after this succeeds.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort());
}

void ScriptedHttpServer::setResponse(const QByteArray &raw, Mode mode)
{
    m_response = raw;
    m_mode = mode;
}

void ScriptedHttpServer::setAnswer(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    // The length counts the body's bytes; the extra headers must bring their own line ends, as the
    // blank line follows directly.
    setResponse("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
}

void ScriptedHttpServer::onConnection()
{
    // One signal can stand for several waiting connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Buffers are keyed by address, which a later socket may reuse.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    }
}

void ScriptedHttpServer::onData(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // A missing length reads as 0. With the headers ending at byte 50 and a length of 10, the
    // request is complete at 50 + 4 + 10 = 64 bytes.
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    buffer.clear();
    // Recorded before the mode is applied, so dropped requests are listed too.
    m_requests.append(request);
    if (m_mode == Mode::Drop) {
        socket->abort();
        return;
    }
    socket->write(m_response);
    socket->flush();
    // Closes only after the pending bytes are written, unlike abort() above.
    if (m_mode == Mode::Respond)
        socket->disconnectFromHost();
}
