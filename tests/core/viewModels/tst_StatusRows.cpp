/*
 * Checks how the status menu, the accessory levels and the zone rows are built from the system and
 * status records. The builders offer build, which takes records as pointers and is used here with
 * edited documents, and current, which reads the shared Model and is used after initDemoData. A
 * missing record is not the same as an empty result: the menu and zone builders then return an
 * empty optional, while the accessory builder still returns its rows, without readings.
 */
#include "viewModels/AccessoryStatusRows.h"
#include "viewModels/StatusMenuItems.h"
#include "viewModels/ZoneStatusRows.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"

#include <QtTest>

// The rows of the status menu and of the accessory and zone status screens, over the demo
// documents and small variants of them.
namespace {

// Stops the run on an empty text. Otherwise a missing key could give an empty string on both sides
// of a comparison, and the test would pass without checking anything.
QString content(const QString &key)
{
    const QString text = Texts::content(key);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

QString demoSystem()
{
    return Fixtures::demo(QStringLiteral("system.xml"));
}

// Stops the run when the text to replace is missing, since the variant would otherwise equal the
// demo without notice. It uses qFatal because the bare return in the QVERIFY macros does not suit
// a function that returns a value. Every occurrence is replaced.
QString replaced(QString text, const QString &from, const QString &to)
{
    if (!text.contains(from))
        qFatal("document has no %s", qPrintable(from));
    return text.replace(from, to);
}

// For tests that need a single change to the demo; several changes are made by nesting calls to
// replaced.
std::shared_ptr<MySolvaneSystemData> systemWith(const QString &from, const QString &to)
{
    return std::make_shared<MySolvaneSystemData>(replaced(demoSystem(), from, to));
}

// Has to match the demo document character for character, or replaced stops the run in statusMenu.
const QString DEMO_FIRMWARE = QStringLiteral("<firmware>QTMX570391-01.21</firmware>");

// A status document whose zones carry the given children (one zone element each).
std::shared_ptr<MySolvaneSystemStatusData> statusWithZones(const QStringList &zones)
{
    QString body;
    // Zone ids count from 1, so the first string becomes zone 1. The number is filled in before
    // the zone's children, so a percent sign in the children is not taken for a place marker.
    for (int i = 0; i < zones.size(); ++i)
        body += QStringLiteral("<zone id=\"%1\">%2</zone>").arg(i + 1).arg(zones.at(i));
    return std::make_shared<MySolvaneSystemStatusData>(
        QStringLiteral("<status><zones>%1</zones></status>").arg(body));
}

} // namespace

class tst_StatusRows : public QObject {
    Q_OBJECT
private slots:
    // Resetting before each data row is enough to keep rows apart, so only one reset is needed
    // after the last test.
    void init() { TestSupport::resetModel(); }
    void cleanupTestCase() { TestSupport::resetModel(); }

    // The values column lists the expected items in order. Item 1 is in each row, item 0 depends
    // on the firmware and item 2 on zoning.
    void statusMenu_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("VARN, zoned") << "<firmware>QTMX570391-01.21</firmware>" << true
                                     << QList<int>{0, 1, 2};
        // This row and the next stand on either side of a version limit: for 570284 firmware,
        // 10.22.0 has item 0 and 10.21.0 does not.
        QTest::newRow("ZEL 10.22.0") << "<firmware>QTMX570284-10.22.0</firmware>" << true
                                     << QList<int>{0, 1, 2};
        QTest::newRow("ZEL 10.21.0") << "<firmware>QTMX570284-10.21.0</firmware>" << true << QList<int>{1, 2};
        // An empty firmware element counts as lacking support, so item 0 is left out, while zoning
        // still adds item 2.
        QTest::newRow("no firmware text") << "<firmware/>" << true << QList<int>{1, 2};
        // Firmware with another number, 999999, gets item 0 at version 12.0.0.
        QTest::newRow("other platform")
            << "<firmware>QTMX999999-12.0.0</firmware>" << false << QList<int>{0, 1};
        QTest::newRow("not zoned") << "<firmware>QTMX570391-01.21</firmware>" << false << QList<int>{0, 1};
        QTest::newRow("ZEL 10.21.0, not zoned")
            << "<firmware>QTMX570284-10.21.0</firmware>" << false << QList<int>{1};
    }
    void statusMenu()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, zoning);
        QFETCH(QList<int>, values);
        QString text = replaced(demoSystem(), DEMO_FIRMWARE, firmware);
        if (!zoning)
            text = replaced(text, QStringLiteral("<cfgzoning>on</cfgzoning>"),
                            QStringLiteral("<cfgzoning>off</cfgzoning>"));
        const MySolvaneSystemData system(text);
        const std::optional<QList<StatusMenuItems::Item>> items = StatusMenuItems::build(&system);
        // An empty optional has to be ruled out here, because the loops below dereference it.
        QVERIFY(items);
        QList<int> got;
        for (const StatusMenuItems::Item &item : *items) {
            got << item.value;
            QVERIFY(item.enabled);
        }
        QCOMPARE(got, values);
        const QStringList labels = {content(QStringLiteral("statusItem1")),
                                    content(QStringLiteral("statusItem2")),
                                    content(QStringLiteral("statusItem3"))};
        // Labels are picked by the item's value, not by its place in the list. With values 1 and 2
        // the first row has value 1 and must carry the text of statusItem2.
        for (const StatusMenuItems::Item &item : *items)
            QCOMPARE(item.label, labels.at(item.value));
    }

    // While the system reloads the menu is not built: a menu then would lack the rows that
    // firmware and zoning decide.
    void statusMenuWaitsForTheSystem()
    {
        // The reset in init leaves no system record, which stands for the reload. The same call
        // gives three items once the demo data is loaded.
        QVERIFY(!StatusMenuItems::current());
        Model::initDemoData();
        QCOMPARE(StatusMenuItems::current()->size(), 3);
        // toItem turns a row into a map with the keys value, label and enabled. Index 2 is the
        // zone item, which is there because the demo is zoned and its firmware allows item 0.
        const QVariantMap item = StatusMenuItems::current()->at(2).toItem();
        QCOMPARE(item.value(QStringLiteral("value")).toInt(), StatusMenuItems::ZONE_STATUS);
        QCOMPARE(item.value(QStringLiteral("label")).toString(), content(QStringLiteral("statusItem3")));
        QCOMPARE(item.value(QStringLiteral("enabled")).toBool(), true);
    }

    // Starts with the demo from the Model, then takes the two records apart: some equipment
    // missing, then no status, then no system.
    void accessoryRows()
    {
        Model::initDemoData();
        const QString used = QStringLiteral("% ") + content(QStringLiteral("used"));
        using Row = AccessoryStatusRows::Row;
        QCOMPARE(AccessoryStatusRows::current(),
                 (QList<Row>{{content(QStringLiteral("filter")), QStringLiteral("90") + used, true},
                             {content(QStringLiteral("humidifier")), QStringLiteral("80") + used, true},
                             {content(QStringLiteral("uvLights")), QStringLiteral("70") + used, true},
                             {content(QStringLiteral("ventilator")), QStringLiteral("90") + used, true}}));

        // Configuration lacks the humidifier and the UV lights: greyed, levels still shown; the
        // filter is there whatever the configuration says. Levels go through unchanged.
        const MySolvaneSystemData noUv(
            replaced(replaced(demoSystem(), QStringLiteral("<cfghumid>on</cfghumid>"),
                              QStringLiteral("<cfghumid>off</cfghumid>")),
                     QStringLiteral("<cfguv>on</cfguv>"), QStringLiteral("<cfguv/>")));
        // Has no UV level on purpose. The other levels show that nothing is clamped, rounded or
        // trimmed: 105 stays above 100, 45.5 keeps its decimal and " 7 " its spaces.
        const MySolvaneSystemStatusData status(QStringLiteral(
            "<status><filtrlvl>105</filtrlvl><humlvl>45.5</humlvl><ventlvl> 7 </ventlvl></status>"));
        const QList<Row> rows = AccessoryStatusRows::build(&noUv, &status);
        QCOMPARE(rows.at(0), (Row{content(QStringLiteral("filter")), QStringLiteral("105") + used, true}));
        QCOMPARE(rows.at(1),
                 (Row{content(QStringLiteral("humidifier")), QStringLiteral("45.5") + used, false}));
        // A level missing from the status shows the suffix alone.
        QCOMPARE(rows.at(2), (Row{content(QStringLiteral("uvLights")), used, false}));
        QCOMPARE(rows.at(3).value, QStringLiteral(" 7 ") + used);
        // The two replacements leave the ventilator setting alone, so this row stays enabled as in
        // the demo.
        QVERIFY(rows.at(3).enabled);

        // No status record (the system is reloading): no reading rather than a level.
        const QList<Row> loading = AccessoryStatusRows::build(&noUv, nullptr);
        // Without a record the value is "--" with no suffix. A record that merely lacks the level
        // gives the suffix without a number, as for the UV lights above.
        for (const Row &row : loading)
            QCOMPARE(row.value, QStringLiteral("--"));
        // The configuration decides what is enabled. Without it the filter stays enabled and the
        // other three are greyed.
        const QList<Row> noSystem = AccessoryStatusRows::build(nullptr, &status);
        QCOMPARE(noSystem.at(0).enabled, true);
        QCOMPARE(noSystem.at(1).enabled || noSystem.at(2).enabled || noSystem.at(3).enabled, false);

        const QVariantMap item = rows.at(1).toItem();
        QCOMPARE(item.value(QStringLiteral("value")).toString(), QStringLiteral("45.5") + used);
        QCOMPARE(item.value(QStringLiteral("enabled")).toBool(), false);
    }

    // Accepted are plain decimal numbers with an optional sign, shown with one decimal place and a
    // degree sign. Anything else gives the bad-data text.
    void temperatures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // "bad": the bad-data text
        QTest::newRow("whole") << "68"
                               << "68.0°";
        QTest::newRow("half") << "21.5"
                              << "21.5°";
        QTest::newRow("trailing zero") << "21.50"
                                       << "21.5°";
        // Surrounding white space is dropped here, unlike in the accessory levels, which keep
        // theirs.
        QTest::newRow("white space around") << " 72 \n"
                                            << "72.0°";
        QTest::newRow("negative") << "-3.5"
                                  << "-3.5°";
        QTest::newRow("leading point") << ".5"
                                       << "0.5°";
        QTest::newRow("dashes") << "--"
                                << "bad";
        QTest::newRow("empty") << ""
                               << "bad";
        QTest::newRow("number then text") << "68F"
                                          << "bad";
        QTest::newRow("NaN") << "NaN"
                             << "bad";
        QTest::newRow("infinity") << "inf"
                                  << "bad";
        QTest::newRow("exponent") << "6.8e1"
                                  << "bad";
        QTest::newRow("two numbers") << "68 70"
                                     << "bad";
    }
    void temperatures()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The marker "bad" in the data is exchanged for the real text here, so the rows do not
        // depend on its wording.
        QCOMPARE(ZoneStatusRows::formatTemperature(text),
                 shown == QLatin1String("bad") ? content(QStringLiteral("zoneStatus.badData")) : shown);
    }

    // A heating state changes only the heat icon and a cooling state only the cool icon; the other
    // side stays idle. The preparing flags are separate from the icons.
    void conditioning_data()
    {
        QTest::addColumn<QString>("conditioning");
        QTest::addColumn<QString>("heatIcon");
        QTest::addColumn<QString>("coolIcon");
        QTest::addColumn<bool>("preparingHeat");
        QTest::addColumn<bool>("preparingCool");
        const QString idle = ZoneStatusRows::ART_IDLE;
        QTest::newRow("idle") << "idle" << idle << idle << false << false;
        QTest::newRow("fan") << "fan" << idle << idle << false << false;
        QTest::newRow("missing") << "" << idle << idle << false << false;
        // A value that is not known is treated like a missing one: both icons idle and no
        // preparing flag.
        QTest::newRow("unknown") << "warming_up" << idle << idle << false << false;
        QTest::newRow("active heat") << "active_heat" << ZoneStatusRows::ART_ACTIVE_HEAT << idle << false
                                     << false;
        // A prep state borrows the icon of the state it leads to and differs by its flag:
        // PREP_HEAT has the active icon, prep_pend_heat the pending one. Letter case does not
        // matter.
        QTest::newRow("PREP_HEAT") << "PREP_HEAT" << ZoneStatusRows::ART_ACTIVE_HEAT << idle << true << false;
        QTest::newRow("pending heat")
            << "pending_heat" << ZoneStatusRows::ART_PENDING_HEAT << idle << false << false;
        QTest::newRow("prep pend heat")
            << "prep_pend_heat" << ZoneStatusRows::ART_PENDING_HEAT << idle << true << false;
        QTest::newRow("active cool") << "active_cool" << idle << ZoneStatusRows::ART_ACTIVE_COOL << false
                                     << false;
        QTest::newRow("prep cool") << "prep_cool" << idle << ZoneStatusRows::ART_ACTIVE_COOL << false << true;
        QTest::newRow("pending cool")
            << "Pending_Cool" << idle << ZoneStatusRows::ART_PENDING_COOL << false << false;
        QTest::newRow("prep pend cool")
            << "prep_pend_cool" << idle << ZoneStatusRows::ART_PENDING_COOL << false << true;
    }
    void conditioning()
    {
        QFETCH(QString, conditioning);
        // The zone has to be enabled, since build lists enabled zones only and the checks below
        // need a row at index 0.
        const auto status = statusWithZones(
            {QStringLiteral("<name>Den</name><enabled>on</enabled><zoneconditioning>%1</zoneconditioning>")
                 .arg(conditioning)});
        const MySolvaneSystemData system(demoSystem());
        const std::optional<QList<ZoneStatusRows::Row>> rows = ZoneStatusRows::build(&system, status.get());
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QTEST(rows->at(0).heatActivityIcon, "heatIcon");
        QTEST(rows->at(0).coolActivityIcon, "coolIcon");
        QTEST(rows->at(0).isPreparingHeat, "preparingHeat");
        QTEST(rows->at(0).isPreparingCool, "preparingCool");
    }

    // "auto" in either spelling allows both sides, "heat" and "cool" allow one, and "off" and
    // "fanonly" allow neither.
    void allowedByConfigurationMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("heat");
        QTest::addColumn<bool>("cool");
        QTest::newRow("heat") << "heat" << true << false;
        QTest::newRow("cool") << "cool" << false << true;
        QTest::newRow("auto") << "auto" << true << true;
        QTest::newRow("Auto") << "Auto" << true << true;
        QTest::newRow("off") << "off" << false << false;
        QTest::newRow("fan only") << "fanonly" << false << false;
    }
    void allowedByConfigurationMode()
    {
        QFETCH(QString, mode);
        // The mode comes from the system document, while the zone itself comes from the status
        // document. The demo stands at "cool", which is the text being replaced.
        const auto system =
            systemWith(QStringLiteral("<mode>cool</mode>"), QStringLiteral("<mode>%1</mode>").arg(mode));
        const auto status = statusWithZones({QStringLiteral("<enabled>on</enabled>")});
        // The row is copied because the list it comes from is a temporary that ends with this
        // statement.
        const ZoneStatusRows::Row row = ZoneStatusRows::build(system.get(), status.get())->at(0);
        QTEST(row.isHeatAllowed, "heat");
        QTEST(row.isCoolAllowed, "cool");
    }

    void zoneRows()
    {
        Model::initDemoData();
        std::optional<QList<ZoneStatusRows::Row>> rows = ZoneStatusRows::current();
        QVERIFY(rows);
        QCOMPARE(rows->size(), 4);
        // This refers into the list held by rows, so its checks have to be done before rows is
        // assigned again below.
        const ZoneStatusRows::Row &first = rows->at(0);
        QCOMPARE(first.name, QStringLiteral("Zone 1"));
        QCOMPARE(first.heatTo, QStringLiteral("68.0°"));
        QCOMPARE(first.actual, QStringLiteral("61.0°"));
        QCOMPARE(first.coolTo, QStringLiteral("72.0°"));
        QCOMPARE(rows->at(3).name, QStringLiteral("Zone 4"));

        // Only "on" exactly counts; zones keep the status document's order; a zone without
        // readings is still listed, with the bad-data text.
        const QString bad = content(QStringLiteral("zoneStatus.badData"));
        // Zone A drops out because of the capital in "On"; unlike the conditioning and mode
        // values, this text is compared with its letter case. In zone B each reading is judged by
        // itself: "--" and the empty cool setting are bad, while 68 is shown.
        const auto status = statusWithZones({QStringLiteral("<name>A</name><enabled>On</enabled>"),
                                             QStringLiteral("<name>B</name><enabled>on</enabled><rt>--</rt>"
                                                            "<htsp>68</htsp><clsp></clsp>"),
                                             QStringLiteral("<name>C</name><enabled>off</enabled>"),
                                             QStringLiteral("<name>D</name><enabled>on</enabled>")});
        rows = ZoneStatusRows::build(Model::systemData().get(), status.get());
        // A and C are left out, so B moves up to index 0 and D to index 1.
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0).name, QStringLiteral("B"));
        QCOMPARE(rows->at(0).actual, bad);
        QCOMPARE(rows->at(0).heatTo, QStringLiteral("68.0°"));
        QCOMPARE(rows->at(0).coolTo, bad);
        QCOMPARE(rows->at(1).name, QStringLiteral("D"));

        // No zone enabled: an empty list (the no-zones message); a missing record: no rows
        // at all (the list keeps what it shows).
        const auto none =
            statusWithZones({QStringLiteral("<enabled>On</enabled>"), QStringLiteral("<enabled/>")});
        // "On" and an empty element both count as not enabled. The result has a value, an empty
        // list, which the next two checks set apart from having no value.
        QVERIFY(ZoneStatusRows::build(Model::systemData().get(), none.get())->isEmpty());
        QVERIFY(!ZoneStatusRows::build(nullptr, status.get()));
        QVERIFY(!ZoneStatusRows::build(Model::systemData().get(), nullptr));
        QVERIFY(!content(QStringLiteral("zoneStatus.err.noZones")).isEmpty());
    }

    // Texts the status screens show beside the rows, and their help pages.
    void screenTextsAndHelpPages()
    {
        // Uses Texts directly instead of content, so a missing text fails this test and names its
        // key rather than ending the whole run.
        for (const char *key :
             {"statusTitle", "equipmentStatus.title", "equipmentStatus.loading", "accessoryStatus.title",
              "zoneStatus.title", "zoneStatus.header.zone", "zoneStatus.header.heatTo",
              "zoneStatus.header.actual", "zoneStatus.header.coolTo", "zoneStatus.err.noZones"})
            QVERIFY2(!Texts::content(QString::fromLatin1(key)).isEmpty(), key);
        // For the help pages only the opening brace is checked, which an empty result would not
        // have.
        for (const char *page : {"EQUIPMENTSTATUS-EQS-1-0", "EQUIPMENTSTATUS-EQS-8-0",
                                 "EQUIPMENTSTATUS-EQS-4-0", "EQUIPMENTSTATUS-EQS-7-0"})
            QVERIFY2(Texts::help(QString::fromLatin1(page)).startsWith(QLatin1Char('{')), page);
    }
};

// Needs no GUI application, because the rows are compared as plain values and no screen is
// created.
QTEST_GUILESS_MAIN(tst_StatusRows)
#include "tst_StatusRows.moc"
