/*
 * Exercises the helpers that build request addresses, split them with a regular expression,
 * percent-encode one path segment and decide which server addresses may be used. Qt Test pairs
 * each slot with the _data function of the same name and runs it once per row. Building and
 * encoding belong together: build() joins segments as they are, so text that may hold reserved
 * characters goes through encodePathSegment() first, and that test feeds its result back into
 * build(). No state is shared between the tests.
 */
#include "utils/UriUtil.h"

#include <QtTest>

class tst_UriUtil : public QObject {
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("expected");
        // "/users/" loses its outer slashes, " x " its spaces, and the empty segment adds no
        // trailing slash. The port stays with the host.
        QTest::newRow("drops path, query, fragment")
            << "https://api.example.com:8443/old/path?q=1#frag" << QStringList{"/users/", " x ", ""}
            << "https://api.example.com:8443/users/x";
        // Outer spaces go, but scheme and host keep their case.
        QTest::newRow("no segment normalises") << "  HTTP://Host/a/b?c  " << QStringList{} << "HTTP://Host";
        QTest::newRow("only one slash trimmed each side")
            << "http://h" << QStringList{"//a//", "/", "b/c"} << "http://h//a//b/c"; // kept as given
        QTest::newRow("segments are not encoded") << "http://h" << QStringList{"a b?c"} << "http://h/a b?c";
    }
    void build()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, segments);
        QFETCH(QString, expected);
        QCOMPARE(UriUtil::build(base, segments), expected);
    }

    void buildRefusesBaseWithoutScheme_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("host only") << "api.example.com/users";
        QTest::newRow("no slashes") << "http:api.example.com";
        QTest::newRow("empty") << "";
        // A bracketed IPv6 host is refused with the same message as a missing scheme.
        QTest::newRow("bracketed host") << "http://[::1]:80/";
    }
    void buildRefusesBaseWithoutScheme()
    {
        QFETCH(QString, base);
        try {
            UriUtil::build(base, {QStringLiteral("x")});
            // QFAIL leaves the function, so a base that is wrongly accepted cannot pass unnoticed.
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("baseUri must be a valid URI"));
        }
    }

    void uriRegexGroups()
    {
        const auto m = UriUtil::uriRegex().match(QStringLiteral("https://h.example:81/a/b?x=1#f"));
        QVERIFY(m.hasMatch());
        // mid(1) drops the whole match and leaves the eight groups in order. The scheme keeps its
        // colon, the query its "?" and the fragment its "#", while the port is digits only.
        QCOMPARE(m.capturedTexts().mid(1),
                 QStringList({"https://h.example:81/a/b?x=1#f", "https:", "h.example:81", "h.example", "81",
                              "/a/b", "?x=1", "#f"}));
    }

    void encodePathSegment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("slash, query, fragment") << "a/b?c#d"
                                                << "a%2Fb%3Fc%23d";
        QTest::newRow("sub-delims, colon, at stay") << "ann+x@ex.com:!$&'()*,;="
                                                    << "ann+x@ex.com:!$&'()*,;=";
        // "é" is two bytes in UTF-8, hence two escapes. A percent sign is escaped as well, so text
        // that is already encoded would be encoded twice.
        QTest::newRow("space, percent, utf-8") << QString::fromUtf8("é %") << "%C3%A9%20%25";
    }
    void encodePathSegment()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(UriUtil::encodePathSegment(value), encoded);
        // It stays one segment of the URL that goes on the wire.
        const QUrl url(
            UriUtil::build(QStringLiteral("http://127.0.0.1:1"), {QStringLiteral("users"), encoded}));
        // Comparing the fully encoded form shows that QUrl neither turns %2F back into a separator
        // nor escapes the percent signs again.
        QCOMPARE(url.toString(QUrl::FullyEncoded), QStringLiteral("http://127.0.0.1:1/users/") + encoded);
        QVERIFY(!url.hasQuery() && !url.hasFragment());
    }

    void isAllowedApiUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com" << true;
        QTest::newRow("https with port, upper case") << "HTTPS://API.example.com:8443" << true;
        QTest::newRow("http remote") << "http://api.example.com" << false;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080" << true;
        // The whole 127.x.x.x range counts as loopback, not just 127.0.0.1.
        QTest::newRow("http loopback range") << "http://127.3.4.5" << true;
        QTest::newRow("http localhost") << " http://LocalHost:9000 " << true;
        QTest::newRow("http loopback v6") << "http://[::1]:8080" << true;
        // The host has to match as a whole; a test on how it begins would let this one through.
        QTest::newRow("lookalike host") << "http://127.0.0.1.example.com" << false;
        QTest::newRow("localhost subdomain") << "http://localhost.example.com" << false;
        // Everything before the "@" is user info, so the host here is example.com.
        QTest::newRow("userinfo trick") << "http://127.0.0.1@example.com" << false;
        QTest::newRow("other address") << "http://10.0.0.1" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1" << false;
        QTest::newRow("no scheme") << "api.example.com" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isAllowedApiUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(UriUtil::isAllowedApiUrl(url), allowed);
    }
};

QTEST_GUILESS_MAIN(tst_UriUtil)
#include "tst_UriUtil.moc"
