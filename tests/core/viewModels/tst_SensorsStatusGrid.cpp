/*
 * Turns short XML snippets into system, status and configuration records, lets the grid build its
 * rows from them, and compares the rows with expected text. For line order, groups and favourites
 * the rows are flattened to one string, while the expected string has its placeholders filled from
 * the text table, so the expectations do not repeat the app's wording. Colours, cell texts,
 * pictures and the data behind a tap are checked on single rows. The model is shared between the
 * tests: it is reset before each one, and a test that depends on it must fill it before it reads
 * or builds rows.
 */
#include "viewModels/SensorsStatusGrid.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

#include <QtTest>

// The sensor grid's lines over the demo sensor documents and small variants: groups, order,
// favourites, colours and cell texts.
namespace {

using Grid = SensorsStatusGrid;
using Column = Grid::Column;

QString content(const QString &key, const QStringList &params = {})
{
    // An empty text ends the run. Otherwise a missing key would give an empty expectation, which
    // could match an empty cell and let the check pass.
    const QString text = Texts::content(key, params);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// Zones 1 to 3 enabled ("Kitchen", "Hall", "Den"), zone 5 named but off.
QString system(bool zoning, const QString &units = QStringLiteral("F"))
{
    // Both values go in through one arg call, which fills %1 and %2 in a single pass. Zone 5 is
    // there so that tests can assign sensors to a zone that exists but is disabled.
    return QStringLiteral("<system><config><cfgem>%1</cfgem><cfgzoning>%2</cfgzoning><zones>"
                          "<zone id=\"1\"><name>Kitchen</name><enabled>on</enabled></zone>"
                          "<zone id=\"2\"><name>Hall</name><enabled>on</enabled></zone>"
                          "<zone id=\"3\"><name>Den</name><enabled>on</enabled></zone>"
                          "<zone id=\"5\"><name>Attic</name><enabled>off</enabled></zone>"
                          "</zones></config></system>")
        .arg(units, zoning ? QStringLiteral("on") : QStringLiteral("off"));
}

QString wireless(int id, const QString &children = QString())
{
    // The children go in last, after the id, so a percent sign inside them is not taken for a
    // place marker.
    return QStringLiteral("<wirelessSensor id=\"%1\">%2</wirelessSensor>").arg(id).arg(children);
}

QString status(const QString &body)
{
    return QStringLiteral("<sensorStatus>%1</sensorStatus>").arg(body);
}

QString configured(int id, const QString &name, const QString &assignment)
{
    // The name and assignment are always written as elements, even when empty. A sensor with no
    // entry at all is made by leaving this call out, as for id 2 in the mixed case.
    return QStringLiteral("<wirelessSensor id=\"%1\"><name>%2</name><zoneAssignment>%3</zoneAssignment>"
                          "</wirelessSensor>")
        .arg(id)
        .arg(name, assignment);
}

QString config(const QString &sensors, const QString &zones = QString())
{
    return QStringLiteral(
               "<sensorConfig><wirelessSensors>%1</wirelessSensors><zones>%2</zones></sensorConfig>")
        .arg(sensors, zones);
}

QString zone(int id, const QString &setup, const QString &favorite)
{
    // The setup says whether the zone follows a favourite, and the favourite says which sensor: a
    // letter for a wired kind or a wireless id. They are passed separately so a test can leave a
    // favourite under another setup.
    return QStringLiteral(
               "<zone id=\"%1\"><tempControlSetup>%2</tempControlSetup><favorite>%3</favorite></zone>")
        .arg(id)
        .arg(setup, favorite);
}

// "# group" for group lines, else a kind letter and the name, "*" for the favourite.
QString describe(const QList<Grid::Row> &rows)
{
    QStringList out;
    for (const Grid::Row &row : rows) {
        if (row.isGroupRow()) {
            out << QStringLiteral("# ") + row.name;
            continue;
        }
        // X is the fallback for whatever is not one of the three named kinds. Wireless sensors
        // land here, but so would an unexpected type, so an X alone does not prove the type.
        const QString kind = row.sensorType == QLatin1String("wallControl") ? QStringLiteral("W")
                             : row.sensorType == QLatin1String("smart")     ? QStringLiteral("S")
                             : row.sensorType == QLatin1String("remote")    ? QStringLiteral("R")
                                                                            : QStringLiteral("X");
        out << kind + QLatin1Char(' ') + row.name + (row.isFavorite ? QStringLiteral("*") : QString());
    }
    // No rows give an empty string, which is what the "no sensors" case expects.
    return out.join(QStringLiteral(" | "));
}

// The key texts the expectations name, so the table reads in English.
QString expanded(QString text)
{
    text.replace(QStringLiteral("{wall}"), content(QStringLiteral("sensors.status.typeName.wallControl")));
    text.replace(QStringLiteral("{smart}"), content(QStringLiteral("sensors.status.typeName.smart")));
    text.replace(QStringLiteral("{remote}"), content(QStringLiteral("sensors.status.typeName.remote")));
    text.replace(QStringLiteral("{home}"), content(QStringLiteral("sensors.status.groups.homeConditions")));
    text.replace(QStringLiteral("{monitor}"), content(QStringLiteral("sensors.status.groups.monitorOnly")));
    text.replace(QStringLiteral("{noData}"), content(QStringLiteral("sensors.status.noData")));
    // This list must hold each id that an expectation writes as {wN}. An id left out stays in the
    // text as a bare placeholder and the comparison fails. The closing brace keeps one id from
    // matching the start of a longer one.
    for (int id : {2, 4, 7, 8, 9, 10})
        text.replace(QStringLiteral("{w%1}").arg(id),
                     content(QStringLiteral("sensors.status.name.wireless"), {QString::number(id)}));
    return text;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data.
class tst_SensorsStatusGrid : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and before each data row, so no row sees the records of the one before
    // it.
    void init() { TestSupport::resetModel(); }
    void cleanupTestCase() { TestSupport::resetModel(); }

    void demoDocuments()
    {
        Model::initDemoData();
        // Grid::current takes no records and works from the model, so the demo data has to be
        // loaded first. Sensor 1 is starred in zone 1 and the remote sensor in zone 4, so each of
        // those zones shows its own favourite.
        QCOMPARE(describe(Grid::current()),
                 expanded(QStringLiteral("# Zone 1 | W {wall} | X Sensor 1* | # Zone 2 | S {smart} | "
                                         "# Zone 3 | R {remote} | # Zone 4 | R {remote}* | X Sensor 2")));
        QCOMPARE(Grid::nameHeader(Model::systemData().get()),
                 content(QStringLiteral("sensors.status.header.zoneName")));
        QCOMPARE(Grid::temperatureHeader(Model::systemData().get()),
                 content(QStringLiteral("sensors.status.header.temperature.f")));

        // Without zoning: one home-conditions group; wireless sensors count zone 1's setup.
        const MySolvaneSystemData unzoned(Fixtures::demo(QStringLiteral("system.xml"))
                                              .replace(QStringLiteral("<cfgzoning>on</cfgzoning>"),
                                                       QStringLiteral("<cfgzoning>off</cfgzoning>")));
        // The replace call changes nothing, without any error, if the demo document words this
        // element differently. This check makes that show up here instead of as a puzzling row
        // mismatch below.
        QVERIFY(!unzoned.zoningEnabled());
        // Status and configuration are the same as above and only the system record differs. The
        // two remote sensors now stand side by side, yet only one is starred: a remote sensor
        // still follows the setup of its own zone even when no zones are shown.
        QCOMPARE(
            describe(Grid::build(Model::sensorStatusData.get(), Model::sensorConfigData.get(), &unzoned)),
            expanded(QStringLiteral("# {home} | W {wall} | S {smart} | R {remote} | R {remote}* | "
                                    "X Sensor 1* | X Sensor 2")));
        QCOMPARE(Grid::nameHeader(&unzoned), content(QStringLiteral("sensors.status.header.systemName")));
    }

    void groupsAndOrder_data()
    {
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("statusBody"); // null: no status record
        QTest::addColumn<QString>("configText"); // null: no configuration record
        QTest::addColumn<QString>("lines");

        // The ids are deliberately out of order, so a grid that merely kept the document order
        // would fail.
        const QString mixed = QStringLiteral("<wirelessSensors>") + wireless(10) + wireless(9) + wireless(4) +
                              wireless(7) + wireless(8) + wireless(2) + QStringLiteral("</wirelessSensors>");
        // Id 10 and id 9 have empty names and so get the default one. The assignment "2.7" counts
        // as zone 2. Id 4 points at the disabled zone 5, "upstairs" is no valid assignment, and id
        // 2 has no entry at all.
        const QString mixedConfig = config(
            configured(10, QString(), QStringLiteral("2")) + configured(9, QString(), QStringLiteral("2.7")) +
            configured(4, QStringLiteral("Porch"), QStringLiteral("5")) +
            configured(7, QStringLiteral("Bedroom"), QStringLiteral("homeConditions")) +
            configured(8, QStringLiteral("Garage"), QStringLiteral("upstairs")));
        // Default names sort as text, so id 10 comes before 9; a sensor of a disabled zone is
        // not listed; home conditions is zone 1; no or no valid assignment is monitor only.
        QTest::newRow("zoned")
            << true << mixed << mixedConfig
            << "# Kitchen | X Bedroom | # Hall | X {w10} | X {w9} | # {monitor} | X Garage | X {w2}";
        // With zoning off, the numbers 2, 2.7 and 5 all lead to home conditions. Porch therefore
        // appears here, although the disabled zone 5 hid it in the case above. Garage and id 2
        // stay monitor only.
        QTest::newRow("unzoned")
            << false << mixed << mixedConfig
            << "# {home} | X Bedroom | X Porch | X {w10} | X {w9} | # {monitor} | X Garage | X {w2}";
        // Kinds first, then names; equal names keep the document order.
        QTest::newRow("kinds, then names")
            << true
            << QStringLiteral("<wirelessSensors>") + wireless(4) + wireless(7) +
                   QStringLiteral(
                       "</wirelessSensors><remoteSensors><remoteSensor zone=\"1\"/></remoteSensors>"
                       "<smartSensors><smartSensor zone=\"1\"/></smartSensors><wallControl/>")
            << config(configured(4, QStringLiteral("bath"), QStringLiteral("1")) +
                      configured(7, QStringLiteral("Attic"), QStringLiteral("1")))
            << "# Kitchen | W {wall} | S {smart} | R {remote} | X Attic | X bath";
        // The status names zone 3 before zone 1, but the groups follow the system's zone list. The
        // sensor of disabled zone 5 is dropped, and Hall gets no group line because nothing
        // belongs to it.
        QTest::newRow("zones in configuration order, monitor only last")
            << true
            << QStringLiteral("<smartSensors><smartSensor zone=\"3\"/><smartSensor zone=\"1\"/>"
                              "<smartSensor zone=\"5\"/></smartSensors><wirelessSensors>") +
                   wireless(2) + QStringLiteral("</wirelessSensors>")
            << config(QString()) << "# Kitchen | S {smart} | # Den | S {smart} | # {monitor} | X {w2}";
        // A status without a configuration record: no names, no assignments, no favourites.
        QTest::newRow("no configuration record")
            << true
            << QStringLiteral("<wallControl/><wirelessSensors>") + wireless(2) + wireless(7) +
                   QStringLiteral("</wirelessSensors>")
            << QString() << "# Kitchen | W {wall} | # {monitor} | X {w2} | X {w7}";
        // A missing status record gives a single line with the no-data text, and that line is a
        // group row, hence the "#".
        QTest::newRow("no status record") << true << QString() << mixedConfig << "# {noData}";
        // The body here is not null, so a status record is made, only without sensors. That gives
        // no rows at all, unlike the no-data line of the case above.
        QTest::newRow("no sensors") << false << QStringLiteral("") << config(QString()) << "";
    }
    void groupsAndOrder()
    {
        QFETCH(bool, zoning);
        QFETCH(QString, statusBody);
        QFETCH(QString, configText);
        QFETCH(QString, lines);
        const MySolvaneSystemData systemRecord(system(zoning));
        // Confirms that the snippet was parsed as meant before any grouping is judged by it.
        QCOMPARE(systemRecord.zoningEnabled(), zoning);
        // The records are optional so that a missing one can be passed to the grid as a null
        // pointer.
        std::optional<MySolvaneSensorStatusData> statusRecord;
        // Tests for null and not for empty, because an empty body stands for a record without
        // sensors.
        if (!statusBody.isNull())
            statusRecord.emplace(status(statusBody));
        std::optional<MySolvaneSensorConfigData> configRecord;
        if (!configText.isNull())
            configRecord.emplace(configText);
        // The grid gets plain pointers, so the records are locals that outlive the call and the
        // comparison below.
        const QList<Grid::Row> rows = Grid::build(statusRecord ? &*statusRecord : nullptr,
                                                  configRecord ? &*configRecord : nullptr, &systemRecord);
        QCOMPARE(describe(rows), expanded(lines));
    }

    void favorites()
    {
        const MySolvaneSystemData zoned(system(true));
        // Zones 2 and 3 both have a remote sensor, which shows that a favourite is matched by zone
        // as well as by kind.
        const MySolvaneSensorStatusData readings(
            status(QStringLiteral(
                       "<wallControl/><smartSensors><smartSensor zone=\"2\"/></smartSensors>"
                       "<remoteSensors><remoteSensor zone=\"2\"/><remoteSensor zone=\"3\"/></remoteSensors>"
                       "<wirelessSensors>") +
                   wireless(3) + wireless(4) + wireless(6) + QStringLiteral("</wirelessSensors>")));
        // Zone 1 follows wireless 3 (written "3.0"), zone 2 its smart sensor, zone 3 is set to
        // "average" with a remote favourite left behind.
        const MySolvaneSensorConfigData setup(
            config(configured(3, QStringLiteral("Office"), QStringLiteral("homeConditions")) +
                       configured(4, QStringLiteral("Study"), QStringLiteral("1")) +
                       configured(6, QStringLiteral("Nook"), QStringLiteral("monitorOnly")),
                   zone(1, QStringLiteral("Favorite"), QStringLiteral("3.0")) +
                       zone(2, QStringLiteral("favorite"), QStringLiteral("s")) +
                       zone(3, QStringLiteral("average"), QStringLiteral("R"))));
        // "Favorite" and "favorite" both count, and so does the lower-case "s" for the smart
        // sensor. The value "3.0" matches wireless id 3. Den's remote sensor has no star although
        // "R" is stored, because the zone's setup is "average".
        QCOMPARE(describe(Grid::build(&readings, &setup, &zoned)),
                 expanded(QStringLiteral("# Kitchen | W {wall} | X Office* | X Study | # Hall | S {smart}* | "
                                         "R {remote} | # Den | R {remote} | # {monitor} | X Nook")));
        // The wall control is zone 1's "L".
        const MySolvaneSensorConfigData local(
            config(QString(), zone(1, QStringLiteral("favorite"), QStringLiteral("L"))));
        // Only the start of the line is compared, up to and including the wall control's star. The
        // length comes from the expanded text because the wall control's name is looked up. The
        // remaining rows do not matter here.
        QCOMPARE(describe(Grid::build(&readings, &local, &zoned))
                     .left(expanded(QStringLiteral("# Kitchen | W {wall}*")).size()),
                 expanded(QStringLiteral("# Kitchen | W {wall}*")));
    }

    void cellsAndColours()
    {
        // The readings take their units from the model's configuration when they are read.
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(system(false, QStringLiteral("C"))));
        // A reference to the record held by the model, not a copy, so the model's system data must
        // not be replaced while this test uses it.
        const MySolvaneSystemData &celsius = *Model::systemData();
        // Each sensor carries its own mix of readings: unreadable values ("x", "--"), missing
        // elements, "not supported", an unknown auxiliary word and different letter cases. The
        // checks below take them one at a time.
        const MySolvaneSensorStatusData readings(status(
            QStringLiteral("<wallControl><rt>21.50</rt><rh>x</rh><occ>Occupied</occ></wallControl>"
                           "<smartSensors><smartSensor zone=\"1\"><rt>--</rt></smartSensor></smartSensors>") +
            QStringLiteral("<wirelessSensors>") +
            wireless(1, QStringLiteral(
                            "<rt>19</rt><rh>41.5</rh><occ>motion</occ><aux>alert</aux><batt>low</batt>")) +
            wireless(2, QStringLiteral("<rt>20</rt><rh>40</rh><occ>not supported</occ><aux>normal</aux>")) +
            wireless(3, QStringLiteral("<occ>unoccupied</occ><aux>not supported</aux><batt>LOW</batt>")) +
            wireless(4, QStringLiteral("<aux>weird</aux><batt>ext</batt>")) +
            wireless(5, QStringLiteral("<batt>ok</batt>")) + QStringLiteral("</wirelessSensors>")));
        // The names A to E follow the ids 1 to 5. As rows of one kind sort by name, this fixes
        // which sensor stands at which row index.
        const MySolvaneSensorConfigData setup(
            config(configured(1, QStringLiteral("A"), QStringLiteral("1")) +
                   configured(2, QStringLiteral("B"), QStringLiteral("1")) +
                   configured(3, QStringLiteral("C"), QStringLiteral("1")) +
                   configured(4, QStringLiteral("D"), QStringLiteral("1")) +
                   configured(5, QStringLiteral("E"), QStringLiteral("1"))));
        const QList<Grid::Row> rows = Grid::build(&readings, &setup, &celsius);
        // Has to come before the rows are picked by index. QCOMPARE leaves the test when it fails,
        // so the at calls below never run on a shorter or differently ordered list.
        QCOMPARE(describe(rows),
                 expanded(QStringLiteral("# {home} | W {wall} | S {smart} | X A | X B | X C | X D | X E")));
        QCOMPARE(Grid::temperatureHeader(&celsius),
                 content(QStringLiteral("sensors.status.header.temperature.c")));

        const QString blank = content(QStringLiteral("sensors.status.blank"));
        // The references stay valid because the list is const and lives until the end of the test.
        const Grid::Row &group = rows.at(0);
        const Grid::Row &wall = rows.at(1);
        const Grid::Row &smart = rows.at(2);
        const Grid::Row &alertLow = rows.at(3);
        const Grid::Row &normal = rows.at(4);
        const Grid::Row &low = rows.at(5);
        const Grid::Row &external = rows.at(6);
        const Grid::Row &ok = rows.at(7);

        // Every cell of a line shares its colour: an alert wins over a low battery.
        QCOMPARE(alertLow.color(), Grid::COLOR_ALERT);
        // The battery word is written "LOW" in this sensor's status, so the match must ignore
        // case.
        QCOMPARE(low.color(), Grid::COLOR_LOW_BATTERY);
        // This sensor has no battery element, and a missing battery value must not count as a low
        // one.
        QCOMPARE(normal.color(), Grid::COLOR_NORMAL);
        QCOMPARE(group.color(), Grid::COLOR_NORMAL);
        // The wall control's humidity cannot be read, which blanks that cell but does not change
        // the colour.
        QCOMPARE(wall.color(), Grid::COLOR_NORMAL);

        // name|temperature|humidity|occupancy (blank label only)|auxiliary|battery
        const auto cells = [](const Grid::Row &row) {
            // Joins the six cells in a fixed order, so an empty cell shows up as two bars side by
            // side and cannot be confused with the blank text.
            return QStringList{row.text(Column::Name),      row.text(Column::Temperature),
                               row.text(Column::Humidity),  row.text(Column::Occupancy),
                               row.text(Column::Auxiliary), row.text(Column::Battery)}
                .join(QLatin1Char('|'));
        };
        const QString alert = content(QStringLiteral("sensors.status.auxiliary.alert"));
        const QString normalText = content(QStringLiteral("sensors.status.auxiliary.normal"));
        const QString lowText = content(QStringLiteral("sensors.status.battery.low"));
        // A group line has its name and five empty cells, not blank texts.
        QCOMPARE(cells(group), group.name + QStringLiteral("|||||"));
        // "21.50" loses its trailing zero and the unreadable "x" becomes the blank text. Occupancy
        // is empty here because it is shown as a picture, and the last two cells are empty for a
        // wall control.
        QCOMPARE(cells(wall), QStringLiteral("%1|21.5|%2|||").arg(wall.name, blank));
        // An unreadable temperature gives the blank text, while the other cells of a smart sensor
        // line stay empty.
        QCOMPARE(cells(smart), QStringLiteral("%1|%2||||").arg(smart.name, blank));
        // "motion" has a picture, so the occupancy cell holds no text between the humidity and the
        // alert.
        QCOMPARE(cells(alertLow), QStringLiteral("A|19|41.5||%1|%2").arg(alert, lowText));
        // No battery element: the blank text.
        QCOMPARE(cells(normal), QStringLiteral("B|20|40|%1|%2|%1").arg(blank, normalText));
        // This sensor sends neither temperature nor humidity, and a wireless line shows the blank
        // text for both. "not supported" in the auxiliary value is blank too.
        QCOMPARE(cells(low), QStringLiteral("C|%1|%1||%1|%2").arg(blank, lowText));
        // An unknown word such as "weird" gives the blank text and is not passed through to the
        // user.
        QCOMPARE(external.text(Column::Auxiliary), blank);
        QCOMPARE(external.text(Column::Battery), content(QStringLiteral("sensors.status.battery.external")));
        QCOMPARE(ok.text(Column::Battery), content(QStringLiteral("sensors.status.battery.ok")));

        // Pictures: the kind's icon on sensor lines, occupancy on wall control and wireless lines.
        QCOMPARE(wall.nameArt(), QStringLiteral("sensors_wallControl"));
        QCOMPARE(smart.nameArt(), QStringLiteral("sensors_smart"));
        QCOMPARE(alertLow.nameArt(), QStringLiteral("sensors_bluetooth"));
        QVERIFY(group.nameArt().isEmpty());
        // The status says "Occupied" with a capital letter, so the picture name does not depend on
        // case.
        QCOMPARE(wall.occupancyArt(), QStringLiteral("occ_status_occupied"));
        QCOMPARE(alertLow.occupancyArt(), QStringLiteral("occ_status_motion"));
        QCOMPARE(low.occupancyArt(), QStringLiteral("occ_status_unoccupied"));
        // "not supported" has no picture, so the blank label has to take its place, as the next
        // check confirms.
        QVERIFY(normal.occupancyArt().isEmpty());
        QVERIFY(normal.showsOccupancyBlank());
        // The same holds when the occupancy element is missing altogether, as for sensor D.
        QVERIFY(external.showsOccupancyBlank());
        // Smart sensor and group lines show neither a picture nor the blank label.
        QVERIFY(!smart.showsOccupancyBlank() && !group.showsOccupancyBlank());
        QVERIFY(smart.occupancyArt().isEmpty());

        // A tap on a wireless line hands over its id, name and group; other lines have none.
        QVERIFY(alertLow.configViewModel);
        // The index handed over is the sensor's id from the document, not its row, which is 3
        // here.
        QCOMPARE(alertLow.configViewModel->sensorIndex(), 1);
        QCOMPARE(alertLow.configViewModel->name(), QStringLiteral("A"));
        // The sensor was configured for zone "1", but without zoning this group is handed over as
        // the text "homeConditions".
        QCOMPARE(alertLow.configViewModel->zoneIndex(), QVariant(QStringLiteral("homeConditions")));
        QVERIFY(!wall.configViewModel && !smart.configViewModel && !group.configViewModel);
    }

    void wirelessGroupsWithZoning()
    {
        const MySolvaneSystemData zoned(system(true));
        const MySolvaneSensorStatusData readings(status(QStringLiteral("<wirelessSensors>") + wireless(1) +
                                                        wireless(2) + QStringLiteral("</wirelessSensors>")));
        const MySolvaneSensorConfigData setup(
            config(configured(1, QStringLiteral("A"), QStringLiteral("homeConditions")) +
                   configured(2, QStringLiteral("B"), QStringLiteral("3.9"))));
        const QList<Grid::Row> rows = Grid::build(&readings, &setup, &zoned);
        // "homeConditions" puts A under zone 1, and "3.9" is cut to zone 3, not rounded to 4. No
        // placeholders are used, so the text is compared as it stands.
        QCOMPARE(describe(rows), QStringLiteral("# Kitchen | X A | # Den | X B"));
        // The group lines take rows 0 and 2, so the sensors are at 1 and 3. A is in the zone 1
        // group but carries the default group value.
        QCOMPARE(rows.at(1).group, QVariant(Grid::DEFAULT_GROUP));
        QCOMPARE(rows.at(3).group, QVariant(3));
        // With a numbered zone the value is an integer, unlike the text handed over for home
        // conditions.
        QCOMPARE(rows.at(3).configViewModel->zoneIndex(), QVariant(3));
    }
};

// Runs the tests with a core application only, without a GUI. The class is declared in this source
// file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_SensorsStatusGrid)
#include "tst_SensorsStatusGrid.moc"
