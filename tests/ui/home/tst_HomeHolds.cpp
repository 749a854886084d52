/*
 * Taps through the home screen's activity and hold controls and checks what each choice leaves
 * behind in the system configuration, in zone 1's entry of the status cache and on the widgets.
 * The free helpers put a starting state into the model and the cache. The tests then call open()
 * and move between pop-ups with simulated clicks, using currentState() to tell which one is
 * showing. Starting edits come before open(), so the view opens on them. Every test gets its own
 * fixture, and tests with a matching _data function run once per row.
 */
#include "HomeDemoFixture.h"
#include "StatusCache.h"
#include "TestSupport.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeView.h"
#include "xml/XmlUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// The home screen's activities and holds, driven by taps on the demo documents: zone 1 runs
// "home" without a hold; the wall control's local time is Saturday 01:41 (-04:00), when zone 1's
// schedule runs Friday's 22:00 "sleep" and its next period starts at 07:30; schedules and zoning
// are on; the firmware has the all-zones hold.
namespace {

using SD = MySolvaneSystemData;
using HomeDemo::entry;
using HomeDemo::loadSystemWith;
using HomeDemo::sys;

// Writes a direct child of the status document's root. The status cache is not touched, so a test
// that needs both has to update the cache as well.
void setStatusText(const QString &name, const QString &value)
{
    XmlUtil::setChildText(Model::systemStatusData()->root(), name, value);
}

// Does the same for a value inside the zone element whose id attribute is the text "1", the zone
// these tests work with.
void setZoneStatusText(const QString &name, const QString &value)
{
    const pugi::xml_node zones = XmlUtil::child(Model::systemStatusData()->root(), QStringLiteral("zones"));
    XmlUtil::setChildText(
        XmlUtil::childWithAttribute(zones, QStringLiteral("zone"), QStringLiteral("id"), QStringLiteral("1")),
        name, value);
}

// The zone holds an activity until a time (configuration and shown status).
void holdZone(const QString &activity, const QString &until)
{
    // An empty end time makes the hold permanent. The same hold goes into the configuration and
    // the cache, because the tests read one through sys() and the other through entry(). The
    // cached set points are left alone.
    sys()->setZoneHold(1, SD::HOLD_ON);
    sys()->setZoneHoldActivity(1, activity);
    sys()->setZoneHoldTime(1, until);
    StatusCache &cache = Model::statusCache();
    cache.setHold(1, true);
    cache.setHoldActivity(1, activity);
    cache.setCurrentActivity(1, activity);
    cache.setHoldTime(1, until);
}

// Writes the configuration only. Neither the zone's own hold nor the cache changes, so a test that
// needs the zone to be running the held activity sets that in the cache itself.
void wholeHouseHold(const QString &activity, const QString &until)
{
    sys()->setWholeHouseHold(true);
    sys()->setWholeHouseHoldActivity(activity);
    sys()->setWholeHouseHoldTime(until);
}

// Puts a running vacation in three places: the mode and its end in the configuration, the running
// flag in the status document, and the zone's current activity in the cache. The zone's own hold
// is not changed, so it can be combined with holdZone().
void runVacation()
{
    sys()->setVacat(SD::VACATION_MODE_ON);
    sys()->setVacend(QStringLiteral("2024-01-05T12:00:00-05:00"));
    setStatusText(QStringLiteral("vacatrunning"), QStringLiteral("on"));
    Model::statusCache().setCurrentActivity(1, SD::ACTIVITY_VACATION);
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once at the start, then init() and
// cleanup() around each test function and each data row. The tests never undo their edits to the
// model; they count on the next fixture starting from the demo state again.
class tst_HomeHolds : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeDemoFixture> m_demo;
    HomeView *home() const { return m_demo->home(); }

    // Call this after the starting state is written. QVERIFY and QCOMPARE return from the function
    // they stand in, so a failed check here marks the test as failed and leaves open(), while the
    // calling test carries on.
    void open()
    {
        QVERIFY(m_demo->open());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    void refresh() { m_demo->refresh(); }
    // Fits a zone outside a vacation, where the hold button leads to the hold pop-up. A zone that
    // holds during a vacation gets STATE_HOLD_VACATION from the same button, so vacation() clicks
    // it directly.
    void openHoldPopup()
    {
        ScreenFrame::click(home()->holds()->holdButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD);
    }
    // Needs a state in which the activity button opens the activity pop-up, so no all-zones hold
    // in force and no vacation on the zone. The state after the choice is left to the caller,
    // since it may be the active view or the hold-until pop-up.
    void chooseActivity(const QString &activity)
    {
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVITY);
        ScreenFrame::click(home()->holds()->changeActivityButton(activity));
    }
    // The hold shows either on a button or on a plain label, depending on whether it can be
    // tapped. This reads the button when it is visible and otherwise the label, without checking
    // that the label is visible; tests that care check that separately.
    QString holdText() const
    {
        return home()->holds()->holdButton()->isVisible() ? home()->holds()->holdButton()->text()
                                                          : home()->holds()->holdLabel()->text();
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init() { m_demo = std::make_unique<HomeDemoFixture>(); }
    // Destroys the old fixture before init() builds the next. Assigning a new one over it would
    // construct the new fixture while the old one was still alive.
    void cleanup() { m_demo.reset(); }

    void activityChoice_data()
    {
        QTest::addColumn<bool>("schedules");
        QTest::addColumn<QString>("heldActivity"); // empty: following the schedule
        QTest::addColumn<QString>("choice");
        // The end of the hold expected in the configuration and the cache, as 24-hour text; empty
        // means a hold without an end.
        QTest::addColumn<QString>("otmr");
        // The view state expected right after the choice, spelled as the value of the HomeView
        // state constant.
        QTest::addColumn<QString>("state");
        // The hold is written before Done, ending at the next schedule period.
        QTest::newRow("schedules on, following") << true << ""
                                                 << "away"
                                                 << "07:30"
                                                 << "holdUntil";
        // Only the held activity changes; the end time stays.
        QTest::newRow("schedules on, already held") << true << "sleep"
                                                    << "wake"
                                                    << "17:00"
                                                    << "active";
        // A permanent hold, no pop-up.
        QTest::newRow("schedules off") << false << ""
                                       << "away"
                                       << ""
                                       << "active";
    }
    // Picks an activity and checks the hold before any Done. The configuration must be loaded
    // before holdZone() runs, so that the hold goes into the document the view will use.
    void activityChoice()
    {
        QFETCH(bool, schedules);
        QFETCH(QString, heldActivity);
        QFETCH(QString, choice);
        QFETCH(QString, otmr);
        QFETCH(QString, state);
        if (!schedules)
            loadSystemWith(QStringLiteral("<cfgpgm>on</cfgpgm>"), QStringLiteral("<cfgpgm>off</cfgpgm>"));
        if (!heldActivity.isEmpty())
            holdZone(heldActivity, QStringLiteral("17:00"));
        open();
        chooseActivity(choice);
        QCOMPARE(home()->currentState(), state);
        QVERIFY(home()->viewHasChanges());
        // These checks run while the hold-until pop-up may still be open, which shows that the
        // hold is written at the choice itself and not by Done.
        QCOMPARE(sys()->getZoneHoldActivity(1), choice);
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_ON);
        QCOMPARE(sys()->getZoneHoldTime(1), otmr);
        QCOMPARE(entry().currentActivity, choice);
        QCOMPARE(entry().holdActivity, choice);
        QVERIFY(entry().hold);
        QCOMPARE(entry().holdTime, otmr);
        // The cached set points must be those the configuration has for the chosen activity, so
        // the new targets are known without waiting for a status update.
        QCOMPARE(entry().htsp, sys()->getZoneActivityHeatSetPoint(1, choice));
        QCOMPARE(entry().clsp, sys()->getZoneActivityCoolSetPoint(1, choice));
        if (state == HomeView::STATE_HOLD_UNTIL) {
            // The stored 07:30 shows in 12-hour form, and as "Today" because it is still ahead of
            // the wall control's 01:41.
            QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("7:30am"));
            QCOMPARE(home()->holds()->holdUntilDayLabel()->text(), QStringLiteral("Today"));
            ScreenFrame::click(home()->holds()->holdUntilDoneButton());
            QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        }
        // The rows choose only "away" and "wake", so whatever is not "away" is expected to read
        // "Wake". A row with another activity needs this expression extended.
        QCOMPARE(home()->holds()->activityButton()->text(),
                 sys()->getZoneHoldActivity(1) == QStringLiteral("away") ? QStringLiteral("Away")
                                                                         : QStringLiteral("Wake"));
    }

    // Zone 1 already runs "home", so picking it again must not turn the schedule into a hold: no
    // hold-until pop-up, no pending change and the hold still off.
    void choosingTheCurrentActivityOnlyCloses()
    {
        open();
        chooseActivity(SD::ACTIVITY_HOME);
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!home()->viewHasChanges());
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_OFF);
        // A tap on the pop-up's background closes it without a change as well.
        ScreenFrame::click(home()->holds()->activityButton());
        ScreenFrame::click(home()->holds()->activityPopup(), QPoint(6, 6));
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!home()->viewHasChanges());
    }

    // Up and down in quarter hours wrap at midnight and write nothing; Done writes the end;
    // leaving by a tap elsewhere keeps the end written when the pop-up opened.
    void holdUntilSteps()
    {
        // 23:40 lies between two quarters and is nearer to 23:45, yet 23:30 is expected below: the
        // pop-up rounds down, not to the nearest quarter.
        holdZone(SD::ACTIVITY_AWAY, QStringLiteral("23:40"));
        open();
        openHoldPopup();
        ScreenFrame::click(home()->holds()->holdUntilButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        // A stored end between the quarters starts at the quarter and is rewritten so.
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("11:30pm"));
        // No arrow has been tapped yet, so it is the opening of the pop-up that replaced 23:40 in
        // the configuration.
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("23:30"));
        // Two steps of 15 minutes from 23:30 reach 24:00, which wraps to 00:00 and shows as
        // 12:00am.
        ScreenFrame::click(home()->holds()->holdUntilUpButton());
        ScreenFrame::click(home()->holds()->holdUntilUpButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("12:00am"));
        // One step back from 00:00 wraps the other way, to 23:45.
        ScreenFrame::click(home()->holds()->holdUntilDownButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("11:45pm"));
        // The label has moved to 11:45pm while the configuration still has 23:30, so the arrows
        // change only the pop-up's own value.
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("23:30"));
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);

        // Closing this way drops the 23:45 that was on display.
        m_demo->frame().tapBackground();
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("23:30"));
        QCOMPARE(holdText(), QStringLiteral("Until\n11:30pm"));

        // Each opening starts from the stored end, not from the last pop-up.
        openHoldPopup();
        ScreenFrame::click(home()->holds()->holdUntilButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("11:30pm"));
        // One step down from 23:30 gives 23:15, and Done carries it to the configuration, the
        // cache and the text of the hold button.
        ScreenFrame::click(home()->holds()->holdUntilDownButton());
        ScreenFrame::click(home()->holds()->holdUntilDoneButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("23:15"));
        QCOMPARE(entry().holdTime, QStringLiteral("23:15"));
        QCOMPARE(holdText(), QStringLiteral("Until\n11:15pm"));
    }

    // Without the wall control's time the device's clock proposes the end and no day shows.
    void holdUntilWithoutWallControlTime()
    {
        // The faked clock stays in force until the function returns, so it covers the opening of
        // the pop-up. The expected 1:00pm fits three hours on, rounded down to the quarter: 10:07
        // becomes 13:07 and then 13:00.
        FakeClock clock(QDateTime(QDate(2024, 5, 6), QTime(10, 7), Qt::UTC));
        XmlUtil::setChildText(Model::systemStatusData()->root(), QStringLiteral("localTime"), QString());
        open();
        openHoldPopup();
        ScreenFrame::click(home()->holds()->holdUntilButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("1:00pm"));
        QVERIFY(!home()->holds()->holdUntilDayLabel()->isVisible());
        // With no day next to it the time takes the larger style; dayByWallControlClock() expects
        // the smaller one when a day shows.
        QCOMPARE(StyleSheet::styleName(home()->holds()->holdUntilTimeLabel()),
                 QStringLiteral("blackLabel xxLargeLabel"));
        // Opening the pop-up has already turned the zone's running activity into a hold with the
        // proposed end, though Done was never tapped.
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("13:00"));
        QCOMPARE(sys()->getZoneHoldActivity(1), SD::ACTIVITY_HOME);
    }

    // Today or tomorrow by the wall control's clock, whatever the device's date.
    void dayByWallControlClock_data()
    {
        QTest::addColumn<QDateTime>("now");
        // The wall control's distance from UTC, appended to the localTime text.
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("stored"); // empty: proposed (no schedule period)
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("day");
        // At +05:30 this instant is 05:00 on January 2, a day ahead of the UTC date.
        const QDateTime lateJan1(QDate(2024, 1, 1), QTime(23, 30), Qt::UTC);
        // At -05:00 this instant is 19:30 on January 1, a day behind the UTC date.
        const QDateTime earlyJan2(QDate(2024, 1, 2), QTime(0, 30), Qt::UTC);
        // 06:00 is still to come at 05:00, so the hold ends on the wall control's current day.
        QTest::newRow("wall 05:00 next day, later") << lateJan1 << "+05:30"
                                                    << "06:00"
                                                    << "6:00am"
                                                    << "Today";
        // 04:00 has already passed at 05:00, so the next 04:00 is on the following day.
        QTest::newRow("wall 05:00 next day, earlier") << lateJan1 << "+05:30"
                                                      << "04:00"
                                                      << "4:00am"
                                                      << "Tomorrow";
        // 18:00 has passed at 19:30, which makes it tomorrow by the wall control, although that is
        // the current date in UTC.
        QTest::newRow("wall 19:30 day before, earlier") << earlyJan2 << "-05:00"
                                                        << "18:00"
                                                        << "6:00pm"
                                                        << "Tomorrow";
        QTest::newRow("wall 19:30 day before, later") << earlyJan2 << "-05:00"
                                                      << "20:00"
                                                      << "8:00pm"
                                                      << "Today";
        // 03:50 UTC at -05:00 is 22:50 on January 1. Three hours on is 01:50, rounded down to
        // 01:45, and because that is past midnight the day is tomorrow.
        QTest::newRow("proposed from 22:50")
            << QDateTime(QDate(2024, 1, 2), QTime(3, 50), Qt::UTC) << "-05:00"
            << ""
            << "1:45am"
            << "Tomorrow";
    }
    void dayByWallControlClock()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, offset);
        QFETCH(QString, stored);
        QFETCH(QString, time);
        QFETCH(QString, day);
        FakeClock clock(now);
        // The clock part is 12:00 in every row and only the offset varies. The expected days
        // follow the faked instant shifted by that offset: by 12:00 itself, the first row's 06:00
        // would be tomorrow instead of today.
        setStatusText(QStringLiteral("localTime"), QStringLiteral("2024-01-01T12:00:00") + offset);
        if (stored.isEmpty()) {
            // Without program elements there is no next schedule period to offer, so the end has
            // to be proposed from the clock. The lazy match ends at the nearest closing tag, as a
            // greedy one would also swallow everything between the first program and the last, and
            // the dot must match line breaks because an element can span lines.
            QString text = Fixtures::demo(QStringLiteral("system.xml"));
            text.remove(QRegularExpression(QStringLiteral("<program>.*?</program>"),
                                           QRegularExpression::DotMatchesEverythingOption));
            Model::setSystemData(std::make_shared<SD>(text));
        } else {
            holdZone(SD::ACTIVITY_AWAY, stored);
        }
        open();
        openHoldPopup();
        ScreenFrame::click(home()->holds()->holdUntilButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), time);
        QVERIFY(home()->holds()->holdUntilDayLabel()->isVisible());
        QCOMPARE(home()->holds()->holdUntilDayLabel()->text(), day);
        QCOMPARE(StyleSheet::styleName(home()->holds()->holdUntilTimeLabel()),
                 QStringLiteral("blackLabel largeLabel"));
    }

    // The hold pop-up acts on the zone, or on the all-zones hold while that is on.
    void holdChoices_data()
    {
        QTest::addColumn<bool>("allZones");
        // The object name of the button to tap, looked up with findChild().
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("zone");  // hold, holdActivity, otmr
        QTest::addColumn<QString>("house"); // hold, holdActivity, otmr
        QTest::addColumn<QString>("shown"); // cache: current activity, hold
        // Leaving "home" for the schedule must change the cached activity to "sleep", the period
        // running at 01:41.
        QTest::newRow("zone: follow the schedule") << false << "holdScheduleButton"
                                                   << "active"
                                                   << "off,,"
                                                   << "off,,"
                                                   << "sleep,0";
        // The hold takes over the activity the zone is running, and its empty end makes it
        // permanent.
        QTest::newRow("zone: permanent") << false << "holdPermanentButton"
                                         << "active"
                                         << "on,home,"
                                         << "off,,"
                                         << "home,1";
        // Tapping the button is enough to write the hold, with the next schedule period's start as
        // its end.
        QTest::newRow("zone: until") << false << "holdUntilButton"
                                     << "holdUntil"
                                     << "on,home,07:30"
                                     << "off,,"
                                     << "home,1";
        // Ending the all-zones hold stores the activity "none", whereas a zone without a hold has
        // an empty activity.
        QTest::newRow("all zones: follow the schedule") << true << "holdScheduleButton"
                                                        << "active"
                                                        << "off,,"
                                                        << "off,none,"
                                                        << "sleep,0";
        // The 20:00 end is cleared and "away" stays. The cached hold flag remains 0 because it
        // belongs to the zone's own hold, which is not set.
        QTest::newRow("all zones: permanent") << true << "holdPermanentButton"
                                              << "active"
                                              << "off,,"
                                              << "on,away,"
                                              << "away,0";
        // The stored 20:00 is kept: it is already on a quarter, and it takes precedence over the
        // next schedule period at 07:30.
        QTest::newRow("all zones: until") << true << "holdUntilButton"
                                          << "holdUntil"
                                          << "off,,"
                                          << "on,away,20:00"
                                          << "away,0";
    }
    void holdChoices()
    {
        QFETCH(bool, allZones);
        QFETCH(QString, button);
        QFETCH(QString, state);
        QFETCH(QString, zone);
        QFETCH(QString, house);
        QFETCH(QString, shown);
        // wholeHouseHold() leaves the cache alone, so the zone's current activity is set here to
        // match the hold.
        if (allZones) {
            wholeHouseHold(SD::ACTIVITY_AWAY, QStringLiteral("20:00"));
            Model::statusCache().setCurrentActivity(1, SD::ACTIVITY_AWAY);
        }
        open();
        // With the all-zones hold on, the activity button opens the hold pop-up too.
        ScreenFrame::click(allZones ? static_cast<QWidget *>(home()->holds()->activityButton())
                                    : home()->holds()->holdButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD);
        QCOMPARE(home()->holds()->holdScheduleButton()->text(),
                 allZones ? QStringLiteral("All zones per schedule") : QStringLiteral("Per schedule"));
        ScreenFrame::click(home()->findChild<QPushButton *>(button));
        QCOMPARE(home()->currentState(), state);
        QVERIFY(home()->viewHasChanges());
        // Hold, activity and end are joined with commas, so one comparison covers all three and a
        // failure prints them together.
        const QString zoneNow =
            QStringList{sys()->getZoneHold(1), sys()->getZoneHoldActivity(1), sys()->getZoneHoldTime(1)}.join(
                u',');
        const QString houseNow =
            QStringList{sys()->wholeHouseHold() ? QStringLiteral("on") : QStringLiteral("off"),
                        sys()->wholeHouseHoldActivity(), sys()->wholeHouseHoldTime()}
                .join(u',');
        QCOMPARE(zoneNow, zone);
        QCOMPARE(houseNow, house);
        // The flag prints as 0 or 1, which gives texts such as "sleep,0".
        QCOMPARE(entry().currentActivity + u',' + QString::number(entry().hold), shown);
        // The pop-up's minutes exist only when the choice led to the hold-until state; after the
        // other choices they must be empty.
        if (state == HomeView::STATE_HOLD_UNTIL)
            QVERIFY(home()->holds()->holdUntilMinutes().has_value());
        else
            QVERIFY(!home()->holds()->holdUntilMinutes().has_value());
    }

    // All zones "home": a permanent all-zones hold shown on every zone; then the activity
    // button opens the hold pop-up, whose first choice ends the all-zones hold.
    void allZonesHome()
    {
        open();
        ScreenFrame::click(home()->holds()->activityButton());
        QVERIFY(home()->holds()->allZonesActivityPopup()->isVisible());
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_activity"));
        ScreenFrame::click(home()->holds()->changeAllZonesActivityButton(SD::ACTIVITY_HOME));
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(home()->viewHasChanges());
        QVERIFY(sys()->wholeHouseHold());
        QCOMPARE(sys()->wholeHouseHoldActivity(), SD::ACTIVITY_HOME);
        // An empty end marks the all-zones hold as permanent, so no hold-until pop-up follows this
        // choice.
        QCOMPARE(sys()->wholeHouseHoldTime(), QString());
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_OFF); // the zone's own hold is untouched
        QVERIFY(home()->holds()->allZonesLabel()->isVisible());
        QCOMPARE(home()->holds()->allZonesLabel()->text(), QStringLiteral("All zones on hold"));
        QCOMPARE(holdText(), QStringLiteral("Hold"));
        QCOMPARE(StyleSheet::styleName(home()->holds()->holdButton()), QStringLiteral("xLargeLabel"));
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_hold"));

        // The same button that opened the activity pop-up at the start now leads to the hold
        // pop-up, because an all-zones hold is in force.
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD);
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_holdPopup"));
        ScreenFrame::click(home()->holds()->holdScheduleButton());
        QVERIFY(!sys()->wholeHouseHold());
        QCOMPARE(sys()->wholeHouseHoldActivity(), SD::ACTIVITY_NONE);
        QVERIFY(!home()->holds()->allZonesLabel()->isVisible());
        // The zone never had a hold of its own, so ending the all-zones hold puts it straight back
        // on the schedule.
        QCOMPARE(holdText(), QStringLiteral("Per schedule"));
    }

    // Older firmware has no all-zones hold: nothing of it shows or acts, whatever the document says.
    void olderFirmwareIgnoresTheAllZonesHold()
    {
        // The firmware is swapped before the hold is written, so the hold goes into the document
        // that was just loaded.
        loadSystemWith(QStringLiteral("<firmware>QTMX570391-01.21</firmware>"),
                       QStringLiteral("<firmware>QTMX570284-10.21.9</firmware>"));
        wholeHouseHold(SD::ACTIVITY_AWAY, QString());
        open();
        QVERIFY(!home()->holds()->allZonesLabel()->isVisible());
        QCOMPARE(holdText(), QStringLiteral("Per schedule"));
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVITY);
        QVERIFY(!home()->holds()->allZonesActivityPopup()->isVisible());
        // Closes the activity pop-up, so that the next tap on the hold button starts from the
        // active view.
        m_demo->frame().tapBackground();
        openHoldPopup();
        QCOMPARE(home()->holds()->holdScheduleButton()->text(), QStringLiteral("Per schedule"));
        ScreenFrame::click(home()->holds()->holdPermanentButton());
        // The choice lands on the zone even though the document has an all-zones hold switched on,
        // and that entry is left as it was.
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_ON);
        QCOMPARE(sys()->getZoneHoldActivity(1), SD::ACTIVITY_HOME);
        QVERIFY(sys()->wholeHouseHold());
    }

    void holdDisplay_data()
    {
        QTest::addColumn<bool>("schedules");
        QTest::addColumn<QString>("hold"); // empty: none; "-": permanent; else the end
        QTest::addColumn<bool>("asButton");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::newRow("following the schedule") << true << "" << true << "Per schedule"
                                                << "holdButtonSmall";
        // 17:10 is shown as stored. Rounding to a quarter belongs to opening the hold-until
        // pop-up, not to the display.
        QTest::newRow("held until") << true << "17:10" << true << "Until\n5:10pm"
                                    << "holdButtonSmall";
        QTest::newRow("held for good") << true << "-" << true << "Hold"
                                       << "xLargeLabel";
        // With schedules off there is nothing to return to, so a plain label replaces the button;
        // the next row expects the same when the zone has a hold.
        QTest::newRow("no schedules") << false << "" << false << "Holding"
                                      << "mediumLabel";
        QTest::newRow("no schedules, held") << false << "-" << false << "Holding"
                                            << "mediumLabel";
    }
    void holdDisplay()
    {
        QFETCH(bool, schedules);
        QFETCH(QString, hold);
        QFETCH(bool, asButton);
        QFETCH(QString, text);
        QFETCH(QString, style);
        if (!schedules)
            loadSystemWith(QStringLiteral("<cfgpgm>on</cfgpgm>"), QStringLiteral("<cfgpgm>off</cfgpgm>"));
        // Translates the column's "-" into the empty end of a permanent hold. An empty column
        // writes no hold.
        if (!hold.isEmpty())
            holdZone(SD::ACTIVITY_AWAY, hold == QStringLiteral("-") ? QString() : hold);
        open();
        // The button and the label exclude each other, so both are checked against the same flag.
        QCOMPARE(home()->holds()->holdButton()->isVisible(), asButton);
        QCOMPARE(home()->holds()->holdLabel()->isVisible(), !asButton);
        QCOMPARE(holdText(), text);
        // The button and the label have different types; the cast gives both arms of the
        // conditional the common type QWidget pointer.
        QCOMPARE(StyleSheet::styleName(asButton ? static_cast<QWidget *>(home()->holds()->holdButton())
                                                : home()->holds()->holdLabel()),
                 style);
    }

    // The occupancy override shows instead of the hold and takes no taps, until a local change.
    void occupancyOverride()
    {
        setZoneStatusText(QStringLiteral("occupancyOverride"), QStringLiteral("on"));
        // The override was written to the status document only. The cache has to be initialized
        // after that write and before the view opens, for the override to show.
        Model::statusCache().initialize();
        open();
        QVERIFY(!home()->holds()->holdButton()->isVisible());
        QVERIFY(home()->holds()->holdLabel()->isVisible());
        QCOMPARE(home()->holds()->holdLabel()->text(), QStringLiteral("Occupancy override"));
        QCOMPARE(StyleSheet::styleName(home()->holds()->holdLabel()), QStringLiteral("tinyLabel"));
        ScreenFrame::click(home()->holds()->holdLabel());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);

        // With schedules on this choice ends in the hold-until pop-up, so Done is needed to return
        // to the active view. The hold ends at the next period, 07:30.
        chooseActivity(SD::ACTIVITY_AWAY);
        ScreenFrame::click(home()->holds()->holdUntilDoneButton());
        QVERIFY(home()->holds()->holdButton()->isVisible());
        QCOMPARE(holdText(), QStringLiteral("Until\n7:30am"));
        // The label must also lose the tiny style of the override text, although the button is
        // what shows now.
        QCOMPARE(StyleSheet::styleName(home()->holds()->holdLabel()), QStringLiteral("mediumLabel"));
    }

    // During a vacation: a zone on the vacation leaves it on a hold of "home" until a time; its
    // hold button does nothing; a zone that holds gets the vacation-hold pop-up.
    void vacation()
    {
        runVacation();
        open();
        QCOMPARE(home()->holds()->activityButton()->text(), QStringLiteral("Vacation"));
        // The text comes from the vacation's end date, January 5, as the zone has no hold of its
        // own.
        QCOMPARE(holdText(), QStringLiteral("Until\nJan 5"));
        QVERIFY(home()->holds()->holdLabel()->isVisible());

        ScreenFrame::click(home()->holds()->holdLabel());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        // On a vacation the activity button skips the activity pop-up. It writes a hold of "home"
        // at once and goes straight to choosing the end.
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        QCOMPARE(sys()->getZoneHoldActivity(1), SD::ACTIVITY_HOME);
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_ON);
        QCOMPARE(entry().currentActivity, SD::ACTIVITY_HOME);
        QCOMPARE(entry().htsp, sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_HOME));
        ScreenFrame::click(home()->holds()->holdUntilDoneButton());
        QCOMPARE(holdText(), QStringLiteral("Until\n7:30am"));

        // The zone now holds while the vacation is still running, so the button that usually opens
        // the hold pop-up leads to the vacation-hold one.
        ScreenFrame::click(home()->holds()->holdButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_VACATION);
        // Going back to the vacation clears the zone's hold and its activity, and the cache
        // returns to "vacation" instead of the schedule's activity.
        ScreenFrame::click(home()->holds()->holdVacationButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_OFF);
        QCOMPARE(sys()->getZoneHoldActivity(1), QString());
        QCOMPARE(entry().currentActivity, SD::ACTIVITY_VACATION);
        QCOMPARE(home()->holds()->activityButton()->text(), QStringLiteral("Vacation"));
    }

    // A running vacation puts the all-zones hold aside: the vacation's hold-until edits the zone,
    // at its opening and at Done alike.
    void vacationHoldUntilActsOnTheZone()
    {
        // The two holds get different ends, 20:00 for all zones and 09:00 for the zone, so each
        // later check shows which one was read or edited.
        runVacation();
        wholeHouseHold(SD::ACTIVITY_AWAY, QStringLiteral("20:00"));
        holdZone(SD::ACTIVITY_WAKE, QStringLiteral("09:00"));
        setStatusText(QStringLiteral("vacatrunning"), QStringLiteral("on"));
        open();
        QCOMPARE(holdText(), QStringLiteral("Until\n9:00am"));
        // The zone already holds, so the activity button opens the vacation-hold pop-up instead of
        // starting a hold of "home" as it does in vacation().
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_VACATION);
        ScreenFrame::click(home()->holds()->holdVacationUntilButton());
        QCOMPARE(home()->holds()->holdUntilTimeLabel()->text(), QStringLiteral("9:00am"));
        ScreenFrame::click(home()->holds()->holdUntilUpButton());
        ScreenFrame::click(home()->holds()->holdUntilDoneButton());
        // One step up from 09:00 gives 09:15 on the zone, while the all-zones end stays at 20:00.
        QCOMPARE(sys()->getZoneHoldTime(1), QStringLiteral("09:15"));
        QCOMPARE(sys()->wholeHouseHoldTime(), QStringLiteral("20:00"));
    }

    // Produces pictures of a held zone and of its hold-until pop-up; apart from the helpers' own
    // checks it compares nothing. QSKIP reports the test as skipped and returns, so no view is
    // opened when screenshots are off.
    void looks()
    {
        if (!Screenshots::enabled())
            QSKIP("screenshots off");
        holdZone(SD::ACTIVITY_SLEEP, QStringLiteral("17:00"));
        open();
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_held"));
        openHoldPopup();
        ScreenFrame::click(home()->holds()->holdUntilButton());
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_holdUntil"));
    }
};

// Supplies main() with an application object and runs the class. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_HomeHolds)
#include "tst_HomeHolds.moc"
