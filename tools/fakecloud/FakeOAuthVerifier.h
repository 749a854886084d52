#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The fake's own OAuth 1.0 (HMAC-SHA1) check. It is written apart from the app's signing code on
// purpose: a fault in one is not repeated in the other.
class FakeOAuthVerifier {
public:
    using FormArguments = QList<QPair<QString, QString>>;

    // RFC 3986 percent-encoding of the UTF-8 bytes: only A-Z a-z 0-9 - _ . ~ stay.
    static QByteArray urlEncode(const QString &text);

    // Parameters of an "OAuth name="value",..." header. Returns false when the header is not of
    // that form (other scheme, unquoted or repeated parameter).
    static bool parseAuthorization(const QByteArray &header, QMap<QString, QString> *parameters);

    // Name/value pairs of an application/x-www-form-urlencoded body, decoded ("+" is a space).
    static FormArguments parseForm(const QByteArray &body);

    // Base string: method, whole URL (its query stays in it) and the sorted "name=value" texts of the
    // OAuth parameters (without realm and signature) and of the form arguments.
    static QByteArray baseString(const QString &method, const QString &url,
                                 const QMap<QString, QString> &oauthParameters, const FormArguments &form);

    // Base64 HMAC-SHA1 of the base string under "secret&tokenSecret" (both encoded).
    static QByteArray signature(const QByteArray &baseString, const QString &consumerSecret,
                                const QString &tokenSecret);
};
