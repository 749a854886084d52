/*
 * Checks what the utility-event screens show on entry and what they write to the system record.
 * Each record is built fresh from the demo configuration, handed to the rule under test, and then
 * read back as raw element text, because the point is often whether a text stayed untouched.
 * UtilityEventSetup covers the response choice and the offsets. UtilityEventPairRule covers heat
 * and cool pairs in a fixed order: enter gives the pair to show, writeEntry stores it if needed,
 * and change handles one step of one editor.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/UtilityEventPairRule.h"
#include "viewModels/UtilityEventSetup.h"

#include <QtTest>
#include <cmath>
#include <memory>

// The utility-event setup rules over the demo configuration (Fahrenheit; price response
// "offset", limit 25, offset 2, set points 63/81; demand response "absolute", offset 4, set
// points 61/82; limits 59/86) with single elements changed or taken out.
namespace {

using SD = MySolvaneSystemData;
using UES = UtilityEventSetup;
using Rule = UtilityEventPairRule;
using Record = std::shared_ptr<SD>;
const QString ABSENT = Fixtures::ABSENT;

Record demoWith(const QMap<QString, QString> &elements)
{
    return std::make_shared<SD>(Fixtures::demoWith(QStringLiteral("system.xml"), elements));
}

// A missing element comes back as the ABSENT marker and not as an empty text, so a test can tell
// an element that was never written from one written empty.
QString ueText(const Record &r, const QString &name)
{
    const XmlElementView element = r->config().child(QStringLiteral("utilityEvent")).child(name);
    return element.isNull() ? ABSENT : element.text();
}

QList<int> values(const QList<UES::Item> &items)
{
    QList<int> list;
    for (const UES::Item &item : items)
        list.append(item.value);
    return list;
}

// Heat or lowest limit comes first, cool or highest limit second. The key is an int because the
// data column that selects the pair is one.
const QMap<int, std::pair<QString, QString>> PAIR_ELEMENTS = {
    {int(Rule::Elements::PriceSetPoints), {QStringLiteral("priceHtAbs"), QStringLiteral("priceClAbs")}},
    {int(Rule::Elements::DemandSetPoints), {QStringLiteral("demandHtAbs"), QStringLiteral("demandClAbs")}},
    {int(Rule::Elements::ResponseLimits), {QStringLiteral("minLimit"), QStringLiteral("maxLimit")}}};

} // namespace

class tst_UtilityEventSetup : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void menuRowsOpenTheSetPointsOnlyForAbsolute()
    {
        QVERIFY(UES::opensSetPoints(QStringLiteral("absolute")));
        // The match is exact: another case or a trailing blank does not count as absolute.
        for (const QString &response :
             {QString(), QStringLiteral("offset"), QStringLiteral("Absolute"), QStringLiteral("absolute ")})
            QVERIFY(!UES::opensSetPoints(response));
    }

    void responseScreenEntry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("storedAfter");
        // Missing and empty are treated alike: offset is selected and also stored, so the record
        // agrees with the screen.
        QTest::newRow("missing selects and writes offset") << ABSENT << "offset"
                                                           << "offset";
        QTest::newRow("empty selects and writes offset") << ""
                                                         << "offset"
                                                         << "offset";
        QTest::newRow("absolute") << "absolute"
                                  << "absolute"
                                  << "absolute";
        // An unknown text is handed back and left in the record as it is; the default replaces
        // only a missing or empty one.
        QTest::newRow("neither value writes nothing") << "Absolute"
                                                      << "Absolute"
                                                      << "Absolute";
    }
    void responseScreenEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QString, storedAfter);
        // The same rows are run for price and demand, each with a new record, so one pass cannot
        // affect the next.
        for (const auto &[response, name] :
             {std::pair{UES::Response::Price, QStringLiteral("priceResp")},
              std::pair{UES::Response::Demand, QStringLiteral("demandResp")}}) {
            const Record r = demoWith({{name, stored}});
            const QString other =
                response == UES::Response::Price ? QStringLiteral("demandResp") : QStringLiteral("priceResp");
            // Read before the call, to show that entering one response screen leaves the other
            // response alone.
            const QString otherBefore = ueText(r, other);
            QCOMPARE(UES::enterResponseScreen(r.get(), response), selected);
            QCOMPARE(ueText(r, name), storedAfter);
            QCOMPARE(ueText(r, other), otherBefore);
        }
        QCOMPARE(UES::enterResponseScreen(nullptr, UES::Response::Price), QString());
    }

    void offsetListsByUnits()
    {
        QCOMPARE(values(UES::offsetItems(QStringLiteral("F"))), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // The Celsius list ends at 5, the Fahrenheit list at 9. Any text other than F, even a
        // small f, gets the Celsius list of six entries.
        QCOMPARE(values(UES::offsetItems(QStringLiteral("C"))), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(values(UES::offsetItems(QStringLiteral("f"))).size(), 6); // only "F" is Fahrenheit
        QCOMPARE(UES::offsetItems(QStringLiteral("F")).at(7).label, QStringLiteral("7°"));
    }

    void offsetEntrySelection_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("index");
        QTest::newRow("listed") << 2.0 << "F" << 2;
        QTest::newRow("whole part") << 3.9 << "F" << 3;
        // The fraction is cut before the search, so 9.5 becomes 9 and still finds the last entry.
        QTest::newRow("last in Fahrenheit") << 9.5 << "F" << 9;
        QTest::newRow("7 in Celsius shows 0") << 7.0 << "C" << 0;
        // A value beyond the list goes back to the first entry and is not held at the last one: 10
        // gives index 0, not 9.
        QTest::newRow("above the list") << 10.0 << "F" << 0;
        QTest::newRow("negative") << -1.0 << "F" << 0;
        // A missing offset arrives as NaN, which must not be used as an index.
        QTest::newRow("missing") << std::nan("") << "C" << 0;
    }
    void offsetEntrySelection()
    {
        QFETCH(double, stored);
        QFETCH(QString, units);
        QFETCH(int, index);
        QCOMPARE(UES::offsetEntryIndex(stored, units), index);
    }

    // Only a missing or unreadable offset is written on entry; others keep their text.
    void offsetEntryWrite()
    {
        const Record missing = demoWith({{QStringLiteral("demandOffset"), ABSENT}});
        // The result tells whether entry wrote something: true for the missing and the unreadable
        // offset, false for a readable one and for a null record.
        QVERIFY(UES::enterOffset(missing.get(), UES::Offset::Demand));
        QCOMPARE(ueText(missing, QStringLiteral("demandOffset")), QStringLiteral("0"));
        const Record unreadable = demoWith({{QStringLiteral("priceOffset"), QStringLiteral("two")}});
        QVERIFY(UES::enterOffset(unreadable.get(), UES::Offset::Price));
        QCOMPARE(ueText(unreadable, QStringLiteral("priceOffset")), QStringLiteral("0"));
        // A Celsius offset of 7 shows 0° but stays 7, and a limit above 999 survives the offset's step.
        const Record celsius = demoWith({{QStringLiteral("cfgem"), QStringLiteral("C")},
                                         {QStringLiteral("priceOffset"), QStringLiteral("7")},
                                         {QStringLiteral("priceLimit"), QStringLiteral("1200")}});
        QVERIFY(!UES::enterOffset(celsius.get(), UES::Offset::Price));
        QCOMPARE(ueText(celsius, QStringLiteral("priceOffset")), QStringLiteral("7"));
        // A later step does write, and it replaces the 7 with the chosen 1. The limit of 1200 is
        // there to show that only the offset element is touched.
        UES::writeOffset(*celsius, UES::Offset::Price, 1);
        QCOMPARE(ueText(celsius, QStringLiteral("priceOffset")), QStringLiteral("1"));
        QCOMPARE(ueText(celsius, QStringLiteral("priceLimit")), QStringLiteral("1200"));
        QVERIFY(!UES::enterOffset(nullptr, UES::Offset::Price));
    }

    void pairItemsAreWholeDegrees()
    {
        // Both ends are included: 50 to 90 makes 41 rows, 10 to 32 makes 23.
        QCOMPARE(UES::pairItems(50, 90).size(), 41);
        QCOMPARE(UES::pairItems(10, 32).size(), 23);
        QCOMPARE(UES::pairItems(10, 32).at(1).label, QStringLiteral("11°"));
        // The label keeps a fraction, which the whole-degree list cannot hold; a stored 72.5 can
        // be shown in this way.
        QCOMPARE(UES::degreeLabel(72.5), QStringLiteral("72.5°"));
    }

    // The bound rule and what a change writes, over stored pairs: entry shows, the entry write,
    // then one step of one editor (the editor's value after its own step).
    void boundRule_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<double>("shownHeat");
        QTest::addColumn<double>("shownCool");
        QTest::addColumn<bool>("entryWrites");
        QTest::addColumn<bool>("coolStep");
        QTest::addColumn<double>("stepped");
        QTest::addColumn<double>("afterHeat");
        QTest::addColumn<double>("afterCool");
        QTest::addColumn<QString>("heatText");
        QTest::addColumn<QString>("coolText");
        const int price = int(Rule::Elements::PriceSetPoints);
        const int demand = int(Rule::Elements::DemandSetPoints);
        const int limits = int(Rule::Elements::ResponseLimits);
        // Heat is shown no higher than cool, so 80/75 appears as 75/75 while the record still says
        // 80. The step to 76 then stores cool as 76 and brings the stored heat down to the 75 on
        // the screen.
        QTest::newRow("80/75: a cool step also writes the heat it shows")
            << price << "F"
            << "80"
            << "75" << 75.0 << 75.0 << false << true << 76.0 << 75.0 << 76.0 << "75"
            << "76";
        // The stepped heat of 76 would pass cool, so it is held at 75. The record still changes,
        // as its heat goes from 80 to 75.
        QTest::newRow("80/75: a heat step up stays at cool")
            << demand << "F"
            << "80"
            << "75" << 75.0 << 75.0 << false << false << 76.0 << 75.0 << 75.0 << "75"
            << "75";
        // The side that moves is the side that gives way: cool at 74 goes back up to 75, and heat
        // does not follow it down.
        QTest::newRow("80/75: a cool step down is held at heat")
            << limits << "F"
            << "80"
            << "75" << 75.0 << 75.0 << false << true << 74.0 << 75.0 << 75.0 << "75"
            << "75";
        QTest::newRow("equal: heat up stays")
            << price << "F"
            << "72"
            << "72" << 72.0 << 72.0 << false << false << 73.0 << 72.0 << 72.0 << "72"
            << "72";
        QTest::newRow("heat step writes heat only")
            << limits << "F"
            << "59"
            << "86" << 59.0 << 86.0 << false << false << 60.0 << 60.0 << 86.0 << "60"
            << "86";
        // Entry does not round a stored fraction. The 73 is the editor's own step result, passed
        // in ready made.
        QTest::newRow("72.5 shows as stored and steps to 73")
            << demand << "F"
            << "72.5"
            << "80" << 72.5 << 80.0 << false << false << 73.0 << 73.0 << 80.0 << "73"
            << "80";
        // A missing heat shows 50, the low end in Fahrenheit, and entry has to store it. The step
        // on cool then leaves that 50 in place.
        QTest::newRow("missing heat: tempMin, written on entry")
            << price << "F" << ABSENT << "75" << 50.0 << 75.0 << true << true << 76.0 << 50.0 << 76.0 << "50"
            << "76";
        // A stored 0 also shows 50 but asks for no entry write, and the cool step does not replace
        // it either: the text is still 0 afterwards.
        QTest::newRow("0 heat: tempMin, but a number, so kept")
            << price << "F"
            << "0"
            << "75" << 50.0 << 75.0 << false << true << 74.0 << 50.0 << 74.0 << "0"
            << "74";
        // The default follows the units: an unreadable cool becomes 32 in Celsius.
        QTest::newRow("unreadable cool: tempMax, written on entry")
            << demand << "C"
            << "21"
            << "warm" << 21.0 << 32.0 << true << false << 22.0 << 22.0 << 32.0 << "22"
            << "32";
        // The range supplies defaults but does not clamp: 95/98 is shown as it is, and a step that
        // ends on the same 98 changes no text.
        QTest::newRow("outside the range: shown as stored")
            << price << "F"
            << "95"
            << "98" << 95.0 << 98.0 << false << true << 98.0 << 95.0 << 98.0 << "95"
            << "98";
        // The bound is the other side of the pair and not the range. Heat is shown at 92, and a
        // cool step to 90 is held at 92, although both lie above the usual top.
        QTest::newRow("heat above an out-of-range cool")
            << limits << "F"
            << "95"
            << "92" << 92.0 << 92.0 << false << true << 90.0 << 92.0 << 92.0 << "92"
            << "92";
        QTest::newRow("Celsius 21/20")
            << demand << "C"
            << "21"
            << "20" << 20.0 << 20.0 << false << true << 21.0 << 20.0 << 21.0 << "20"
            << "21";
    }
    void boundRule()
    {
        QFETCH(int, elements);
        QFETCH(QString, units);
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(double, shownHeat);
        QFETCH(double, shownCool);
        QFETCH(bool, entryWrites);
        QFETCH(bool, coolStep);
        QFETCH(double, stepped);
        QFETCH(double, afterHeat);
        QFETCH(double, afterCool);
        QFETCH(QString, heatText);
        QFETCH(QString, coolText);
        const auto [heatName, coolName] = PAIR_ELEMENTS.value(elements);
        const Record r = demoWith({{QStringLiteral("cfgem"), units}, {heatName, heat}, {coolName, cool}});
        // Braces are needed here. With round brackets the line would declare a function with a
        // parameter called elements.
        Rule rule{Rule::Elements(elements)};
        // The revision is compared after enter to show that looking up the pair has not changed
        // the record.
        const quint64 before = r->revision();
        const Rule::Entry entry = rule.enter(r.get());
        QCOMPARE(entry.shown, (Rule::Pair{shownHeat, shownCool}));
        QCOMPARE(entry.needsWrite, entryWrites);
        QCOMPARE(r->revision(), before); // entry shows only
        if (entry.needsWrite)
            rule.writeEntry(r.get(), entry.shown);
        // The other pairs and the price limit keep their texts throughout.
        const QString priceLimit = ueText(r, QStringLiteral("priceLimit"));
        QMap<QString, QString> others;
        for (const auto &[h, c] : PAIR_ELEMENTS) {
            if (h != heatName) {
                others.insert(h, ueText(r, h));
                others.insert(c, ueText(r, c));
            }
        }
        // Starts from the pair on the screen and not from the stored texts, then replaces just the
        // side whose editor moved.
        Rule::Pair shown = entry.shown;
        (coolStep ? shown.cool : shown.heat) = stepped;
        // The side passed in decides which value gives way when heat is above cool, so it must
        // name the editor that was stepped.
        const Rule::Pair after = rule.change(r.get(), coolStep ? Rule::Side::Cool : Rule::Side::Heat, shown);
        QCOMPARE(after, (Rule::Pair{afterHeat, afterCool}));
        QCOMPARE(ueText(r, heatName), heatText);
        QCOMPARE(ueText(r, coolName), coolText);
        QCOMPARE(ueText(r, QStringLiteral("priceLimit")), priceLimit);
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            QCOMPARE(ueText(r, it.key()), it.value());
    }

    void boundRuleMovesOnlyTheGivenEditor()
    {
        // The same crossing pair 80/75 gives 75/75 when heat moved and 80/80 when cool moved. A
        // pair in order comes back unchanged.
        QCOMPARE(Rule::enforceSetpointBounds(Rule::Side::Heat, {80, 75}), (Rule::Pair{75, 75}));
        QCOMPARE(Rule::enforceSetpointBounds(Rule::Side::Cool, {80, 75}), (Rule::Pair{80, 80}));
        QCOMPARE(Rule::enforceSetpointBounds(Rule::Side::Heat, {70, 75}), (Rule::Pair{70, 75}));
    }

    void withoutARecordNothingIsWritten()
    {
        Rule rule(Rule::Elements::PriceSetPoints);
        const Rule::Entry entry = rule.enter(nullptr);
        QVERIFY(!entry.needsWrite);
        // The bound still holds without a record: heat 91 over cool 90 comes back as 90/90, so the
        // screen can go on with a valid pair.
        QCOMPARE(rule.change(nullptr, Rule::Side::Heat, {91, 90}), (Rule::Pair{90, 90}));
    }

    void captions()
    {
        QCOMPARE(Rule(Rule::Elements::PriceSetPoints).heatCaption(), QStringLiteral("HEAT TO"));
        QCOMPARE(Rule(Rule::Elements::DemandSetPoints).coolCaption(), QStringLiteral("COOL TO"));
        // The limits pair has captions of its own, while the set point pairs speak of a
        // temperature to heat or cool to.
        QCOMPARE(Rule(Rule::Elements::ResponseLimits).heatCaption(), QStringLiteral("LOWEST HEAT"));
        QCOMPARE(Rule(Rule::Elements::ResponseLimits).coolCaption(), QStringLiteral("HIGHEST COOL"));
    }
};

QTEST_MAIN(tst_UtilityEventSetup)
#include "tst_UtilityEventSetup.moc"
