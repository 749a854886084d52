/*
 * Tests the cache holding what is shown for each zone: activity, set points, fan and hold. An
 * entry is filled either from the status document or from the configuration, depending on change
 * flags and on which of the two is newer, and edits made through the setters mark it as pending so
 * that a refresh does not overwrite them too early. The cache belongs to the global Model and
 * reads the Model's current records, so the tests first arrange documents and flags, then call
 * initialize() or a setter, and then inspect the copy returned by getStatus().
 */
#include "Seams.h"
#include "StatusCache.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// The demo status shows every zone at "home" 68/72 with the fan "off" and no hold; its local
// time is Saturday 01:41 at -04:00. The configuration (fixture) schedules zone 1's Friday 18:00
// "away" (60/80, fan "low") at that time, holds zone 2 in "away" until 14:30 and zone 3 in
// "vacation".
namespace {

// Two systems are needed because entries are kept per system as well as per zone; the tests switch
// between them by index.
const QString kTwoSystems = QStringLiteral(
    "<locations xmlns:atom=\"http://www.w3.org/2005/Atom\"><location>"
    "<atom:link href=\"https://demo.mysolvane.example/locations/1\" title=\"Home\"/><systems>"
    "<system><atom:link href=\"https://demo.mysolvane.example/systems/a\" title=\"A\"/></system>"
    "<system><atom:link href=\"https://demo.mysolvane.example/systems/b\" title=\"B\"/></system>"
    "</systems></location></locations>");

// Asks the Model each time, since some tests replace the status document and a kept pointer would
// edit the old one.
std::shared_ptr<MySolvaneSystemStatusData> status()
{
    return Model::systemStatusData();
}

void setStatusText(const char *name, const QString &value)
{
    XmlUtil::setChildText(status()->root(), QString::fromLatin1(name), value);
}

// Status time relative to the configuration's 2017-03-25T05:00:00Z.
void setStatusAge(qint64 secondsAfterConfiguration)
{
    // A negative number makes the status older than the configuration; 0 makes both equal, which
    // does not count as older.
    status()->setTimestamp(
        QDateTime(QDate(2017, 3, 25), QTime(5, 0), Qt::UTC).addSecs(secondsAfterConfiguration));
}

// Puts an entry into one comparable line such as "away 61/80 low hold away". A null fan is spelled
// out, so that an unknown fan setting cannot pass for an empty text, and the hold part appears
// only while a hold is set.
QString shown(const ZoneStatus &s)
{
    return QStringLiteral("%1 %2/%3 %4%5")
        .arg(s.currentActivity, XmlUtil::formatNumber(s.htsp), XmlUtil::formatNumber(s.clsp),
             s.fan.isNull() ? QStringLiteral("<none>") : s.fan,
             s.hold ? QStringLiteral(" hold ") + s.holdActivity : QString());
}

// The first two texts differ in activity, set points and fan, so a single comparison tells which
// source filled the entry. The edited text keeps the status's activity and fan, because only the
// set points are changed.
const QString kFromStatus = QStringLiteral("home 68/72 off");
const QString kFromConfiguration = QStringLiteral("away 60/80 low");
const QString kEdited = QStringLiteral("home 80/85 off");

} // namespace

class tst_StatusCache : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::resetModel();
        // The cache outlives the records it was filled from, so entries of an earlier test would
        // survive the new documents without this.
        Model::statusCache().clear();
        Model::setLocationsData(std::make_shared<MySolvaneData>(kTwoSystems));
        Model::setSystemData(
            std::make_shared<MySolvaneSystemData>(Fixtures::text(QStringLiteral("zoned_system.xml"))));
        Model::setSystemStatusData(
            std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml"))));
        // Neutral starting point: no flag is set and both times are equal, so entries come from
        // the status unless a test changes something.
        setStatusText("configHasChanges", QStringLiteral("false"));
        setStatusAge(0);
        Model::systemHasChanges = false;
    }

    void sourceRule_data()
    {
        // A new entry uses the configuration only if the status reports configHasChanges. A
        // refresh uses it for an older status as well. A pending entry is left alone while
        // systemHasChanges, configHasChanges or an older status says that the edit may not have
        // arrived yet.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("systemHasChanges");
        QTest::addColumn<bool>("configHasChanges");
        QTest::addColumn<bool>("statusOlder");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("pendingAfter");
        QTest::newRow("new entry, status current")
            << false << false << false << false << false << kFromStatus << false;
        QTest::newRow("new entry, config has changes")
            << false << false << false << true << false << kFromConfiguration << false;
        QTest::newRow("new entry ignores the status age")
            << false << false << false << false << true << kFromStatus << false;
        // systemHasChanges matters only to pending entries; here nothing was edited, so the status
        // is used.
        QTest::newRow("refresh, status current")
            << true << false << true << false << false << kFromStatus << false;
        QTest::newRow("refresh, status older")
            << true << false << false << false << true << kFromConfiguration << false;
        QTest::newRow("refresh, config has changes")
            << true << false << false << true << false << kFromConfiguration << false;
        QTest::newRow("pending, unposted edits") << true << true << true << false << false << kEdited << true;
        QTest::newRow("pending, status older") << true << true << false << false << true << kEdited << true;
        QTest::newRow("pending, config has changes")
            << true << true << false << true << false << kEdited << true;
        // The values come from the status again, but the pending flag stays set: a refresh does
        // not clear it.
        QTest::newRow("pending, all caught up")
            << true << true << false << false << false << kFromStatus << true;
    }
    void sourceRule()
    {
        QFETCH(bool, existing);
        QFETCH(bool, pending);
        StatusCache &cache = Model::statusCache();
        if (existing) {
            // Creates the entry while all flags are neutral, so that the second initialize() below
            // is a refresh and not a first fill.
            cache.initialize();
            QCOMPARE(shown(cache.getStatus(1)), kFromStatus);
        }
        if (pending)
            cache.setSetpoints(1, 80, 85);
        QFETCH(bool, systemHasChanges);
        QFETCH(bool, configHasChanges);
        QFETCH(bool, statusOlder);
        // The flags are set after the edit, so they influence only the refresh that follows.
        Model::systemHasChanges = systemHasChanges;
        setStatusText("configHasChanges",
                      configHasChanges ? QStringLiteral("true") : QStringLiteral("false"));
        // One second is enough to make the status the older of the two.
        setStatusAge(statusOlder ? -1 : 0);
        cache.initialize();
        const ZoneStatus s = cache.getStatus(1);
        QTEST(shown(s), "expected");
        QTEST(s.hasPendingChanges, "pendingAfter");
    }

    void unreadableStatusTimeCountsAsEarliest()
    {
        StatusCache &cache = Model::statusCache();
        // The entry has to exist first, because a new one ignores the age of the status and would
        // not show the effect of the unreadable time.
        cache.initialize();
        setStatusText("timestamp", QStringLiteral("garbage"));
        cache.initialize();
        QCOMPARE(shown(cache.getStatus(1)), kFromConfiguration);
    }

    void derivations()
    {
        StatusCache &cache = Model::statusCache();
        // Status: hold and hold-until from the status document, hold activity = current activity.
        XmlUtil::setChildText(
            XmlUtil::childWithAttribute(XmlUtil::child(status()->root(), "zones"), "zone", "id", "2"), "hold",
            "on");
        XmlUtil::setChildText(
            XmlUtil::childWithAttribute(XmlUtil::child(status()->root(), "zones"), "zone", "id", "2"), "otmr",
            "09:15");
        cache.initialize();
        // The configuration holds zone 2 in "away" until 14:30, so "home" and 09:15 prove that the
        // hold was read from the status.
        ZoneStatus fromStatus = cache.getStatus(2);
        QVERIFY(fromStatus.hold);
        QCOMPARE(fromStatus.holdActivity, QStringLiteral("home"));
        QCOMPARE(fromStatus.holdTime, QStringLiteral("09:15"));
        // The configuration holds zone 3 in "vacation", but the status shows no hold there, and an
        // entry filled from the status follows it.
        QCOMPARE(cache.getStatus(3).holdActivity, QString()); // no hold: no hold activity

        // Configuration: a held zone shows its hold activity and that activity's set points.
        setStatusText("configHasChanges", QStringLiteral("on"));
        cache.initialize();
        const ZoneStatus held = cache.getStatus(2);
        // The fan and the set points belong to the held activity as zone 2 defines it: 61/80,
        // where zone 1's "away" has 60/80.
        QCOMPARE(shown(held), QStringLiteral("away 61/80 low hold away"));
        QCOMPARE(held.holdTime, QStringLiteral("14:30"));
        // A running vacation wins over hold and schedule.
        setStatusText("vacatrunning", QStringLiteral("on"));
        cache.initialize();
        // Zone 1 would follow its schedule to "away" and zone 2 its hold to "away"; both give way
        // to the running vacation.
        QCOMPARE(cache.getStatus(1).currentActivity, QStringLiteral("vacation"));
        QCOMPARE(cache.getStatus(2).currentActivity, QStringLiteral("vacation"));
    }

    void scheduleAtDeviceTimeWithoutLocalTime()
    {
        // Without a local time the present moment at the device's offset is looked up:
        // Sunday 11:59 UTC is 07:59 on a device at -04:00, when zone 1's schedule runs "wake".
        XmlUtil::setText(XmlUtil::child(status()->root(), "localTime"), QString());
        // A fixed offset of -4 hours, so the result does not depend on the machine's zone or on
        // daylight saving rules.
        Seams::setDeviceTimeZone([] { return QTimeZone(-4 * 3600); });
        FakeClock clock(QDateTime(QDate(2017, 3, 26), QTime(11, 59), Qt::UTC));
        QCOMPARE(StatusCache::fromConfiguration(1).currentActivity, QStringLiteral("wake"));
        // With the status's local time (Saturday 01:41) the wall control's clock counts instead.
        Model::setSystemStatusData(
            std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml"))));
        // Saturday 01:41 lies before that day's first start at 09:00, so Friday's 18:00 "away"
        // still runs, even though the fake clock says Sunday.
        QCOMPARE(StatusCache::fromConfiguration(1).currentActivity, QStringLiteral("away"));
        Seams::setDeviceTimeZone(nullptr);
    }

    void heatSetpoint_data()
    {
        // Starting from 68/72, the heat value is kept within its lower limit of 50 and at least 2
        // below cool. Cool is moved up to make room, but not past 90.
        QTest::addColumn<double>("heat");
        QTest::addColumn<QString>("result");
        QTest::newRow("below min") << 45.0 << "50/72";
        QTest::newRow("inside dead band") << 71.0 << "71/73";
        // 89 would need cool at 91. Cool stops at 90, and heat is taken back to 88 to keep the
        // distance of 2.
        QTest::newRow("pushes cool to max") << 89.0 << "88/90";
        QTest::newRow("free") << 60.0 << "60/72";
        QTest::newRow("exactly dead band away") << 70.0 << "70/72";
    }
    void heatSetpoint()
    {
        QFETCH(double, heat);
        StatusCache &cache = Model::statusCache();
        // Sets a known pair first, because the expected result depends on the value that is not
        // being changed.
        cache.setSetpoints(1, 68, 72);
        cache.setHeatSetpoint(1, heat);
        const ZoneStatus s = cache.getStatus(1);
        QTEST(XmlUtil::formatNumber(s.htsp) + "/" + XmlUtil::formatNumber(s.clsp), "result");
        QVERIFY(s.hasPendingChanges);
    }

    void coolSetpoint_data()
    {
        // The mirror image of the heat rules: cool is limited to 90, and heat is moved down to
        // stay 2 below it, but not under 50.
        QTest::addColumn<double>("cool");
        QTest::addColumn<QString>("result");
        QTest::newRow("above max") << 95.0 << "68/90";
        QTest::newRow("inside dead band") << 69.0 << "67/69";
        // 51 would need heat at 49. Heat stops at 50, and cool is raised to 52.
        QTest::newRow("pushes heat to min") << 51.0 << "50/52";
        QTest::newRow("free") << 75.0 << "68/75";
        QTest::newRow("exactly dead band away") << 70.0 << "68/70";
    }
    void coolSetpoint()
    {
        QFETCH(double, cool);
        StatusCache &cache = Model::statusCache();
        cache.setSetpoints(1, 68, 72);
        cache.setCoolSetpoint(1, cool);
        const ZoneStatus s = cache.getStatus(1);
        QTEST(XmlUtil::formatNumber(s.htsp) + "/" + XmlUtil::formatNumber(s.clsp), "result");
    }

    void settersSanitiseAndMarkPending()
    {
        StatusCache &cache = Model::statusCache();
        // Setting both values at once stores them as given, even with heat above cool; the limits
        // and the distance apply only when one of them is set on its own.
        cache.setSetpoints(1, 80, 70);
        QCOMPARE(shown(cache.getStatus(1)), QStringLiteral("home 80/70 off"));
        // The fan text is normalised: "AUTO" is stored as "off", and a word that is not known,
        // such as "medium" below, leaves the fan null.
        cache.setFan(1, QStringLiteral("AUTO"));
        QCOMPARE(cache.getStatus(1).fan, QStringLiteral("off"));
        cache.setFan(1, QStringLiteral("medium"));
        QVERIFY(cache.getStatus(1).fan.isNull());
        // The hold time must be a valid time of day, so 24:00 is stored as empty while 23:59 is
        // accepted.
        cache.setHoldTime(1, QStringLiteral("24:00"));
        QCOMPARE(cache.getStatus(1).holdTime, QString());
        cache.setHoldTime(1, QStringLiteral("23:59"));
        QCOMPARE(cache.getStatus(1).holdTime, QStringLiteral("23:59"));
        // An unknown activity is stored as empty, and a known one in lower case, as "SLEEP" shows
        // below.
        cache.setCurrentActivity(1, QStringLiteral("Party"));
        QCOMPARE(cache.getStatus(1).currentActivity, QString());
        cache.setHoldActivity(1, QStringLiteral("SLEEP"));
        QCOMPARE(cache.getStatus(1).holdActivity, QStringLiteral("sleep"));

        // Three different setters on three zones show that each of them marks its own entry; zone
        // 5, created just by reading it, stays unmarked.
        cache.setHold(2, true);
        cache.setFan(3, QStringLiteral("low"));
        cache.setCurrentActivity(4, QStringLiteral("away"));
        QVERIFY(cache.getStatus(2).hasPendingChanges && cache.getStatus(3).hasPendingChanges &&
                cache.getStatus(4).hasPendingChanges);
        QVERIFY(!cache.getStatus(5).hasPendingChanges);
    }

    void getStatusCreatesAndCopies()
    {
        StatusCache &cache = Model::statusCache();
        ZoneStatus copy = cache.getStatus(6); // created on first use, from the status
        QCOMPARE(shown(copy), kFromStatus);
        // Changes the returned value only. The next read still gives 68 and no pending flag, so
        // edits have to go through the setters.
        copy.htsp = 50;
        copy.hasPendingChanges = true;
        QCOMPARE(cache.getStatus(6).htsp, 68.0);
        QVERIFY(!cache.getStatus(6).hasPendingChanges);
        ZoneStatus cloned = ZoneStatus::clone(copy);
        QCOMPARE(cloned.htsp, 50.0);
    }

    void entriesPerSystem()
    {
        StatusCache &cache = Model::statusCache();
        Model::setSystemIndex(0);
        cache.setSetpoints(1, 61, 81);
        Model::setSystemIndex(1);
        // Zone 1 of the second system is created here from the status and does not see the 61/81
        // set for the first system.
        QCOMPARE(shown(cache.getStatus(1)), kFromStatus); // system B's zone 1 is its own entry
        cache.setSetpoints(1, 62, 82);
        // Entries survive a sign-out: the records go, the cache stays.
        Model::setSystemData(nullptr);
        Model::setSystemStatusData(nullptr);
        Model::setSystemIndex(0);
        // No document is left to refill an entry from, so 61 can only come from the entry kept for
        // the first system.
        QCOMPARE(cache.getStatus(1).htsp, 61.0);
        Model::setSystemIndex(1);
        QCOMPARE(cache.getStatus(1).htsp, 62.0);
    }

    // A change of the configuration's units: the set points shown for the selected system follow,
    // through the model's tables, whatever their source and pending flag. Zone 1 holds pending
    // edits, zone 2 the status's 68/72.
    void unitsChangeConvertsSetpoints_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("cool");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("fromStatus");
        // The converted values land on half degrees Celsius: 71 F, about 21.7 C, becomes 21.5, and
        // 72 F, about 22.2 C, becomes 22.
        QTest::newRow("F to C") << "F"
                                << "C" << 68.0 << 71.0 << "20/21.5"
                                << "20/22";
        // Going up, 21.5 C is 70.7 F and becomes 71, and 22 C is 71.6 F and becomes 72. An unknown
        // set point is printed as an empty text, hence the lone slash for zone 2.
        QTest::newRow("C to F") << "C"
                                << "F" << 21.5 << 22.0 << "71/72"
                                << "/"; // 68 and 72 C: off the tables
        QTest::newRow("unknown stays unknown") << "F"
                                               << "C" << std::nan("") << 72.0 << "/22"
                                               << "20/22";
        QTest::newRow("off the tables becomes unknown") << "F"
                                                        << "C" << 200.0 << -50.0 << "/"
                                                        << "20/22";
        QTest::newRow("same units: nothing") << "F"
                                             << "F" << 68.0 << 72.0 << "68/72"
                                             << "68/72";
        // "x" is taken as Fahrenheit, so 20/22 becomes 68/72 as it would with "F".
        QTest::newRow("any other target means F") << "C"
                                                  << "x" << 20.0 << 22.0 << "68/72"
                                                  << "/";
    }
    void unitsChangeConvertsSetpoints()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, heat);
        QFETCH(double, cool);
        FakeClock clock(FakeClock::statusMoment());
        StatusCache &cache = Model::statusCache();
        Model::setSystemIndex(0);
        // Zone 2's entry has to exist before the conversion. If the read below created it, it
        // would be filled afresh from the status and show the unconverted 68/72.
        cache.initialize();
        cache.setSetpoints(1, heat, cool);
        Model::setSystemIndex(1);
        // The second system gets the same numbers, and the index then goes back to the first,
        // because the conversion applies to the system selected at the time of the call.
        cache.setSetpoints(1, heat, cool);
        Model::setSystemIndex(0);

        cache.convertSetpoints(from, to);

        auto pair = [](const ZoneStatus &z) {
            return XmlUtil::formatNumber(z.htsp) + QLatin1Char('/') + XmlUtil::formatNumber(z.clsp);
        };
        QTEST(pair(cache.getStatus(1)), "edited");
        QTEST(pair(cache.getStatus(2)), "fromStatus");
        // Conversion changes the numbers but not the flag: an edited entry stays pending and an
        // unedited one does not become so.
        QVERIFY(cache.getStatus(1).hasPendingChanges);
        QVERIFY(!cache.getStatus(2).hasPendingChanges);
        // Another system's entries keep their units.
        Model::setSystemIndex(1);
        QCOMPARE(pair(cache.getStatus(1)),
                 XmlUtil::formatNumber(heat) + QLatin1Char('/') + XmlUtil::formatNumber(cool));
    }

    void withoutRecords()
    {
        Model::setSystemData(nullptr);
        Model::setSystemStatusData(nullptr);
        Model::setLocationsData(nullptr);
        StatusCache &cache = Model::statusCache();
        cache.initialize();
        const ZoneStatus s = cache.getStatus(1);
        // With no document to read, an entry still comes back, showing "home" and set points that
        // are not numbers.
        QCOMPARE(s.currentActivity, QStringLiteral("home"));
        QVERIFY(std::isnan(s.htsp));
        // Nothing is compared from here on; the calls only have to return when there is no
        // configuration or status behind them.
        cache.setHeatSetpoint(1, 20);
        cache.revertCurrentActivity(1);
        cache.revertSetpoints(1);
    }

    void revertCurrentActivity()
    {
        StatusCache &cache = Model::statusCache();
        cache.initialize();
        cache.setCurrentActivity(1, QStringLiteral("wake"));
        cache.revertCurrentActivity(1);
        ZoneStatus s = cache.getStatus(1);
        // The scheduled activity of the configuration; the rest already matches the status.
        QCOMPARE(s.currentActivity, QStringLiteral("away"));
        QCOMPARE(s.htsp, 68.0);
        // The flag is cleared although "away" differs from the status's "home", so the reverted
        // activity itself does not count as an open edit.
        QVERIFY(!s.hasPendingChanges);

        // An edit that the status does not show yet keeps the entry pending.
        cache.setHold(1, true);
        cache.revertCurrentActivity(1);
        QVERIFY(cache.getStatus(1).hasPendingChanges);
    }

    void revertSetpoints()
    {
        StatusCache &cache = Model::statusCache();
        cache.setSetpoints(1, 75, 85);
        cache.revertSetpoints(1);
        const ZoneStatus s = cache.getStatus(1);
        // Only the numbers are reverted. 60/80 belongs to the scheduled "away", while the entry
        // goes on showing "home".
        QCOMPARE(shown(s), QStringLiteral("home 60/80 off")); // the scheduled activity's set points
        QVERIFY(!s.hasPendingChanges);
    }

    void clearingAHold()
    {
        // The home screen's sequence: write the configuration, clear the entry's hold, revert both.
        MySolvaneSystemData &system = *Model::systemData();
        StatusCache &cache = Model::statusCache();
        // Makes the entry come from the configuration, the document in which zone 2 is held.
        setStatusText("configHasChanges", QStringLiteral("on"));
        cache.initialize();
        QCOMPARE(shown(cache.getStatus(2)), QStringLiteral("away 61/80 low hold away"));
        // The configuration is changed before the reverts because they take the activity and its
        // set points from there; with the hold still in it, zone 2 would return to "away".
        system.setZoneHold(2, MySolvaneSystemData::HOLD_OFF);
        system.setZoneHoldActivity(2, QString());
        system.setZoneHoldTime(2, QString());
        cache.setHoldActivity(2, QString());
        cache.setHoldTime(2, QString());
        cache.setHold(2, false);
        cache.revertCurrentActivity(2);
        cache.revertSetpoints(2);
        const ZoneStatus s = cache.getStatus(2);
        // Zone 2 has no program: no activity in force, and no set points for it.
        QVERIFY(!s.hold);
        QCOMPARE(s.currentActivity, QString());
        // With no activity in force the set points read 0, unlike the case without any
        // configuration, where they are not a number.
        QCOMPARE(s.htsp, 0.0);
    }

    void clearVacation()
    {
        MySolvaneSystemData &system = *Model::systemData();
        StatusCache &cache = Model::statusCache();
        // A copy, so it keeps zone 1's values for comparison even if the call below changed the
        // entry.
        const ZoneStatus zone1Before = cache.getStatus(1);
        // In the configuration zone 2 is held in "away", not "vacation"; only its cache entry says
        // "vacation" after this loop. Both the configuration and the entry are expected to be
        // cleared all the same.
        for (int zone : {2, 3}) {
            cache.setHold(zone, true);
            cache.setHoldActivity(zone, QStringLiteral("vacation"));
            cache.setHoldTime(zone, QStringLiteral("16:00"));
            cache.setCurrentActivity(zone, QStringLiteral("vacation"));
        }
        // This one call on the configuration also updates the cache, so no initialize() is needed
        // before the entries are checked.
        system.clearVacation();

        QCOMPARE(system.vacat(), QStringLiteral("off"));
        QCOMPARE(system.vacstart(), QString());
        QCOMPARE(system.vacend(), QString());
        for (int zone : {2, 3}) {
            QCOMPARE(system.getZoneHold(zone), QStringLiteral("off"));
            QCOMPARE(system.getZoneHoldActivity(zone), QString());
            QCOMPARE(system.getZoneHoldTime(zone), QString());
            const ZoneStatus s = cache.getStatus(zone);
            QVERIFY(!s.hold);
            QCOMPARE(s.holdActivity, QString());
            QCOMPARE(s.holdTime, QString());
        }
        // The current activity comes from the configuration again: zone 3's schedule has Friday 18:00 home.
        QCOMPARE(cache.getStatus(3).currentActivity, QStringLiteral("home"));
        // Zone 2 has no program, so once the hold is gone there is no activity to fall back on.
        QCOMPARE(cache.getStatus(2).currentActivity, QString());
        // Zone 1 was not held in "vacation" and stays as it was.
        QCOMPARE(shown(cache.getStatus(1)), shown(zone1Before));
        QCOMPARE(system.getZoneHold(1), QStringLiteral("off"));
    }
};

QTEST_GUILESS_MAIN(tst_StatusCache)
#include "tst_StatusCache.moc"
