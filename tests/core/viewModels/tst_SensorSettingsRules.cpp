/*
 * Checks the rules behind the sensor screens: which menu items and titles they show, which value
 * is selected, and what a choice writes. The rules are plain functions that take a system,
 * configuration or profile document by pointer, or read the shared Model, so each test loads the
 * demo data or a small XML text and calls them directly. Writes go into the document itself and
 * are read back as raw element text by zoneElement and wirelessElement, while the document's
 * revision shows that nothing was written. Many tests end with a null document or an id without an
 * entry, which the rules must accept.
 */
#include "viewModels/OccupancySetup.h"
#include "viewModels/SensorsBatteryOptimization.h"
#include "viewModels/SensorsControlSetup.h"
#include "viewModels/SensorsMenuItems.h"
#include "viewModels/WirelessSensorSettings.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// The sensors menu, the occupancy setup, the temperature-control setup, the battery level and
// the wireless sensor settings, over the demo documents and small variants of them.
namespace {

// Stops the whole run when a text is missing. Otherwise an expected value and the rule's result
// could both be empty and compare equal.
QString content(const QString &key, const QStringList &params = {})
{
    const QString text = Texts::content(key, params);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

std::shared_ptr<MySolvaneSystemData> unzonedDemoSystem()
{
    // The demo text is edited by plain string replacement, which does nothing when the element is
    // spelled differently. The check below turns that case into an abort, so the tests cannot run
    // on a system that is still zoned.
    const QString from = QStringLiteral("<cfgzoning>on</cfgzoning>");
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    if (!text.contains(from))
        qFatal("demo system has no zoning flag");
    return std::make_shared<MySolvaneSystemData>(
        text.replace(from, QStringLiteral("<cfgzoning>off</cfgzoning>")));
}

// The text of the sensor configuration's element, for checking what a rule wrote.
QString zoneElement(int zone, const char *name)
{
    // Reads the document held by the Model, not one passed in. A test that writes through its own
    // pointer must therefore have taken it from Model::sensorConfigData.
    const pugi::xml_node zones = XmlUtil::child(Model::sensorConfigData->root(), QStringLiteral("zones"));
    return XmlUtil::childText(XmlUtil::childWithAttribute(zones, QStringLiteral("zone"), QStringLiteral("id"),
                                                          QString::number(zone)),
                              QString::fromLatin1(name));
}

QString wirelessElement(int id, const char *name)
{
    // Same lookup as zoneElement, by id among the wireless sensors. QCOMPARE treats a null and an
    // empty QString as equal, so where that difference matters the tests ask isNull instead.
    const pugi::xml_node sensors =
        XmlUtil::child(Model::sensorConfigData->root(), QStringLiteral("wirelessSensors"));
    return XmlUtil::childText(XmlUtil::childWithAttribute(sensors, QStringLiteral("wirelessSensor"),
                                                          QStringLiteral("id"), QString::number(id)),
                              QString::fromLatin1(name));
}

// Flattens rows to strings so that a whole list can be compared at once and a failure is readable.
// A disabled row gets a suffix: value 3, a label, "0217W000046" and not enabled gives "3
// label=0217W000046 (off)".
QStringList describe(const QList<WirelessSensorSettings::Row> &rows)
{
    QStringList out;
    // The three strings go into one arg call, which fills its places in a single pass, so a
    // percent sign inside a label is not taken for a place to fill.
    for (const WirelessSensorSettings::Row &row : rows)
        out << QStringLiteral("%1 %2=%3%4")
                   .arg(row.value)
                   .arg(row.leftLabel, row.rightLabel, row.enabled ? QString() : QStringLiteral(" (off)"));
    return out;
}

} // namespace

class tst_SensorSettingsRules : public QObject {
    Q_OBJECT
private slots:
    // The reset before each test is what separates them: there is no cleanup per test, so whatever
    // a test put into the Model stays until the next init, and the last one's data until
    // cleanupTestCase.
    void init() { TestSupport::resetModel(); }
    void cleanupTestCase() { TestSupport::resetModel(); }

    void sensorsMenuAndOccupancyTitles()
    {
        // Without system data there is no menu at all, which is not the same as an empty list.
        QVERIFY(!SensorsMenuItems::current());
        Model::initDemoData();
        const QString zoneSetup = content(QStringLiteral("sensors.menu.item.zoneSetup"));
        const QString systemSetup = content(QStringLiteral("sensors.menu.item.systemSetup"));
        // The value is written as the number 3 here and compared with OCCUPANCY_SETUP in the next
        // check, so together they pin the constant the menu hands on.
        QCOMPARE(*SensorsMenuItems::current(), (QList<SensorsMenuItems::Item>{{zoneSetup, 3}}));
        QCOMPARE(SensorsMenuItems::current()->at(0).toItem().value(QStringLiteral("value")).toInt(),
                 SensorsMenuItems::OCCUPANCY_SETUP);
        // The screen's title is the same text as the menu item that leads to it, for a zoned and
        // for an unzoned system. The analytics titles are compared with literals, not with
        // looked-up texts.
        QCOMPARE(OccupancySetup::title(Model::systemData().get()), zoneSetup);
        QCOMPARE(OccupancySetup::analyticsTitle(Model::systemData().get()),
                 QStringLiteral("Zone Occupancy Setup"));

        const auto unzoned = unzonedDemoSystem();
        // build takes the record as an argument where current reads the Model, so the unzoned
        // variant need not be installed. Zoning changes the label but not the value 3.
        QCOMPARE(*SensorsMenuItems::build(unzoned.get()), (QList<SensorsMenuItems::Item>{{systemSetup, 3}}));
        QCOMPARE(OccupancySetup::title(unzoned.get()), systemSetup);
        QCOMPARE(OccupancySetup::analyticsTitle(unzoned.get()), QStringLiteral("Home Occupancy Setup"));
        // Without a record the title is the one for a system without zones.
        QCOMPARE(OccupancySetup::analyticsTitle(nullptr), QStringLiteral("Home Occupancy Setup"));
    }

    void occupancyValues_data()
    {
        // The rows show that "on", "yes" and "true" count as on in the letter cases used here.
        // Other content, even "1", shows as off, and so does an absent element.
        QTest::addColumn<QString>("element"); // null: no occEnabled element
        QTest::addColumn<QString>("shown");
        QTest::newRow("on") << "on"
                            << "on";
        QTest::newRow("YES") << "YES"
                             << "on";
        QTest::newRow("True") << "True"
                              << "on";
        QTest::newRow("off") << "off"
                             << "off";
        QTest::newRow("1") << "1"
                           << "off";
        QTest::newRow("empty") << ""
                               << "off";
        QTest::newRow("missing") << QString() << "off";
    }
    void occupancyValues()
    {
        QFETCH(QString, element);
        QString text = Fixtures::demo(QStringLiteral("system.xml"));
        const QString stored = QStringLiteral("<occEnabled>off</occEnabled>"); // zone 3's
        // The first match is taken and the replacement below is made at that position alone, so
        // the same element in other zones keeps its value. indexOf gives -1 when the text is not
        // found, which the check after it catches.
        const qsizetype at = text.indexOf(stored);
        QVERIFY(at > 0);
        // A null value removes the element, whereas "" leaves it in place with no content. Both
        // rows expect "off", but they take different paths into the document.
        text.replace(at, stored.size(),
                     element.isNull() ? QString()
                                      : QStringLiteral("<occEnabled>%1</occEnabled>").arg(element));
        MySolvaneSystemData system(text);
        // QTEST compares with the "shown" column of the current row. The system is a local object,
        // so neither the reading nor the choices below touch the Model.
        QTEST(OccupancySetup::selectedValue(&system, 3), "shown");

        // A choice writes "on" or "off", creating the element when missing.
        OccupancySetup::choose(&system, 3, OccupancySetup::ON);
        QVERIFY(system.getZoneOccupancyEnabled(3));
        QVERIFY(system.config().toString().contains(QLatin1String("<occEnabled>on</occEnabled>")));
        OccupancySetup::choose(&system, 3, OccupancySetup::OFF);
        QCOMPARE(OccupancySetup::selectedValue(&system, 3), OccupancySetup::OFF);
        // No record selects nothing, so the result is null and not "off" as for a missing element.
        QVERIFY(OccupancySetup::selectedValue(nullptr, 3).isNull());
    }

    void controlSetupTitles()
    {
        Model::initDemoData();
        QCOMPARE(SensorsControlSetup::title(Model::systemData().get()),
                 content(QStringLiteral("sensors.controlSetup.zoneTitle")));
        QCOMPARE(SensorsControlSetup::analyticsTitle(Model::systemData().get()),
                 QStringLiteral("Zone Temperature Control Setup"));
        QCOMPARE(SensorsControlSetup::favoriteAnalyticsTitle(Model::systemData().get()),
                 QStringLiteral("Zone Temperature Control Favorite Setup"));
        // The same three titles for a system without zones: each changes from its zone form to its
        // system or home form, judged from the record passed in.
        const auto unzoned = unzonedDemoSystem();
        QCOMPARE(SensorsControlSetup::title(unzoned.get()),
                 content(QStringLiteral("sensors.controlSetup.systemTitle")));
        QCOMPARE(SensorsControlSetup::analyticsTitle(unzoned.get()),
                 QStringLiteral("Home Temperature Control Setup"));
        QCOMPARE(SensorsControlSetup::favoriteAnalyticsTitle(unzoned.get()),
                 QStringLiteral("Home Temperature Control Favorite Setup"));
    }

    void controlSetupChoices()
    {
        Model::initDemoData();
        // A bare pointer into the object the Model owns. It stays valid until
        // Model::sensorConfigData is assigned again, which is why it is taken anew further down.
        MySolvaneSensorConfigData *config = Model::sensorConfigData.get();
        // Demo zones: 1 favourite wireless 1, 2 system, 3 average, 4 favourite remote.
        QCOMPARE(SensorsControlSetup::selectedSetup(config, 1), SensorsControlSetup::FAVORITE);
        QCOMPARE(SensorsControlSetup::selectedSetup(config, 2), SensorsControlSetup::SYSTEM);
        QCOMPARE(SensorsControlSetup::selectedSetup(config, 3), SensorsControlSetup::AVERAGE);
        // A zone without an entry shows "average", and its group is disabled.
        QCOMPARE(SensorsControlSetup::selectedSetup(config, 5), SensorsControlSetup::AVERAGE);
        // The value shown does not tell whether the group may be used: zone 5 looks like zone 3,
        // but having no entry it cannot be edited, and a choice made for it is refused below.
        QVERIFY(!SensorsControlSetup::isEditable(config, 5));
        QVERIFY(SensorsControlSetup::isEditable(config, 4));
        QVERIFY(SensorsControlSetup::selectedSetup(nullptr, 1).isNull());

        // "average" keeps the favourite key; "favorite" writes nothing until the list returns.
        const quint64 before = config->revision();
        // A false result means nothing was written. Choosing the favourite setup needs a sensor as
        // well, so the write is left to applyFavorite, and the unchanged revision proves that the
        // document was not touched.
        QVERIFY(!SensorsControlSetup::chooseSetup(config, 4, SensorsControlSetup::FAVORITE));
        QCOMPARE(config->revision(), before);
        QVERIFY(SensorsControlSetup::chooseSetup(config, 4, SensorsControlSetup::AVERAGE));
        QCOMPARE(zoneElement(4, "tempControlSetup"), QStringLiteral("average"));
        // Zone 4 keeps "R" although its setup is now "average", so the earlier favourite is still
        // known.
        QCOMPARE(zoneElement(4, "favorite"), QStringLiteral("R"));
        QVERIFY(!SensorsControlSetup::chooseSetup(config, 5, SensorsControlSetup::SYSTEM));

        // Writes setup and favourite together: zone 2 goes from "system" to "favorite" with key
        // "S" in one call. Zone 6 below is refused.
        QVERIFY(SensorsControlSetup::applyFavorite(config, 2, QStringLiteral("S")));
        QCOMPARE(zoneElement(2, "tempControlSetup"), QStringLiteral("favorite"));
        QCOMPARE(zoneElement(2, "favorite"), QStringLiteral("S"));
        QVERIFY(!SensorsControlSetup::applyFavorite(config, 6, QStringLiteral("S")));

        // An entry without a valid setup selects nothing; a favourite that is not valid is
        // written empty when the setup is chosen.
        Model::sensorConfigData = std::make_shared<MySolvaneSensorConfigData>(
            QStringLiteral("<sensorConfig><zones><zone "
                           "id=\"1\"><tempControlSetup>best</tempControlSetup><favorite>X</favorite>"
                           "</zone></zones></sensorConfig>"));
        config = Model::sensorConfigData.get();
        // An entry with an unknown setup gives null, while a zone without an entry, such as 5
        // above, gives "average".
        QVERIFY(SensorsControlSetup::selectedSetup(config, 1).isNull());
        QVERIFY(SensorsControlSetup::chooseSetup(config, 1, SensorsControlSetup::SYSTEM));
        QCOMPARE(zoneElement(1, "tempControlSetup"), QStringLiteral("system"));
        // Compare with zone 4 above: "R" is a valid key and survives a change of setup, "X" is not
        // and is cleared by the same kind of call.
        QCOMPARE(zoneElement(1, "favorite"), QString());
    }

    void favoriteList()
    {
        Model::initDemoData();
        using Item = SensorsControlSetup::FavoriteItem;
        const QString wall = content(QStringLiteral("sensors.status.typeName.wallControl"));
        const QString remote = content(QStringLiteral("sensors.status.typeName.remote"));
        // The zone's own sensor comes first, keyed by a letter, then the wireless sensors assigned
        // to the zone, keyed by their number. The third value names the image.
        QCOMPARE(SensorsControlSetup::favoriteItems(1),
                 (QList<Item>{{wall, QStringLiteral("L"), QStringLiteral("sensors_wallControl")},
                              {QStringLiteral("Sensor 1"), 1, QStringLiteral("sensors_bluetooth")}}));
        QCOMPARE(SensorsControlSetup::favoriteItems(4),
                 (QList<Item>{{remote, QStringLiteral("R"), QStringLiteral("sensors_remote")},
                              {QStringLiteral("Sensor 2"), 2, QStringLiteral("sensors_bluetooth")}}));
        // The key may be a letter or a number, and sensorId gives it as text in both cases; here
        // the number 2 becomes "2".
        QCOMPARE(SensorsControlSetup::favoriteItems(4).at(1).sensorId(), QStringLiteral("2"));
        QVERIFY(SensorsControlSetup::favoriteItems(6).isEmpty());
        // toItem turns an entry into the map the list shows. The key "S" is the one applyFavorite
        // stores for zone 2 in controlSetupChoices.
        const QVariantMap item = SensorsControlSetup::favoriteItems(2).at(0).toItem();
        QCOMPARE(item.value(QStringLiteral("value")).toString(), QStringLiteral("S"));
        QCOMPARE(item.value(QStringLiteral("image")).toString(), QStringLiteral("sensors_smart"));

        // Wireless sensors without a configured name take the kind's name here; one assigned to
        // home conditions, or without an entry, is offered for no zone.
        Model::sensorStatusData = std::make_shared<MySolvaneSensorStatusData>(QStringLiteral(
            "<sensorStatus><wirelessSensors><wirelessSensor id=\"5\"/><wirelessSensor id=\"6\"/>"
            "<wirelessSensor id=\"7\"/></wirelessSensors></sensorStatus>"));
        // Status and configuration are replaced together because the list draws on both: sensor 5
        // has an empty name and zone 2, sensor 6 is named but assigned to home conditions, and
        // sensor 7 appears in the status alone.
        Model::sensorConfigData = std::make_shared<MySolvaneSensorConfigData>(QStringLiteral(
            "<sensorConfig><wirelessSensors><wirelessSensor "
            "id=\"5\"><name/><zoneAssignment>2</zoneAssignment>"
            "</wirelessSensor><wirelessSensor id=\"6\"><name>Den</name><zoneAssignment>homeConditions"
            "</zoneAssignment></wirelessSensor></wirelessSensors></sensorConfig>"));
        // Sensor 5 is the single item left for zone 2. The new documents hold wireless sensors
        // alone, so the "S" entry that led this list in the demo is gone.
        QCOMPARE(SensorsControlSetup::favoriteItems(2),
                 (QList<Item>{{content(QStringLiteral("sensors.status.typeName.wireless")), 5,
                               QStringLiteral("sensors_bluetooth")}}));
        // Zone 1 stays empty: home conditions does not count as zone 1 here, although the setup
        // row of the wireless settings does use zone 1 for it.
        QVERIFY(SensorsControlSetup::favoriteItems(1).isEmpty());
    }

    void batteryLevel_data()
    {
        // Whole numbers from 1 to 9 are levels, and "4.0" is read as 4. The values 0, 12, 4.5 and
        // plain text are not, and show level 1 like a missing element.
        QTest::addColumn<QString>("stored"); // null: no batteryOpt element
        QTest::addColumn<int>("shown");
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("4.0") << "4.0" << 4;
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("4.5") << "4.5" << 1;
        QTest::newRow("text") << "high" << 1;
    }
    void batteryLevel()
    {
        QFETCH(QString, stored);
        const QString element =
            stored.isNull() ? QString() : QStringLiteral("<batteryOpt>%1</batteryOpt>").arg(stored);
        MySolvaneSensorConfigData config(QStringLiteral("<sensorConfig>%1</sensorConfig>").arg(element));
        const quint64 before = config.revision();
        // The result can be empty; -1 is no level, so an empty result fails the comparison instead
        // of passing for one. Called without a second argument, the rule falls back to 1.
        QTEST(SensorsBatteryOptimization::shownLevel(&config).value_or(-1), "shown");
        // Showing writes nothing.
        QCOMPARE(config.revision(), before);
        // A stored level no item matches leaves the stepper where it is.
        if (stored != QLatin1String("4") && stored != QLatin1String("9") && stored != QLatin1String("4.0"))
            QCOMPARE(SensorsBatteryOptimization::shownLevel(&config, 6).value_or(-1), 6);
    }

    void batteryWrites()
    {
        // The count with the first and last item fixes the range of the stepper, 1 to 9, with the
        // number itself as label.
        QCOMPARE(SensorsBatteryOptimization::levels().size(), 9);
        QCOMPARE(SensorsBatteryOptimization::levels().first(),
                 (SensorsBatteryOptimization::Item{QStringLiteral("1"), 1}));
        QCOMPARE(SensorsBatteryOptimization::levels().last(),
                 (SensorsBatteryOptimization::Item{QStringLiteral("9"), 9}));
        // Without a configuration there is no level to show, so the result is empty. The fallback
        // to 1 is for a document whose stored level cannot be used.
        QVERIFY(!SensorsBatteryOptimization::shownLevel(nullptr));
        Model::initDemoData();
        QCOMPARE(SensorsBatteryOptimization::shownLevel(Model::sensorConfigData.get()), 4);
        SensorsBatteryOptimization::write(Model::sensorConfigData.get(), 9);
        // Reads the raw element, so the check does not depend on shownLevel understanding what
        // write stored.
        QCOMPARE(XmlUtil::childText(Model::sensorConfigData->root(), QStringLiteral("batteryOpt")),
                 QStringLiteral("9"));
        SensorsBatteryOptimization::write(nullptr, 3); // nothing to write into
        QVERIFY(!Texts::help(SensorsBatteryOptimization::HELP_ID).isEmpty());
    }

    void wirelessSettingsRows()
    {
        Model::initDemoData();
        const QString name = content(QStringLiteral("sensors.wirelessConfig.label.name"));
        const QString zone = content(QStringLiteral("sensors.wirelessConfig.label.zone"));
        const QString setup = content(QStringLiteral("sensors.wirelessConfig.label.setup"));
        const QString serial = content(QStringLiteral("sensors.wirelessConfig.label.serial"));
        const QString model = content(QStringLiteral("sensors.wirelessConfig.label.model"));
        const QString mac = content(QStringLiteral("sensors.wirelessConfig.label.mac"));
        const QString monitorOnly =
            content(QStringLiteral("sensors.wirelessConfig.zoneAssignment.monitorOnly"));
        const QString favorite = content(QStringLiteral("sensors.wirelessConfig.setup.favorite"));
        // Ties the rows to the Model's three documents, so the tests below vary the sensor alone.
        // The result is the flattened form made by describe.
        const auto rowsFor = [](const WirelessSensorConfigMenuViewModel &sensor) {
            return describe(WirelessSensorSettings::rows(sensor, Model::sensorConfigData.get(),
                                                         Model::sensorProfileData.get(),
                                                         Model::systemData().get()));
        };

        // Demo sensor 1 in zone 1, which follows it.
        const WirelessSensorConfigMenuViewModel first(1, QStringLiteral("Sensor 1"), 1);
        QCOMPARE(WirelessSensorSettings::title(first),
                 content(QStringLiteral("sensors.wirelessConfig.titleFormat"), {QStringLiteral("Sensor 1")}));
        // Serial, model and address are for reading and so are disabled. The setup row says
        // favourite because zone 1 follows wireless sensor 1, which is this one.
        QCOMPARE(rowsFor(first), (QStringList{QStringLiteral("0 %1=Sensor 1").arg(name),
                                              QStringLiteral("1 %1=Zone 1").arg(zone),
                                              QStringLiteral("2 %1=%2").arg(setup, favorite),
                                              QStringLiteral("3 %1=0217W000046 (off)").arg(serial),
                                              QStringLiteral("4 %1=WS01ABCD02XYZ (off)").arg(model),
                                              QStringLiteral("5 %1=AA:BB:CC:DD:EE:FF (off)").arg(mac)}));
        QCOMPARE(WirelessSensorSettings::setupZone(1, Model::systemData().get()), 1);

        // Sensor 2 in zone 4, which follows its remote sensor: not this one.
        QCOMPARE(WirelessSensorSettings::setupText(4, 2, Model::sensorConfigData.get()), monitorOnly);
        QCOMPARE(WirelessSensorSettings::setupText(2, 2, Model::sensorConfigData.get()),
                 content(QStringLiteral("sensors.wirelessConfig.setup.system")));
        QCOMPARE(WirelessSensorSettings::setupText(3, 2, Model::sensorConfigData.get()),
                 content(QStringLiteral("sensors.wirelessConfig.setup.average")));
        QCOMPARE(WirelessSensorSettings::setupText(QStringLiteral("homeConditions"), 1,
                                                   Model::sensorConfigData.get()),
                 favorite);
        // A zone without an entry reads as monitor only here, whereas SensorsControlSetup shows
        // "average" for it. A missing configuration gives the same text.
        QCOMPARE(WirelessSensorSettings::setupText(5, 1, Model::sensorConfigData.get()), monitorOnly);
        QCOMPARE(WirelessSensorSettings::setupText(1, 1, nullptr), monitorOnly);

        // Monitor only: the setup row is grey and opens nothing. A sensor the profile does not
        // know has no identity rows; one without a configuration entry cannot be renamed.
        const WirelessSensorConfigMenuViewModel unknown(7, QStringLiteral("Wireless sensor 7"),
                                                        QStringLiteral("monitorOnly"));
        // Three rows instead of six, and two of them disabled. The zone row stays enabled, so a
        // sensor that monitors only can still be given a zone.
        QCOMPARE(rowsFor(unknown), (QStringList{QStringLiteral("0 %1=Wireless sensor 7 (off)").arg(name),
                                                QStringLiteral("1 %1=%2").arg(zone, monitorOnly),
                                                QStringLiteral("2 %1=%2 (off)").arg(setup, monitorOnly)}));
        QVERIFY(!WirelessSensorSettings::setupZone(QStringLiteral("monitorOnly"), Model::systemData().get()));

        // Home conditions (no zoning): zone 1's setup shows and the row is enabled, but it opens
        // no zone. A disabled zone's number has no name and opens nothing.
        const WirelessSensorConfigMenuViewModel home(1, QStringLiteral("Sensor 1"),
                                                     QStringLiteral("homeConditions"));
        // Picks rows 1 and 2, zone and setup; the name and identity rows are not the point here.
        QCOMPARE(rowsFor(home).mid(1, 2),
                 (QStringList{QStringLiteral("1 %1=%2").arg(
                                  zone, content(QStringLiteral(
                                            "sensors.wirelessConfig.zoneAssignment.homeConditions"))),
                              QStringLiteral("2 %1=%2").arg(setup, favorite)}));
        QVERIFY(
            !WirelessSensorSettings::setupZone(QStringLiteral("homeConditions"), Model::systemData().get()));
        QCOMPARE(WirelessSensorSettings::zoneAssignmentText(5, Model::systemData().get()), QString());
        QVERIFY(!WirelessSensorSettings::setupZone(5, Model::systemData().get()));

        // With no documents the setup text falls back to monitor only, yet the row is enabled,
        // because the sensor is assigned to zone 1. So the assignment decides whether the row can
        // be used, not the text shown. The index 2 is also the value of ROW_SETUP.
        const QVariantMap item =
            WirelessSensorSettings::rows(first, nullptr, nullptr, nullptr).at(2).toItem();
        QCOMPARE(item.value(QStringLiteral("value")).toInt(), WirelessSensorSettings::ROW_SETUP);
        QCOMPARE(item.value(QStringLiteral("rightLabel")).toString(), monitorOnly);
        QCOMPARE(item.value(QStringLiteral("enabled")).toBool(), true);
    }

    void favoriteOfWirelessSensorById()
    {
        // Zone 1 follows wireless 3: its setup row reads favourite, that of wireless 4 does not.
        const MySolvaneSensorConfigData config(
            QStringLiteral("<sensorConfig><zones><zone "
                           "id=\"1\"><tempControlSetup>favorite</tempControlSetup><favorite>3</favorite>"
                           "</zone></zones></sensorConfig>"));
        // The favourite is stored as the text "3" and has to match the sensor's number 3. Both
        // calls use the same zone and differ in the id alone, and the local configuration is
        // passed in, so the Model stays empty.
        QCOMPARE(WirelessSensorSettings::setupText(1, 3, &config),
                 content(QStringLiteral("sensors.wirelessConfig.setup.favorite")));
        QCOMPARE(WirelessSensorSettings::setupText(1, 4, &config),
                 content(QStringLiteral("sensors.wirelessConfig.zoneAssignment.monitorOnly")));
    }

    void rename()
    {
        Model::initDemoData();
        MySolvaneSensorConfigData *config = Model::sensorConfigData.get();
        // rename reports whether it wrote. Giving the name the sensor already has returns false,
        // and the revision must then be the same, so an unchanged name does not count as an edit.
        const quint64 before = config->revision();
        // Unchanged: nothing written.
        QVERIFY(!WirelessSensorSettings::rename(config, 1, QStringLiteral("Sensor 1")));
        QCOMPARE(config->revision(), before);
        QVERIFY(WirelessSensorSettings::rename(config, 1, QStringLiteral("Nursery")));
        QCOMPARE(wirelessElement(1, "name"), QStringLiteral("Nursery"));
        // The rest of the entry stays: its assignment and parameter set.
        QCOMPARE(wirelessElement(1, "zoneAssignment"), QStringLiteral("1"));
        QCOMPARE(wirelessElement(1, "configSet"), QStringLiteral("battery"));
        // A name holds at most 20 characters; an empty name is kept empty.
        QVERIFY(WirelessSensorSettings::rename(config, 2, QStringLiteral("A very long sensor name indeed")));
        // The name passed in has 30 characters; the first 20 are kept, which cuts inside the word
        // "name". The call still succeeds.
        QCOMPARE(wirelessElement(2, "name"), QStringLiteral("A very long sensor n"));
        // An empty name differs from the stored one, so it is written and the call returns true.
        // The favourite list shows the kind's name for such a sensor.
        QVERIFY(WirelessSensorSettings::rename(config, 2, QString()));
        QCOMPARE(wirelessElement(2, "name"), QString());
        // No entry to write into.
        QVERIFY(!WirelessSensorSettings::rename(config, 7, QStringLiteral("Porch")));
        QVERIFY(!WirelessSensorSettings::rename(nullptr, 1, QStringLiteral("Porch")));
    }

    // Texts the sensor screens show beside their rows.
    void screenTexts()
    {
        // Keys stay C strings so that each can serve directly as the failure message. A missing
        // text fails this test at that key, without stopping the run as content does.
        for (const char *key : {"sensors.title",
                                "sensors.setup.caption",
                                "sensors.setup.on",
                                "sensors.setup.off",
                                "sensors.status.title",
                                "sensors.status.header.humidity",
                                "sensors.status.header.occupancy",
                                "sensors.status.header.auxiliary",
                                "sensors.status.header.battery",
                                "sensors.controlSetup.caption",
                                "sensors.controlSetup.system",
                                "sensors.controlSetup.average",
                                "sensors.controlSetup.favorite",
                                "sensors.controlSetupFavorite.title",
                                "select",
                                "sensors.batteryOptimization.title",
                                "sensors.batteryOptimization.graphTitle",
                                "sensors.batteryOptimization.graphLabel1",
                                "sensors.batteryOptimization.graphLabel2",
                                "sensors.wirelessName.title"})
            QVERIFY2(!Texts::content(QString::fromLatin1(key)).isEmpty(), key);
    }
};

QTEST_GUILESS_MAIN(tst_SensorSettingsRules)
#include "tst_SensorSettingsRules.moc"
