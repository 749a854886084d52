/*
 * Recomputes an OAuth 1.0 signature from the parts of a request. A caller splits the Authorization
 * header with parseAuthorization and the body with parseForm, passes both results to baseString,
 * and feeds that text to signature; comparing the result with the signature sent is left to the
 * caller. The functions share no state, and urlEncode underlies both the base string and the key.
 */
#include "FakeOAuthVerifier.h"

#include <QMessageAuthenticationCode>
#include <QStringList>
#include <algorithm>

QByteArray FakeOAuthVerifier::urlEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        // Unsigned, since a plain char may be negative for bytes above 0x7F and would then index
        // outside the hex table. "é" is the bytes C3 A9 and becomes "%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '-' || u == '_' || u == '.' || u == '~';
        if (keep) {
            out.append(c);
        } else {
            out.append('%');
            out.append(hex[u >> 4]);
            out.append(hex[u & 0x0F]);
        }
    }
    return out;
}

bool FakeOAuthVerifier::parseAuthorization(const QByteArray &header, QMap<QString, QString> *parameters)
{
    // Cleared first so that no old entries survive; after a false return the map may still hold
    // the parameters read before the fault.
    parameters->clear();
    const QByteArray scheme = "OAuth ";
    if (!header.startsWith(scheme))
        return false;
    qsizetype i = scheme.size();
    const qsizetype n = header.size();
    while (i < n) {
        while (i < n && (header[i] == ' ' || header[i] == ','))
            ++i;
        if (i >= n)
            break;
        const qsizetype eq = header.indexOf('=', i);
        if (eq < 0 || eq + 1 >= n || header[eq + 1] != '"')
            return false;
        const qsizetype close = header.indexOf('"', eq + 2);
        if (close < 0)
            return false;
        const QString name = QString::fromUtf8(header.mid(i, eq - i)).trimmed();
        if (name.isEmpty() || parameters->contains(name))
            return false;
        // The value is stored as sent, without percent-decoding.
        parameters->insert(name, QString::fromUtf8(header.mid(eq + 2, close - eq - 2)));
        i = close + 1;
    }
    return !parameters->isEmpty();
}

FakeOAuthVerifier::FormArguments FakeOAuthVerifier::parseForm(const QByteArray &body)
{
    FormArguments out;
    if (body.isEmpty())
        return out;
    const auto decode = [](QByteArray part) {
        // Must come before percent-decoding, or an encoded plus would turn into a space as well:
        // "a+b%2Bc" decodes to "a b+c".
        part.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    };
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            out.append({decode(pair), QString()});
        else
            out.append({decode(pair.left(eq)), decode(pair.mid(eq + 1))});
    }
    return out;
}

QByteArray FakeOAuthVerifier::baseString(const QString &method, const QString &url,
                                         const QMap<QString, QString> &oauthParameters,
                                         const FormArguments &form)
{
    QList<QByteArray> texts;
    for (auto it = oauthParameters.cbegin(); it != oauthParameters.cend(); ++it) {
        // The signature cannot cover itself, and OAuth leaves realm out of the signed text.
        if (it.key() == QLatin1String("realm") || it.key() == QLatin1String("oauth_signature"))
            continue;
        texts.append(it.key().toUtf8() + '=' + urlEncode(it.value()));
    }
    for (const auto &arg : form)
        texts.append(arg.first.toUtf8() + '=' + urlEncode(arg.second));
    // Byte order equals code-unit order for the ASCII names and encoded values used here.
    std::sort(texts.begin(), texts.end());
    const QByteArray joined = texts.join('&');
    // Values are encoded a second time here, along with the separators: a form field data with the
    // value "a b" is first "data=a%20b" and ends as "data%3Da%2520b".
    return urlEncode(method) + '&' + urlEncode(url) + '&' + urlEncode(QString::fromLatin1(joined));
}

QByteArray FakeOAuthVerifier::signature(const QByteArray &baseString, const QString &consumerSecret,
                                        const QString &tokenSecret)
{
    // The "&" stays even when the token secret is empty, so the key is then "secret&".
    const QByteArray key = urlEncode(consumerSecret) + '&' + urlEncode(tokenSecret);
    return QMessageAuthenticationCode::hash(baseString, key, QCryptographicHash::Sha1).toBase64();
}
