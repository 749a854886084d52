#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The pattern of an absolute URI and the building of service addresses.
class UriUtil {
public:
    // Groups: 1 whole, 2 scheme with colon, 3 authority, 4 host, 5 port, 6 path, 7 query, 8 fragment.
    static const QRegularExpression &uriRegex();

    // Scheme and authority of the base, then each segment as one path step (trimmed, one leading
    // and one trailing "/" dropped, empty ones skipped). Segments are not encoded: encode outside
    // input with encodePathSegment first. Throws std::invalid_argument for a base that is not an
    // absolute URI.
    static QString build(const QString &base, const QStringList &segments = {});

    // Percent-encodes a value so that it is exactly one path segment: only the unreserved and
    // sub-delimiter characters, ":" and "@" stay.
    static QString encodePathSegment(const QString &value);

    // Whether the password may be posted to this API address: https, or http to a loopback
    // host (127.0.0.0/8, ::1, "localhost"). Does not check the URI pattern.
    static bool isAllowedApiUrl(const QString &url);
};
