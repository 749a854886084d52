#pragma once

#include <QByteArray>
#include <QString>

// A scripted misbehaviour of one route of the fake cloud. Make one with the static makers;
// after(ms) delays any of them.
class FakeCloudFault {
public:
    enum class Kind {
        Answer,        // the route's normal answer (used with a delay)
        Status,        // the given status and body
        ErrorDocument, // 200 with <error><message>...</message></error>
        Garbage,       // 200 with a body that is not well-formed XML
        Empty,         // 200 with an empty body
        Redirect,      // a 3xx with a Location header
        Drop,          // the connection is closed without any answer
        Truncated,     // status line and headers of a 200, part of the body, then the connection closes
        Hang,          // no answer ever; the connection stays open
        Raw,           // the given bytes verbatim (status line, headers, body), then the connection closes
    };

    FakeCloudFault() = default; // the normal answer

    static FakeCloudFault answer() { return FakeCloudFault(Kind::Answer); }
    static FakeCloudFault delay(int ms) { return answer().after(ms); }
    static FakeCloudFault status(int code, const QByteArray &body = {});
    static FakeCloudFault errorDocument(const QString &message);
    static FakeCloudFault garbage() { return FakeCloudFault(Kind::Garbage); }
    static FakeCloudFault empty() { return FakeCloudFault(Kind::Empty); }
    static FakeCloudFault redirect(int code = 302, const QString &location = QStringLiteral("/moved"));
    static FakeCloudFault drop() { return FakeCloudFault(Kind::Drop); }
    static FakeCloudFault truncated() { return FakeCloudFault(Kind::Truncated); }
    static FakeCloudFault hang() { return FakeCloudFault(Kind::Hang); }
    // For answers the fake would never write itself: no Date, header names in other case, repeated
    // headers. Since the connection closes after it, the answer may go without Content-Length.
    static FakeCloudFault raw(const QByteArray &response);

    // The same fault, acted out ms milliseconds after the request arrived.
    FakeCloudFault after(int ms) const;

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_status; }
    QByteArray body() const { return m_body; }
    QString message() const { return m_message; }
    QString location() const { return m_location; }
    int delayMs() const { return m_delayMs; }

private:
    explicit FakeCloudFault(Kind kind) : m_kind(kind) {}

    Kind m_kind = Kind::Answer;
    int m_status = 0;
    QByteArray m_body;
    QString m_message;
    QString m_location;
    int m_delayMs = 0;
};
