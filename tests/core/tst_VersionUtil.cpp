/*
 * Tests how version and firmware texts are parsed, how versions are ordered, and how the version
 * gates answer for present, malformed and absent firmware. Version reads leniently and turns what
 * it can't read into 0, whereas Firmware accepts a text only as a whole. The gates build on both:
 * they take an optional Firmware and weigh its platform as well as its version. Most tests pair a
 * table of rows with a function that Qt Test calls once for each row.
 */
#include "Firmware.h"
#include "Version.h"
#include "utils/VersionUtil.h"

#include <QtTest>

// The gates table has a column of this type, and Qt Test can store only types known to QMetaType.
// The macro must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<Firmware>)

class tst_VersionUtil : public QObject {
    Q_OBJECT
private slots:
    void parsesVersionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("parts");
        QTest::newRow("one number") << "1" << QList<int>{1, 0, 0};
        QTest::newRow("empty") << "" << QList<int>{0, 0, 0};
        QTest::newRow("null") << QString() << QList<int>{0, 0, 0};
        // A piece without a leading number counts as 0, as does a missing one; pieces after the
        // third are dropped.
        QTest::newRow("letters") << "a.b.c" << QList<int>{0, 0, 0};
        QTest::newRow("four pieces") << "1.2.3.4" << QList<int>{1, 2, 3};
        QTest::newRow("empty piece") << "10..22" << QList<int>{10, 0, 22};
        // Each piece is read up to its first non-digit, so "01" gives 1 and "22b" gives 22.
        QTest::newRow("leading zero and tail") << "01.22b.7" << QList<int>{1, 22, 7};
        QTest::newRow("space and signs") << " 3.-2.+5" << QList<int>{3, -2, 5};
        // A number too large for int stops at INT_MAX instead of wrapping round.
        QTest::newRow("huge piece") << "99999999999.1" << QList<int>{INT_MAX, 1, 0};
    }
    void parsesVersionText()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, parts);
        const Version v(text);
        QCOMPARE((QList<int>{v.major(), v.minor(), v.patch()}), parts);
    }

    void comparesNumerically_data()
    {
        QTest::addColumn<Version>("a");
        QTest::addColumn<Version>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("major") << Version(10, 22, 0) << Version(8) << 1;
        // As text "3" would sort after "22"; as numbers 10.3 comes before 10.22.
        QTest::newRow("minor by number, not text") << Version(10, 3, 0) << Version(10, 22, 0) << -1;
        QTest::newRow("patch") << Version(1, 2, 3) << Version(1, 2, 4) << -1;
        QTest::newRow("equal") << Version("10.22") << VersionUtil::Q4_2013 << 0;
        // INT_MAX minus INT_MIN overflows int, so a comparison by subtraction would fail this row.
        QTest::newRow("range ends") << Version(INT_MAX) << Version(INT_MIN) << 1;
    }
    void comparesNumerically()
    {
        QFETCH(Version, a);
        QFETCH(Version, b);
        QFETCH(int, sign);
        const int result = a.compare(b);
        // Only the sign of the result is checked here, not its size. The second check swaps the
        // operands, which must turn the sign round.
        QCOMPARE((result > 0) - (result < 0), sign);
        QCOMPARE((b.compare(a) > 0) - (b.compare(a) < 0), -sign);
    }

    // Here the exact value 1 is expected: a version ranks above an absent one.
    void compareWithAbsentIsOne() { QCOMPARE(Version(1, 2, 3).compare(std::nullopt), 1); }

    void versionText()
    {
        const Version v(1, 21, 0);
        QCOMPARE(v.toString(), "1.21.0");
        QCOMPARE(v.toString(2), "1.21");
        QCOMPARE(v.toString(1), "1");
        // The count of parts is held between 1 and 3, so 0 still gives the major number and 7 adds
        // nothing.
        QCOMPARE(v.toString(0), "1");
        QCOMPARE(v.toString(7), "1.21.0");
        // Fractions are cut off, not rounded: 10.9 becomes 10, where rounding would give 11.
        QCOMPARE(Version::fromNumbers(10.9, 22.5), Version(10, 22, 0));
    }

    void parsesFirmware_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<Version>("version");
        QTest::newRow("newer platform") << "QTMX570391-01.21"
                                        << "QTMX570391" << Version(1, 21, 0);
        QTest::newRow("older platform") << "QTMX570284-10.22.3"
                                        << "QTMX570284" << Version(10, 22, 3);
        QTest::newRow("underscore, lower case") << "ab_1-2"
                                                << "ab_1" << Version(2);
        QTest::newRow("space for dash") << "QTMX570284 10.22"
                                        << "" << Version::ZERO;
        // Just one dash may separate platform and version. A text that breaks the form yields an
        // empty platform together with version zero, never one part alone.
        QTest::newRow("second dash") << "QTMX-570284-10.22"
                                     << "" << Version::ZERO;
        QTest::newRow("letters in version") << "QTMX570284-10.2a"
                                            << "" << Version::ZERO;
        QTest::newRow("no version") << "QTMX570284-"
                                    << "" << Version::ZERO;
        QTest::newRow("empty") << ""
                               << "" << Version::ZERO;
        QTest::newRow("null") << QString() << "" << Version::ZERO;
        // The whole text, and nothing else: "$" alone would let a final line feed through.
        QTest::newRow("final line feed") << "QTMX570284-10.21\n"
                                         << "" << Version::ZERO;
    }
    void parsesFirmware()
    {
        QFETCH(QString, text);
        QFETCH(QString, platform);
        QFETCH(Version, version);
        const Firmware firmware(text);
        QCOMPARE(firmware.platform(), platform);
        QCOMPARE(firmware.version(), version);
        // The original text is kept even when parsing fails, so toString gives back malformed
        // input unchanged.
        QCOMPARE(firmware.toString(), text);
    }

    void gates_data()
    {
        QTest::addColumn<std::optional<Firmware>>("firmware");
        QTest::addColumn<bool>("preQ4");
        QTest::addColumn<bool>("varnOrPostQ4");
        QTest::addColumn<bool>("below8");
        // The optional made here always holds a Firmware, even for "". That keeps the "empty" row
        // distinct from the "absent" one, and the gates answer them differently.
        const auto fw = [](const char *text) { return std::optional<Firmware>(Firmware(text)); };
        QTest::newRow("older 10.21") << fw("QTMX570284-10.21") << true << false << false;
        QTest::newRow("older 10.22") << fw("QTMX570284-10.22") << false << true << false;
        QTest::newRow("older 7.9") << fw("QTMX570284-7.9") << true << false << true;
        // The platform decides here: 1.21 is numerically below both 10.22 and 8, yet neither
        // "older than" gate opens.
        QTest::newRow("newer with low version") << fw("QTMX570391-01.21") << false << true << false;
        // The first gate is false for this lower-case part number, although isA accepts the same
        // text regardless of case.
        QTest::newRow("older part number in lower case") << fw("qtmx570284-10.21") << false << false << false;
        QTest::newRow("unknown platform, high version") << fw("QTMX999999-11.0") << false << true << false;
        QTest::newRow("malformed") << fw("garbage") << false << false << false;
        QTest::newRow("final line feed") << fw("QTMX570284-10.21\n") << false << false << false;
        QTest::newRow("empty") << fw("") << false << false << false;
        // Absent firmware is treated like a very old one, while malformed or empty firmware opens
        // none of the three gates.
        QTest::newRow("absent") << std::optional<Firmware>() << true << false << true;
    }
    void gates()
    {
        QFETCH(std::optional<Firmware>, firmware);
        QFETCH(bool, preQ4);
        QFETCH(bool, varnOrPostQ4);
        QFETCH(bool, below8);
        QCOMPARE(VersionUtil::isPreQ4_2013Zel(firmware), preQ4);
        QCOMPARE(VersionUtil::isVarnOrPostQ4_2013Zel(firmware), varnOrPostQ4);
        QCOMPARE(VersionUtil::isZelLessThan(firmware, Version(8, 0, 0)), below8);
    }

    void greaterThanOrEqualToQ4()
    {
        QVERIFY(VersionUtil::isGreaterThanOrEqualToQ4_2013(Version(10, 22, 0)));
        // The minor number decides before the patch, so 10.21.99 is still below 10.22.
        QVERIFY(!VersionUtil::isGreaterThanOrEqualToQ4_2013(Version(10, 21, 99)));
        QVERIFY(!VersionUtil::isGreaterThanOrEqualToQ4_2013(std::nullopt));
    }

    void isAIgnoresCaseAndCallsPredicateOnlyOnMatch()
    {
        const Firmware lower("qtmx570284-10.21");
        // The counter shows whether the predicate ran. It must stay at 1 after the platform
        // mismatch, because the version is not to be judged for another platform.
        int calls = 0;
        const auto below = [&calls](const Version &v) {
            ++calls;
            return v.compare(VersionUtil::Q4_2013) < 0;
        };
        QVERIFY(lower.isA(Firmware::PLATFORM_ZEL, below));
        QCOMPARE(calls, 1);
        QVERIFY(!lower.isA(Firmware::PLATFORM_VARN, below));
        QCOMPARE(calls, 1);
        // The platform matches, but 11.0 is not below 10.22, so the predicate's answer makes isA
        // false.
        QVERIFY(!Firmware("QTMX570284-11.0").isA(Firmware::PLATFORM_ZEL, below));
    }
};

QTEST_GUILESS_MAIN(tst_VersionUtil)
#include "tst_VersionUtil.moc"
