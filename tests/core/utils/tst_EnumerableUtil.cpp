/*
 * Tests a binary search, a grouping that keeps each group sorted as items arrive, and a text
 * comparison that accepts null. The search and the grouping take a comparison function whose sign
 * gives the order, and byRank serves for both.
 */
#include "utils/EnumerableUtil.h"
#include "utils/StringUtility.h"

#include <QtTest>

namespace {

// key picks the group and rank the order within it. tag takes part in neither, so it shows where
// items of equal rank ended up.
struct Item {
    int key;
    int rank;
    QString tag;
};

int byRank(const Item &a, const Item &b)
{
    // Plain subtraction is enough for the small ranks used here; ranks near the ends of int could
    // overflow.
    return a.rank - b.rank;
}

QString tags(const QList<Item> &items)
{
    QStringList out;
    for (const Item &item : items)
        out << item.tag;
    return out.join(u',');
}

} // namespace

class tst_EnumerableUtil : public QObject {
    Q_OBJECT
private slots:
    void binarySearch()
    {
        const EnumerableUtil::Compare<Item> compare = byRank;
        // The type is spelled out because an empty {} gives the compiler nothing to deduce it
        // from. The result -1 is also ~0: insert at the front.
        QCOMPARE(EnumerableUtil::binarySearch<Item>({}, {0, 5, "x"}, compare), -1);
        const QList<Item> list = {{0, 1, "a"}, {0, 3, "b"}, {0, 5, "c"}};
        QCOMPARE(EnumerableUtil::binarySearch(list, {0, 3, "x"}, compare), 1);
        QCOMPARE(EnumerableUtil::binarySearch(list, {0, 0, "x"}, compare), ~0);
        // A miss returns the complement of the insertion index, which is negative even for index
        // 0. Rank 4 belongs before the 5 at index 2, so the result is ~2, or -3.
        QCOMPARE(EnumerableUtil::binarySearch(list, {0, 4, "x"}, compare), ~2);
        QCOMPARE(EnumerableUtil::binarySearch(list, {0, 9, "x"}, compare), ~3);
    }

    void groupAndSortInsertsByBisection()
    {
        // Key 1: an item equal to both elements of a two-element list lands between them, the
        // place the bisection meets first.
        const QList<Item> items = {{1, 2, "a"},     {2, 9, "p"}, {1, 2, "b"},   {1, 2, "c"},
                                   {1, 1, "first"}, {2, 4, "q"}, {1, 7, "last"}};
        const auto groups = EnumerableUtil::groupAndSort<Item, int>(
            items, [](const Item &item) { return item.key; }, byRank);
        QCOMPARE(groups.size(), size_t(2));
        // Equal items do not keep their input order. b goes in after a; for c the search in [a, b]
        // hits a first and inserts behind it, giving a, c, b.
        QCOMPARE(tags(groups.at(1)), QStringLiteral("first,a,c,b,last"));
        QCOMPARE(tags(groups.at(2)), QStringLiteral("q,p"));
    }

    void nullArguments()
    {
        const QList<Item> items = {{1, 1, "a"}};
        try {
            EnumerableUtil::groupAndSort<Item, int>(items, nullptr, byRank);
            // Reached only if nothing was thrown; QFAIL then ends the test function.
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Null argument"));
        }
        // A single item needs no comparison, so the exception has to come from a check of the
        // argument itself. The parentheses protect the comma in the template arguments from the
        // macro.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 (EnumerableUtil::groupAndSort<Item, int>(
                                     items, [](const Item &item) { return item.key; }, nullptr)));
    }

    void compareNullTexts_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("both null") << QString() << QString() << 0;
        // Null sorts before empty text, although QString's == treats the two as equal.
        QTest::newRow("a null") << QString() << QString("") << -1;
        QTest::newRow("b null") << QString("a") << QString() << 1;
        QTest::newRow("ordinary") << QString("Sensor 1") << QString("Sensor 2") << -1;
        QTest::newRow("equal") << QString("x") << QString("x") << 0;
        QTest::newRow("greater") << QString("b") << QString("a") << 1;
        QTest::newRow("far apart") << QString("z") << QString("A") << 1;
        QTest::newRow("prefix") << QString("Sensor") << QString("Sensor 12") << -1;
    }
    void compareNullTexts()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        // Exactly -1, 0 or 1, whatever distance the texts have.
        QCOMPARE(StringUtility::compare(a, b), sign);
    }
};

QTEST_GUILESS_MAIN(tst_EnumerableUtil)
#include "tst_EnumerableUtil.moc"
