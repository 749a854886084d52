/*
 * Checks the texts of the energy table against known documents: its rows, the left and right
 * cells, the totals, the column headers and the number formats. sources() builds the records,
 * moment, zone and locale that fill() reads, so a test can change one input and leave the rest
 * alone. The table picks its rows once, when it is built from an energy record; fill() then makes
 * a separate Table from a mode, a period and the sources. The static helpers for headers,
 * reference date, periods and amounts are also tested directly. The model is global state, so it
 * is reset around each test.
 */
#include "FakeClock.h"
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "viewModels/EnergyTable.h"

#include <QtTest>
#include <memory>

// The energy table over the demo document (all zeros, no loop pump, eheat and reheat hidden) and
// over a fixture with values for every feature (eheat greyed, reheat hidden, an unreadable
// usage and cost, no usage for month2).
namespace {

using ET = EnergyTable;
using ED = MySolvaneEnergyData;

// Overrides the gas unit of the demo system record and nothing else, so cells that differ between
// two units differ for no other reason. An empty text is passed on as an empty unit.
std::shared_ptr<MySolvaneSystemData> systemWithUnit(const QString &unit)
{
    return std::make_shared<MySolvaneSystemData>(
        Fixtures::demoWith(QStringLiteral("system.xml"), {{QStringLiteral("gasunit"), unit}}));
}

// The timestamp goes in as raw text and need not be a date: the reference test passes "yesterday"
// to reach the fallback.
std::shared_ptr<MySolvaneSystemStatusData> statusAt(const QString &timestamp)
{
    return std::make_shared<MySolvaneSystemStatusData>(
        Fixtures::demoWith(QStringLiteral("status.xml"), {{QStringLiteral("timestamp"), timestamp}}));
}

// The word "demo" selects the demo energy document; another name is read as a fixture file. Only
// the energy record depends on that name, since system and status are built from the demo
// documents in both cases.
ET::Sources sources(const QString &energyFile, const QString &unit = QStringLiteral("therm"))
{
    ET::Sources s;
    s.energy = std::make_shared<ED>(energyFile == QLatin1String("demo")
                                        ? Fixtures::demo(QStringLiteral("energy.xml"))
                                        : Fixtures::text(energyFile));
    s.system = systemWithUnit(unit);
    s.status = statusAt(QStringLiteral("2017-03-25T05:41:00Z"));
    // Moment, zone and locale are fixed here so that headers and dollar texts don't depend on the
    // machine that runs the test. demoMode keeps its default, and the reference test switches it
    // itself.
    s.now = FakeClock::statusMoment();
    s.deviceZone = QTimeZone::utc();
    s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return s;
}

// Returns a pointer into table.rows, or nullptr when the feature has no row. The table must
// outlive the pointer, so callers keep the filled table in a local or use the result within one
// expression.
const ET::Row *rowOf(const ET::Table &table, const QString &feature)
{
    for (const ET::Row &row : table.rows) {
        if (row.feature == feature)
            return &row;
    }
    return nullptr;
}

const QString FULL = QStringLiteral("energy_every_feature.xml");

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around each of those rows too.
class tst_EnergyTable : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        // Undoes init() in reverse: the clock goes first, then the model is reset.
        m_clock.reset();
        TestSupport::resetModel();
    }

    // A feature that is not displayed has no row. One that is displayed but not enabled keeps its
    // row and caption, with both cells empty rather than "--". The lists are compared in order, so
    // the sequence of the rows is checked too.
    void rowsAreDecidedByDisplayAndGreyedByEnabled()
    {
        const ET::Sources demo = sources(QStringLiteral("demo"));
        const ET demoTable(demo.energy.get());
        // No loop pump element, eheat and reheat not displayed.
        QCOMPARE(demoTable.features(), (QStringList{ED::FEATURE_COOLING, ED::FEATURE_HPHEAT, ED::FEATURE_FAN,
                                                    ED::FEATURE_FANGAS, ED::FEATURE_GAS}));
        const ET::Sources full = sources(FULL);
        const ET table(full.energy.get());
        QCOMPARE(table.features(),
                 (QStringList{ED::FEATURE_COOLING, ED::FEATURE_HPHEAT, ED::FEATURE_FAN, ED::FEATURE_EHEAT,
                              ED::FEATURE_FANGAS, ED::FEATURE_LOOPPUMP, ED::FEATURE_GAS}));
        for (const ET::Mode mode : {ET::Mode::Usage, ET::Mode::Cost}) {
            const ET::Table filled = table.fill(mode, ED::PERIOD_DAY, full);
            const ET::Row *eheat = rowOf(filled, ED::FEATURE_EHEAT);
            QVERIFY(eheat);
            QVERIFY(!eheat->enabled);
            QCOMPARE(eheat->caption, QStringLiteral("Electric heat"));
            QCOMPARE(eheat->left, QString());
            QCOMPARE(eheat->right, QString());
            QVERIFY(!rowOf(filled, ED::FEATURE_REHEAT));
        }
        // Decided once: a later change of the record's flags leaves the rows alone.
        QCOMPARE(table.fill(ET::Mode::Usage, ED::PERIOD_DAY, demo).rows.size(), 7);
    }

    // Each row gives the inputs and the two expected cell texts. Left is the older period and
    // right the newer one, so for a month the left cell shows month2, whose usage the fixture
    // lacks.
    void cells_data()
    {
        QTest::addColumn<QString>("energy");
        QTest::addColumn<QString>("unit");
        // The mode travels as an int, and cells() casts it back to ET::Mode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("feature"); // empty: the total row
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        const int usage = int(ET::Mode::Usage);
        const int cost = int(ET::Mode::Cost);
        const QString therm = QStringLiteral("therm");
        const QString cubic = QStringLiteral("cubicmeter");
        const QString day = ED::PERIOD_DAY;
        const QString month = ED::PERIOD_MONTH;
        const QString year = ED::PERIOD_YEAR;
        const QString demo = QStringLiteral("demo");
        // Electric usage as written; a missing or unreadable one.
        QTest::newRow("usage as written")
            << FULL << therm << usage << day << ED::FEATURE_COOLING << "12.345 kWh"
            << "1.5 kWh";
        // An unreadable usage turns only its own cell into "--"; the right cell still shows its
        // figure.
        QTest::newRow("usage unreadable") << FULL << therm << usage << day << ED::FEATURE_LOOPPUMP << "--"
                                          << "1.1 kWh";
        // A missing usage reads as zero, unlike an unreadable one. The 45.5 also shows that
        // electric usage keeps its decimals for a month, where gas is rounded to a whole number.
        QTest::newRow("usage of a missing period")
            << FULL << therm << usage << month << ED::FEATURE_HPHEAT << "0 kWh"
            << "45.5 kWh";
        // Gas in the configured unit: two decimals for a day, halves up for a month or year.
        QTest::newRow("gas therms, day") << FULL << therm << usage << day << ED::FEATURE_GAS << "12.00 therms"
                                         << "2.50 therms";
        QTest::newRow("gas therms, month") << FULL << therm << usage << month << ED::FEATURE_GAS << "0 therms"
                                           << "3 therms";
        // The same amounts as in the therm row for a day, at about 2.83 m³ per therm: 12 becomes
        // 33.98 and 2.5 becomes 7.08.
        QTest::newRow("gas m³, day") << FULL << cubic << usage << day << ED::FEATURE_GAS << "33.98 m³"
                                     << "7.08 m³";
        QTest::newRow("gas m³, year") << FULL << cubic << usage << year << ED::FEATURE_GAS << "0 m³"
                                      << "34 m³";
        // An unknown unit gives a zero amount and no unit name, but the space before the name
        // stays, so the expected texts end in one.
        QTest::newRow("gas unit not known")
            << FULL << QStringLiteral("ccf") << usage << day << ED::FEATURE_GAS << "0.00 "
            << "0.00 ";
        QTest::newRow("gas unit empty reads therm")
            << FULL << QString() << usage << day << ED::FEATURE_GAS << "12.00 therms"
            << "2.50 therms";
        // Electric totals; gas stays out.
        QTest::newRow("usage total, day") << FULL << therm << usage << day << QString() << "--"
                                          << "4.9 kWh";
        // Missing usages add up to 0 here, while the day total above is "--" because the loop
        // pump's unreadable usage makes the whole sum unknown.
        QTest::newRow("usage total, month") << FULL << therm << usage << month << QString() << "0 kWh"
                                            << "92.5 kWh";
        QTest::newRow("usage total, year") << FULL << therm << usage << year << QString() << "889 kWh"
                                           << "925 kWh";
        // Costs, gas included in the total.
        QTest::newRow("cost, day") << FULL << therm << cost << day << ED::FEATURE_GAS << "$13.20"
                                   << "$2.75";
        // Zero is a known cost and keeps the two decimals of a day; "--" is left for a cost that
        // can't be read.
        QTest::newRow("zero cost") << FULL << therm << cost << day << ED::FEATURE_LOOPPUMP << "$0.00"
                                   << "$0.13";
        QTest::newRow("cost, month, halves up") << FULL << therm << cost << month << ED::FEATURE_GAS << "$3"
                                                << "$3";
        QTest::newRow("cost, month, rounded") << FULL << therm << cost << month << ED::FEATURE_FAN << "$1"
                                              << "$0";
        QTest::newRow("cost unreadable") << FULL << therm << cost << year << ED::FEATURE_FAN << "--"
                                         << "$5";
        // Gas is $13.20 of the $15.07, which leaves $1.87 for the electric rows. The loop pump's
        // usage for this day is unreadable, but its cost is $0.00, so the cost total is still
        // known.
        QTest::newRow("cost total with gas, day") << FULL << therm << cost << day << QString() << "$15.07"
                                                  << "$3.33";
        QTest::newRow("cost total, month") << FULL << therm << cost << month << QString() << "$14"
                                           << "$14";
        // The columns are summed separately: the fan's unreadable cost makes the left total
        // unknown, while the right one still comes to $124.
        QTest::newRow("cost total with an unreadable cost")
            << FULL << therm << cost << year << QString() << "--"
            << "$124";
        // The demo document: zeros everywhere.
        QTest::newRow("demo usage") << demo << therm << usage << day << ED::FEATURE_FAN << "0 kWh"
                                    << "0 kWh";
        QTest::newRow("demo gas") << demo << therm << usage << month << ED::FEATURE_GAS << "0 therms"
                                  << "0 therms";
        QTest::newRow("demo usage total") << demo << therm << usage << year << QString() << "0 kWh"
                                          << "0 kWh";
        // Zeros follow the format of the period as well: $0.00 for a day, $0 for a year.
        QTest::newRow("demo cost total, day") << demo << therm << cost << day << QString() << "$0.00"
                                              << "$0.00";
        QTest::newRow("demo cost, year") << demo << therm << cost << year << ED::FEATURE_COOLING << "$0"
                                         << "$0";
    }
    void cells()
    {
        QFETCH(QString, energy);
        QFETCH(QString, unit);
        QFETCH(int, mode);
        QFETCH(QString, period);
        QFETCH(QString, feature);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const ET::Sources s = sources(energy, unit);
        const ET table(s.energy.get());
        const ET::Table filled = table.fill(ET::Mode(mode), period, s);
        // The total is held apart from filled.rows, so rowOf() can't find it; an empty feature
        // name selects it instead.
        const ET::Row *row = feature.isEmpty() ? &filled.total : rowOf(filled, feature);
        QVERIFY(row);
        QCOMPARE(row->left, left);
        QCOMPARE(row->right, right);
    }

    // Gas is measured in its own unit and can't be added to kWh, so the usage total covers
    // electricity only and its caption says so. Costs are all in dollars, so that total includes
    // gas.
    void totalCaptionSaysWhatItAdds()
    {
        const ET::Sources s = sources(FULL);
        const ET table(s.energy.get());
        QCOMPARE(table.fill(ET::Mode::Usage, ED::PERIOD_DAY, s).total.caption,
                 QStringLiteral("Electric total"));
        QCOMPARE(table.fill(ET::Mode::Cost, ED::PERIOD_DAY, s).total.caption, QStringLiteral("Total"));
        // The temporary table lives until the whole comparison has ended, so the pointer from
        // rowOf() is still valid when the caption is read.
        QCOMPARE(rowOf(table.fill(ET::Mode::Cost, ED::PERIOD_DAY, s), ED::FEATURE_GAS)->caption,
                 QStringLiteral("Gas heating"));
    }

    // While the model reloads, a record can be null: the table shows "--" and reads nothing.
    void withoutRecordsEveryCellIsUnknown()
    {
        ET::Sources s = sources(FULL);
        const ET table(s.energy.get());
        // The rows remain because they were decided at construction. The cells need the records
        // handed to fill(), and without the system record even a cost is unknown.
        s.system.reset();
        const ET::Table noSystem = table.fill(ET::Mode::Cost, ED::PERIOD_DAY, s);
        QCOMPARE(rowOf(noSystem, ED::FEATURE_COOLING)->right, ET::NOT_A_NUMBER);
        QCOMPARE(noSystem.total.left, ET::NOT_A_NUMBER);
        QCOMPARE(rowOf(noSystem, ED::FEATURE_EHEAT)->right, QString()); // still greyed and empty
        // This assignment gives up the test's only pointer to the record the table was built from,
        // so from here on fill() can't count on that record being alive.
        s = sources(FULL);
        s.energy.reset();
        const ET::Table noEnergy = table.fill(ET::Mode::Usage, ED::PERIOD_MONTH, s);
        QCOMPARE(rowOf(noEnergy, ED::FEATURE_GAS)->left, ET::NOT_A_NUMBER);
        QCOMPARE(noEnergy.total.right, ET::NOT_A_NUMBER);
        // Opened without an energy record: only the total row.
        const ET empty(nullptr);
        QVERIFY(empty.fill(ET::Mode::Usage, ED::PERIOD_DAY, s).rows.isEmpty());
        QCOMPARE(empty.fill(ET::Mode::Usage, ED::PERIOD_DAY, s).total.right, ET::NOT_A_NUMBER);
    }

    // For days and months the columns are the two periods before the reference, so a Sunday gives
    // Fri and Sat. For years they are the previous year and the current one up to now.
    void headersCountBackFromTheReference_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QDateTime>("reference");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("expected"); // caption, left, right
        const QDateTime sunday(QDate(2017, 3, 26), QTime(12, 0), QTimeZone::utc());
        QTest::newRow("Sunday: Fri and Sat")
            << ED::PERIOD_DAY << sunday << "UTC" << QStringList{"Daily", "Fri", "Sat"};
        QTest::newRow("Monday: Sat and Sun")
            << ED::PERIOD_DAY << QDateTime(QDate(2017, 3, 27), QTime(12, 0), QTimeZone::utc()) << "UTC"
            << QStringList{"Daily", "Sat", "Sun"};
        // 02:00 UTC on Sunday is still Saturday evening in New York.
        QTest::newRow("weekday in the device zone")
            << ED::PERIOD_DAY << QDateTime(QDate(2017, 3, 26), QTime(2, 0), QTimeZone::utc())
            << "America/New_York" << QStringList{"Daily", "Thu", "Fri"};
        QTest::newRow("January: Nov and Dec")
            << ED::PERIOD_MONTH << QDateTime(QDate(2017, 1, 15), QTime(12, 0), QTimeZone::utc()) << "UTC"
            << QStringList{"Monthly", "Nov", "Dec"};
        // Counting back crosses the year: from February 2017, one month back is January and two
        // back is December 2016.
        QTest::newRow("February: Dec and Jan")
            << ED::PERIOD_MONTH << QDateTime(QDate(2017, 2, 1), QTime(12, 0), QTimeZone::utc()) << "UTC"
            << QStringList{"Monthly", "Dec", "Jan"};
        QTest::newRow("year") << ED::PERIOD_YEAR << sunday << "UTC"
                              << QStringList{"Yearly", "2016", "2017 to date"};
        // 03:00 UTC on 1 January is 22:00 on 31 December in New York, so the current year there is
        // still 2017.
        QTest::newRow("new year's eve in the device zone")
            << ED::PERIOD_YEAR << QDateTime(QDate(2018, 1, 1), QTime(3, 0), QTimeZone::utc())
            << "America/New_York" << QStringList{"Yearly", "2016", "2017 to date"};
    }
    void headersCountBackFromTheReference()
    {
        QFETCH(QString, period);
        QFETCH(QDateTime, reference);
        QFETCH(QString, zone);
        QFETCH(QStringList, expected);
        // One instant can fall on different dates in two zones, so the reference has to be
        // converted to the zone before its day, month or year is taken.
        const ET::Headers h = ET::headers(period, reference, QTimeZone(zone.toUtf8()));
        QCOMPARE((QStringList{h.periodCaption, h.left, h.right}), expected);
    }

    // The status timestamp is the reference when it can be read. Demo mode, an unreadable
    // timestamp and a missing status record each lead to s.now instead. demoMode is switched off
    // again after its check, or it would hide the two cases that follow.
    void referenceIsTheStatusTimestampOutsideDemoMode()
    {
        ET::Sources s = sources(FULL);
        const QDateTime stamp(QDate(2017, 3, 25), QTime(5, 41), QTimeZone::utc());
        QCOMPARE(ET::referenceDate(s), stamp);
        s.demoMode = true;
        QCOMPARE(ET::referenceDate(s), s.now);
        s.demoMode = false;
        s.status = statusAt(QStringLiteral("yesterday"));
        QCOMPARE(ET::referenceDate(s), s.now);
        s.status.reset();
        QCOMPARE(ET::referenceDate(s), s.now);
        // The fill uses it: Saturday the 25th gives Thu and Fri.
        s.status = statusAt(QStringLiteral("2017-03-25T05:41:00Z"));
        // Monday 2 January would give Sat and Sun, so the Thu and Fri expected below can only come
        // from the status timestamp.
        s.now = QDateTime(QDate(2017, 1, 2), QTime(12, 0), QTimeZone::utc());
        const ET::Table filled = ET(s.energy.get()).fill(ET::Mode::Usage, ED::PERIOD_DAY, s);
        QCOMPARE(filled.leftHeader, QStringLiteral("Thu"));
        QCOMPARE(filled.rightHeader, QStringLiteral("Fri"));
    }

    // The ring runs day, month, year and back to day; previousPeriod() walks it the other way, so
    // the step before day is year.
    void periodsStepRound()
    {
        QCOMPARE(ET::nextPeriod(ED::PERIOD_DAY), ED::PERIOD_MONTH);
        QCOMPARE(ET::nextPeriod(ED::PERIOD_YEAR), ED::PERIOD_DAY);
        QCOMPARE(ET::previousPeriod(ED::PERIOD_DAY), ED::PERIOD_YEAR);
        QCOMPARE(ET::previousPeriod(ED::PERIOD_MONTH), ED::PERIOD_DAY);
    }

    void numbersAndAmounts()
    {
        // In binary floating point 1.1 + 2.2 gives 3.3000000000000003. sumText() must drop that
        // noise and still keep all three decimals of 12.345; an empty list reads 0.
        QCOMPARE(ET::sumText({1.1, 2.2}), QStringLiteral("3.3"));
        QCOMPARE(ET::sumText({1.5, 2}), QStringLiteral("3.5"));
        QCOMPARE(ET::sumText({12.345}), QStringLiteral("12.345"));
        QCOMPARE(ET::sumText({}), QStringLiteral("0"));
        // Halves go up: 2.5 becomes 3, where rounding to even would give 2. A result that rounds
        // to zero loses its minus sign, so -0.2 reads 0 for a year.
        QCOMPARE(ET::getFixedValue(2.5, ED::PERIOD_MONTH), QStringLiteral("3"));
        QCOMPARE(ET::getFixedValue(-0.2, ED::PERIOD_YEAR), QStringLiteral("0"));
        QCOMPARE(ET::getFixedValue(-0.0, ED::PERIOD_DAY), QStringLiteral("0.00"));
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(ET::getDollarValue(0, ED::PERIOD_DAY, us), QStringLiteral("$0.00"));
        QCOMPARE(ET::getDollarValue(-0.001, ED::PERIOD_DAY, us), QStringLiteral("$0.00"));
        // A year's cost has no decimals, so 1234.5 goes up to 1235 and then gets the locale's
        // thousands separator.
        QCOMPARE(ET::getDollarValue(1234.5, ED::PERIOD_YEAR, us), QStringLiteral("$1,235"));
        QCOMPARE(ET::getDollarValue(std::nan(""), ED::PERIOD_DAY, us), ET::NOT_A_NUMBER);
    }

    void currencyFollowsTheTextsInForce()
    {
        QCOMPARE(ET::currencyLocale().name(), QStringLiteral("en_US"));
        // A language without texts of its own reads English, and so pays in dollars.
        Model::localeChain = {QStringLiteral("fr_FR"), QStringLiteral("en_US")};
        // fr_FR comes first in the chain, but its currency is the euro. Taking the first entry
        // would put a euro sign on dollar amounts, so the locale has to follow the language whose
        // texts are shown.
        QCOMPARE(ET::currencyLocale().name(), QStringLiteral("en_US"));
        QCOMPARE(ET::Sources::fromModel().locale.currencySymbol(), QStringLiteral("$"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_EnergyTable)
#include "tst_EnergyTable.moc"
