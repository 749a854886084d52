/*
 * Checks how build property text is parsed, then how the stored properties feed the version, model
 * and brand getters and the analytics user agent. The parse cases work on plain strings and need
 * no file. The last test goes through the shared instance, so its steps depend on their order:
 * path and language first, then the reads, then proof that the first result is kept.
 */
#include "Seams.h"
#include "analytics/AnalyticsTracker.h"
#include "analytics/AndroidDeviceStats.h"

#include "TestSupport.h"

#include <QtTest>
#include <stdexcept>

using Properties = QMap<QString, QString>;

// The device's build properties and the user agent built from them. The file is read once per
// process, so the seam is set before the first use.
class tst_AndroidDeviceStats : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<Properties>("properties");
        QTest::newRow("empty") << "" << false << Properties();
        QTest::newRow("only skipped lines") << "# comment=1\nnoequals\n=novalue\nnoval=\n"
                                            << false << Properties();
        // Traced by line: the # line is skipped, ro.b loses its line-end carriage return, "plain"
        // has no equals sign and ro.c has no value. ro.d splits at its first equals sign, giving
        // "x=y", and spaces around key and value stay.
        QTest::newRow("skips and keeps")
            << "#ro.a=1\r\nro.b=2\r\nplain\nro.c=\nro.d=x=y\n ro.e = spaced \n"
            << true << Properties{{"ro.b", "2"}, {"ro.d", "x=y"}, {" ro.e ", " spaced "}};
        QTest::newRow("later line wins") << "k=1\nk=2" << true << Properties{{"k", "2"}};
        QTest::newRow("carriage return inside a value stays") << "k=a\rb\n"
                                                              << true << Properties{{"k", "a\rb"}};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasData);
        QFETCH(Properties, properties);
        const auto parsed = AndroidDeviceStats::parse(text);
        // Text without a usable line gives no map at all, rather than an empty one.
        QCOMPARE(parsed.has_value(), hasData);
        if (parsed)
            QCOMPARE(*parsed, properties);
    }

    void readsTheFileOnceAndBuildsTheUserAgent()
    {
        Seams::setBuildPropertiesPath(Fixtures::path(QStringLiteral("build.prop")));
        Seams::setPreferredLanguages([] { return QStringList{QStringLiteral("en-US")}; });
        QVERIFY(AndroidDeviceStats::hasData());
        QCOMPARE(AndroidDeviceStats::osVersion(), QStringLiteral("4.4.2"));
        QCOMPARE(AndroidDeviceStats::productModel(), QStringLiteral("Nexus 7"));
        QCOMPARE(AndroidDeviceStats::productBrand(), QStringLiteral("google"));
        // An absent property reads as a null string, which is stricter than empty.
        QVERIFY(AndroidDeviceStats::osSdkVersion().isNull());
        QCOMPARE(
            AnalyticsTracker::userAgent(),
            QStringLiteral("GoogleAnalytics/3.02 (Linux; U; Android 4.4.2; en-US; Nexus 7 Build/KOT49H)"));

        // Kept for the life of the process.
        Seams::setBuildPropertiesPath(QStringLiteral("/nonexistent/build.prop"));
        QVERIFY(AndroidDeviceStats::hasData());

        try {
            // The instance already exists after the reads above, so constructing another must
            // throw.
            AndroidDeviceStats second;
            QFAIL("a second instance was made");
        } catch (const std::logic_error &error) {
            QCOMPARE(QString::fromLatin1(error.what()),
                     QStringLiteral("AndroidDeviceStats is a singleton. Use the public-facing, static API."));
        }
        // The refused construction must leave the stored data in place.
        QVERIFY(AndroidDeviceStats::hasData());
    }
};

QTEST_GUILESS_MAIN(tst_AndroidDeviceStats)
#include "tst_AndroidDeviceStats.moc"
