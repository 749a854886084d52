/*
 * Exercises MySolvaneSystemData, the record that wraps one XML system document, through its public
 * getters and setters. Most tests build a fresh record from the demo fixture or from a small
 * inline document, call the code, then compare typed results, the serialised XML or the revision
 * counter with expected values. Functions ending in _data fill tables, and Qt Test runs the
 * function of the same name once for each row. Records are not shared between tests; the one
 * shared state touched is the static Model, which the unit preference test resets before and after
 * use. Many expectations compare whole documents, so element order and untouched neighbours count
 * as well as the value written.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/UtilityEventTypes.h"
#include "utils/TemperatureUtil.h"
#include "xml/XmlUtil.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace {

using Record = std::shared_ptr<MySolvaneSystemData>;

// Builds a new record on each call, so a test may change what it gets without affecting a later
// test or a second record in the same test.
Record demo(const QString &file = QStringLiteral("system.xml"))
{
    return std::make_shared<MySolvaneSystemData>(Fixtures::demo(file));
}

// The demo document with some of its texts replaced, e.g. {"<cfgdead>2<", "<cfgdead>0<"}.
Record demoWith(const QList<QPair<QString, QString>> &replacements)
{
    // Edits the raw text before parsing, so the record is constructed from the changed values and
    // no setter, with its own rules, takes part.
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    for (const auto &[from, to] : replacements) {
        // A pattern that no longer occurs in the fixture aborts the run. Without this check the
        // test would go on with the unchanged demo document and could pass or fail for the wrong
        // reason.
        if (!text.contains(from))
            qFatal("fixture text not found");
        // Replaces each occurrence in the document, so a pattern has to be specific enough to hit
        // just the element meant. Patterns such as "<cfgdead>2<" include the tag for that reason.
        text.replace(from, to);
    }
    return std::make_shared<MySolvaneSystemData>(text);
}

// Wraps the given fragments in a minimal system document. The config and profile elements are
// present even when the fragments are empty, so tests for missing values check a missing child,
// not a missing parent.
Record withConfig(const QString &configInner, const QString &profileInner = QString())
{
    // Both fragments go into one arg call, which fills %1 and %2 in a single pass. Chained calls
    // would scan the first inserted fragment again for place markers.
    return std::make_shared<MySolvaneSystemData>(
        QStringLiteral(
            "<system version=\"1.7\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><profile>%1</profile>"
            "<config>%2</config></system>")
            .arg(profileInner, configInner));
}

// Serialises the whole document, which makes a before and after comparison catch a change anywhere
// in it. The record must hold a parsed document, since the pointer is dereferenced without a
// check.
QString docText(const Record &r)
{
    return XmlUtil::toString(*r->xml());
}

// Reads the stored text directly and skips the typed getters. That is how tests tell "0.120" from
// "0.12", which are equal as numbers.
QString configChild(const Record &r, const QString &name)
{
    return r->config().childText(name);
}

} // namespace

// Each private slot is a test run by Qt Test, apart from the _data slots, which supply rows.
// QFETCH looks a column up by name and type, so the names in a test must match those added in its
// table, while their order is free.
class tst_SystemData : public QObject {
    Q_OBJECT
private slots:
    // Pins the facts about the two demo files that other tests build on: dead band 2, Fahrenheit,
    // zones 1 to 4 enabled. If the fixture changes, this is the place to look first when other
    // tests fail.
    void demoDocuments()
    {
        for (const QString &file : {QStringLiteral("system.xml"), QStringLiteral("system_tolmek.xml")}) {
            Record r = demo(file);
            // Checked first because the lines below read through the root element. The file name
            // is the failure message, since the loop runs the same checks for two files.
            QVERIFY2(r->xml() && r->root(), qPrintable(file));
            QCOMPARE(r->root().attribute("version").value(), "1.7");
            QCOMPARE(XmlUtil::children(r->root(), QStringLiteral("link"), XmlUtil::ATOM_NS).size(),
                     size_t(21));
            QCOMPARE(r->selfLink(), QStringLiteral("https://demo.mysolvane.example/systems/demo"));
            QVERIFY(r->getLink(QStringLiteral("status")).endsWith(QStringLiteral("/systems/demo/status")));
            QVERIFY(r->getLink(QStringLiteral("sensorProfile"))
                        .endsWith(QStringLiteral("/systems/demo/profile/sensor")));
            QVERIFY(!r->configLink().isEmpty());
            QCOMPARE(r->name(), QStringLiteral("System 1"));
            QCOMPARE(r->firmware().platform(), Firmware::PLATFORM_VARN);
            QCOMPARE(r->cfgem(), QStringLiteral("F"));
            QCOMPARE(r->deadband(), 2);
            QVERIFY(r->zoningEnabled());
            // Eight zones carry data but four are enabled. Tests that use enabledZones().at(3) as
            // zone 4 depend on this list.
            QCOMPARE(r->enabledZoneIndexes(), (QList<int>{1, 2, 3, 4}));
            QCOMPARE(r->getHeatSourceCount(), 2);
            QCOMPARE(r->timestamp(),
                     QDateTime::fromString(QStringLiteral("2014-02-17T19:50:07Z"), Qt::ISODate));
            // Every zone carries every activity and a full week of five periods a day.
            for (int z = 1; z <= 8; ++z) {
                for (const QString &a :
                     {QStringLiteral("home"), QStringLiteral("away"), QStringLiteral("sleep"),
                      QStringLiteral("wake"), QStringLiteral("manual")}) {
                    // The stored set points must already keep the dead band: heating plus 2 may
                    // not exceed cooling. Otherwise a setter called on a demo record could move a
                    // value that the test did not mean to touch.
                    QVERIFY(r->getZoneActivityHeatSetPoint(z, a) + r->deadband() <=
                            r->getZoneActivityCoolSetPoint(z, a));
                    QVERIFY(!r->getZoneActivityFan(z, a).isNull());
                }
                for (const QString &day :
                     {QStringLiteral("Sunday"), QStringLiteral("Wednesday"), QStringLiteral("Saturday")})
                    for (int p = 1; p <= 5; ++p)
                        QVERIFY(!r->getZoneScheduleDayPeriod(z, day, p)
                                     .childText(QStringLiteral("time"))
                                     .isEmpty());
            }
            // The result is optional, so this checks that the demo's demand settings yield set
            // points at all. The arithmetic is covered by utilityEventTemperatures.
            QVERIFY(r->getUtilityEventTemperatures(UtilityEventTypes::UTILITY_TYPE_DEMAND, 68, 72));
            QCOMPARE(r->getBacklight(QStringLiteral("sleep")), 10);
        }
        QCOMPARE(demo()->brand(), QStringLiteral("halvern"));
        QCOMPARE(demo(QStringLiteral("system_tolmek.xml"))->brand(), QStringLiteral("tolmek"));
    }

    // The two variants must stay alike except for the brand's own texts.
    void demoVariantsDifferOnlyInBrandTexts()
    {
        // Empties the texts that may differ and returns the rest serialised. Equal results then
        // mean that links, zones, schedules and settings match in content and in order.
        auto blank = [](const QString &file) {
            Record r = demo(file);
            pugi::xml_node root = r->root();
            pugi::xml_node dealer = root.child("dealer");
            // The nodes are kept and just their text is cleared, so a dealer element missing from
            // one variant can still show up as a difference.
            for (const char *name : {"name", "phone", "url", "email"})
                XmlUtil::setText(dealer.child(name), QString());
            for (const char *name : {"brand", "model"})
                XmlUtil::setText(root.child("profile").child(name), QString());
            return docText(r);
        };
        QCOMPARE(blank(QStringLiteral("system_tolmek.xml")), blank(QStringLiteral("system.xml")));
    }

    // Each row gives a profile fragment and what should be derived from it. A missing type and an
    // empty one both read as "unknown" and not present, with no heat source counted.
    void profileTypes_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<bool>("iduPresent");
        QTest::addColumn<QString>("oduType");
        QTest::addColumn<bool>("oduPresent");
        QTest::addColumn<bool>("small");
        QTest::addColumn<int>("heatSources");
        QTest::newRow("nothing") << ""
                                 << "unknown" << false << "unknown" << false << false << 0;
        QTest::newRow("empty types") << "<idutype/><odutype></odutype>"
                                     << "unknown" << false << "unknown" << false << false << 0;
        // An outdoor type of "none" is reported as it stands but counts as not present, so the gas
        // furnace is the single heat source.
        QTest::newRow("odu none")
            << "<idutype>furnace</idutype><idusource>gas</idusource><odutype>none</odutype>"
            << "furnace" << true << "none" << false << false << 1;
        // A fan coil with electric heat of capacity 0 adds no source of its own. The heat pump
        // remains, which gives 1.
        QTest::newRow("electric without capacity")
            << "<idutype>fancoil</idutype><idusource>electric</idusource><iducapacity>0</iducapacity>"
               "<odutype>HP2STG</odutype>"
            << "fancoil" << true << "HP2STG" << true << false << 1;
        // With a capacity of 10kW the electric heat counts beside the outdoor unit, which gives 2.
        // The source is written "Electric" here and "electric" above, so its case must not matter.
        QTest::newRow("electric with capacity")
            << "<idutype>fancoil</idutype><idusource>Electric</idusource><iducapacity>10kW</iducapacity>"
               "<odutype>geohp</odutype>"
            << "fancoil" << true << "geohp" << true << false << 2;
        // The packaged type alone makes the product small. No outdoor type is given, so that side
        // stays "unknown" and the count is 1.
        QTest::newRow("small packaged") << "<idutype>GASPAC</idutype><idusource>hydronic</idusource>"
                                        << "GASPAC" << true << "unknown" << false << true << 1;
    }
    void profileTypes()
    {
        QFETCH(QString, iduType);
        QFETCH(bool, iduPresent);
        QFETCH(QString, oduType);
        QFETCH(bool, oduPresent);
        QFETCH(bool, small);
        QFETCH(int, heatSources);
        QFETCH(QString, profile);
        Record r = withConfig(QString(), profile);
        QCOMPARE(r->iduType(), iduType);
        QCOMPARE(r->getIduModelData().present, iduPresent);
        QCOMPARE(r->oduType(), oduType);
        QCOMPARE(r->getOduModelData().present, oduPresent);
        QCOMPARE(r->isSmallPackagedProduct(), small);
        QCOMPARE(r->getHeatSourceCount(), heatSources);
    }

    // Covers how model, serial, version and presence are gathered from the profile into entries.
    // Presence has three outcomes for an optional part: present, an entry marked not present, or
    // no entry at all.
    void equipmentEntries()
    {
        Record r = withConfig(
            QString(), QStringLiteral("<brand>TOLMEK</brand><firmware>QTMX570284-10.21</firmware>"
                                      "<model>M1</model><serial>S1</serial>"
                                      "<odutype>none</odutype><outdoorModel>OM</outdoorModel>"
                                      "<outdoorSerial>OS</outdoorSerial><oduversion>3</oduversion>"
                                      "<zoneboards><board id=\"1\"><present>TRUE</present><model>B1</model>"
                                      "</board><board id=\"2\"><present>yes</present></board>"
                                      "<board id=\"2\"><present>on</present></board></zoneboards>"
                                      "<sampresent>off</sampresent><sammodel>SAM</sammodel>"
                                      "<nimpresent/>"));
        QCOMPARE(r->brand(), QStringLiteral("tolmek"));
        // The version drops the four leading characters of the firmware text: "QTMX570284-10.21"
        // becomes "570284-10.21".
        QCOMPARE(r->getWallControlModelData(),
                 (EquipmentModelData{true, QStringLiteral("M1"), QStringLiteral("S1"),
                                     QStringLiteral("570284-10.21")}));
        // An outdoor type of "none" clears the present flag, yet model, serial and version are
        // still handed on.
        QCOMPARE(r->getOduModelData(), (EquipmentModelData{false, QStringLiteral("OM"), QStringLiteral("OS"),
                                                           QStringLiteral("3")}));
        QCOMPARE(r->getZoneBoardModelData(1)->present, true);
        QCOMPARE(r->getZoneBoardModelData(1)->model, QStringLiteral("B1"));
        QCOMPARE(r->getZoneBoardModelData(2)->present, false); // the first board 2 counts; "yes" is not on
        QVERIFY(!r->getZoneBoardModelData(3));
        // A stored "off" gives an entry marked not present that still carries the model. The
        // serial and version were not supplied and compare equal to an empty string.
        QCOMPARE(r->getSamModelData(),
                 (EquipmentModelData{false, QStringLiteral("SAM"), QString(), QString()}));
        // An empty presence element yields no entry, unlike the "off" above. A caller has to test
        // the optional before it reads the fields.
        QVERIFY(!r->getNimModelData());
        // isNull is used on purpose. QString comparison treats null and empty as equal, so
        // comparing with QString() would not prove that an unknown brand gives null.
        QVERIFY(MySolvaneSystemData::sanitizeBrand(QStringLiteral("Acme")).isNull());
        // With nothing after the four leading characters the version is empty, so cutting the
        // prefix must cope with a text of exactly that length.
        QVERIFY(withConfig(QString(), QStringLiteral("<firmware>QTMX</firmware>"))
                    ->getWallControlModelData()
                    .version.isEmpty());
    }

    // A link is found by the last segment of its rel. Asking for "status" must not find
    // ".../rels/odu_status", although that rel ends with the same letters; a plain endsWith would
    // return the wrong address.
    void linksMatchWholeName()
    {
        Record r = std::make_shared<MySolvaneSystemData>(QStringLiteral(
            "<system xmlns:atom=\"http://www.w3.org/2005/Atom\"><atom:link rel=\"self\" href=\"s\"/>"
            "<atom:link rel=\"https://x/rels/odu_status\" href=\"o\"/></system>"));
        QCOMPARE(r->getLink(QStringLiteral("odu_status")), QStringLiteral("o"));
        QCOMPARE(r->getLink(QStringLiteral("status")), QString());
    }

    // The dead band is read as a number, cut to a whole number and held within 0 to 6: 2.7 gives
    // 2, -1 gives 0 and 9 gives 6. Spaces around the number are accepted, but trailing text such
    // as "2x" makes the whole value 0.
    void deadbandReading_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("deadband");
        QTest::newRow("fraction") << "<cfgdead>2.7</cfgdead>" << 2;
        QTest::newRow("negative") << "<cfgdead>-1</cfgdead>" << 0;
        QTest::newRow("too large") << "<cfgdead>9</cfgdead>" << 6;
        QTest::newRow("spaces") << "<cfgdead> 3 </cfgdead>" << 3;
        QTest::newRow("not a number") << "<cfgdead>2x</cfgdead>" << 0;
        QTest::newRow("empty") << "<cfgdead/>" << 0;
        QTest::newRow("missing") << "" << 0;
    }
    void deadbandReading()
    {
        QFETCH(int, deadband);
        QFETCH(QString, element);
        QCOMPARE(withConfig(element)->deadband(), deadband);
    }

    // Zone 1 Home starts at 68/72 in the demo; rows set other start values first where needed.
    void deadBandRule_data()
    {
        // Columns are the units, the dead band, the starting pair h0 and c0, which side is
        // written, the value t, and the expected pair h and c. Limits are 50 to 90 in Fahrenheit
        // and 10 to 32 in Celsius.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("deadband");
        QTest::addColumn<double>("h0");
        QTest::addColumn<double>("c0");
        QTest::addColumn<bool>("heatSide");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("c");
        // The side being written wins and pushes the other: heating 74 plus 2 is 76, above the
        // cooling value 75, so cooling moves to 76.
        QTest::newRow("F heat pushes cool") << "F"
                                            << "2" << 70. << 75. << true << 74. << 74. << 76.;
        // The written side must leave room for the other. The top is 90, so heating 89 is cut to
        // 90 - 2 = 88 and cooling goes to 90.
        QTest::newRow("F heat at the top") << "F"
                                           << "2" << 70. << 75. << true << 89. << 88. << 90.;
        // The value is raised to the minimum 50 first. 50 plus 2 is well below 75, so cooling
        // stays.
        QTest::newRow("F heat below min") << "F"
                                          << "2" << 70. << 75. << true << 45. << 50. << 75.;
        QTest::newRow("F heat exactly dead band away") << "F"
                                                       << "2" << 70. << 75. << true << 73. << 73. << 75.;
        // Exactly the dead band away moves only its own side, even next to an off-list value.
        QTest::newRow("F heat exactly dead band below high cool")
            << "F"
            << "2" << 70. << 92. << true << 90. << 90. << 92.;
        // Cooling 50 less the dead band is 48, the heating value already stored. Nothing has to
        // move, so heating stays at 48 below the minimum of 50, and cooling is not lifted to 52
        // either.
        QTest::newRow("F cool exactly dead band above low heat")
            << "F"
            << "2" << 48. << 75. << false << 50. << 48. << 50.;
        // The same push in the other direction: cooling 71 less 2 is 69, below the heating value
        // 70, so heating drops to 69.
        QTest::newRow("F cool pushes heat") << "F"
                                            << "2" << 70. << 75. << false << 71. << 69. << 71.;
        QTest::newRow("F cool exactly dead band away") << "F"
                                                       << "2" << 70. << 75. << false << 72. << 70. << 72.;
        QTest::newRow("F cool above max") << "F"
                                          << "2" << 70. << 75. << false << 95. << 70. << 90.;
        // Cooling 51 would leave heating at 49, under the minimum. Cooling is therefore raised to
        // 50 + 2 = 52 and heating ends at 50.
        QTest::newRow("F cool at the bottom") << "F"
                                              << "2" << 50. << 60. << false << 51. << 50. << 52.;
        // A dead band of 0 lets the two values meet, so writing 75 for heating leaves cooling at
        // 75.
        QTest::newRow("dead band 0 heat meets cool") << "F"
                                                     << "0" << 70. << 75. << true << 75. << 75. << 75.;
        // With the Celsius top of 32 and a dead band of 2, heating 31.5 is cut to 30 and cooling
        // is pushed from 23 to 32.
        QTest::newRow("C heat at the top") << "C"
                                           << "2" << 21. << 23. << true << 31.5 << 30. << 32.;
        // Half degrees survive the rule in Celsius: 22.5 plus 1 pushes cooling to 23.5 and neither
        // value is rounded to a whole degree.
        QTest::newRow("C half degree") << "C"
                                       << "1" << 21. << 23. << true << 22.5 << 22.5 << 23.5;
        QTest::newRow("C heat below min") << "C"
                                          << "2" << 21. << 23. << true << 9.5 << 10. << 23.;
        QTest::newRow("C cool at the bottom") << "C"
                                              << "2" << 21. << 23. << false << 10.5 << 10. << 12.;
        QTest::newRow("C cool above max") << "C"
                                          << "2" << 21. << 23. << false << 33. << 21. << 32.;
        // The units text is compared exactly. With "f" a cooling value of 40 is capped at 32, the
        // Celsius top, where "F" would have raised it to its own minimum.
        QTest::newRow("lower-case f uses Celsius limits") << "f"
                                                          << "2" << 20. << 25. << false << 40. << 20. << 32.;
    }
    // Writes one side and then reads both, because the setter may have to move the side that was
    // not named.
    void deadBandRule()
    {
        QFETCH(double, h0);
        QFETCH(double, c0);
        QFETCH(double, h);
        QFETCH(double, c);
        QFETCH(QString, units);
        QFETCH(QString, deadband);
        QFETCH(bool, heatSide);
        QFETCH(double, t);
        // Units and dead band are put into the text before parsing, so the record starts out with
        // the row's settings. A row that asks for the demo's own value replaces a text with
        // itself.
        Record r = demoWith({{QStringLiteral("<cfgem>F<"), QStringLiteral("<cfgem>%1<").arg(units)},
                             {QStringLiteral("<cfgdead>2<"), QStringLiteral("<cfgdead>%1<").arg(deadband)}});
        // Start values written directly, so the rule under test is the only one applied.
        pugi::xml_node home = XmlUtil::childWithAttribute(
            XmlUtil::child(
                XmlUtil::childWithAttribute(r->root().child("config").child("zones"), "zone", "id", "1"),
                "activities"),
            "activity", "id", "home");
        // Start values may break the limits or the list of normal values, as 92 and 48 do in two
        // rows. Going through the setters would correct them before the rule under test is
        // reached.
        XmlUtil::setChildText(home, "htsp", XmlUtil::formatNumber(h0));
        XmlUtil::setChildText(home, "clsp", XmlUtil::formatNumber(c0));
        const QString a = MySolvaneSystemData::ACTIVITY_HOME;
        if (heatSide)
            r->setZoneActivityHeatSetPoint(1, a, t);
        else
            r->setZoneActivityCoolSetPoint(1, a, t);
        QCOMPARE(r->getZoneActivityHeatSetPoint(1, a), h);
        QCOMPARE(r->getZoneActivityCoolSetPoint(1, a), c);
        // Another zone's activity is untouched.
        QCOMPARE(r->getZoneActivityHeatSetPoint(2, a), 68.);
    }

    // The vacation pair follows the same rule as a zone activity, starting from the demo's 60 and
    // 80 with dead band 2 and limits 50 to 90. Heating 85 pushes cooling to 87; cooling 55 pulls
    // heating down to 53.
    void vacationDeadBand_data()
    {
        QTest::addColumn<bool>("heatSide");
        QTest::addColumn<double>("h0");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("c");
        QTest::newRow("heat pushes cool") << true << 60. << 85. << 85. << 87.;
        QTest::newRow("heat at the top") << true << 60. << 89. << 88. << 90.;
        QTest::newRow("heat below min") << true << 60. << 45. << 50. << 80.;
        QTest::newRow("cool pushes heat") << false << 60. << 55. << 53. << 55.;
        QTest::newRow("cool at the bottom") << false << 60. << 51. << 50. << 52.;
        QTest::newRow("cool above max") << false << 60. << 95. << 60. << 90.;
    }
    void vacationDeadBand()
    {
        QFETCH(bool, heatSide);
        QFETCH(double, h);
        QFETCH(double, c);
        Record r = demo();
        // The expected values in the table were worked out from these starting values, so they are
        // checked before anything is written.
        QCOMPARE(r->vacmint(), 60.);
        QCOMPARE(r->vacmaxt(), 80.);
        QFETCH(double, t);
        heatSide ? r->setVacmint(t) : r->setVacmaxt(t);
        QCOMPARE(r->vacmint(), h);
        QCOMPARE(r->vacmaxt(), c);
    }

    // Covers vacation values that are missing, copying them into a zone activity, and finding the
    // zones that are on vacation hold.
    void vacationReadsAndCopy()
    {
        // A missing vacation temperature reads as 0, so a caller cannot tell it from a stored 0 by
        // this getter.
        QCOMPARE(withConfig(QString())->vacmint(), 0.);
        Record r = demo();
        r->setVacfan(QStringLiteral("low"));
        // The vacation heating, cooling and fan values are written into the named activity of one
        // zone: 60, 80 and "low" here.
        r->copyZoneVacationActivity(2, MySolvaneSystemData::ACTIVITY_MANUAL);
        QCOMPARE(r->getZoneActivityHeatSetPoint(2, QStringLiteral("manual")), 60.);
        QCOMPARE(r->getZoneActivityCoolSetPoint(2, QStringLiteral("manual")), 80.);
        QCOMPARE(r->getZoneActivityFan(2, QStringLiteral("manual")), QStringLiteral("low"));
        const QString before = docText(r);
        // The zone has no activity called "party". The copy must leave the document as it is and
        // not add one.
        r->copyZoneVacationActivity(2, QStringLiteral("party"));
        QCOMPARE(docText(r), before);
        QVERIFY(r->vacationZones().isEmpty());
        // The hold activity is stored in lower case, which is why "Vacation" still puts zone 3 on
        // the list.
        r->setZoneHoldActivity(3, QStringLiteral("Vacation"));
        QCOMPARE(r->vacationZones().size(), 1);
        QCOMPARE(r->vacationZones().first().attribute(QStringLiteral("id")), QStringLiteral("3"));
    }

    // Each row names the function in kind, its input and its result. An empty result and a null
    // one mean different things: a rejected time and the activity "none" give empty text, while an
    // unknown fan mode gives null.
    void sanitizers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out"); // "<none>" for a null result
        QTest::newRow("time one hour digit") << "time"
                                             << "7:30"
                                             << "";
        QTest::newRow("time 24") << "time"
                                 << "24:00"
                                 << "";
        QTest::newRow("time 60 minutes") << "time"
                                         << "12:60"
                                         << "";
        // In many regular expressions a $ anchor also matches before a final newline. This row
        // makes sure the whole string has to be a time.
        QTest::newRow("time newline") << "time"
                                      << "12:00\n"
                                      << "";
        QTest::newRow("time last minute") << "time"
                                          << "23:59"
                                          << "23:59";
        QTest::newRow("activity case") << "activity"
                                       << "Home"
                                       << "home";
        QTest::newRow("activity none") << "activity"
                                       << "none"
                                       << "";
        QTest::newRow("activity vacation") << "activity"
                                           << "VACATION"
                                           << "vacation";
        // "AUTO" is accepted as another name for "off", whereas "medium" below is not accepted for
        // "med" and gives null.
        QTest::newRow("fan auto") << "fan"
                                  << "AUTO"
                                  << "off";
        QTest::newRow("fan med") << "fan"
                                 << "Med"
                                 << "med";
        QTest::newRow("fan medium") << "fan"
                                    << "medium"
                                    << "<none>";
        // Stepping is circular: after "high" comes "off", and before "off" comes "high".
        QTest::newRow("next fan wraps") << "next"
                                        << "high"
                                        << "off";
        // A mode outside the list has no neighbour. Stepping forward then gives "off" and stepping
        // back gives "high", so the caller still gets a mode that can be stored.
        QTest::newRow("next fan unknown") << "next"
                                          << "auto"
                                          << "off";
        QTest::newRow("previous fan wraps") << "previous"
                                            << "off"
                                            << "high";
        QTest::newRow("previous fan unknown") << "previous"
                                              << "x"
                                              << "high";
    }
    void sanitizers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QString got;
        // One test body serves five functions. An unlisted kind falls through to
        // getPreviousFanMode, so a new kind needs its own branch here.
        if (kind == QLatin1String("time"))
            got = MySolvaneSystemData::sanitizeHoldTime(in);
        else if (kind == QLatin1String("activity"))
            got = MySolvaneSystemData::sanitizeActivity(in);
        else if (kind == QLatin1String("fan"))
            got = MySolvaneSystemData::sanitizeFanMode(in);
        else if (kind == QLatin1String("next"))
            got = MySolvaneSystemData::getNextFanMode(in);
        else
            got = MySolvaneSystemData::getPreviousFanMode(in);
        QCOMPARE(got.isNull() ? QStringLiteral("<none>") : got, out);
    }

    // Checks that zone setters clean their input before storing it, and what each does with input
    // it cannot use: some clear the value, others leave the old one.
    void zoneWrites()
    {
        Record r = demo();
        r->setZoneHold(2, MySolvaneSystemData::HOLD_ON);
        r->setZoneHoldActivity(2, QStringLiteral("Away"));
        r->setZoneHoldTime(2, QStringLiteral("18:30"));
        QCOMPARE(r->getZoneHold(2), QStringLiteral("on"));
        QCOMPARE(r->getZoneHoldActivity(2), QStringLiteral("away"));
        QCOMPARE(r->getZoneHoldTime(2), QStringLiteral("18:30"));
        // The zone is held in "away", and its set points read as that activity's 60 and 82, not as
        // the 68 of its home activity.
        QCOMPARE(r->getZoneHeatSetPoint(2), 60.);
        QCOMPARE(r->getZoneCoolSetPoint(2), 82.);
        // For a zone, "none" is stored as empty text and ends the hold activity.
        r->setZoneHoldActivity(2, QStringLiteral("none"));
        // An invalid time clears the stored 18:30. A caller who wants to keep the old time has to
        // check the new one first.
        r->setZoneHoldTime(2, QStringLiteral("7:30"));
        QCOMPARE(r->getZoneHoldActivity(2), QString());
        QCOMPARE(r->getZoneHoldTime(2), QString());
        r->setZoneActivityFan(2, QStringLiteral("home"), QStringLiteral("AUTO"));
        r->setZoneActivityFan(2, QStringLiteral("sleep"), QStringLiteral("turbo")); // unknown: unchanged
        QCOMPARE(r->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("off"));
        QCOMPARE(r->getZoneActivityFan(2, QStringLiteral("sleep")), QStringLiteral("low"));
        r->setZoneOccupancyEnabled(3, true);
        QVERIFY(r->getZoneOccupancyEnabled(3));

        r->setWholeHouseHold(true);
        // The whole house differs from a single zone here: "none" is kept as the text "none" and
        // is not turned into empty text.
        r->setWholeHouseHoldActivity(MySolvaneSystemData::ACTIVITY_NONE);
        QVERIFY(r->wholeHouseHold());
        QCOMPARE(r->wholeHouseHoldActivity(), QStringLiteral("none"));

        // A configuration without wholeHouse gets it, with the written child, at the end.
        Record bare = withConfig(QStringLiteral("<mode>off</mode>"));
        bare->setWholeHouseHoldTime(QStringLiteral("07:00"));
        QCOMPARE(
            bare->config().toString(),
            QStringLiteral("<config><mode>off</mode><wholeHouse><otmr>07:00</otmr></wholeHouse></config>"));
    }

    // Zone lookup compares the id as text, while the list of enabled indexes reads it as a number.
    // The ids "01" and "x" show where the two part.
    void zonesById()
    {
        Record r = withConfig(
            QStringLiteral(
                "<cfgzoning>on</cfgzoning><zones><zone id=\"01\"><name>A</name><enabled>on</enabled></zone>"
                "<zone id=\"2\"><name>B</name><enabled>on</enabled><enabled>on</enabled></zone>"
                "<zone id=\"3\"><name>C</name><enabled>On</enabled><occEnabled>Yes</occEnabled></zone>"
                "<zone id=\"x\"><enabled>on</enabled></zone></zones>"),
            QStringLiteral("<firmware>QTMX570284-10.50</firmware>"));
        QCOMPARE(r->getZoneName(1), QString()); // "01" is not zone 1
        QCOMPARE(r->enabledZones().size(), 2);  // "01" and "x"; two enabled children or "On" are not enabled
        // The id "01" becomes the number 1, and "x" is dropped because it is no number. Index 1 is
        // therefore listed although a lookup of zone 1 finds nothing.
        QCOMPARE(r->enabledZoneIndexes(), QList<int>{1});
        QVERIFY(r->getZoneOccupancyEnabled(3)); // "yes" counts here
        QVERIFY(r->zoningEnabled());            // older platform below 11: the flag alone counts

        // With this firmware the flag is enough, even when a single zone is enabled. The record
        // below has the same configuration, so the firmware alone makes the difference.
        Record one =
            withConfig(QStringLiteral("<cfgzoning>on</cfgzoning><zones><zone id=\"1\"><enabled>on</enabled>"
                                      "</zone></zones>"),
                       QStringLiteral("<firmware>QTMX570284-10.50</firmware>"));
        QVERIFY(one->zoningEnabled());
        Record varn =
            withConfig(QStringLiteral("<cfgzoning>on</cfgzoning><zones><zone id=\"1\"><enabled>on</enabled>"
                                      "</zone></zones>"),
                       QStringLiteral("<firmware>QTMX570391-11.00</firmware>"));
        // On firmware 570391-11.00 the zoning flag does not suffice with one enabled zone. The
        // demo, with four, reports zoning as enabled.
        QVERIFY(!varn->zoningEnabled());
    }

    // Writes below a zone, activity, day or period that does not exist change nothing at all.
    void writesBelowMissingChangeNothing()
    {
        Record r = demo();
        // Both the text and the revision are kept. A setter could leave the text alone and still
        // count a change, which would make listeners of the revision react to nothing.
        const QString before = docText(r);
        const quint64 revision = r->revision();
        // The calls below cover an index past the last zone, zero and a negative one, then
        // activities, days and periods that do not exist.
        r->setZoneName(9, QStringLiteral("Attic"));
        r->setZoneHold(0, QStringLiteral("on"));
        r->setZoneOccupancyEnabled(-1, true);
        r->setZoneActivityHeatSetPoint(9, QStringLiteral("home"), 70);
        r->setZoneActivityCoolSetPoint(1, QStringLiteral("party"), 70);
        r->setZoneActivityHeatSetPoint(1, QStringLiteral("Home"), 70); // ids are case-sensitive
        r->setZoneActivityFan(1, QStringLiteral("party"), QStringLiteral("low"));
        r->setZoneScheduleDayPeriodTime(1, QStringLiteral("Funday"), 1, QStringLiteral("06:00"));
        r->setZoneScheduleDayPeriodEnabled(1, QStringLiteral("Monday"), 6, true);
        r->setBacklight(QStringLiteral("party"), 50);
        // Copying needs both ends. The first call lacks the source and the second the target;
        // neither may remove the element at the other end.
        r->copyZoneActivity(1, QStringLiteral("party"), QStringLiteral("manual"));
        r->copyZoneActivity(1, QStringLiteral("home"), QStringLiteral("party"));
        r->copyZoneActivities(9, 1);
        r->copyZoneActivities(1, 9);
        r->copyZoneSchedule(9, 1);
        r->copyZoneSchedule(1, 9);
        // Day ids are case-sensitive like activity ids, so "monday" is a missing target and not a
        // copy of Monday onto itself.
        r->copyZoneScheduleDay(1, QStringLiteral("Monday"), QStringLiteral("monday"));
        // Not-a-number is refused here even though the zone and activity exist. Stored, it would
        // become text that later reads could not use.
        r->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), std::nan(""));
        QCOMPARE(docText(r), before);
        QCOMPARE(r->revision(), revision);
        // Reading below a missing zone gives a null view, so reads can be chained without checking
        // each level first.
        QVERIFY(r->getZoneScheduleDayPeriod(9, QStringLiteral("Monday"), 1).isNull());
        QVERIFY(r->getZoneSchedule(9).isNull());
    }

    // The revision tells a holder of the record that something was written. The test asks for it
    // to grow and not for an exact step, since one call may write several elements.
    void revisionAndCopy()
    {
        Record r = demo();
        const quint64 start = r->revision();
        // Reads never change the revision nor the document.
        const QString before = docText(r);
        // Results are discarded; what matters is that a getter for a missing element, such as the
        // backlight of "missing", does not create that element while looking for it.
        r->getZoneActivityHeatSetPoint(1, QStringLiteral("home"));
        r->getBacklight(QStringLiteral("missing"));
        r->humidifyHomeMode();
        r->utilityEventPriceOffset();
        r->getZoneSchedule(1);
        r->enabledZones();
        QCOMPARE(r->revision(), start);
        QCOMPARE(docText(r), before);

        // Heating 67 stays clear of cooling 72, so this write changes one value and the later
        // check for 72 on the original record still holds.
        r->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 67);
        QVERIFY(r->revision() > start);
        const quint64 afterSetPoint = r->revision();
        r->setZoneScheduleDayPeriodActivity(1, QStringLiteral("Monday"), 1, QStringLiteral("home"));
        QVERIFY(r->revision() > afterSetPoint);

        // A copy takes over the document but not where it came from: the raw result is null and
        // the response time invalid.
        Record c = r->copy();
        QVERIFY(c->rawResult().isNull());
        QVERIFY(!c->responseTimestamp().isValid());
        QCOMPARE(docText(c), docText(r));
        // Changed in the copy first and in the original afterwards, so shared XML nodes would show
        // up in either direction.
        c->setZoneActivityCoolSetPoint(1, QStringLiteral("home"), 80);
        QCOMPARE(r->getZoneActivityCoolSetPoint(1, QStringLiteral("home")), 72.);
        QCOMPARE(c->getZoneActivityCoolSetPoint(1, QStringLiteral("home")), 80.);
        r->setName(QStringLiteral("Cabin"));
        QCOMPARE(c->name(), QStringLiteral("System 1"));

        // Replacing the document is a change as well.
        const quint64 beforeSet = c->revision();
        // A clone is passed in, so the two records do not end up holding the same document. The
        // content is equal, yet the revision still has to grow.
        c->setXml(XmlUtil::clone(*r->xml()));
        QVERIFY(c->revision() > beforeSet);
    }

    // The config element is sent through text and parsed again without the root around it. The
    // link inside is looked up by its namespace, so the serialised part has to carry what is
    // needed to resolve its prefix.
    void configSubtreeStandsAlone()
    {
        Record r = demo();
        const QString body = r->config().toString();
        auto parsed = XmlUtil::parse(body);
        QVERIFY(parsed);
        pugi::xml_node config = XmlUtil::rootElement(*parsed);
        QCOMPARE(XmlUtil::localName(config), QStringLiteral("config"));
        QCOMPARE(XmlUtil::attribute(XmlUtil::child(config, QStringLiteral("link"), XmlUtil::ATOM_NS),
                                    QStringLiteral("href")),
                 r->configLink());
        QVERIFY(XmlUtil::child(config, QStringLiteral("zones")));
    }

    // Covers copying one activity inside a zone and copying all activities from one zone to
    // another, with the things that must not be carried over.
    void activityCopies()
    {
        Record r = demo();
        r->copyZoneActivity(4, QStringLiteral("home"), QStringLiteral("manual"));
        // Index 3 is zone 4, as zones 1 to 4 are enabled in the demo. The list is read from the
        // document so that a second "manual" element or a changed order would be seen.
        const QList<XmlElementView> activities =
            r->enabledZones().at(3).child(QStringLiteral("activities")).children(QStringLiteral("activity"));
        QStringList ids;
        for (const XmlElementView &a : activities)
            ids << a.attribute(QStringLiteral("id"));
        QCOMPARE(ids, (QStringList{"home", "away", "sleep", "wake", "manual"}));
        QCOMPARE(r->getZoneActivityHeatSetPoint(4, QStringLiteral("manual")), 68.);
        QCOMPARE(r->getZoneActivityCoolSetPoint(4, QStringLiteral("manual")), 72.);
        QCOMPARE(r->getZoneActivityFan(4, QStringLiteral("manual")), QStringLiteral("off"));
        // Whatever the target, the copy is the manual activity, in the target's place.
        r->copyZoneActivity(4, QStringLiteral("away"), QStringLiteral("sleep"));
        // The element in the place of "sleep" now has the id "manual". No "sleep" is left in the
        // zone, and a missing activity reads as 0.
        QCOMPARE(r->getZoneActivityHeatSetPoint(4, QStringLiteral("sleep")), 0.);
        QCOMPARE(r->enabledZones()
                     .at(3)
                     .child(QStringLiteral("activities"))
                     .childElements()
                     .at(2)
                     .attribute(QStringLiteral("id")),
                 QStringLiteral("manual"));

        Record z = demo();
        z->setZoneHold(3, QStringLiteral("on"));
        z->setZoneName(3, QStringLiteral("Office"));
        // Taken before the copy to prove that the schedule of the target survives. The hold and
        // the name were changed for the same purpose, so they differ from the defaults.
        const QString program3 = z->getZoneSchedule(3).toString();
        // Activities and the setback setting move from zone 2 to zone 3. Name, hold and program
        // belong to the target and stay.
        z->copyZoneActivities(2, 3);
        QCOMPARE(z->getZoneActivityHeatSetPoint(3, QStringLiteral("away")), 60.);
        QCOMPARE(z->getZoneActivityCoolSetPoint(3, QStringLiteral("away")), 82.);
        QCOMPARE(z->getZoneSmartSetback(3), QStringLiteral("on"));
        QCOMPARE(z->getZoneName(3), QStringLiteral("Office"));
        QCOMPARE(z->getZoneHold(3), QStringLiteral("on"));
        QCOMPARE(z->getZoneSchedule(3).toString(), program3);
        // A zone onto itself changes nothing.
        const QString before = docText(z);
        // Source and target are the same element here. Removing the target's activities before
        // reading the source would lose them.
        z->copyZoneActivities(2, 2);
        QCOMPARE(docText(z), before);
        // A target without activities or setback gets them at its end; no setback in the source keeps the
        // target's.
        Record m =
            withConfig(QStringLiteral("<zones><zone id=\"1\"><activities><activity "
                                      "id=\"home\"><htsp>66</htsp></activity></activities></zone>"
                                      "<zone id=\"2\"><name>B</name><setback>on</setback></zone></zones>"));
        // Zone 2 has no activities and zone 1 no setback, so one call covers both cases: the
        // activities are created and the target's "on" is kept.
        m->copyZoneActivities(1, 2);
        QCOMPARE(m->getZoneActivityHeatSetPoint(2, QStringLiteral("home")), 66.);
        QCOMPARE(m->getZoneSmartSetback(2), QStringLiteral("on"));
    }

    // Covers copying one day within a zone and a whole program between zones, and which of the
    // returned views follow later changes.
    void scheduleCopies()
    {
        Record r = demo();
        const QString monday = QStringLiteral("Monday"), tuesday = QStringLiteral("Tuesday");
        // Gives Monday a time of its own, so that a copy which did nothing, or ran the wrong way,
        // would be noticed.
        r->setZoneScheduleDayPeriodTime(3, monday, 2, QStringLiteral("09:15"));
        r->copyZoneScheduleDay(3, monday, tuesday);
        const XmlElementView program = r->getZoneSchedule(3);
        const QList<XmlElementView> days = program.children(QStringLiteral("day"));
        // Seven days must remain, with Monday at index 1 and Tuesday at index 2. The copy replaces
        // the target in place and gets the target's id.
        QCOMPARE(days.size(), 7);
        QCOMPARE(days.at(2).attribute(QStringLiteral("id")), tuesday);
        QCOMPARE(days.at(1).attribute(QStringLiteral("id")), monday);
        QCOMPARE(r->getZoneScheduleDayPeriod(3, tuesday, 2).childText(QStringLiteral("time")),
                 QStringLiteral("09:15"));
        QCOMPARE(r->getZoneScheduleDayPeriod(3, monday, 2).childText(QStringLiteral("time")),
                 QStringLiteral("09:15"));

        // The schedule handed out is a copy; the period is the live element.
        const XmlElementView copy = r->getZoneSchedule(3);
        // Taken before the write below on purpose. The period view must show the new "off", while
        // the schedule taken at the same time must still say "on".
        const XmlElementView period = r->getZoneScheduleDayPeriod(3, tuesday, 1);
        r->setZoneScheduleDayPeriodEnabled(3, tuesday, 1, false);
        QCOMPARE(period.childText(QStringLiteral("enabled")), QStringLiteral("off"));
        QCOMPARE(copy.children(QStringLiteral("day"))
                     .at(2)
                     .child(QStringLiteral("period"))
                     .childText(QStringLiteral("enabled")),
                 QStringLiteral("on"));

        r->copyZoneSchedule(3, 5);
        // The texts of both programs must be equal, whereas the zone name checked next stays "Zone
        // 5".
        QCOMPARE(r->getZoneSchedule(5).toString(), r->getZoneSchedule(3).toString());
        QCOMPARE(r->getZoneName(5), QStringLiteral("Zone 5"));
        // A target without a program gets one at its end.
        Record m =
            withConfig(QStringLiteral("<zones><zone id=\"1\"><program><day id=\"Sunday\"/></program></zone>"
                                      "<zone id=\"2\"><name>B</name></zone></zones>"));
        m->copyZoneSchedule(1, 2);
        QCOMPARE(m->getZoneSchedule(2).child(QStringLiteral("day")).attribute(QStringLiteral("id")),
                 QStringLiteral("Sunday"));
    }

    void bindableSettings()
    {
        Record r = demo();
        // The spy records each propertyChange signal with its arguments: property name, old value,
        // new value.
        QSignalSpy spy(r.get(), &MySolvaneEventDispatcher::propertyChange);
        // Writing the value already stored must stay silent, or a bound view that writes back what
        // it reads could loop.
        r->setHumidifyHomeSetPoint(r->humidifyHomeSetPoint());
        // The mode does change here, but it is not a bindable property, so the count is still 0.
        r->setMode(QStringLiteral("cool"));
        QCOMPARE(spy.count(), 0);
        r->setHumidifyHomeSetPoint(QStringLiteral("8"));
        r->setFilterReminder(QStringLiteral("off"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("humidifyHomeSetPoint"));
        // The old value has to be read before the write, or both arguments would be "8".
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("7"));
        QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("8"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("filterReminder"));
        QCOMPARE(r->humidifyHomeSetPoint(), QStringLiteral("8"));
        // Not bindable: written without notice.
        r->setHumidifyVacationSetPoint(QStringLiteral("2"));
        QCOMPARE(spy.count(), 2);
    }

    // Checks reading when elements are missing, where new elements are placed, and that the
    // heating and cooling sides are stored separately.
    void humidityAndWindowProtection()
    {
        Record r = withConfig(
            QStringLiteral("<mode>heat</mode><windowprotect><enabled>TRUE</enabled></windowprotect>"));
        QCOMPARE(r->windowProtectHumidificationTarget(), 0);
        QVERIFY(r->windowProtectEnabled());
        QVERIFY(!r->windowProtectVentilator());
        // humidityVacation does not exist yet and is added at the end of the config. The target
        // written next goes into the windowprotect element that is already there, after its
        // existing child.
        r->setHumidifyVacationHumidifier(true);
        r->setWindowProtectHumidificationTarget(4);
        QCOMPARE(
            r->config().toString(),
            QStringLiteral("<config><mode>heat</mode><windowprotect><enabled>TRUE</enabled><rhtg>4</rhtg>"
                           "</windowprotect><humidityVacation><humidifier>on</humidifier></humidityVacation>"
                           "</config>"));
        QVERIFY(r->humidifyVacationHumidifier());
        // The leading digits are used and the rest ignored, so "7 (high)" reads as 7. The dead
        // band is stricter and turns "2x" into 0.
        QCOMPARE(withConfig(QStringLiteral("<windowprotect><rhtg>7 (high)</rhtg></windowprotect>"))
                     ->windowProtectHumidificationTarget(),
                 7);
        Record d = demo();
        QCOMPARE(d->dehumidifyAwaySetPoint(), QStringLiteral("13"));
        QCOMPARE(d->dehumidifyVentilatorSpeedHome(), QStringLiteral("low50"));
        // Writes the heating side, then checks that the cooling side still says "low50". Both
        // texts live in the same parent under different child names.
        d->setHumidifyVentilatorSpeedHome(QStringLiteral("high"));
        QCOMPARE(d->humidifyVentilatorSpeedHome(), QStringLiteral("high"));
        QCOMPARE(d->dehumidifyVentilatorSpeedHome(), QStringLiteral("low50"));
    }

    // Every accessor reads and writes its own element: a swap of two names (heating and cooling
    // side, Away and Vacation) fails here. Each element starts with a text of its own.
    void humidityFreshAirAndWindowElements()
    {
        using S = MySolvaneSystemData;
        // Text, flag and number accessors have different types. Wrapping them as functions that
        // read and write text lets one loop treat them alike.
        struct Row {
            QString parent;
            QString child;
            std::function<QString(const S &)> get; // null: write only
            std::function<void(S &)> set;          // writes "new", 4 or true
            QString written;
        };
        QList<Row> rows;
        // Takes member pointers and stores them as callables on a record. A null getter becomes an
        // empty function, and the loop then skips the read check for that row.
        const auto text = [&rows](const char *parent, const char *child, QString (S::*get)() const,
                                  void (S::*set)(const QString &)) {
            rows.append({QString::fromLatin1(parent), QString::fromLatin1(child),
                         get ? std::function<QString(const S &)>(std::mem_fn(get)) : nullptr,
                         [set](S &r) { (r.*set)(QStringLiteral("new")); }, QStringLiteral("new")});
        };
        // Turns the bool into "on" or "off", so a flag can be compared with the element text like
        // any other row.
        const auto flag = [&rows](const char *parent, const char *child, bool (S::*get)() const,
                                  void (S::*set)(bool)) {
            rows.append(
                {QString::fromLatin1(parent), QString::fromLatin1(child),
                 [get](const S &r) { return (r.*get)() ? QStringLiteral("on") : QStringLiteral("off"); },
                 [set](S &r) { (r.*set)(true); }, QStringLiteral("on")});
        };
        text("humidityHome", "humid", &S::humidifyHomeMode, &S::setHumidifyHomeMode);
        text("humidityAway", "humid", &S::humidifyAwayMode, &S::setHumidifyAwayMode);
        text("humidityVacation", "humid", nullptr, &S::setHumidifyVacationMode);
        text("humidityHome", "rhtg", &S::humidifyHomeSetPoint, &S::setHumidifyHomeSetPoint);
        text("humidityAway", "rhtg", &S::humidifyAwaySetPoint, &S::setHumidifyAwaySetPoint);
        text("humidityVacation", "rhtg", &S::humidifyVacationSetPoint, &S::setHumidifyVacationSetPoint);
        flag("humidityHome", "humidifier", &S::humidifyHomeHumidifier, &S::setHumidifyHomeHumidifier);
        flag("humidityAway", "humidifier", &S::humidifyAwayHumidifier, &S::setHumidifyAwayHumidifier);
        flag("humidityVacation", "humidifier", &S::humidifyVacationHumidifier,
             &S::setHumidifyVacationHumidifier);
        text("humidityHome", "rclg", &S::dehumidifyHomeSetPoint, &S::setDehumidifyHomeSetPoint);
        text("humidityAway", "rclg", &S::dehumidifyAwaySetPoint, &S::setDehumidifyAwaySetPoint);
        text("humidityVacation", "rclg", &S::dehumidifyVacationSetPoint, &S::setDehumidifyVacationSetPoint);
        text("humidityHome", "rclgovercool", &S::dehumidifyOvercoolHome, &S::setDehumidifyOvercoolHome);
        text("humidityAway", "rclgovercool", &S::dehumidifyOvercoolAway, &S::setDehumidifyOvercoolAway);
        text("humidityVacation", "rclgovercool", &S::dehumidifyOvercoolVacation,
             &S::setDehumidifyOvercoolVacation);
        text("humidityHome", "venthtg", &S::humidifyVentilatorHome, &S::setHumidifyVentilatorHome);
        text("humidityAway", "venthtg", &S::humidifyVentilatorAway, &S::setHumidifyVentilatorAway);
        text("humidityVacation", "venthtg", &S::humidifyVentilatorVacation,
             &S::setHumidifyVentilatorVacation);
        text("humidityHome", "ventspdhtg", &S::humidifyVentilatorSpeedHome,
             &S::setHumidifyVentilatorSpeedHome);
        text("humidityAway", "ventspdhtg", &S::humidifyVentilatorSpeedAway,
             &S::setHumidifyVentilatorSpeedAway);
        text("humidityVacation", "ventspdhtg", &S::humidifyVentilatorSpeedVacation,
             &S::setHumidifyVentilatorSpeedVacation);
        text("humidityHome", "ventclg", &S::dehumidifyVentilatorHome, &S::setDehumidifyVentilatorHome);
        text("humidityAway", "ventclg", &S::dehumidifyVentilatorAway, &S::setDehumidifyVentilatorAway);
        text("humidityVacation", "ventclg", &S::dehumidifyVentilatorVacation,
             &S::setDehumidifyVentilatorVacation);
        text("humidityHome", "ventspdclg", &S::dehumidifyVentilatorSpeedHome,
             &S::setDehumidifyVentilatorSpeedHome);
        text("humidityAway", "ventspdclg", &S::dehumidifyVentilatorSpeedAway,
             &S::setDehumidifyVentilatorSpeedAway);
        text("humidityVacation", "ventspdclg", &S::dehumidifyVentilatorSpeedVacation,
             &S::setDehumidifyVentilatorSpeedVacation);
        flag("windowprotect", "enabled", &S::windowProtectEnabled, &S::setWindowProtectEnabled);
        flag("windowprotect", "ventprotect", &S::windowProtectVentilator, &S::setWindowProtectVentilator);
        // This accessor works with an int, so it is added by hand with its value converted to
        // text. It is the thirtieth row and therefore starts from "30", which reads back
        // unchanged.
        rows.append({QStringLiteral("windowprotect"), QStringLiteral("rhtg"),
                     [](const S &r) { return QString::number(r.windowProtectHumidificationTarget()); },
                     [](S &r) { r.setWindowProtectHumidificationTarget(4); }, QStringLiteral("4")});

        // Texts "1", "2", ... in row order (flags "off"), grouped by parent.
        QMap<QString, QString> children;
        QList<QString> stored;
        for (int i = 0; i < rows.size(); ++i) {
            // Flags are recognised by the text they write. They start as "off", because a number
            // would not be a meaningful flag and writing true must make a visible change.
            const bool isFlag = rows[i].written == QLatin1String("on");
            stored << (isFlag ? QStringLiteral("off") : QString::number(i + 1));
            // Children of the same parent are collected into one string. Separate parents would
            // appear twice in the config, and a lookup of the first one would miss the others.
            children[rows[i].parent] += QStringLiteral("<%1>%2</%1>").arg(rows[i].child, stored.last());
        }
        QString config;
        for (auto it = children.cbegin(); it != children.cend(); ++it)
            config += QStringLiteral("<%1>%2</%1>").arg(it.key(), it.value());
        const auto elementText = [](const Record &r, const Row &row) {
            return r->config().child(row.parent).childText(row.child);
        };

        for (int i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i];
            const QString what = row.parent + u'/' + row.child;
            // A new record for each row keeps earlier writes out of the comparison, so each of the
            // other elements must still hold its starting text.
            Record r = withConfig(config);
            if (row.get)
                QVERIFY2(row.get(*r) == stored[i],
                         qPrintable(what + QStringLiteral(" reads ") + row.get(*r)));
            row.set(*r);
            // After one write all 30 elements are compared. A setter aimed at the wrong element
            // fails twice over: its own text is unchanged and another one has moved.
            for (int j = 0; j < rows.size(); ++j) {
                const QString expected = j == i ? row.written : stored[j];
                QVERIFY2(elementText(r, rows[j]) == expected,
                         qPrintable(QStringLiteral("writing ") + what + QStringLiteral(" left ") +
                                    rows[j].parent + u'/' + rows[j].child + QStringLiteral(" at ") +
                                    elementText(r, rows[j])));
            }
        }
    }

    // The equipment flags count only the exact text "on"; the two text accessors hand it on as it is.
    void equipmentFlagsAreExactlyOn_data()
    {
        QTest::addColumn<QString>("element"); // "<none>": missing
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << "on" << true;
        QTest::newRow("upper case") << "ON" << false;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("with a space") << " on" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing") << "<none>" << false;
    }
    // Builds one record per flag with just that element set, then asks all four getters about it.
    void equipmentFlagsAreExactlyOn()
    {
        QFETCH(QString, element);
        QFETCH(bool, on);
        const bool missing = element == QLatin1String("<none>");
        const auto with = [&](const char *name) {
            return withConfig(missing ? QString()
                                      : QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), element));
        };
        // Each flag reads its own element and no other.
        const QList<QPair<const char *, bool (MySolvaneSystemData::*)() const>> flags = {
            {"cfgfan", &MySolvaneSystemData::fanEnabled},
            {"cfghumid", &MySolvaneSystemData::cfghumid},
            {"cfgvent", &MySolvaneSystemData::cfgvent},
            {"cfguv", &MySolvaneSystemData::cfguv}};
        for (const auto &flag : flags) {
            const Record r = with(flag.first);
            // A getter may be true just when the row says "on" and the record was built for that
            // same flag. Reading a neighbour's element would make the wrong one true.
            for (const auto &other : flags)
                QVERIFY2(((*r).*other.second)() == (on && other.first == flag.first), other.first);
        }
        const QString text = missing ? QString() : element;
        // cfgfan is exposed twice, as a strict flag and as raw text. "ON" is false for the first
        // and still "ON" for the second.
        QCOMPARE(with("cfgfan")->cfgfan(), text);
        QCOMPARE(with("cfgauto")->autoEnabled(), text);
        // Fills cfgfan and asks for the text of cfgauto, which proves that the second accessor
        // does not read the first one's element.
        QCOMPARE(with("cfgfan")->autoEnabled(), QString());
    }

    // The value tables the humidity and fresh-air screens step through, by code.
    void humidityAndFreshAirValueTables()
    {
        using S = MySolvaneSystemData;
        // The stored code is the position in the list. Code 7, the demo's home humidity target,
        // stands for 35.
        QCOMPARE(S::HUMIDIFY_SET_POINTS, (QList<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
        const std::optional<int> none;
        // Codes 0 and 8 to 11 have no value, and the gaps must stay so that later codes keep their
        // positions. Code 13, the demo's away setting, stands for 60, and code 15 for 0.
        QCOMPARE(S::DEHUMIDIFY_SET_POINTS, (QList<std::optional<int>>{none, 46, 48, 50, 52, 54, 56, 58, none,
                                                                      none, none, none, 55, 60, 65, 0}));
        QCOMPARE(S::DEHUMIDIFY_HOME_SET_POINTS, (QList<int>{0, 46, 48, 50, 52, 54, 56, 58}));
        // Code 0 has no value and the other codes stand for themselves.
        QCOMPARE(S::WINDOW_PROTECT_SET_POINTS, (QList<std::optional<int>>{none, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(S::FRESH_AIR_AUTO_SPEEDS, (QStringList{"low", "med", "high"}));
        QCOMPARE(S::FRESH_AIR_MANUAL_SPEEDS,
                 (QStringList{"low25", "low50", "low75", "low100", "med", "high"}));
    }

    // The second record has an extension and an e-mail but no phone or address. Neither may be
    // handed out in place of the missing text.
    void dealerTexts()
    {
        const auto record = [](const QString &dealer) {
            return std::make_shared<MySolvaneSystemData>(
                QStringLiteral("<system><dealer>%1</dealer><config/></system>").arg(dealer));
        };
        Record r = record(QStringLiteral("<name>Cool Air</name><phone>555-0100</phone><phoneExt>12</phoneExt>"
                                         "<url>https://dealer.example</url><email>a@dealer.example</email>"));
        QCOMPARE(r->dealerName(), QStringLiteral("Cool Air"));
        QCOMPARE(r->dealerPhone(), QStringLiteral("555-0100"));
        QCOMPARE(r->dealerURL(), QStringLiteral("https://dealer.example"));
        Record bare = record(QStringLiteral("<phoneExt>12</phoneExt><email>a@dealer.example</email>"));
        QCOMPARE(bare->dealerPhone(), QString());
        QCOMPARE(bare->dealerURL(), QString());
    }

    // The level of an activity comes first, then the shared one, then 0. With 30 on the activity
    // and 70 shared the result is 30; an empty activity level counts as missing and gives 70.
    void backlight_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<int>("home");
        QTest::newRow("empty wholeHouse, shared level") << "<blight>70</blight><wholeHouse/>" << 70;
        QTest::newRow("activity level") << "<blight>70</blight><wholeHouse><activities><activity "
                                           "id=\"home\"><blight>30</blight></activity>"
                                           "</activities></wholeHouse>"
                                        << 30;
        QTest::newRow("empty activity level falls back")
            << "<blight>70</blight><wholeHouse><activities><activity id=\"home\"><blight/></activity>"
               "</activities></wholeHouse>"
            << 70;
        QTest::newRow("neither") << "<wholeHouse/>" << 0;
        // Text that is no number gives 0, the same as no level at all.
        QTest::newRow("no number") << "<blight>bright</blight>" << 0;
    }
    void backlight()
    {
        QFETCH(int, home);
        QFETCH(QString, config);
        QCOMPARE(withConfig(config)->getBacklight(QStringLiteral("home")), home);
    }

    // Setting one activity's level when wholeHouse is empty has to create the structure around it.
    // The other activities are filled with the shared level, so their backlight does not change as
    // a side effect.
    void setBacklightBuildsActivities()
    {
        Record r = withConfig(QStringLiteral("<blight>70</blight><wholeHouse/><zones/>"));
        r->setBacklight(QStringLiteral("away"), 40);
        // The order of the created elements is part of the expectation: holdActivity, hold, otmr,
        // then activities in the order wake, away, home, sleep, manual. Away has 40 and the rest
        // the shared 70.
        QCOMPARE(
            r->config().toString(),
            QStringLiteral("<config><blight>70</blight><wholeHouse><holdActivity/><hold/><otmr/><activities>"
                           "<activity id=\"wake\"><blight>70</blight></activity>"
                           "<activity id=\"away\"><blight>40</blight></activity>"
                           "<activity id=\"home\"><blight>70</blight></activity>"
                           "<activity id=\"sleep\"><blight>70</blight></activity>"
                           "<activity id=\"manual\"><blight>70</blight></activity>"
                           "</activities></wholeHouse><zones/></config>"));
        // Without any wholeHouse it is made, then filled the same way.
        Record bare = withConfig(QStringLiteral("<blight>50</blight>"));
        bare->setBacklight(QStringLiteral("home"), 20);
        QCOMPARE(bare->getBacklight(QStringLiteral("home")), 20);
        QCOMPARE(bare->getBacklight(QStringLiteral("manual")), 50);
        // A wholeHouse with children only gets the one level.
        Record d = demo();
        const int children = int(d->config().child(QStringLiteral("wholeHouse")).childElements().size());
        // 0 is a real level. It must be stored and read back as 0 and not be taken for a missing
        // value, which would fall back to the shared level.
        d->setBacklight(QStringLiteral("sleep"), 0);
        QCOMPARE(d->getBacklight(QStringLiteral("sleep")), 0);
        // wholeHouse already has content in the demo, so no second set of hold elements or
        // activities may be added.
        QCOMPARE(int(d->config().child(QStringLiteral("wholeHouse")).childElements().size()), children);
        QCOMPARE(d->getBacklight(QStringLiteral("home")), 70);
    }

    // A missing heat source and an empty one both read as "system", so callers do not need a
    // default of their own.
    void settingsTexts()
    {
        Record r = withConfig(QStringLiteral("<heatsource/>"));
        QCOMPARE(r->heatSource(), QStringLiteral("system"));
        QCOMPARE(withConfig(QString())->heatSource(), QStringLiteral("system"));
        r->setHeatSource(MySolvaneSystemData::HEAT_SOURCE_ODU);
        QCOMPARE(r->heatSource(), QStringLiteral("odu only"));
        QCOMPARE(r->erate(), 0.);
        // A missing price reads as 0, but text that is no number gives not-a-number. The two cases
        // can thus be told apart.
        QVERIFY(std::isnan(withConfig(QStringLiteral("<erate>cheap</erate>"))->erate()));
    }

    // Money in whole cents: stepping never drifts, and a price nobody stepped stays as stored.
    void prices()
    {
        Record r = withConfig(QStringLiteral("<erate>0.120</erate><grate>99.98</grate>"));
        QCOMPARE(r->grateCents(), 9998);
        // Adds the table's step to the price in cents: 9998 plus 1 is 9999, written as "99.99".
        // With doubles the sum could carry a tiny error into the text.
        r->setGrateCents(r->grateCents() +
                         MySolvaneSystemData::GAS_UNIT_PRICE_MATRIX.value("cubicmeter").incrementCents);
        QCOMPARE(configChild(r, QStringLiteral("grate")), QStringLiteral("99.99"));
        r->setGrateCents(5);
        r->setGrateCents(r->grateCents() + 1);
        QCOMPARE(configChild(r, QStringLiteral("grate")), QStringLiteral("0.06"));
        // Trailing zeros are dropped when cents are written: 110 becomes "1.1".
        r->setGrateCents(110);
        QCOMPARE(configChild(r, QStringLiteral("grate")), QStringLiteral("1.1"));
        QCOMPARE(r->grate(), 1.1);

        // Written back untouched, in either form.
        const quint64 revision = r->revision();
        // The price equals what is stored, so the text "0.120" must not be rewritten as "0.12".
        // The unchanged revision shows that no write took place.
        r->setErate(r->erate());
        r->setErateCents(r->erateCents());
        QCOMPARE(configChild(r, QStringLiteral("erate")), QStringLiteral("0.120"));
        QCOMPARE(r->revision(), revision);
        r->setErate(0.13);
        QCOMPARE(configChild(r, QStringLiteral("erate")), QStringLiteral("0.13"));

        Record bare = withConfig(QString());
        // The element is missing and its price already reads as 0. Setting 0 must still create it,
        // so an equal value alone is not reason enough to skip the write.
        bare->setErateCents(0);
        QCOMPARE(configChild(bare, QStringLiteral("erate")), QStringLiteral("0"));
        QCOMPARE(MySolvaneSystemData::GAS_UNIT_PRICE_MATRIX.value("cubicmeter").def(), 0.39);
        QCOMPARE(MySolvaneSystemData::GAS_UNIT_PRICE_MATRIX.value("therm").max(), 99.9);
        QVERIFY(!MySolvaneSystemData::GAS_UNIT_PRICE_MATRIX.contains("litre"));
    }

    // Cents come from the decimal text, halves away from zero, not from the nearest double (0.285
    // is stored as 0.28499999999999998), so equal texts always step alike.
    void priceCentsFromDecimalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("stepped"); // written after one cent up
        // 0.285 is 28.5 cents, which rounds to 29. One cent more is 30, written as "0.3".
        QTest::newRow("0.285") << "0.285" << qint64(29) << "0.3";
        QTest::newRow("0.145") << "0.145" << qint64(15) << "0.16";
        QTest::newRow("0.115") << "0.115" << qint64(12) << "0.13";
        QTest::newRow("1.005") << "1.005" << qint64(101) << "1.02";
        // Halves go away from zero on the negative side too: -28.5 becomes -29, and one cent up
        // gives -28.
        QTest::newRow("negative half") << "-0.285" << qint64(-29) << "-0.28";
        QTest::newRow("exponent") << "2.85e-1" << qint64(29) << "0.3";
    }
    // Both prices start from the same text. One is written back unstepped and must keep its
    // original digits, the other is moved by one cent and is written anew.
    void priceCentsFromDecimalText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QString, stepped);
        Record r = withConfig(QStringLiteral("<erate>%1</erate><grate>%1</grate>").arg(text));
        QCOMPARE(r->erateCents(), cents);
        QCOMPARE(r->grateCents(), cents);
        // Not stepped: the stored text stays.
        r->setErateCents(cents);
        QCOMPARE(configChild(r, QStringLiteral("erate")), text);
        r->setGrateCents(r->grateCents() + 1);
        QCOMPARE(configChild(r, QStringLiteral("grate")), stepped);
    }

    // These settings differ from other flags and numbers in how they are written and in what a
    // missing one returns.
    void utilityEventSettings()
    {
        Record r = withConfig(QStringLiteral("<utilityEvent><enabled>ON</enabled><priceLimit>12c</priceLimit>"
                                             "</utilityEvent>"));
        QVERIFY(r->utilityEventEnabled());
        // The leading digits are taken and the unit after them is ignored, so "12c" reads as 12.
        QCOMPARE(r->utilityEventPriceLimit(), 12);
        // A missing offset gives not-a-number, while a missing price limit gives 0. An offset of 0
        // would look like a real setting.
        QVERIFY(std::isnan(r->utilityEventPriceOffset()));
        r->setUtilityEventEnabled(false);
        // This flag is written as "false", where other flags in the document use "off".
        QCOMPARE(r->config().child(QStringLiteral("utilityEvent")).childText(QStringLiteral("enabled")),
                 QStringLiteral("false"));
        r->setUtilityEventRestoreDefaults(true);
        QVERIFY(r->utilityEventRestoreDefaults());
        Record bare = withConfig(QString());
        QCOMPARE(bare->utilityEventPriceLimit(), 0);
        // Creates the utilityEvent parent together with the child when neither exists.
        bare->setUtilityEventPriceOffset(3);
        QCOMPARE(
            bare->config().toString(),
            QStringLiteral("<config><utilityEvent><priceOffset>3</priceOffset></utilityEvent></config>"));
    }

    // An offset lowers heating and raises cooling: with 3 degrees 70 and 75 become 67 and 78. Near
    // the limits 62 - 3 = 59 is raised to 60, and 84 + 3 = 87 is cut to 85.
    void utilityEventTemperatures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("c");
        QTest::addColumn<bool>("some");
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("cool");
        QTest::newRow("price offset") << "price" << 70. << 75. << true << 67. << 78.;
        QTest::newRow("price offset at limits") << "price" << 62. << 84. << true << 60. << 85.;
        QTest::newRow("demand absolute") << "demand" << 70. << 75. << true << 65. << 80.;
        // Absolute values may widen the range but not narrow it. Heating is already at 62, below
        // 65, and cooling at 84, above 80, so both stay.
        QTest::newRow("demand absolute keeps wider") << "demand" << 62. << 84. << true << 62. << 84.;
        // This event type has no response settings and gives no result. The two zeros just fill
        // the columns and are not compared.
        QTest::newRow("message") << "message" << 70. << 75. << false << 0. << 0.;
    }
    void utilityEventTemperatures()
    {
        QFETCH(QString, type);
        QFETCH(double, h);
        QFETCH(double, c);
        QFETCH(bool, some);
        QFETCH(double, heat);
        QFETCH(double, cool);
        // The price event uses an offset and the demand event absolute values, so mixing up the
        // two sets of settings would change the results.
        Record r = withConfig(QStringLiteral(
            "<utilityEvent><priceResp>offset</priceResp><priceOffset>3</priceOffset><minLimit>60</minLimit>"
            "<maxLimit>85</maxLimit><demandResp>absolute</demandResp><demandHtAbs>65</demandHtAbs>"
            "<demandClAbs>80</demandClAbs></utilityEvent>"));
        const auto result = r->getUtilityEventTemperatures(type, h, c);
        QCOMPARE(bool(result), some);
        if (result) {
            QCOMPARE(result->heatSetPoint, heat);
            QCOMPARE(result->coolSetPoint, cool);
        }
    }

    void utilityEventTemperaturesEdges()
    {
        QVERIFY(!withConfig(QString())->getUtilityEventTemperatures(QStringLiteral("price"), 70, 75));
        // An offset response without limits gives not-a-number rather than a made-up set point.
        const auto noLimits = withConfig(QStringLiteral("<utilityEvent><priceResp>offset</priceResp>"
                                                        "<priceOffset>3</priceOffset></utilityEvent>"))
                                  ->getUtilityEventTemperatures(QStringLiteral("price"), 70, 75);
        // The result exists but both values are not-a-number, although 70 - 3 could be computed. A
        // missing limit must not be passed over while the value is being held within limits.
        QVERIFY(noLimits && std::isnan(noLimits->heatSetPoint) && std::isnan(noLimits->coolSetPoint));
    }

    // Fahrenheit to Celsius and back gives the document it started from.
    void convertRoundTrip()
    {
        Record r = demo();
        const QString before = docText(r);
        // The conversion takes the source units from cfgem and leaves that element alone, so cfgem
        // is set afterwards. In the other order source and target would be equal and nothing would
        // be converted.
        r->convertTemperatures(QStringLiteral("C"));
        r->setCfgem(QStringLiteral("C"));
        QCOMPARE(r->getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 20.);
        QCOMPARE(r->getZoneActivityCoolSetPoint(1, QStringLiteral("home")), 22.);
        // 60 F is about 15.56 C, which is stored to the half degree as 15.5.
        QCOMPARE(r->vacmint(), 15.5);
        QCOMPARE(r->utilityEventPriceHtAbs(), 17.);
        QCOMPARE(r->utilityEventPriceOffset(), 1.);
        QCOMPARE(r->utilityEventDemandOffset(), 2.);
        QCOMPARE(r->utilityEventMinLimit(), 15.);
        QVERIFY(!docText(r).contains(QStringLiteral("NaN")));
        r->convertTemperatures(QStringLiteral("F"));
        r->setCfgem(QStringLiteral("F"));
        // The whole text is compared. Each value must find its way back to the number it had
        // before, even though the Celsius values were rounded.
        QCOMPARE(docText(r), before);

        // Same units: nothing happens.
        const quint64 revision = r->revision();
        r->convertTemperatures(QStringLiteral("F"));
        QCOMPARE(r->revision(), revision);
    }

    // Offsets are differences, so they are scaled without the shift by 32: 4 F is 2.2 C and
    // becomes 2. The Celsius result stays within 0 to 5, so 12 F gives 5 and -2 F gives 0.
    void convertOffsets_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("converted");
        QTest::newRow("F 4") << "F"
                             << "4"
                             << "2";
        QTest::newRow("F 9") << "F"
                             << "9"
                             << "5";
        QTest::newRow("F 12 clamps") << "F"
                                     << "12"
                                     << "5";
        QTest::newRow("F negative") << "F"
                                    << "-2"
                                    << "0";
        // 3 C is 5.4 F and is stored as 5.
        QTest::newRow("C 3") << "C"
                             << "3"
                             << "5";
        QTest::newRow("C 5") << "C"
                             << "5"
                             << "9";
        // A fractional Celsius offset has no conversion and keeps its text; it is neither rounded
        // nor emptied.
        QTest::newRow("C fraction stays") << "C"
                                          << "2.5"
                                          << "2.5";
        QTest::newRow("F empty stays") << "F"
                                       << ""
                                       << "";
        QTest::newRow("F text stays") << "F"
                                      << "lots"
                                      << "lots";
    }
    void convertOffsets()
    {
        QFETCH(QString, offset);
        QFETCH(QString, converted);
        QFETCH(QString, from);
        // The same text goes into both offsets, so the price and demand sides are checked with one
        // row.
        Record r = withConfig(QStringLiteral("<cfgem>%1</cfgem><utilityEvent><priceOffset>%2</priceOffset>"
                                             "<demandOffset>%2</demandOffset></utilityEvent>")
                                  .arg(from, offset));
        r->convertTemperatures(from == QLatin1String("F") ? QStringLiteral("C") : QStringLiteral("F"));
        const XmlElementView ue = r->config().child(QStringLiteral("utilityEvent"));
        QCOMPARE(ue.childText(QStringLiteral("priceOffset")), converted);
        QCOMPARE(ue.childText(QStringLiteral("demandOffset")), converted);
    }

    // Missing values stay missing, empty ones empty, values without a conversion unchanged.
    void convertNeverInventsOrWritesNaN()
    {
        // Mixes empty, non-numeric and out-of-range values with ordinary ones, so that one
        // conversion has to skip some elements and change their neighbours.
        Record r = withConfig(QStringLiteral(
            "<cfgem>F</cfgem><vacmint/><vacmaxt>hot</vacmaxt>"
            "<utilityEvent><priceHtAbs>200</priceHtAbs><priceClAbs>71</priceClAbs><minLimit></minLimit></"
            "utilityEvent>"
            "<zones><zone id=\"1\"><activities><activity id=\"home\"><htsp>-50</htsp></activity>"
            "<activity id=\"away\"><htsp>61</htsp><clsp>84</clsp></activity></activities></zone></zones>"));
        r->convertTemperatures(QStringLiteral("C"));
        // 71 F is 21.5 C to the half degree, and the utility event value then drops to 21. The
        // zone values 61 and 84 become 16 and 29. The home activity had no clsp and does not gain
        // one.
        QCOMPARE(
            r->config().toString(),
            QStringLiteral(
                "<config><cfgem>F</cfgem><vacmint/><vacmaxt>hot</vacmaxt>"
                "<utilityEvent><priceHtAbs>200</priceHtAbs><priceClAbs>21</priceClAbs><minLimit/></"
                "utilityEvent>"
                "<zones><zone id=\"1\"><activities><activity id=\"home\"><htsp>-50</htsp></activity>"
                "<activity id=\"away\"><htsp>16</htsp><clsp>29</clsp></activity></activities></zone></zones>"
                "</config>"));
        // Rounding down goes below zero too: -36 F is -37.5 C, which becomes -38.
        Record cold = withConfig(QStringLiteral("<cfgem>F</cfgem><utilityEvent><minLimit>-36</minLimit>"
                                                "</utilityEvent>"));
        cold->convertTemperatures(QStringLiteral("C"));
        QCOMPARE(cold->utilityEventMinLimit(), -38.);
    }

    // The target units follow cfgem of the loaded system and are Fahrenheit when it is empty or no
    // system is loaded. Fahrenheit results are whole degrees and Celsius results half degrees.
    void convertToPreferred_data()
    {
        QTest::addColumn<QString>("cfgem"); // "<none>": no system loaded
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("expectedUnits");
        QTest::newRow("F stays, rounded") << "F" << 64.5 << "F" << 65. << "F";
        // 20.25 C goes to the half degree 20.5 first, which is 68.9 F and ends as 69.
        QTest::newRow("C to F") << "F" << 20.25 << "C" << 69. << "F";
        QTest::newRow("F to C") << "C" << 72. << "F" << 22. << "C";
        QTest::newRow("C stays, half degrees") << "C" << 21.3 << "C" << 21.5 << "C";
        // A lower-case "c" selects Celsius here, and the returned units are written as "C".
        QTest::newRow("lower-case c") << "c" << 71. << "F" << 21.5 << "C";
        QTest::newRow("outside the table") << "C" << 120. << "F" << std::nan("") << "C";
        // Without units a Fahrenheit value is not run through the Celsius table.
        QTest::newRow("empty units") << "" << 65. << "F" << 65. << "F";
        QTest::newRow("no system") << "<none>" << 65. << "F" << 65. << "F";
    }
    void convertToPreferred()
    {
        QFETCH(QString, cfgem);
        QFETCH(double, magnitude);
        QFETCH(QString, units);
        QFETCH(double, expected);
        QFETCH(QString, expectedUnits);
        // The model is static and outlives a test row. It is cleared here as well as at the end,
        // because a failed check leaves the function before the last line is reached.
        TestSupport::resetModel();
        if (cfgem != QLatin1String("<none>"))
            Model::setSystemData(withConfig(QStringLiteral("<cfgem>%1</cfgem>").arg(cfgem)));
        const Temperature t = TemperatureUtil::convertToPreferred(Temperature(magnitude, units));
        QCOMPARE(t.units(), expectedUnits);
        // Not-a-number is not equal to itself, so it needs a check of its own.
        if (std::isnan(expected))
            QVERIFY(std::isnan(t.magnitude()));
        else
            QCOMPARE(t.magnitude(), expected);
        TestSupport::resetModel();
    }

    // The inner tag is never closed, so parsing fails and the record has no document. Getters must
    // then answer as if each element were missing, and setters must do nothing.
    void recordWithoutDocument()
    {
        MySolvaneSystemData r(QStringLiteral("<system><unclosed></system>"));
        QVERIFY(!r.xml());
        QCOMPARE(r.dealerName(), QString());
        QVERIFY(!r.timestamp().isValid());
        QCOMPARE(r.wholeHouseHoldActivity(), QString());
        QVERIFY(!r.wholeHouseHold());
        QCOMPARE(r.erate(), 0.);
        QCOMPARE(r.iduType(), QStringLiteral("unknown"));
        // The calls below would otherwise create elements or walk the tree, and here there is no
        // tree to work on.
        r.setMode(QStringLiteral("heat"));
        r.setBacklight(QStringLiteral("home"), 10);
        r.convertTemperatures(QStringLiteral("C"));
        QCOMPARE(r.mode(), QString());
        // Copying must work without a document too and gives a record whose config is a null view.
        QVERIFY(r.copy()->config().isNull());
    }
};

// Creates a main function with a core application and no GUI, so the tests run without a display.
// The moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_SystemData)
#include "tst_SystemData.moc"
