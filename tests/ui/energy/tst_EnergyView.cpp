/*
 * Drives the usage and cost table with Qt Test, reading the labels it draws after the mode buttons
 * and period arrows are clicked. Cells come from the energy record, the gas unit from the system
 * record, and the column headers from a clock, so a test prepares those in the shared Model before
 * open(). Helpers then bring the screen to a mode and period and return a row as plain texts. The
 * clock, the device time zone and Model are shared by all tests, which is why init() sets each of
 * them again before a test.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyUsageTable.h"
#include "views/energy/EnergyView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Missing elements come back as Fixtures::ABSENT, so a test can check that nothing was written as
// easily as it checks a value.
QString configText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/") + name).value_or(Fixtures::ABSENT);
}

// Swaps in a new demo system document with the named elements changed; the energy record is left
// as it is.
void useSystem(const QMap<QString, QString> &elements)
{
    Model::setSystemData(
        std::make_shared<MySolvaneSystemData>(Fixtures::demoWith(QStringLiteral("system.xml"), elements)));
}

// Replaces the demo energy record with a document that also covers the loop pump, a greyed row and
// unreadable amounts. Assigned directly to Model, so call it before open().
void useEveryFeature()
{
    Model::systemEnergyData =
        std::make_shared<MySolvaneEnergyData>(Fixtures::text(QStringLiteral("energy_every_feature.xml")));
}

// Opens the table directly above a home screen, so Back has somewhere to land. The table starts in
// usage mode on the daily period.
EnergyView *open(ScreenFrame &frame)
{
    frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    frame.navigator()->pushView(ViewNavigator::factory<EnergyView>());
    return frame.top<EnergyView>();
}

// Steps the period with the screen's arrows until it shows the one asked for.
void showPeriod(EnergyView *view, const QString &period)
{
    // Three clicks go once round day, month and year, so the limit ends the loop even for a period
    // the screen does not have. The caller has to check the period when it matters, as cells()
    // does.
    for (int i = 0; i < 3 && view->currentPeriod() != period; ++i)
        ScreenFrame::click(view->table()->periodSelector()->nextButton());
}

void showMode(EnergyView *view, bool cost)
{
    ScreenFrame::click(cost ? view->priceButton() : view->usageButton());
}

// The texts of a row: caption, left (older) and right (latest) cell; "" is the total row.
QStringList rowTexts(EnergyView *view, const QString &feature)
{
    const EnergyUsageTable::RowLabels row = view->table()->row(feature);
    if (!row.caption || !row.caption->isVisible())
        return {};
    return {row.caption->text(), row.value1->text(), row.value2->text()};
}
} // namespace

// The usage and cost table in demo mode and over a document with every feature: the rows, the
// cells of each mode and period, the headers, the defaults it writes and what it does while the
// records reload.
class tst_EnergyView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        // Fixes the zone to UTC so weekday headers do not depend on the machine running the test.
        // headers() replaces it, and this line undoes that for the next test.
        Seams::setDeviceTimeZone([] { return QTimeZone::utc(); });
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // Follows the demo documents as they are: which rows they show, and that zero amounts are
    // printed as amounts, not as "--".
    void demoTable()
    {
        ScreenFrame frame;
        EnergyView *view = open(frame);
        QVERIFY(view);
        // The demo document has no loop pump, and hides electric heat and reheat.
        QCOMPARE(view->table()->shownFeatures(), (QStringList{"cooling", "hpheat", "fan", "fangas", "gas"}));
        QCOMPARE(view->currentPeriod(), QStringLiteral("day"));
        QCOMPARE(view->mode(), EnergyTable::Mode::Usage);
        QVERIFY(view->usageButton()->isChecked());
        // Electric usage is shown as it stands, "0 kWh", while daily gas has two decimals, "0.00
        // therms".
        QCOMPARE(rowTexts(view, "cooling"), (QStringList{"Cooling", "0 kWh", "0 kWh"}));
        QCOMPARE(rowTexts(view, "gas"), (QStringList{"Gas heating", "0.00 therms", "0.00 therms"}));
        QCOMPARE(rowTexts(view, ""), (QStringList{"Electric total", "0 kWh", "0 kWh"}));
        // Demo mode counts from the current time: Saturday.
        QCOMPARE(view->table()->value1Label()->text(), QStringLiteral("Thu"));
        QCOMPARE(view->table()->value2Label()->text(), QStringLiteral("Fri"));
        QCOMPARE(view->helpID(), QStringLiteral("ENERGYTRACKING-ENT-2-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Energy Usage Tracking"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        Screenshots::save(frame.window(), QStringLiteral("EnergyView_demo_usage_day"));
        showMode(view, true);
        QCOMPARE(rowTexts(view, "gas"), (QStringList{"Gas heating", "$0.00", "$0.00"}));
        // The total row changes its caption with the mode, since gas is counted in the cost total
        // but not in the electric one.
        QCOMPARE(rowTexts(view, ""), (QStringList{"Total", "$0.00", "$0.00"}));
        Screenshots::save(frame.window(), QStringLiteral("EnergyView_demo_cost_day"));
    }

    // Each row names a gas unit, mode, period and feature, and the exact texts expected. All of
    // them read the same energy document, so rows can be compared with one another.
    void cells_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("cost");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QStringList>("texts");
        // These amounts are the base for the converted units below: 12 and 2.5 therms come back as
        // 33.98 and 7.08 m³, and as 13.09 and 2.73 gal.
        QTest::newRow("gas therms, day")
            << "therm" << false << "day"
            << "gas" << QStringList{"Gas heating", "12.00 therms", "2.50 therms"};
        QTest::newRow("gas therms, month: halves upward, a missing period is 0")
            << "therm" << false << "month"
            << "gas" << QStringList{"Gas heating", "0 therms", "3 therms"};
        QTest::newRow("gas cubic metres, day") << "cubicmeter" << false << "day"
                                               << "gas" << QStringList{"Gas heating", "33.98 m³", "7.08 m³"};
        // Gas is rounded to whole amounts for months and years and keeps two decimals for days:
        // 33.98 m³ by the day, 34 m³ by the year.
        QTest::newRow("gas cubic metres, year: empty is 0")
            << "cubicmeter" << false << "year"
            << "gas" << QStringList{"Gas heating", "0 m³", "34 m³"};
        QTest::newRow("gas gallons, day") << "gallon" << false << "day"
                                          << "gas" << QStringList{"Gas heating", "13.09 gal", "2.73 gal"};
        // A unit the table cannot convert gives zero and no unit name, which leaves the blank at
        // the end of the text. The expected strings need that blank.
        QTest::newRow("gas in an unknown unit") << "ccf" << false << "day"
                                                << "gas" << QStringList{"Gas heating", "0.00 ", "0.00 "};
        // Electric amounts are not rounded, so three decimals stay three decimals next to a value
        // with one.
        QTest::newRow("electric usage as written")
            << "therm" << false << "day"
            << "cooling" << QStringList{"Cooling", "12.345 kWh", "1.5 kWh"};
        QTest::newRow("electric usage of a missing period")
            << "therm" << false << "month"
            << "cooling" << QStringList{"Cooling", "0 kWh", "30 kWh"};
        // Text that is no number shows "--", while a missing or empty period shows 0. The two must
        // stay apart, because "--" carries into the total.
        QTest::newRow("unreadable usage") << "therm" << false << "day"
                                          << "looppump" << QStringList{"Loop pump", "--", "1.1 kWh"};
        QTest::newRow("greyed: displayed, not enabled") << "therm" << false << "day"
                                                        << "eheat" << QStringList{"Electric heat", "", ""};
        QTest::newRow("not displayed: no row") << "therm" << false << "day"
                                               << "reheat" << QStringList{};
        // The older day has the loop pump's "--", and one unreadable part makes the whole sum
        // "--". The later day adds up, with the 2.5 therms of gas left out.
        QTest::newRow("usage total leaves gas out; unreadable is --")
            << "therm" << false << "day"
            << "" << QStringList{"Electric total", "--", "4.9 kWh"};
        QTest::newRow("usage total, year") << "therm" << false << "year"
                                           << "" << QStringList{"Electric total", "889 kWh", "925 kWh"};
        QTest::newRow("cost of a day") << "therm" << true << "day"
                                       << "gas" << QStringList{"Gas heating", "$13.20", "$2.75"};
        // The same cell reads "--" in usage mode, so a cost is shown even where the usage beside
        // it cannot be read.
        QTest::newRow("a zero cost is an amount") << "therm" << true << "day"
                                                  << "looppump" << QStringList{"Loop pump", "$0.00", "$0.13"};
        // Of $15.07 gas makes up $13.20, leaving $1.87 for the electric rows; on the later day it
        // is $2.75 of $3.33.
        QTest::newRow("cost total includes gas") << "therm" << true << "day"
                                                 << "" << QStringList{"Total", "$15.07", "$3.33"};
        QTest::newRow("cost of a month, whole amounts") << "therm" << true << "month"
                                                        << "" << QStringList{"Total", "$14", "$14"};
        QTest::newRow("unreadable cost is --, and so is its total")
            << "therm" << true << "year"
            << "fan" << QStringList{"Fan", "--", "$5"};
        // The fan's "--" spoils the older year's sum only; the columns are added separately, so
        // the other still shows $124.
        QTest::newRow("cost total with an unreadable cost") << "therm" << true << "year"
                                                            << "" << QStringList{"Total", "--", "$124"};
        QTest::newRow("greyed in cost mode") << "therm" << true << "day"
                                             << "eheat" << QStringList{"Electric heat", "", ""};
    }
    void cells()
    {
        QFETCH(QString, unit);
        QFETCH(bool, cost);
        QFETCH(QString, period);
        QFETCH(QString, feature);
        QFETCH(QStringList, texts);
        // The unit and the energy document are both in place before the screen opens, so the first
        // drawing already uses them.
        useSystem({{QStringLiteral("gasunit"), unit}});
        useEveryFeature();
        ScreenFrame frame;
        EnergyView *view = open(frame);
        showMode(view, cost);
        showPeriod(view, period);
        // Confirms that showPeriod() arrived, so a stuck selector is reported as such and not as a
        // wrong cell text.
        QCOMPARE(view->currentPeriod(), period);
        QCOMPARE(rowTexts(view, feature), texts);
    }

    void rowsInTheirOrderWithTheGreyedOneGrey()
    {
        useEveryFeature();
        ScreenFrame frame;
        EnergyView *view = open(frame);
        // With every feature document the order is fixed: electric rows and gas fan first, gas
        // itself last. "reheat" is absent because the document does not display it.
        QCOMPARE(view->table()->shownFeatures(),
                 (QStringList{"cooling", "hpheat", "fan", "eheat", "fangas", "looppump", "gas"}));
        const EnergyUsageTable::RowLabels greyed = view->table()->row(QStringLiteral("eheat"));
        const EnergyUsageTable::RowLabels plain = view->table()->row(QStringLiteral("fan"));
        // QColor built from a QRgb ignores the alpha byte, so 0x999999 is an opaque grey and
        // compares equal to the palette colour.
        QCOMPARE(greyed.caption->palette().color(QPalette::WindowText), QColor(QRgb(0x999999)));
        QVERIFY(plain.caption->palette().color(QPalette::WindowText) != QColor(QRgb(0x999999)));
        // Rows stand one under the other; the total closes the table.
        int bottom = view->table()->value1Label()->geometry().bottom();
        for (const QString &feature : view->table()->shownFeatures()) {
            const QRect r = view->table()->row(feature).caption->geometry();
            // Starts from the bottom of the column header, so the first row must lie below the
            // headers and each next row below the one before. The message names the feature that
            // breaks the order.
            QVERIFY2(r.top() >= bottom, qPrintable(feature));
            bottom = r.bottom();
        }
        QVERIFY(view->table()->row(QString()).caption->geometry().top() > bottom);
        for (const bool cost : {false, true}) {
            showMode(view, cost);
            // Three clicks on the next arrow bring the period back to daily, so the cost round
            // starts where the usage round did and six pictures are saved.
            for (int i = 0; i < 3; ++i) {
                Screenshots::save(
                    frame.window(),
                    QStringLiteral("EnergyView_%1_%2")
                        .arg(cost ? QStringLiteral("cost") : QStringLiteral("usage"), view->currentPeriod()));
                ScreenFrame::click(view->table()->periodSelector()->nextButton());
            }
        }
    }

    // Both arrows wrap. Three steps back from daily go through yearly and monthly to daily again,
    // then three steps forward make the same circle the other way.
    void periodsStepRound()
    {
        ScreenFrame frame;
        EnergyView *view = open(frame);
        SelectorRow *selector = view->table()->periodSelector();
        // Steps are taken one after another on the same screen, so a wrong stop also upsets the
        // lines after it.
        const struct {
            bool next;
            QString period;
            QString caption;
        } steps[] = {{false, "year", "Yearly"},  {false, "month", "Monthly"}, {false, "day", "Daily"},
                     {true, "month", "Monthly"}, {true, "year", "Yearly"},    {true, "day", "Daily"}};
        QCOMPARE(selector->caption(), QStringLiteral("Daily"));
        for (const auto &step : steps) {
            ScreenFrame::click(step.next ? selector->nextButton() : selector->previousButton());
            QCOMPARE(view->currentPeriod(), step.period);
            QCOMPARE(selector->caption(), step.caption);
        }
    }

    // Headers count back from the status document's time in the device's zone (not in demo mode).
    void headers_data()
    {
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("a Sunday") << "2017-03-26T12:00:00Z"
                                  << "UTC"
                                  << "day"
                                  << "Fri"
                                  << "Sat";
        // 02:00 UTC on Sunday is 22:00 on Saturday in New York, so the two days before are
        // Thursday and Friday there instead of Friday and Saturday.
        QTest::newRow("Sunday in UTC is Saturday in New York") << "2017-03-26T02:00:00Z"
                                                               << "America/New_York"
                                                               << "day"
                                                               << "Thu"
                                                               << "Fri";
        // January and February both reach back over the new year: the two months before are
        // November and December, or December and January.
        QTest::newRow("January") << "2017-01-15T12:00:00Z"
                                 << "UTC"
                                 << "month"
                                 << "Nov"
                                 << "Dec";
        QTest::newRow("February") << "2017-02-15T12:00:00Z"
                                  << "UTC"
                                  << "month"
                                  << "Dec"
                                  << "Jan";
        // Years differ from days and months: the right column is the running year, marked "to
        // date", and the left one is the year before.
        QTest::newRow("year") << "2017-01-15T12:00:00Z"
                              << "UTC"
                              << "year"
                              << "2016"
                              << "2017 to date";
        // A timestamp that cannot be parsed falls back to the fixed test clock, which gives the
        // same headers as demo mode.
        QTest::newRow("unreadable timestamp: the device clock (a Saturday)") << "soon"
                                                                             << "UTC"
                                                                             << "day"
                                                                             << "Thu"
                                                                             << "Fri";
    }
    void headers()
    {
        QFETCH(QString, timestamp);
        QFETCH(QString, zone);
        QFETCH(QString, period);
        QFETCH(QString, left);
        QFETCH(QString, right);
        // Demo mode has to be off, otherwise the headers would follow the current time and the
        // timestamp written below would have no effect.
        Model::setDemoMode(false);
        const QTimeZone deviceZone(zone.toLatin1());
        // The lambda keeps its own copy of the zone, as the seam calls it later, outside this
        // statement.
        Seams::setDeviceTimeZone([deviceZone] { return deviceZone; });
        DocumentEdit::setStatusText(QStringLiteral("timestamp"), timestamp);
        ScreenFrame frame;
        EnergyView *view = open(frame);
        showPeriod(view, period);
        QCOMPARE(view->table()->value1Label()->text(), left);
        QCOMPARE(view->table()->value2Label()->text(), right);
    }

    // Opening the table fills in a missing fuel and unit. Unlike on the price screen, Back does
    // not take them out again, and they are not marked as changes.
    void writesFuelAndUnitDefaultsInMemoryOnly()
    {
        useSystem(
            {{QStringLiteral("fueltype"), Fixtures::ABSENT}, {QStringLiteral("gasunit"), Fixtures::ABSENT}});
        ScreenFrame frame;
        EnergyView *view = open(frame);
        QCOMPARE(configText(QStringLiteral("fueltype")), QStringLiteral("gas"));
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("therm"));
        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("therm"));
        QVERIFY(!Model::systemHasChanges);
    }

    // While the records reload: "--" cells, no defaults written; without a status record the
    // headers follow the device clock.
    void whileTheRecordsReload()
    {
        useSystem({{QStringLiteral("fueltype"), Fixtures::ABSENT}});
        Model::setDemoMode(false);
        // Both the energy and the status record are gone while the system record stays, so this
        // part shows the table without data but with a known system.
        Model::systemEnergyData.reset();
        Model::setSystemStatusData(nullptr);
        {
            ScreenFrame frame;
            EnergyView *view = open(frame);
            QVERIFY(view->table()->shownFeatures().isEmpty());
            QCOMPARE(rowTexts(view, ""), (QStringList{"Electric total", "--", "--"}));
            QCOMPARE(view->table()->value2Label()->text(), QStringLiteral("Fri"));
            showMode(view, true);
            QCOMPARE(rowTexts(view, ""), (QStringList{"Total", "--", "--"}));
            // The fuel is still missing: the defaults wait until the energy record is there, even
            // though the system record could take them.
            QCOMPARE(configText(QStringLiteral("fueltype")), Fixtures::ABSENT);
            Screenshots::save(frame.window(), QStringLiteral("EnergyView_reloading"));
        }
        // Now the other way round: energy data is present but the system record is not. The rows
        // appear, yet their cells stay at "--" until the system is known.
        useEveryFeature();
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        EnergyView *view = open(frame);
        QCOMPARE(rowTexts(view, "cooling"), (QStringList{"Cooling", "--", "--"}));
    }
};

QTEST_MAIN(tst_EnergyView)
#include "tst_EnergyView.moc"
