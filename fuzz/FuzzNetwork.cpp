/*
 * Cuts the fuzz input into sections and turns each request into a reply made from the next one.
 * setInput() comes before the requests and starts the count again; createRequest() records what
 * was sent, takes a section and hands its status, headers and body to a FuzzReply. The reply
 * becomes a child of this object, which is how pending() finds it.
 */
#include "FuzzNetwork.h"

#include "FuzzReply.h"

#include <QIODevice>
#include <QNetworkRequest>

void FuzzNetwork::setInput(const QByteArray &input)
{
    // Holds single lines for now; the joined sections replace them below.
    m_sections = input.split('\n');
    // Re-join into sections at the separator lines.
    QList<QByteArray> sections{QByteArray()};
    // Tells a section's first line from an empty one, so that leading blank lines survive.
    // "a\nb\n=====\nc" becomes "a\nb" and "c", without the newline before the separator. Empty
    // input still leaves one empty section, a 200 with no body.
    bool first = true;
    for (const QByteArray &line : m_sections) {
        if (line == "=====") {
            sections.append(QByteArray());
            first = true;
            continue;
        }
        if (!first)
            sections.last() += '\n';
        sections.last() += line;
        first = false;
    }
    m_sections = sections;
    m_next = 0;
    m_sent.clear();
}

int FuzzNetwork::pending() const
{
    // A reply that was deleted is no longer a child and drops out of the count.
    int count = 0;
    for (const QObject *child : children()) {
        if (const auto *reply = qobject_cast<const QNetworkReply *>(child))
            count += reply->isFinished() ? 0 : 1;
    }
    return count;
}

QNetworkReply *FuzzNetwork::createRequest(Operation op, const QNetworkRequest &request,
                                          QIODevice *outgoingData)
{
    Sent sent;
    sent.method =
        op == GetOperation    ? QStringLiteral("GET")
        : op == PostOperation ? QStringLiteral("POST")
        : op == DeleteOperation
            ? QStringLiteral("DELETE")
            : QString::fromLatin1(request.attribute(QNetworkRequest::CustomVerbAttribute).toByteArray());
    sent.url = request.url().toString(QUrl::FullyEncoded);
    if (outgoingData)
        sent.body = outgoingData->readAll();
    m_sent.append(sent);

    int status = 404;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    if (m_next < m_sections.size()) {
        body = m_sections[m_next++];
        status = 200;
        if (body.startsWith("HTTP ")) {
            const qsizetype end = body.indexOf("\n\n");
            const QList<QByteArray> head = (end < 0 ? body : body.left(end)).split('\n');
            // Without an empty line the whole section is head and the body is empty.
            body = end < 0 ? QByteArray() : body.mid(end + 2);
            // Text that is not a plain number gives 0 too, so "HTTP 404 Not Found" drops the
            // connection, while "HTTP 404" is a 404.
            status = head.first().mid(5).trimmed().toInt();
            // 0 drops the connection; what is no final status is a plain 200.
            if (status != 0 && (status < 200 || status > 599))
                status = 200;
            for (qsizetype i = 1; i < head.size(); ++i) {
                const qsizetype colon = head[i].indexOf(':');
                // Skips lines with no colon or with nothing before it.
                if (colon > 0)
                    headers.append({head[i].left(colon), head[i].mid(colon + 1).trimmed()});
            }
        }
    }
    return new FuzzReply(op, request, status, headers, body, this);
}
