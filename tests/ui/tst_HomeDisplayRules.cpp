/*
 * Checks the rules that decide what the home screen shows, by calling the functions directly
 * without building a screen: status texts, the utility event popup, the chooser lists and the tile
 * grid. Most cases edit a demo document, load it into the shared Model through loadSystem(),
 * loadStatus() or loadEvent(), and then compare what the functions read from there. Each load
 * replaces one whole record and leaves the others, so a case can change its inputs step by step.
 * init() empties the Model and fixes the device time zone before each case; cases that depend on
 * the present time also set the clock.
 */
#include "Seams.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "data/MySolvaneWeatherData.h"
#include "skins/PopoverTileSkin.h"
#include "text/Texts.h"
#include "views/home/HomeStatusDisplay.h"
#include "views/home/HomeTargets.h"
#include "views/home/HomeUtilityEvent.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

namespace {

// The demo document with the first match of each pattern replaced.
QString edited(QString text, const QList<QPair<QString, QString>> &edits)
{
    // The edits run in order, each on the result of the one before, so a later pattern also sees
    // text that an earlier replacement put in.
    for (const auto &[pattern, replacement] : edits) {
        const QRegularExpression re(pattern);
        const QRegularExpressionMatch match = re.match(text);
        // A pattern that finds nothing ends the whole run, since a case would otherwise go on with
        // unedited data and might pass for the wrong reason.
        if (!match.hasMatch())
            qFatal("pattern not in document");
        // Replacing by position puts the text in literally, with no group references expanded, and
        // touches the first match only. An edit of a forecast value therefore changes the first
        // day and leaves the later ones.
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
    }
    return text;
}

// Starts from the demo document on each call, so edits of an earlier call do not carry over;
// without edits it loads the plain demo system.
void loadSystem(const QList<QPair<QString, QString>> &edits = {})
{
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(edited(Fixtures::demo("system.xml"), edits)));
}

// Replaces the status record only. The system record stays, so units or settings loaded earlier
// still apply to the new readings.
void loadStatus(const QList<QPair<QString, QString>> &edits = {})
{
    Model::setSystemStatusData(
        std::make_shared<MySolvaneSystemStatusData>(edited(Fixtures::demo("status.xml"), edits)));
}

// The values go into the XML as they stand, so endDate may also be text that is no date. The
// message holds an escaped ampersand, which has to come out as a plain one in the popup.
void loadEvent(const QString &type, const QString &status, const QString &endDate = "2020-01-01T22:00:00Z")
{
    Model::setSystemUtilityEventsData(std::make_shared<MySolvaneUtilityEventsData>(
        edited(Fixtures::demo("utility_events.xml"),
               {{"<type>demand</type>", "<type>" + type + "</type>"},
                {"<status>accepted</status>", "<status>" + status + "</status>"},
                {"<endDate>[^<]*</endDate>", "<endDate>" + endDate + "</endDate>"},
                {"<message>Message</message>", "<message>Save &amp; cut</message>"}})));
}

} // namespace

class tst_HomeDisplayRules : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::resetModel();
        // Captions and event times depend on the device's zone; with New York fixed, the expected
        // texts are the same on any machine.
        Seams::setDeviceTimeZone([] { return QTimeZone("America/New_York"); });
    }
    void cleanup() { TestSupport::resetModel(); }

    void indoorTemp_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("gap");
        QTest::newRow("F whole") << "72"
                                 << "F"
                                 << "72" << -5;
        // Fahrenheit is passed on without rounding. The gap stays at -5 although there is a
        // decimal, so it goes by the unit and not by the presence of a fraction.
        QTest::newRow("F as sent") << "72.5"
                                   << "F"
                                   << "72.5" << -5;
        // A whole Celsius value gains ".0" and the tighter gap of -20. The placeholder rows below
        // keep -5 in both units, as there is no fraction to pull in.
        QTest::newRow("C whole gets a decimal") << "20"
                                                << "C"
                                                << "20.0" << -20;
        QTest::newRow("C half") << "21.5"
                                << "C"
                                << "21.5" << -20;
        QTest::newRow("C placeholder") << "--"
                                       << "C"
                                       << "--" << -5;
        QTest::newRow("F placeholder") << "--"
                                       << "F"
                                       << "--" << -5;
    }
    void indoorTemp()
    {
        QFETCH(QString, room);
        QFETCH(QString, units);
        QFETCH(QString, text);
        QFETCH(int, gap);
        QCOMPARE(HomeStatusDisplay::indoorTemp(room, units), (HomeStatusDisplay::IndoorTemp{text, gap}));
    }

    void weatherSummary()
    {
        loadSystem();
        loadStatus();
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(Fixtures::demo("weather.xml")));
        HomeStatusDisplay::Weather w = HomeStatusDisplay::weather();
        // Only the start of the name is compared, so the case does not depend on what follows it.
        QVERIFY(w.icon.startsWith("weather_clear"));
        QCOMPARE(w.message, QString("Clear"));
        // This number is the oat value of the status record, not a forecast value; the next case
        // changes it through loadStatus().
        QCOMPARE(w.outdoorTemp, QString("65°"));
        QVERIFY(!w.outdoorTempCentered);
        // First forecast day: icon 12 shows no chance of rain, whatever its pop.
        QVERIFY(!w.popVisible);

        // Both edits hit the first forecast day. With its icon changed from 12 to 8 the chance of
        // rain appears, and a pop of 7 is shown as "<10%"; the lines below check that 10 itself is
        // already printed as a number.
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(
            edited(Fixtures::demo("weather.xml"), {{"<status_id>12</status_id>", "<status_id>8</status_id>"},
                                                   {"<pop>10</pop>", "<pop>7</pop>"}})));
        w = HomeStatusDisplay::weather();
        QVERIFY(w.popVisible);
        QCOMPARE(w.pop, QString("<10%"));
        QCOMPARE(HomeStatusDisplay::formatPrecipitation(74), QString("74%"));
        QCOMPARE(HomeStatusDisplay::formatPrecipitation(10), QString("10%"));
    }

    void outdoorTempWithoutSummary()
    {
        // A Celsius system: 61 F goes through the table to half degrees.
        loadSystem({{"<cfgem>F</cfgem>", "<cfgem>C</cfgem>"}});
        loadStatus({{"<oat>65</oat>", "<oat>61</oat>"}});
        // Condition 0 has no icon. The temperature then stands alone in the centre, the message
        // becomes the outside temperature label, and the chance of rain is hidden.
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(edited(
            Fixtures::demo("weather.xml"), {{"<status_id>14</status_id>", "<status_id>0</status_id>"}})));
        HomeStatusDisplay::Weather w = HomeStatusDisplay::weather();
        QCOMPARE(w.icon, QString());
        // 61 F is (61 - 32) * 5 / 9 = 16.1 C, which is 16 in half-degree steps. Unlike the indoor
        // reading, the outdoor one gets no ".0".
        QCOMPARE(w.outdoorTemp, QString("16°"));
        QVERIFY(w.outdoorTempCentered);
        QCOMPARE(w.message, Texts::content("home.outsideTemp"));
        QVERIFY(!w.message.isEmpty());
        QVERIFY(!w.popVisible);

        // Beyond the tables: the placeholder, never "NaN".
        loadStatus({{"<oat>65</oat>", "<oat>140</oat>"}});
        // The Celsius system from above is still loaded, so 140 has to go through the conversion
        // and finds no entry there.
        QCOMPARE(HomeStatusDisplay::weather().outdoorTemp, QString("--"));

        // No outdoor temperature any more: the label goes.
        loadStatus({{"<oat>65</oat>", ""}});
        w = HomeStatusDisplay::weather();
        QVERIFY(!w.outdoorTempVisible);
        QVERIFY(!w.messageVisible);
    }

    void occupancy_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("occupancy");
        QTest::addColumn<QString>("art");
        // Art is expected only when the firmware belongs to the first platform and the brand is
        // one of the first two. Given that, "occupied" and "motion" have their own art and another
        // word such as "away" counts as unoccupied. An empty name stands for no art at all.
        QTest::newRow("occupied") << "QTMX570391-01.21"
                                  << "Halvern"
                                  << "occupied"
                                  << "occ_status_occupied";
        QTest::newRow("motion") << "QTMX570391-01.21"
                                << "Tolmek"
                                << "motion"
                                << "occ_status_motion";
        QTest::newRow("other") << "QTMX570391-01.21"
                               << "Halvern"
                               << "away"
                               << "occ_status_unoccupied";
        QTest::newRow("third brand") << "QTMX570391-01.21"
                                     << "Urvo"
                                     << "occupied"
                                     << "";
        QTest::newRow("other platform") << "ABC123-10.22.0"
                                        << "Halvern"
                                        << "occupied"
                                        << "";
    }
    void occupancy()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, brand);
        QFETCH(QString, occupancy);
        QFETCH(QString, art);
        loadSystem({{"<firmware>[^<]*</firmware>", "<firmware>" + firmware + "</firmware>"},
                    {"<brand>Halvern</brand>", "<brand>" + brand + "</brand>"}});
        // The replacement repeats the opening tag of zone 1 and puts the occupancy right behind
        // it, so the reading lands in that zone and no other.
        loadStatus({{"<zone id=\"1\">", "<zone id=\"1\"><occupancy>" + occupancy + "</occupancy>"}});
        QCOMPARE(HomeStatusDisplay::occupancyArt(), art);
        // Zone 3 has occupancy sensing off.
        Model::setZoneIndex(3);
        // Checked in each row, so also in those where zone 1 does have art: the setting of the
        // selected zone decides.
        QCOMPARE(HomeStatusDisplay::occupancyArt(), QString());
    }

    void fanTile()
    {
        loadSystem();
        loadStatus();
        // Comes after both loads, so that the records are in place when the cache is set up; the
        // calls below then change single values in it.
        Model::statusCache().initialize();
        HomeStatusDisplay::FanTile tile = HomeStatusDisplay::fanTile();
        QCOMPARE(tile.caption, Texts::content("auto").toUpper());
        QVERIFY(tile.enabled);

        // The tile is worked out anew on each call, so a changed cache shows without loading
        // anything again.
        Model::statusCache().setFan(1, "high");
        QCOMPARE(HomeStatusDisplay::fanTile().caption, Texts::content("high").toUpper());

        // The cached fan is still "high" here, yet the caption must come from the system's
        // vacation fan, and the tile cannot be used.
        Model::statusCache().setCurrentActivity(1, "vacation");
        tile = HomeStatusDisplay::fanTile();
        QVERIFY(!tile.enabled);
        QCOMPARE(tile.caption, Model::getFanDisplayValue(Model::systemData()->vacfan()).toUpper());

        // The activity goes back to "home" first, so that the tile is disabled by the mode alone
        // and not still by the vacation.
        Model::statusCache().setCurrentActivity(1, "home");
        Model::systemData()->setMode("off");
        QVERIFY(!HomeStatusDisplay::fanTile().enabled);
    }

    void statusTimeCaption()
    {
        // 17:41 UTC is 1:41 pm in New York, in daylight time on March 25.
        QCOMPARE(HomeStatusDisplay::statusTimeCaption(QDateTime({2017, 3, 25}, {17, 41}, Qt::UTC)),
                 QString("Mar 25, 1:41p EDT"));
        // In January New York is five hours behind UTC, so 14:05 becomes 9:05 in the morning. Day
        // and hour carry no leading zero.
        QCOMPARE(HomeStatusDisplay::statusTimeCaption(QDateTime({2017, 1, 5}, {14, 5}, Qt::UTC)),
                 QString("Jan 5, 9:05a EST"));
        // An invalid time gives an empty caption instead of a made-up date.
        QCOMPARE(HomeStatusDisplay::statusTimeCaption(QDateTime()), QString());
    }

    void utilityEventSignals_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("inForce");
        QTest::addColumn<bool>("override");
        // The three answers follow different rules. The button needs the response enabled and the
        // event started, whatever its type. Being in force needs the same but leaves out messages.
        // The override goes by the type alone: it stays true for demand and price even when the
        // response is off or the event is not running.
        QTest::newRow("demand started") << true << "demand"
                                        << "started" << true << true << true;
        QTest::newRow("price started") << true << "price"
                                       << "started" << true << true << true;
        QTest::newRow("message started") << true << "message"
                                         << "started" << true << false << false;
        QTest::newRow("response off") << false << "demand"
                                      << "started" << false << false << true;
        QTest::newRow("accepted") << true << "demand"
                                  << "accepted" << false << false << true;
        QTest::newRow("overridden") << true << "price"
                                    << "overridden" << false << false << true;
    }
    void utilityEventSignals()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, type);
        QFETCH(QString, status);
        // For the enabled rows the element is replaced by itself, so that they take the same path
        // as the others and the pattern is still checked.
        loadSystem(
            {{"<enabled>true</enabled>", enabled ? "<enabled>true</enabled>" : "<enabled>false</enabled>"}});
        loadEvent(type, status);
        // QTEST compares with the named column of the current row, which is why these three
        // columns are not fetched above.
        QTEST(HomeUtilityEvent::isButtonShown(), "button");
        QTEST(HomeUtilityEvent::isInForce(), "inForce");
        QTEST(HomeUtilityEvent::canOverride(), "override");
    }

    void utilityEventMessage()
    {
        loadSystem({{"<demandResp>absolute</demandResp>", "<demandResp>offset</demandResp>"},
                    {"<demandOffset>4</demandOffset>", "<demandOffset>2.5</demandOffset>"}});
        // The wall control runs at -05:00; the device is in New York but not in daylight time.
        loadStatus({{"<localTime>[^<]*</localTime>", "<localTime>2020-01-01T09:00:00-05:00</localTime>"}});
        // 14:00 UTC is the same moment as the wall control's 09:00 at -05:00. The event ends at
        // 22:00 UTC, which at that offset is 17:00, so "5:00 pm".
        Seams::setClock([] { return QDateTime({2020, 1, 1}, {14, 0}, Qt::UTC); });
        loadEvent("demand", "started", "2020-01-01T22:00:00Z");
        QCOMPARE(HomeUtilityEvent::title(), Texts::content("utilityEvent.popup.demand.title"));
        // The text is three parts joined without anything between them: summary, temperature
        // offset, end time. They are looked up by key here as well, so the case checks the choice,
        // order and arguments of the parts and not their wording.
        QCOMPARE(HomeUtilityEvent::message(),
                 Texts::content("utilityEvent.popup.demand.summary") +
                     Texts::content("utilityEvent.popup.offset.heatcool",
                                    {"2.5", "2.5", Texts::content("temperatureUnitsTitleUnitsF")}) +
                     Texts::content("utilityEvent.popup.demand.endTime", {"5:00 pm", "EST"}));

        // Price events read the price settings: here "offset" with 2 on a cool-only system.
        loadSystem({{"<cfgtype>heatcool</cfgtype>", "<cfgtype>cool</cfgtype>"}});
        // The reload took the system back to the demo document, so the demand offset of 2.5 is
        // gone; the status record and the clock stay as set above.
        loadEvent("price", "started", "2020-01-01T22:00:00Z");
        QCOMPARE(HomeUtilityEvent::message(),
                 Texts::content("utilityEvent.popup.price.summary") +
                     Texts::content("utilityEvent.popup.offset.cool",
                                    {"2", "2", Texts::content("temperatureUnitsTitleUnitsF")}) +
                     Texts::content("utilityEvent.popup.price.endTime", {"5:00 pm", "EST"}));

        // A message: the utility's own text as it came, a blank line, the end.
        loadEvent("message", "started", "2020-01-01T22:00:00Z");
        // A message has neither summary nor offset part, so the system settings do not show in it.
        QCOMPARE(HomeUtilityEvent::message(),
                 "Save & cut\n\n" + Texts::content("utilityEvent.popup.message.endTime", {"5:00 pm", "EST"}));

        // Unusable settings give an empty text, the title stays.
        loadEvent("demand", "started", "not a date");
        // One part that cannot be made empties the whole text, not just the sentence about the
        // end.
        QCOMPARE(HomeUtilityEvent::message(), QString());
        // The next event has the default end date, which is usable, so here the empty text comes
        // from a system type that neither heats nor cools.
        loadSystem({{"<cfgtype>heatcool</cfgtype>", "<cfgtype>fan</cfgtype>"}});
        loadEvent("demand", "started");
        QCOMPARE(HomeUtilityEvent::message(), QString());
        // The type is heatcool again and the event from before is still loaded, which leaves the
        // response setting "none" as the one cause.
        loadSystem({{"<demandResp>absolute</demandResp>", "<demandResp>none</demandResp>"}});
        QCOMPARE(HomeUtilityEvent::message(), QString());
        QVERIFY(!HomeUtilityEvent::title().isEmpty());
    }

    void utilityEventDesignation_data()
    {
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("designation");
        // Two moments that differ in New York's daylight-saving state: in force in July, not in
        // January.
        const QDateTime summer({2020, 7, 1}, {12, 0}, Qt::UTC);
        const QDateTime winter({2020, 1, 1}, {12, 0}, Qt::UTC);
        // The device's daylight-saving state picks the row for the wall control's offset.
        QTest::newRow("-05:00 in summer") << "2020-07-01T08:00:00-05:00" << summer << "5:00 pm"
                                          << "CDT";
        // The same offset and end time as in the row above, so both read 5:00 pm; only the
        // designation changes, from CDT to EST.
        QTest::newRow("-05:00 in winter") << "2020-01-01T07:00:00-05:00" << winter << "5:00 pm"
                                          << "EST";
        // An offset without a name of its own is written out. 22:00 UTC plus one hour is 23:00, so
        // 11:00 pm.
        QTest::newRow("+01:00") << "2020-01-01T13:00:00+01:00" << winter << "11:00 pm"
                                << "UTC +01:00";
        // Without a local time at the wall control: device time and zone.
        QTest::newRow("no local time") << "" << winter << "5:00 pm"
                                       << "EST";
    }
    void utilityEventDesignation()
    {
        QFETCH(QString, localTime);
        QFETCH(QDateTime, now);
        QFETCH(QString, time);
        QFETCH(QString, designation);
        // The time is captured by value because the clock function stays installed after this call
        // has returned and its locals are gone.
        Seams::setClock([now] { return now; });
        // In the row without a local time the element stays in the document with no text in it; it
        // is not removed.
        loadStatus({{"<localTime>[^<]*</localTime>", "<localTime>" + localTime + "</localTime>"}});
        QString shownTime;
        QString shownDesignation;
        // The two texts come back through the pointers, and the result says whether the end date
        // could be used, so it is checked before them.
        QVERIFY(HomeUtilityEvent::endTime("2020-01-01T22:00:00Z", &shownTime, &shownDesignation));
        QCOMPARE(shownTime, time);
        QCOMPARE(shownDesignation, designation);
    }

    void chooserLists()
    {
        Model::setLocationsData(std::make_shared<MySolvaneData>(Fixtures::text("two_locations.xml")));
        // The pattern runs from zone 2's opening tag to its enabled flag, because the flag alone
        // would match the first zone in the document. It allows for the whitespace between the
        // elements.
        loadSystem({{"<zone id=\"2\">\\s*<name>Zone 2</name>\\s*<enabled>on</enabled>",
                     "<zone id=\"2\"><name>Zone 2</name><enabled>off</enabled>"}});
        QCOMPARE(HomeTargets::locationCount(), 2);
        const QList<TargetItem> locations = HomeTargets::locations();
        QCOMPARE(locations.size(), 2);
        // The angle brackets belong to the name and must arrive as plain characters.
        QCOMPARE(locations.at(1).label, QString("City <flat>"));
        QCOMPARE(locations.at(1).index, 1);
        QCOMPARE(HomeTargets::systemCount(), 2);
        QCOMPARE(HomeTargets::systems().at(1).label, QString("Downstairs"));
        // The first location has two systems and the second has one, so the second system's title
        // has to be read before the location changes.
        Model::setSystemIndex(1);
        QCOMPARE(HomeTargets::systemTitle(), QString("Downstairs"));
        Model::setLocationIndex(1);
        QCOMPARE(HomeTargets::locationTitle(), QString("City <flat>"));
        QCOMPARE(HomeTargets::systemCount(), 1);

        // Zones: the enabled ones by id, a disabled zone left out.
        QList<int> ids;
        // For a zone the index holds its id, while for a location it is the place in the list.
        for (const TargetItem &zone : HomeTargets::zones())
            ids.append(zone.index);
        QVERIFY(!ids.contains(2));
        QCOMPARE(ids.first(), 1);
        QCOMPARE(HomeTargets::zones().first().label, QString("Zone 1"));

        // Without records: empty lists, no crash.
        Model::setLocationsData(nullptr);
        Model::setSystemData(nullptr);
        QCOMPARE(HomeTargets::locations().size(), 0);
        QCOMPARE(HomeTargets::zones().size(), 0);
        QCOMPARE(HomeTargets::locationTitle(), QString());
    }

    void dropdown_data()
    {
        QTest::addColumn<int>("locations");
        QTest::addColumn<int>("systems");
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("shown"); // location, system, zone, separators
        // In these rows the toggle is enabled as soon as at least one of the three parts is shown.
        QTest::addColumn<bool>("toggle");
        QTest::newRow("1/1 no zoning") << 1 << 1 << false << "-----" << false;
        QTest::newRow("1/1 zoning") << 1 << 1 << true << "--z--" << true;
        QTest::newRow("2/1 no zoning") << 2 << 1 << false << "l----" << true;
        QTest::newRow("1/2 zoning") << 1 << 2 << true << "-sz-|" << true;
        QTest::newRow("2/2 zoning") << 2 << 2 << true << "lsz||" << true;
        // A separator stands only between parts that are shown. With the system missing, location
        // and zone are divided by the second separator, the one before the zone, and the first
        // stays hidden.
        QTest::newRow("2/1 zoning") << 2 << 1 << true << "l-z-|" << true;
    }
    void dropdown()
    {
        QFETCH(int, locations);
        QFETCH(int, systems);
        QFETCH(bool, zoning);
        QFETCH(QString, shown);
        const HomeTargets::Dropdown d = HomeTargets::dropdown(locations, systems, zoning);
        // The first piece is wrapped in a QString so that the plus signs join strings; two plain
        // character pointers cannot be added.
        const QString got = QString(d.location ? "l" : "-") + (d.system ? "s" : "-") + (d.zone ? "z" : "-") +
                            (d.locationSystemSeparator ? "|" : "-") + (d.systemZoneSeparator ? "|" : "-");
        QCOMPARE(got, shown);
        QTEST(HomeTargets::locationToggleEnabled(locations, systems, zoning), "toggle");
    }

    void tileGrid_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        // The total is columns times rows at the least, and beyond that the item count rounded up
        // to full rows: 4 items fill up to 6, while 7 items in three columns need a third row and
        // make 9.
        QTest::newRow("4 in 3x2") << 4 << 3 << 2 << 6;
        QTest::newRow("1 in 3x2") << 1 << 3 << 2 << 6;
        QTest::newRow("7 in 3x2 scrolls") << 7 << 3 << 2 << 9;
        QTest::newRow("8 in 4x2") << 8 << 4 << 2 << 8;
        QTest::newRow("none") << 0 << 4 << 2 << 8;
    }
    void tileGrid()
    {
        QFETCH(int, items);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, total);
        QList<TargetItem> list;
        // The items go in without metrics; decorateItems() has to supply them for each tile,
        // fillers included.
        for (int i = 0; i < items; ++i)
            list.append(TargetItem{QString::number(i), i, true, std::nullopt});
        const QList<TargetItem> padded = PopoverTileSkin::decorateItems(list, columns, rows);
        QCOMPARE(int(padded.size()), total);
        for (int i = 0; i < total; ++i) {
            const TargetItem &item = padded.at(i);
            // Fillers come after the real items and are disabled, so the position alone tells
            // which is which.
            QCOMPARE(item.enabled, i < items);
            QVERIFY(item.renderMetrics);
            QCOMPARE(item.renderMetrics->isFirstColumn, i % columns == 0);
            QCOMPARE(item.renderMetrics->isLastColumn, i % columns == columns - 1);
            QCOMPARE(item.renderMetrics->isFirstRow, i < columns);
            // With 9 tiles in 3 columns the last row starts at 6, as 6 + 3 reaches 9 while 5 + 3
            // does not.
            QCOMPARE(item.renderMetrics->isLastRow, i + columns >= total);
        }
        // Each fill starts afresh: fillers never pile up.
        QCOMPARE(PopoverTileSkin::decorateItems(list, columns, rows).size(), padded.size());
    }
};

QTEST_MAIN(tst_HomeDisplayRules)
#include "tst_HomeDisplayRules.moc"
