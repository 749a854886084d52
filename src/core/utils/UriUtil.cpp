/*
 * Assembles service addresses from a base and path steps, and decides which API addresses are
 * acceptable. The pattern supplies build() with its captures, while isAllowedApiUrl() relies on
 * QUrl instead.
 */
#include "utils/UriUtil.h"

#include <QHostAddress>
#include <QUrl>
#include <stdexcept>

const QRegularExpression &UriUtil::uriRegex()
{
    static const QRegularExpression regex(
        QStringLiteral("^((\\w+:)//(([^:/]+):?(\\d+)?)(/[^?#]*)?(\\?[^#]*)?(#.*)?)$"),
        QRegularExpression::CaseInsensitiveOption);
    return regex;
}

QString UriUtil::build(const QString &base, const QStringList &segments)
{
    const QRegularExpressionMatch match = uriRegex().match(base.trimmed());
    if (!match.hasMatch())
        throw std::invalid_argument("baseUri must be a valid URI");
    QString result = match.captured(2) + QStringLiteral("//") + match.captured(3);
    for (const QString &segment : segments) {
        QString step = segment.trimmed();
        if (step.startsWith(QLatin1Char('/')))
            step.remove(0, 1);
        if (step.endsWith(QLatin1Char('/')))
            step.chop(1);
        if (!step.isEmpty())
            result += QLatin1Char('/') + step;
    }
    return result;
}

QString UriUtil::encodePathSegment(const QString &value)
{
    // The percent sign is encoded too, so encode a value once: "a/b" becomes "a%2Fb", and a second
    // pass would give "a%252Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!$&'()*+,;=:@")));
}

bool UriUtil::isAllowedApiUrl(const QString &url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = parsed.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    // QHostAddress parses literals and resolves no names, so a host name gives a null address and
    // is refused; "localhost" therefore needs its own test above.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
