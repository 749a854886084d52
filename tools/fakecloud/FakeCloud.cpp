#include "FakeCloud.h"

#include <QHttpServer>
#include <QTcpServer>

FakeCloud::FakeCloud(QObject *parent) : QObject(parent), m_server(std::make_unique<QHttpServer>()) {}

FakeCloud::~FakeCloud() = default;

bool FakeCloud::start(quint16 port)
{
    m_tcp = new QTcpServer(this);
    if (!m_tcp->listen(QHostAddress::LocalHost, port))
        return false;
    m_server->bind(m_tcp);
    return true;
}

quint16 FakeCloud::port() const
{
    return m_tcp ? m_tcp->serverPort() : 0;
}

QString FakeCloud::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}
