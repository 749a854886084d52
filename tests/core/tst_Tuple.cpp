/*
 * Checks a fixed-length, read-only tuple: reading by property name, walking it by cursor, refusing
 * changes, and its text form. Calls that must fail go through failureOf, which turns the exception
 * into its message, so results and failures can be compared in the same way. The messages are
 * compared word for word, so rewording one in Tuple means changing it here too.
 */
#include "Tuple.h"

#include <QtTest>
#include <functional>

namespace {
// The message of the failure a call raises, or a null text when it succeeds.
QString failureOf(const std::function<void()> &call)
{
    // Only exceptions derived from std::exception are turned into text; another type would pass
    // through to Qt Test.
    try {
        call();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}
} // namespace

class tst_Tuple : public QObject {
    Q_OBJECT
private slots:
    void readsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("failure");
        // Plain names count from 0, names with an underscore from 1, so "0" and "_1" both read 10.
        QTest::newRow("0") << "0" << 10 << QString();
        QTest::newRow("2") << "2" << 30 << QString();
        // The digits at the front are enough here: "1x" reads index 1. "1.0" and "-1" below are
        // refused as unknown instead.
        QTest::newRow("leading number") << "1x" << 20 << QString();
        QTest::newRow("_1") << "_1" << 10 << QString();
        QTest::newRow("_3") << "_3" << 30 << QString();
        // The message names the index after the shift: _4 becomes 3, one past the end of three
        // items.
        QTest::newRow("_4") << "_4" << 0 << "Out of bounds 3";
        QTest::newRow("_0") << "_0" << 0 << "_ parameters must be in range 1 .. tuple.length";
        QTest::newRow("_x") << "_x" << 0 << "_ parameters must be in range 1 .. tuple.length";
        QTest::newRow("3") << "3" << 0 << "Out of bounds 3";
        QTest::newRow("7") << "7" << 0 << "Out of bounds 7";
        QTest::newRow("1.0") << "1.0" << 0 << "Unknown property 1.0";
        QTest::newRow("-1") << "-1" << 0 << "Unknown property -1";
        QTest::newRow("word") << "length" << 0 << "Unknown property length";
    }
    void readsByName()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        QFETCH(QString, failure);
        const Tuple<int> tuple{10, 20, 30};
        int read = 0;
        // When the call throws, the assignment does not happen and read keeps its 0, which is why
        // the failure rows expect the value 0.
        QCOMPARE(failureOf([&] { read = tuple.getPropertyExtended(name); }), failure);
        QCOMPARE(read, value);
    }

    void emptyTuple()
    {
        const Tuple<int> fromNothing;
        const auto fromEmpty = Tuple<int>::fromArray({});
        // A default tuple and one made from an empty list must behave alike.
        for (const Tuple<int> &tuple : {fromNothing, fromEmpty}) {
            QCOMPARE(tuple.length(), 0);
            QCOMPARE(tuple.toString(), "[]");
            QCOMPARE(tuple.nextNameIndex(0), 0);
            QCOMPARE(tuple.begin(), tuple.end());
            QCOMPARE(failureOf([&] { tuple.getItemAt(0); }), "Out of bounds 0");
        }
    }

    void enumeratesInOrder()
    {
        const Tuple<QString> tuple{"a", "b", "c"};
        QStringList names, values;
        // The cursor is the index plus one, and 0 means both start and end. For three items it
        // runs 1, 2, 3 and then 0, while the names run from "0" to "2".
        for (int cursor = tuple.nextNameIndex(0); cursor != 0; cursor = tuple.nextNameIndex(cursor)) {
            names << tuple.nextName(cursor);
            values << tuple.nextValue(cursor);
        }
        // The extra brackets keep the macro from splitting the braced list at its commas.
        QCOMPARE(names, (QStringList{"0", "1", "2"}));
        QCOMPARE(values, (QStringList{"a", "b", "c"}));
        // Here the message carries the cursor as given, 4, and not the index 3.
        QCOMPARE(failureOf([&] { tuple.nextValue(4); }), "Out of bounds 4");
        QStringList iterated;
        for (const QString &v : tuple)
            iterated << v;
        QCOMPARE(iterated, values);
        QVERIFY(tuple.has("2"));
        QVERIFY(!tuple.has("3"));
        // has does not know the underscore names, although getPropertyExtended reads them.
        QVERIFY(!tuple.has("_1"));
    }

    void cannotBeChanged()
    {
        QList<int> source{1, 2, 3};
        const auto tuple = Tuple<int>::fromArray(source);
        // Changing the source list afterwards, or the list that toArray returned, must leave the
        // tuple as it was.
        source[0] = 99;
        QList<int> copy = tuple.toArray();
        copy[1] = 99;
        QCOMPARE(failureOf([&] { tuple.set("0", 5); }),
                 "The properties of an immutable collection canot be changed: 0");
        QCOMPARE(failureOf([&] { tuple.remove("1"); }),
                 "The properties of an immutable collection canot be deleted: 1");
        QCOMPARE(tuple.toArray(), (QList<int>{1, 2, 3}));
        QCOMPARE(tuple.toString(), "[1,2,3]");
    }

    void textForms()
    {
        QCOMPARE((Tuple<double>{1.5, -0.25, 3}.toString()), "[1.5,-0.25,3]");
        // A pointer item shows the text it points to, a null pointer shows null.
        QCOMPARE((Tuple<std::shared_ptr<QString>>{std::make_shared<QString>("x"), nullptr}.toString()),
                 "[x,null]");
    }
};

QTEST_GUILESS_MAIN(tst_Tuple)
#include "tst_Tuple.moc"
