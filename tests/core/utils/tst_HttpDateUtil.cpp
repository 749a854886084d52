/*
 * Tests the parsing of HTTP date texts in their three classic forms and some looser variants. Each
 * row pairs a text with the expected UTC time in ISO form, or with an empty text where the parser
 * must return an invalid QDateTime.
 */
#include "utils/HttpDateUtil.h"

#include <QtTest>

class tst_HttpDateUtil : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("utc"); // empty: unreadable
        const QString t = QStringLiteral("1994-11-06T08:49:37Z");
        QTest::newRow("rfc 1123") << "Sun, 06 Nov 1994 08:49:37 GMT" << t;
        QTest::newRow("rfc 850") << "Sunday, 06-Nov-94 08:49:37 GMT" << t;
        // This form carries no zone and is read as UTC, whereas the "missing zone" row further
        // down is refused.
        QTest::newRow("asctime") << "Sun Nov  6 08:49:37 1994" << t;
        QTest::newRow("no weekday, one-digit day") << "6 Nov 1994 08:49:37 GMT" << t;
        // The offset is subtracted to reach UTC: 03:49:37 at -0500 is 08:49:37.
        QTest::newRow("numeric zone") << "Sun, 06 Nov 1994 03:49:37 -0500" << t;
        QTest::newRow("half-hour zone") << "Sun, 06 Nov 1994 14:19:37 +0530" << t;
        QTest::newRow("named zone") << "Sun, 06 Nov 1994 00:49:37 PST" << t;
        QTest::newRow("no seconds") << "Sun, 06 Nov 1994 08:49 UT"
                                    << "1994-11-06T08:49:00Z";
        QTest::newRow("case and spacing") << "  sun,06 nov 1994  08:49:37 gmt " << t;
        // Two-digit years fall in different centuries: 24 becomes 2024, while 94 above becomes
        // 1994.
        QTest::newRow("two-digit year after 2000") << "Fri, 01 Mar 24 00:00:00 GMT"
                                                   << "2024-03-01T00:00:00Z";
        // 23:30 at -0100 is 00:30 UTC on the next day, so the date has to move along with the
        // hour.
        QTest::newRow("crosses a day") << "Mon, 01 Jan 2024 23:30:00 -0100"
                                       << "2024-01-02T00:30:00Z";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown month") << "Sun, 06 Foo 1994 08:49:37 GMT"
                                       << "";
        // A day the month does not have is refused, not carried over into March.
        QTest::newRow("bad day") << "Tue, 31 Feb 2024 08:49:37 GMT"
                                 << "";
        QTest::newRow("bad time") << "Sun, 06 Nov 1994 25:49:37 GMT"
                                  << "";
        QTest::newRow("unknown zone") << "Sun, 06 Nov 1994 08:49:37 XYZ"
                                      << "";
        QTest::newRow("missing zone") << "Sun, 06 Nov 1994 08:49:37"
                                      << "";
        QTest::newRow("iso form") << "1994-11-06T08:49:37Z"
                                  << "";
        QTest::newRow("not a weekday") << "Xyz, 06 Nov 1994 08:49:37 GMT"
                                       << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        const QDateTime parsed = HttpDateUtil::parse(text);
        if (utc.isEmpty()) {
            QVERIFY(!parsed.isValid());
            return;
        }
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed, QDateTime::fromString(utc, Qt::ISODate));
        // Comparing two QDateTime values compares instants, so a result in another zone would pass
        // the line above; the time spec needs its own check.
        QCOMPARE(parsed.timeSpec(), Qt::UTC);
    }
};

QTEST_GUILESS_MAIN(tst_HttpDateUtil)
#include "tst_HttpDateUtil.moc"
