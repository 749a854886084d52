/*
 * Checks the dealer search from both ends: the postal code and radius that go into a request, and
 * the XML answer that comes back. A postal code is mapped to a country or to nothing, and a radius
 * text to a whole number. An answer is read into a kind, a list of dealer elements and a list of
 * their names, with elements matched by namespace as well as by name.
 */
#include "ModelReset.h"
#include "viewModels/DealerSearch.h"
#include "viewModels/DealerSearchAnswer.h"

#include <QtTest>

namespace {
// The answer is full of decoys. A Dealers list in another namespace comes before the real one, the
// second dealer has no name, and the third has a DealerName of the wrong namespace ahead of its
// own. A reader that matched local names only would return "Wrong" or "Other namespace".
const QString kThreeDealers = QStringLiteral(
    "<r:DealerSearchResult xmlns:r=\"http://dealers.example/\" xmlns:o=\"urn:other\">"
    "<r:DealerCount>3</r:DealerCount><o:Dealers><o:Dealer><o:DealerName>Wrong</o:DealerName>"
    "</o:Dealer></o:Dealers><r:Dealers>"
    "<r:Dealer><r:DealerName>North &amp; Sons</r:DealerName></r:Dealer>"
    "<r:Dealer><r:Phone>555</r:Phone></r:Dealer>"
    "<r:Dealer><o:DealerName>Other namespace</o:DealerName><r:DealerName>&lt;b&gt;Bold</r:DealerName>"
    "</r:Dealer></r:Dealers></r:DealerSearchResult>");
} // namespace

// Lets the enum travel through QtTest's data table, which stores values as QVariant.
Q_DECLARE_METATYPE(DealerSearchAnswer::Kind)

class tst_DealerSearch : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }

    void postalCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("country");
        QTest::newRow("ZIP") << "12345"
                             << "usa";
        QTest::newRow("four digits") << "1234"
                                     << "";
        QTest::newRow("six digits") << "123456"
                                    << "";
        // Codes are not trimmed: one blank before or after makes them invalid.
        QTest::newRow("space before a ZIP") << " 12345"
                                            << "";
        QTest::newRow("space after a ZIP") << "12345 "
                                           << "";
        // These are decimal digits to Unicode, and QChar::isDigit would accept them, but only 0 to
        // 9 may count.
        QTest::newRow("digits of another script") << QString::fromUtf8("١٢٣٤٥") << "";
        QTest::newRow("Canadian with a space") << "K1A 0B6"
                                               << "canada";
        QTest::newRow("Canadian without") << "K1A0B6"
                                          << "canada";
        QTest::newRow("Canadian lower case") << "k1a 0b6"
                                             << "canada";
        // One tab is accepted where a blank is, but two separators are not.
        QTest::newRow("Canadian with a tab") << "K1A\t0B6"
                                             << "canada";
        QTest::newRow("two spaces") << "K1A  0B6"
                                    << "";
        QTest::newRow("first letter D") << "D1A 0B6"
                                        << "";
        QTest::newRow("first letter W") << "W1A 0B6"
                                        << "";
        QTest::newRow("space before") << " K1A 0B6"
                                      << "";
        QTest::newRow("space after") << "K1A 0B6 "
                                     << "";
        // U+212A folds to "k" when case is ignored under Unicode rules, so a case-insensitive
        // match could take it for a K.
        QTest::newRow("Kelvin sign for the K") << QString::fromUtf8("\u212A1A 0B6") << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void postalCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, country);
        // No country is turned into an empty string, which is what the rows with an empty country
        // expect.
        QCOMPARE(DealerSearch::countryFor(code).value_or(QString()), country);
    }

    void radius()
    {
        QCOMPARE(DealerSearch::radiusChoices(), QList<int>({10, 25, 50}));
        QCOMPARE(DealerSearch::radiusToSend(QStringLiteral("25")), 25);
        // Fractions are cut off, not rounded, so "2.9" gives 2. Text that is no number gives 0, as
        // does a null string.
        QCOMPARE(DealerSearch::radiusToSend(QStringLiteral("2.9")), 2);
        QCOMPARE(DealerSearch::radiusToSend(QStringLiteral("miles")), 0);
        QCOMPARE(DealerSearch::radiusToSend(QString()), 0);
        QCOMPARE(DealerSearch::radiusLabel(25).contains(QLatin1String("25")), true);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<DealerSearchAnswer::Kind>("kind");
        QTest::addColumn<QStringList>("names");
        using K = DealerSearchAnswer::Kind;
        QTest::newRow("three dealers, in their namespace")
            << kThreeDealers << K::Dealers
            << QStringList{QStringLiteral("North & Sons"), QString(), QStringLiteral("<b>Bold")};
        QTest::newRow("default namespace")
            << "<Result "
               "xmlns=\"urn:d\"><DealerCount>1</DealerCount><Dealers><Dealer><DealerName>A</DealerName>"
               "</Dealer></Dealers></Result>"
            << K::Dealers << QStringList{QStringLiteral("A")};
        QTest::newRow("no dealers")
            << "<Result xmlns=\"urn:d\"><DealerCount>0</DealerCount><Dealers/></Result>" << K::NoDealers
            << QStringList{};
        // The count says 0, but it is not in the namespace of the root element, so it is not found
        // and the answer is unreadable rather than "no dealers".
        QTest::newRow("count in another namespace")
            << "<Result xmlns=\"urn:d\" xmlns:x=\"urn:x\"><x:DealerCount>0</x:DealerCount></Result>"
            << K::Unreadable << QStringList{};
        QTest::newRow("no count") << "<Result><Dealers/></Result>" << K::Unreadable << QStringList{};
        QTest::newRow("garbage") << "<html><body>Server Error" << K::Unreadable << QStringList{};
        QTest::newRow("empty") << "" << K::Unreadable << QStringList{};
        // The count alone decides the kind. A count of 2 without a Dealers element still reads as
        // Dealers, so code using the answer must be ready for an empty list.
        QTest::newRow("count without Dealers")
            << "<Result><DealerCount>2</DealerCount></Result>" << K::Dealers << QStringList{};
    }
    void answers()
    {
        QFETCH(QString, answer);
        const DealerSearchAnswer read = DealerSearchAnswer::read(answer);
        QTEST(read.kind(), "kind");
        QTEST(read.dealerNames(), "names");
        // A dealer without a name contributes an empty string, which keeps both lists the same
        // length and their indexes aligned.
        QCOMPARE(read.dealers().size(), read.dealerNames().size());
    }

    // A dealer handed on keeps its document alive.
    void dealerOutlivesTheAnswer()
    {
        XmlElementView first;
        {
            const DealerSearchAnswer read = DealerSearchAnswer::read(kThreeDealers);
            // The answer is destroyed at the end of this block, so the element read below must
            // hold on to its document by itself.
            first = read.dealers().first();
        }
        QCOMPARE(first.childText(QStringLiteral("DealerName"), QStringLiteral("http://dealers.example/")),
                 QStringLiteral("North & Sons"));
    }

    void popupTexts()
    {
        QVERIFY(!DealerSearch::invalidPostalText().isEmpty());
        QVERIFY(!DealerSearch::noDealersText().isEmpty());
        QVERIFY(!DealerSearch::connectionText().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DealerSearch)
#include "tst_DealerSearch.moc"
