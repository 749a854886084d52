// Service addresses: the absolute-URI pattern, building addresses from a base, one-segment
// encoding of outside values, and the rule that the password only goes to an allowed address.
// Input: the base on the first line, segments on the next lines.
#include "FuzzChecks.h"

#include "utils/UriUtil.h"

#include <QUrl>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QStringList lines = FuzzChecks::text(data, size).split(QLatin1Char('\n'));
    const QString base = lines.first();
    const QStringList segments = lines.mid(1);

    const QRegularExpressionMatch match = UriUtil::uriRegex().match(base.trimmed());
    QString built;
    try {
        built = UriUtil::build(base, segments);
        FuzzChecks::require(match.hasMatch(), "an address built from a base that is no URI", base);
    } catch (const std::invalid_argument &) {
        FuzzChecks::require(!match.hasMatch(), "a URI refused as base", base);
    }
    if (match.hasMatch()) {
        FuzzChecks::require(built.startsWith(match.captured(2) + QStringLiteral("//") + match.captured(3)),
                            "a built address lost its authority", built);
        // The sign-in address: the password must reach only an allowed host.
        const QString signIn = UriUtil::build(base, {QStringLiteral("/users/authenticated")});
        if (UriUtil::isAllowedApiUrl(base)) {
            FuzzChecks::require(UriUtil::isAllowedApiUrl(signIn),
                                "an allowed base gives a sign-in address elsewhere",
                                base + QStringLiteral(" -> ") + signIn);
            FuzzChecks::require(QUrl(signIn).host() == QUrl(base.trimmed()).host(),
                                "the sign-in goes to another host than the base",
                                base + QStringLiteral(" -> ") + signIn);
        }
    }

    // A value from outside is exactly one path step, and nothing of it is lost.
    for (const QString &value : segments) {
        const QString encoded = UriUtil::encodePathSegment(value);
        FuzzChecks::require(!encoded.contains(QLatin1Char('/')) && !encoded.contains(QLatin1Char('?')) &&
                                !encoded.contains(QLatin1Char('#')),
                            "an encoded segment can change the path", encoded);
        FuzzChecks::require(QUrl::fromPercentEncoding(encoded.toLatin1()) ==
                                QString::fromUtf8(value.toUtf8()),
                            "an encoded segment loses text", value);
        const QString address =
            UriUtil::build(QStringLiteral("https://127.0.0.1:8443"), {QStringLiteral("users"), encoded});
        const QRegularExpressionMatch m = UriUtil::uriRegex().match(address);
        FuzzChecks::require(m.hasMatch() && m.captured(7).isEmpty() && m.captured(8).isEmpty(),
                            "an encoded segment adds a query or fragment", address);
        const QString expected =
            encoded.trimmed().isEmpty() ? QStringLiteral("/users") : QStringLiteral("/users/") + encoded;
        FuzzChecks::require(m.captured(6) == expected || encoded.trimmed() != encoded,
                            "an encoded segment is not one path step", address);
    }
    return 0;
}
