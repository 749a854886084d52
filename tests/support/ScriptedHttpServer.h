#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A loopback HTTP/1.1 responder that answers every request with raw bytes set by the test, so
// a test can send what a real server would never send on purpose: garbage, headers without a
// body, a dropped connection, or nothing at all.
class ScriptedHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    enum class Mode {
        Respond,        // send the response bytes, then close
        Drop,           // close without a byte
        RespondAndHang, // send the response bytes, then keep the connection open
    };

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    bool start();
    QString baseUrl() const;

    // Answers every following request this way.
    void setResponse(const QByteArray &raw, Mode mode = Mode::Respond);
    // A complete response with Content-Length; extra header lines end in "\r\n".
    void setAnswer(int status, const QByteArray &body, const QByteArray &extraHeaders = {});

    const QList<Request> &requests() const { return m_requests; }

private:
    void onConnection();
    void onData(QTcpSocket *socket);

    QTcpServer *m_server = nullptr;
    QByteArray m_response;
    Mode m_mode = Mode::Respond;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
