/*
 * Checks which texts each contact field accepts, how long they may be, and what the preview shows
 * for a partly filled contact. The filter is tested row by row with a field, a text and the
 * expected verdict, then once over the six fields at their own limits.
 */
#include "text/Texts.h"
#include "viewModels/CustomServiceInformation.h"

#include <QtTest>

namespace {
using F = CustomServiceInformation::Field;
}

// QtTest keeps column values in a QVariant, so the enum must be a known metatype before addColumn
// and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CustomServiceInformation::Field)

class tst_CustomServiceInformation : public QObject {
    Q_OBJECT
private slots:
    void filters_data()
    {
        QTest::addColumn<CustomServiceInformation::Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("comma in the name") << F::Name << "Smith, Jones & Co" << false; // the ampersand
        // The comma stays and only the ampersand is gone, which shows that the ampersand alone
        // caused the refusal above.
        QTest::newRow("comma and symbols in the name") << F::Name << "Smith, Jones (HVAC) #1" << true;
        QTest::newRow("comma in an address") << F::Address2 << "Suite 4, Floor 2" << true;
        QTest::newRow("comma in the e-mail") << F::Email << "a,b@example.com" << false;
        QTest::newRow("e-mail") << F::Email << "service@example.com" << true;
        QTest::newRow("comma in the web address") << F::Website << "www.example.com/a,b" << false;
        QTest::newRow("web address") << F::Website << "https://www.example.com/contact" << true;
        QTest::newRow("quotes and backslash") << F::Address1 << "12 \"Old\" Mill \\ Rd." << true;
        QTest::newRow("phone") << F::Phone << "1-800-555-0142 ext 7" << true;
        QTest::newRow("phone with parentheses") << F::Phone << "(800) 555-0142" << false;
        QTest::newRow("phone with a plus") << F::Phone << "+1 800" << false;
        QTest::newRow("letter outside a-z") << F::Name << QString::fromUtf8("Müller") << false;
        QTest::newRow("empty") << F::Website << "" << true;
        // The limit is inclusive: 20 characters pass and 21 fail.
        QTest::newRow("phone at its limit") << F::Phone << QString(20, QLatin1Char('1')) << true;
        QTest::newRow("phone over its limit") << F::Phone << QString(21, QLatin1Char('1')) << false;
    }
    void filters()
    {
        QFETCH(CustomServiceInformation::Field, field);
        QFETCH(QString, text);
        QTEST(CustomServiceInformation::accepts(field, text), "accepted");
    }

    void limitsAndLabels()
    {
        for (F field : {F::Name, F::Phone, F::Address1, F::Address2, F::Email, F::Website}) {
            const int limit = CustomServiceInformation::maxLength(field);
            QVERIFY(limit >= 20);
            // The letter "a" is allowed in each of these fields, so length alone decides. It also
            // shows that the filter looks at characters and length, not at form: a run of "a"
            // passes as an e-mail address.
            QVERIFY(CustomServiceInformation::accepts(field, QString(limit, QLatin1Char('a'))));
            QVERIFY(!CustomServiceInformation::accepts(field, QString(limit + 1, QLatin1Char('a'))));
            QVERIFY(!CustomServiceInformation::fieldLabel(field).isEmpty());
        }
    }

    void previewRowsAlsoWhenEmpty()
    {
        const CustomServiceInformation::Contact contact{QStringLiteral("Ann's Heating"),   QString(),
                                                        QStringLiteral("1 Main St"),       QString(),
                                                        QStringLiteral("ann@example.com"), QString()};
        // Four rows are expected: the heading, the name and two empty ones, which are kept rather
        // than dropped. The street and the e-mail given above appear in none of them.
        QCOMPARE(CustomServiceInformation::previewRows(contact),
                 QStringList({Texts::content(QStringLiteral("dealerExport.preview.contact")),
                              QStringLiteral("Ann's Heating"), QString(), QString()}));
    }
};

QTEST_GUILESS_MAIN(tst_CustomServiceInformation)
#include "tst_CustomServiceInformation.moc"
