#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

// The network of a fuzz run: every request is answered, in the order they are made, by the next
// section of the input. Sections are split by a line "=====". A section may start with a status
// line "HTTP <code>" followed by "Name: value" header lines and an empty line; without one it is
// a 200 body. "HTTP 0" is a dropped connection. Once the sections run out, requests get 404.
// What the app sends is kept, so that a target can check what it posts.
class FuzzNetwork : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit FuzzNetwork(QObject *parent = nullptr) : QNetworkAccessManager(parent) {}

    void setInput(const QByteArray &input);

    struct Sent {
        QString method;
        QString url;
        QByteArray body;
    };
    const QList<Sent> &sent() const { return m_sent; }
    // Replies made and not yet finished.
    int pending() const;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QList<QByteArray> m_sections;
    qsizetype m_next = 0;
    QList<Sent> m_sent;
};
