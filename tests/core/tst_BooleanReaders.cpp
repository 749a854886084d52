/*
 * Pins which texts two boolean readers take as true, with one table of texts and an expected
 * result for each reader. Both accept "on" and "true" in the tested cases of letters, and just one
 * of them accepts "yes".
 */
#include "utils/BooleanUtil.h"
#include "utils/XmlValueParsing.h"

#include <QtTest>

class tst_BooleanReaders : public QObject {
    Q_OBJECT
private slots:
    void readers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("booleanUtil");
        QTest::addColumn<bool>("xmlValueParsing");
        QTest::newRow("on") << "on" << true << true;
        QTest::newRow("ON") << "ON" << true << true;
        QTest::newRow("True") << "True" << true << true;
        // The two readers differ here, so one can't simply replace the other.
        QTest::newRow("yes") << "yes" << true << false;
        QTest::newRow("YES") << "YES" << true << false;
        QTest::newRow("off") << "off" << false << false;
        // "1" reads as false, and so does padded text: neither reader trims.
        QTest::newRow("1") << "1" << false << false;
        QTest::newRow("padded") << " on" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("null") << QString() << false << false;
    }
    void readers()
    {
        QFETCH(QString, text);
        QFETCH(bool, booleanUtil);
        QFETCH(bool, xmlValueParsing);
        QCOMPARE(BooleanUtil::getBoolean(text), booleanUtil);
        QCOMPARE(XmlValueParsing::getBoolean(text), xmlValueParsing);
    }

    void onOffText()
    {
        QCOMPARE(BooleanUtil::getOnOffString(true), "on");
        QCOMPARE(BooleanUtil::getOnOffString(false), "off");
        // The written "on" must read back as true, so writer and reader have to change together.
        QVERIFY(BooleanUtil::getBoolean(BooleanUtil::getOnOffString(true)));
    }
};

QTEST_GUILESS_MAIN(tst_BooleanReaders)
#include "tst_BooleanReaders.moc"
