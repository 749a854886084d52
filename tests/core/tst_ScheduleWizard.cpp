/*
 * Drives the rules behind the schedule wizard without any screen. The choices collect in a
 * ScheduleWizardData record: zones, days, then the wake, leave, return and sleep times, with
 * minTime carrying the earliest time the next list may offer. From the finished record plan()
 * derives five periods, and write() puts them into the Model's configuration for each chosen zone
 * and day. The tests follow that path, including steps back and incomplete records, and read the
 * result from the configuration's XML.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "xml/XmlElementView.h"

#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// The schedule wizard's rules over the demo configuration (zones 1 to 4 enabled, zoning on).
namespace {

using W = ScheduleWizard;
using Step = ScheduleWizard::TimeStep;
using SD = MySolvaneSystemData;

// Times are plain minutes since midnight, as in the record: hm(8, 15) is 495.
constexpr int hm(int hours, int minutes = 0)
{
    return hours * 60 + minutes;
}

// Fetches the pointer anew on each call, so it follows tests that replace the configuration. It is
// null after setSystemData(nullptr), and the text helpers below dereference it unchecked.
std::shared_ptr<SD> sys()
{
    return Model::systemData();
}

// "wake 06:00" style text of a planned period, "off" for one switched off.
QString planText(const W::PlannedPeriod &period)
{
    return period.enabled ? period.activity + u' ' + ScheduleUtil::militaryTime(period.time) : u"off"_s;
}

// Gives the stored texts as "time activity enabled", for example "06:15 wake on". The tests rely
// on this order: they cut the text at its spaces and look for the ending " off". Periods count
// from 1.
QString periodText(int zone, const QString &day, int n)
{
    const XmlElementView p = sys()->getZoneScheduleDayPeriod(zone, day, n);
    return p.childText(u"time"_s) + u' ' + p.childText(u"activity"_s) + u' ' + p.childText(u"enabled"_s);
}

// Joins the five periods of a day into one text, which serves as a snapshot to prove that a write
// left the day alone.
QString dayText(int zone, const QString &day)
{
    QStringList periods;
    for (int n = 1; n <= 5; ++n)
        periods << periodText(zone, day, n);
    return periods.join(u", "_s);
}

} // namespace

// Each test function gets the demo configuration and its own fake clock. The clock is held by
// pointer because it must be created in init() and last until cleanup(), beyond the scope of
// either function.
class tst_ScheduleWizard : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        // The helpers dereference the configuration, so a missing one has to stop here; when
        // init() fails, Qt Test skips the test function.
        QVERIFY(sys());
    }
    // Destroys the clock before the next init() builds another. Assignment alone would construct
    // the new one while the old one was still alive, and destroy the old one last.
    void cleanup() { m_clock.reset(); }

    void beginsAFreshRecord()
    {
        // With the second argument true the zones are left for the user to choose; with false zone
        // 1 is chosen beforehand, since there is no zone step to do it.
        const auto zoned = W::begin(3, true);
        QCOMPARE(zoned->schedulesViewIndex, 2);
        QVERIFY(zoned->selectedZones.isEmpty());
        const auto single = W::begin(3, false);
        QCOMPARE(single->selectedZones, QList<int>{1});
        QVERIFY(zoned != W::begin(3, true)); // each Next starts from an empty record
    }

    void zoneAndDayChoices()
    {
        ScheduleWizardData data;
        // An empty choice is refused and leaves the record's view index alone; an accepted one
        // stores both the zones and the index passed in. The zone numbers need not be consecutive.
        QVERIFY(!W::chooseZones(data, {}, 4));
        QCOMPARE(data.zonesViewIndex, 0);
        QVERIFY(W::chooseZones(data, {1, 2, 5}, 4));
        QCOMPARE(data.selectedZones, (QList<int>{1, 2, 5}));
        QCOMPARE(data.zonesViewIndex, 4);

        // The day choice's Next empties the times even with no day on.
        data.minTime = hm(17);
        data.wakeTime = hm(6);
        data.leaveTime = hm(8);
        data.homeTime = hm(17);
        data.sleepTime = hm(23);
        // Refusal and reset are separate effects: the call returns false and stores no days or
        // index, yet all five times are cleared.
        QVERIFY(!W::chooseDays(data, {}, 5));
        QVERIFY(!data.minTime && !data.wakeTime && !data.leaveTime && !data.homeTime && !data.sleepTime);
        QVERIFY(data.selectedDays.isEmpty());
        QCOMPARE(data.daysViewIndex, 0);
        QVERIFY(W::chooseDays(data, ScheduleCopy::weekdays(), 5));
        QCOMPARE(data.selectedDays.size(), 5);
        QCOMPARE(data.selectedDays.first(), u"Monday"_s);
        QCOMPARE(data.daysViewIndex, 5);
        // So the wake step opens on 6:00a again.
        QCOMPARE(W::openingTime(Step::Wake, data), hm(6));
    }

    void timeLists()
    {
        const QList<W::TimeItem> wake = W::timeList(std::nullopt);
        // A full day in steps of 15 minutes has 1440 / 15 = 96 entries, so an entry's index is its
        // minutes divided by 15. 8:15a, or 495, sits at index 33.
        QCOMPARE(wake.size(), 96);
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the comma.
        QCOMPARE(wake.first(), (W::TimeItem{u"12:00a"_s, 0}));
        QCOMPARE(wake.at(hm(6) / 15), (W::TimeItem{u"6:00a"_s, hm(6)}));
        QCOMPARE(wake.at(hm(8, 15) / 15), (W::TimeItem{u"8:15a"_s, hm(8, 15)}));
        QCOMPARE(wake.at(hm(12) / 15), (W::TimeItem{u"12:00p"_s, hm(12)}));
        QCOMPARE(wake.at(hm(17) / 15), (W::TimeItem{u"5:00p"_s, hm(17)}));
        QCOMPARE(wake.last(), (W::TimeItem{u"11:45p"_s, hm(23, 45)}));
        QCOMPARE(W::timeList(hm(23, 45)), QList<W::TimeItem>{(W::TimeItem{u"11:45p"_s, hm(23, 45)})});
        QCOMPARE(W::timeList(hm(0, 30)).first().label, u"12:30a"_s);
        // The list starts at the minimum itself: 0:30 drops the two entries 0:00 and 0:15, leaving
        // 94.
        QCOMPARE(W::timeList(hm(0, 30)).size(), 94);
    }

    void openingTime_data()
    {
        // The rows add up to this rule: a stored time is opened if the list starting at minTime
        // contains it, a step without a stored time tries its default, and whatever the list lacks
        // gives way to the list's first entry.
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("minTime"); // -1: none
        QTest::addColumn<int>("stored");  // -1: none
        QTest::addColumn<int>("opens");
        QTest::newRow("wake default") << int(Step::Wake) << -1 << -1 << hm(6);
        QTest::newRow("wake as chosen") << int(Step::Wake) << 0 << hm(5, 30) << hm(5, 30);
        QTest::newRow("leave default") << int(Step::Leave) << hm(6) << -1 << hm(8);
        QTest::newRow("leave default before a late wake opens on the wake time")
            << int(Step::Leave) << hm(9) << -1 << hm(9);
        QTest::newRow("leave chosen before opens on it")
            << int(Step::Leave) << hm(6) << hm(8, 30) << hm(8, 30);
        // The stored 8:00 lies before the list's start at 10:00, so the first entry wins.
        QTest::newRow("leave earlier than a new wake time opens on the wake time")
            << int(Step::Leave) << hm(10) << hm(8) << hm(10);
        QTest::newRow("return default") << int(Step::Return) << hm(8) << -1 << hm(17);
        QTest::newRow("return default before a late leave") << int(Step::Return) << hm(18) << -1 << hm(18);
        QTest::newRow("sleep default") << int(Step::Sleep) << hm(17) << -1 << hm(23);
        QTest::newRow("sleep default after a late return")
            << int(Step::Sleep) << hm(23, 30) << -1 << hm(23, 30);
        // 8:10 is on no quarter hour, so the list lacks it. The step then opens on the first
        // entry, 6:00, and not on the leave default of 8:00.
        QTest::newRow("a time off the list's quarter hours")
            << int(Step::Leave) << hm(6) << hm(8, 10) << hm(6);
    }
    void openingTime()
    {
        QFETCH(int, step);
        QFETCH(int, minTime);
        QFETCH(int, stored);
        QFETCH(int, opens);
        ScheduleWizardData data;
        if (minTime >= 0)
            data.minTime = minTime;
        // A reference to the optional itself, so that the stored time lands in the field belonging
        // to the step under test; the other three stay empty.
        std::optional<int> &field = step == int(Step::Wake)     ? data.wakeTime
                                    : step == int(Step::Leave)  ? data.leaveTime
                                    : step == int(Step::Return) ? data.homeTime
                                                                : data.sleepTime;
        if (stored >= 0)
            field = stored;
        QCOMPARE(W::openingTime(Step(step), data), opens);
    }

    // Forward through the time steps and back again, as the screens drive the record.
    void walkingTheTimeSteps()
    {
        ScheduleWizardData data;
        QVERIFY(W::chooseDays(data, ScheduleCopy::allDays(), 4));
        W::chooseTime(Step::Wake, data, W::openingTime(Step::Wake, data));
        QCOMPARE(data.wakeTime, hm(6));
        // Choosing a time also moves minTime up to it, which is why the leave list cannot offer
        // anything before the wake time.
        QCOMPARE(data.minTime, hm(6));
        QCOMPARE(W::timeList(data.minTime).first().minutes, hm(6));
        W::chooseTime(Step::Leave, data, hm(8, 30));
        QCOMPARE(data.minTime, hm(8, 30));

        // Back from the return step: the leave list starts at the wake time again, on 8:30a.
        W::showAgain(Step::Leave, data);
        // Showing a step again takes minTime back to the time chosen in the step before it, while
        // the step's own answer stays stored.
        QCOMPARE(data.minTime, hm(6));
        QCOMPARE(W::openingTime(Step::Leave, data), hm(8, 30));
        // Back to the wake step: the whole day, on the chosen wake time.
        W::showAgain(Step::Wake, data);
        QCOMPARE(data.minTime, 0);
        QCOMPARE(W::openingTime(Step::Wake, data), hm(6));
        // A later wake time than the old leave time: the leave step opens on the wake time.
        W::chooseTime(Step::Wake, data, hm(9));
        // The leave time is still stored as 8:30, but the list now starts at 9:00 and no longer
        // contains it.
        QCOMPARE(W::openingTime(Step::Leave, data), hm(9));

        W::chooseTime(Step::Leave, data, hm(9));
        W::chooseTime(Step::Return, data, hm(18));
        W::showAgain(Step::Return, data);
        // The return step goes back to the leave time of 9:00. Without that, its list would start
        // at the 18:00 just chosen and nothing earlier could be picked.
        QCOMPARE(data.minTime, hm(9));
        W::chooseTime(Step::Return, data, hm(18));
        // The sleep step stores its time only and resets nothing when shown again.
        W::chooseTime(Step::Sleep, data, hm(23));
        QCOMPARE(data.sleepTime, hm(23));
        QCOMPARE(data.minTime, hm(18));
        W::showAgain(Step::Sleep, data);
        QCOMPARE(data.minTime, hm(18));

        // Home all day: the sleep list starts at the wake time.
        ScheduleWizardData home;
        W::chooseTime(Step::Wake, home, hm(7));
        home.isHome = true;
        QCOMPARE(W::timeList(home.minTime).first().minutes, hm(7));
    }

    void plan_data()
    {
        // Each activity has a fixed slot: wake 1, home all day 2, away 3, home again 4, sleep 5.
        // For a day at home, slot 2 starts two hours after waking, unless that is later than the
        // sleep time or reaches midnight. Slots that are not used are off.
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<int>("wake");
        QTest::addColumn<int>("leave"); // -1: not asked
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("sleep"); // -1: no sleep period
        QTest::addColumn<QString>("periods");
        QTest::newRow("home all day, wake 06:00, sleep 23:00")
            << true << hm(6) << -1 << -1 << hm(23) << u"wake 06:00|home 08:00|off|off|sleep 23:00"_s;
        // 20:00 plus two hours equals the sleep time, and an equal start is still allowed.
        QTest::newRow("home all day, wake 20:00, sleep 22:00: equal starts")
            << true << hm(20) << -1 << -1 << hm(22) << u"wake 20:00|home 22:00|off|off|sleep 22:00"_s;
        // 21:30 plus two hours is 23:30, later than the sleep time of 22:00, so slot 2 is off.
        QTest::newRow("home all day, wake 21:30, sleep 22:00")
            << true << hm(21, 30) << -1 << -1 << hm(22) << u"wake 21:30|off|off|off|sleep 22:00"_s;
        QTest::newRow("home all day, wake 22:15, sleep 23:00")
            << true << hm(22, 15) << -1 << -1 << hm(23) << u"wake 22:15|off|off|off|sleep 23:00"_s;
        QTest::newRow("home all day, wake 07:00, no sleep")
            << true << hm(7) << -1 << -1 << -1 << u"wake 07:00|home 09:00|off|off|off"_s;
        // With no sleep period only midnight limits slot 2: 21:45 gives 23:45, which fits, while
        // 22:00 in the next row gives 24:00, which does not.
        QTest::newRow("home all day, wake 21:45, no sleep")
            << true << hm(21, 45) << -1 << -1 << -1 << u"wake 21:45|home 23:45|off|off|off"_s;
        QTest::newRow("home all day, wake 22:00, no sleep: never past midnight")
            << true << hm(22) << -1 << -1 << -1 << u"wake 22:00|off|off|off|off"_s;
        QTest::newRow("away by day, sleep") << false << hm(6) << hm(8) << hm(17) << hm(23)
                                            << u"wake 06:00|off|away 08:00|home 17:00|sleep 23:00"_s;
        QTest::newRow("away by day, no sleep")
            << false << hm(6) << hm(8) << hm(17) << -1 << u"wake 06:00|off|away 08:00|home 17:00|off"_s;
        QTest::newRow("away by day, an early wake still leaves period 2 off")
            << false << hm(1) << hm(8) << hm(17) << hm(23)
            << u"wake 01:00|off|away 08:00|home 17:00|sleep 23:00"_s;
    }
    void plan()
    {
        QFETCH(bool, isHome);
        QFETCH(int, wake);
        QFETCH(int, leave);
        QFETCH(int, back);
        QFETCH(int, sleep);
        QFETCH(QString, periods);
        ScheduleWizardData data;
        data.isHome = isHome;
        data.wakeTime = wake;
        // Times of an earlier pass stay in the record; the answers decide what counts.
        data.leaveTime = leave >= 0 ? leave : hm(9);
        data.homeTime = back >= 0 ? back : hm(16);
        // isSleep alone decides whether slot 5 is used; the 21:00 stored below when no sleep is
        // asked for must not show up in the plan.
        data.isSleep = sleep >= 0;
        data.sleepTime = sleep >= 0 ? sleep : hm(21);
        QStringList shown;
        for (const W::PlannedPeriod &period : W::plan(data))
            shown << planText(period);
        QCOMPARE(shown.join(u'|'), periods);
    }

    void writesEveryChosenZoneAndDay()
    {
        const QString untouchedDay = dayText(1, u"Monday"_s);
        const QString untouchedZone = dayText(3, u"Sunday"_s);
        // What periods 3 to 5 of zone 2's Wednesday hold before the pass switches them off.
        QStringList kept;
        // Fields 0 and 1 are the time and the activity. The enabled text is cut off because it is
        // the one part the write may change.
        for (int n = 3; n <= 5; ++n)
            kept << periodText(2, u"Wednesday"_s, n).section(u' ', 0, 1);
        ScheduleWizardData data;
        data.selectedZones = {2, 1};
        data.selectedDays = {u"Sunday"_s, u"Wednesday"_s, u"Saturday"_s};
        // With isHome set, 6:15 puts the "home" period at 8:15, as checked below; the leave time
        // left in the record plays no part.
        data.wakeTime = hm(6, 15);
        data.isHome = true;
        data.isSleep = false;
        data.leaveTime = hm(8); // left from an earlier pass
        W::write(data);

        for (int zone : {1, 2}) {
            for (const QString &day : data.selectedDays) {
                QCOMPARE(periodText(zone, day, 1), u"06:15 wake on"_s);
                QCOMPARE(periodText(zone, day, 2), u"08:15 home on"_s);
                for (int n = 3; n <= 5; ++n)
                    QVERIFY(periodText(zone, day, n).endsWith(u" off"_s));
            }
        }
        // A switched-off period keeps its time and activity: only enabled changes.
        for (int n = 3; n <= 5; ++n)
            QCOMPARE(periodText(2, u"Wednesday"_s, n).section(u' ', 0, 1), kept.at(n - 3));
        QCOMPARE(dayText(1, u"Monday"_s), untouchedDay);
        QCOMPARE(dayText(3, u"Sunday"_s), untouchedZone);
    }

    void writesNothingWithoutWhatItNeeds()
    {
        // The whole configuration is compared as text, so a change anywhere in it would show.
        const QString before = sys()->config().toString();
        ScheduleWizardData data;
        data.selectedZones = {1};
        data.selectedDays = {u"Sunday"_s};
        W::write(data); // no wake time
        QCOMPARE(sys()->config().toString(), before);
        data.wakeTime = hm(6);
        data.selectedZones = {9}; // no such zone
        W::write(data);
        QCOMPARE(sys()->config().toString(), before);
        Model::setSystemData(nullptr);
        data.selectedZones = {1};
        W::write(data);
        W::selectFirst(data);
        QCOMPARE(Model::zoneIndex(), 1);
    }

    void selectsTheFirstZoneAndDay()
    {
        ScheduleWizardData data;
        data.selectedZones = {3, 1};
        data.selectedDays = {u"Tuesday"_s, u"Friday"_s};
        W::selectFirst(data);
        // The first zone in the order chosen counts, not the lowest number. Tuesday becomes 2
        // because the day index starts with Sunday at 0.
        QCOMPARE(Model::zoneIndex(), 3);
        QCOMPARE(Model::scheduleDayIndex(), 2);
    }

    void summary()
    {
        ScheduleWizardData data;
        data.selectedZones = {2, 1};
        data.selectedDays = {u"Monday"_s, u"Saturday"_s};
        // Names follow the order of choice and are not sorted by zone number.
        QCOMPARE(W::summaryZoneNames(data), (QStringList{u"Zone 2"_s, u"Zone 1"_s}));
        QCOMPARE(W::summaryDayNames(data), (QStringList{u"Monday"_s, u"Saturday"_s}));
        Model::setSystemData(nullptr);
        // Without a configuration each chosen zone still yields an entry, an empty one, so the
        // list keeps its length.
        QCOMPARE(W::summaryZoneNames(data), (QStringList{QString(), QString()}));
    }

    // The preview names the zone it shows only where there are zones to tell apart.
    void previewCaption()
    {
        QCOMPARE(W::previewCaption(2, 1), u"Zone 2, Monday"_s);
        // Switching zoning off in the configuration is enough to drop the zone's name from the
        // caption; a missing configuration does the same below.
        DocumentEdit::setSystemText(u"config/cfgzoning"_s, u"off"_s);
        QCOMPARE(W::previewCaption(2, 1), u"Monday"_s);
        Model::setSystemData(nullptr);
        QCOMPARE(W::previewCaption(2, 6), u"Saturday"_s);
    }
};

QTEST_GUILESS_MAIN(tst_ScheduleWizard)
#include "tst_ScheduleWizard.moc"
