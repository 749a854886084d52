/*
 * Tests the vacation start and end screens by operating their steppers and comparing the labels
 * with the stored UTC texts. A data row fixes the device zone, the wall control's offset, the
 * current time and the stored dates; the steps are then made and Next is pressed. Clock, offset
 * and configuration must be set before the screen is pushed, since the screen takes its first
 * dates from them. Shown times are local, to the wall control when its offset is known and to the
 * device otherwise, while stored times are UTC. That difference accounts for most of the hour
 * shifts in the rows.
 */
#include "Screenshots.h"
#include "TestSupport.h"
#include "VacationFixture.h"

#include "ViewNavigator.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/vacation/VacationLeaveView.h"
#include "views/vacation/VacationReturnView.h"
#include "views/vacation/VacationSaveView.h"
#include "views/vacation/VacationSetPointView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The arguments are UTC, not local time. The milliseconds are added to the time of day alone,
// which would wrap at midnight without moving the date, so keep them small.
QDateTime utc(int y, int m, int d, int h, int min, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min).addMSecs(ms), QTimeZone::utc());
}

// Reads the label in the button's skin, which is the text the user sees and not the value behind
// it.
QString labelOf(SetPointEditor *editor)
{
    return editor->setPointButtonSkin()->setPointLabel()->text();
}

// What the steppers show: "Jul 1 2026 10a:15".
QString shown(VacationLeaveView *view)
{
    // The a or p is part of the hour's label, so it comes before the colon, as in "10a:15".
    return labelOf(view->monthEditor()) + QLatin1Char(' ') + labelOf(view->dayEditor()) + QLatin1Char(' ') +
           labelOf(view->yearEditor()) + QLatin1Char(' ') + labelOf(view->hourEditor()) + QLatin1Char(':') +
           labelOf(view->minuteEditor());
}

// One step of a stepper by its caption's key and direction ("minute-", "month+"), as the user
// makes it: a tap on its value, then on an arrow.
void step(VacationLeaveView *view, const QString &what)
{
    // Cuts off the sign, so "minute-" becomes "minute". A name that matches none of the first four
    // falls through to the year, so a misspelt step would move the year without complaint.
    const QString name = what.chopped(1);
    SetPointEditor *editor = name == QLatin1String("hour")     ? view->hourEditor()
                             : name == QLatin1String("minute") ? view->minuteEditor()
                             : name == QLatin1String("month")  ? view->monthEditor()
                             : name == QLatin1String("day")    ? view->dayEditor()
                                                               : view->yearEditor();
    ScreenFrame::click(editor->setPointButton());
    // Makes sure that the tap has selected this stepper before one of its arrows is used.
    QCOMPARE(view->selectedEditor(), editor);
    ScreenFrame::click(what.endsWith(QLatin1Char('+')) ? editor->setPointUpButton()
                                                       : editor->setPointDownButton());
}
} // namespace

// The vacation's start and end screens through their steppers: the minimums, the zone the dates
// are shown in, the stored UTC texts, and the steps that are refused.
class tst_VacationDates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    // Each row follows one date from storage to the screen and back. For the start, the minimum is
    // now rounded up to the next quarter hour; for the end, it is the start plus one calendar day.
    // A step that would land before the minimum is refused, so the shown date stays where it was.
    void minimumsAndStoredDates_data()
    {
        QTest::addColumn<QByteArray>("deviceZone");
        QTest::addColumn<int>("wallControl"); // minutes west; -1: not known
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("vacstart");
        QTest::addColumn<QString>("vacend");
        QTest::addColumn<bool>("returnScreen");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("storedAfterNext");
        QTest::addColumn<QString>("abbreviation");

        const QByteArray ny("America/New_York");
        // New York is four hours behind UTC in July, so 14:07 UTC is 10:07 on the screen and the
        // minimum becomes 10:15, or 14:15 UTC.
        const QDateTime at1007 = utc(2026, 7, 1, 14, 7);
        QTest::newRow("10:07 shows 10:15 and refuses 10:00")
            << ny << -1 << at1007 << ""
            << "" << false << QStringList{QStringLiteral("minute-")} << "Jul 1 2026 10a:15"
            << "2026-07-01T14:15:00-00:00"
            << "EDT";
        // A time that is already on a quarter hour is its own minimum; rounding up does not push
        // it to 10:30.
        QTest::newRow("at 10:15:00.000 exactly 10:15") << ny << -1 << utc(2026, 7, 1, 14, 15) << ""
                                                       << "" << false << QStringList() << "Jul 1 2026 10a:15"
                                                       << "2026-07-01T14:15:00-00:00"
                                                       << "EDT";
        // The last argument is a single millisecond. It puts now past 10:15, so that quarter is
        // gone and 10:30 is the earliest start.
        QTest::newRow("a millisecond later 10:30") << ny << -1 << utc(2026, 7, 1, 14, 15, 1) << ""
                                                   << "" << false << QStringList() << "Jul 1 2026 10a:30"
                                                   << "2026-07-01T14:30:00-00:00"
                                                   << "EDT";
        // 240 minutes west turns 14:07 UTC into 10:07. The device's own zone, seven hours behind
        // UTC, would have shown 7:07, so the row proves which clock is used. The zone label
        // follows the wall control as well.
        QTest::newRow("wall control's clock, device without daylight saving")
            << QByteArray("America/Phoenix") << 240 << at1007 << ""
            << "" << false << QStringList{QStringLiteral("minute-")} << "Jul 1 2026 10a:15"
            << "2026-07-01T14:15:00-00:00"
            << "AST";
        // With 300 minutes west the stored 12:00 UTC is 7:00am, and one step up gives 8:00am, or
        // 13:00 UTC. Read in the device's zone, the same start would have shown as 4:00am.
        QTest::newRow("wall control 300 west, device 480: 8:00am is 13:00 UTC")
            << QByteArray("America/Los_Angeles") << 300 << utc(2026, 1, 15, 12, 0)
            << "2026-01-20T12:00:00-00:00"
            << "" << false << QStringList{QStringLiteral("hour+")} << "Jan 20 2026 8a:00"
            << "2026-01-20T13:00:00-00:00"
            << "EST";
        // 31 February does not exist, so the day is cut to the last one of the month while the
        // time stays at 10:00. The label says EDT although the date lies in winter, because the
        // abbreviation is the one for now, in July.
        QTest::newRow("31 January stepped to February is 28 February")
            << ny << -1 << at1007 << "2027-01-31T15:00:00-00:00"
            << "" << false << QStringList{QStringLiteral("month+")} << "Feb 28 2027 10a:00"
            << "2027-02-28T15:00:00-00:00"
            << "EDT";
        QTest::newRow("in a leap year 29 February")
            << ny << -1 << at1007 << "2028-01-31T15:00:00-00:00"
            << "" << false << QStringList{QStringLiteral("month+")} << "Feb 29 2028 10a:00"
            << "2028-02-29T15:00:00-00:00"
            << "EDT";
        // The hour wraps within its day and does not carry into the date. 12:45am on 1 July is
        // 04:45 UTC, long before the minimum of 14:15, hence the refusal.
        QTest::newRow("11:45pm up by an hour is 12:45am of that day: refused; a day later it is not")
            << ny << -1 << at1007 << "2026-07-02T03:45:00-00:00"
            << "" << false << QStringList{QStringLiteral("hour+")} << "Jul 1 2026 11p:45"
            << "2026-07-02T03:45:00-00:00"
            << "EDT";
        // The first hour+ is refused as above. After day+ the screen shows 2 July 11:45pm, and the
        // second hour+ wraps to 12:45am of 2 July, which is now after the minimum and is accepted.
        QTest::newRow("then the day, then the hour")
            << ny << -1 << at1007 << "2026-07-02T03:45:00-00:00"
            << "" << false
            << QStringList{QStringLiteral("hour+"), QStringLiteral("day+"), QStringLiteral("hour+")}
            << "Jul 2 2026 12a:45"
            << "2026-07-02T04:45:00-00:00"
            << "EDT";
        // A start still ahead is not kept to the minute: 14:07 UTC is stored, 10:00 is shown, and
        // Next writes 14:00 UTC to match the screen.
        QTest::newRow("a start tomorrow at 10:07 shows 10:00 and Next writes it")
            << ny << -1 << at1007 << "2026-07-02T14:07:00-00:00"
            << "" << false << QStringList() << "Jul 2 2026 10a:00"
            << "2026-07-02T14:00:00-00:00"
            << "EDT";
        QTest::newRow("a start at 10:20 today would show 10:00, before the minimum: 10:15")
            << ny << -1 << at1007 << "2026-07-01T14:20:00-00:00"
            << "" << false << QStringList() << "Jul 1 2026 10a:15"
            << "2026-07-01T14:15:00-00:00"
            << "EDT";
        // The minimum is not forced on a start that has already passed. It keeps its odd minute,
        // and Next leaves the text as it was, down to the "Z" ending that the screen's own writes
        // do not use.
        QTest::newRow("a start that passed last year stays as stored")
            << ny << -1 << at1007 << "2025-12-20T15:07:00Z"
            << "" << false << QStringList() << "Dec 20 2025 10a:07"
            << "2025-12-20T15:07:00Z"
            << "EDT";
        // 13:07 UTC is 9:07am. A step up in minutes still lands before 10:15, so the display and
        // the stored text both stay.
        QTest::newRow("a passed start refuses a step that stays before the minimum")
            << ny << -1 << at1007 << "2026-07-01T13:07:00-00:00"
            << "" << false << QStringList{QStringLiteral("minute+")} << "Jul 1 2026 9a:07"
            << "2026-07-01T13:07:00-00:00"
            << "EDT";
        // Text that is no date is treated like an empty start, and Next replaces it with the
        // minimum.
        QTest::newRow("a start that does not parse shows the minimum")
            << ny << -1 << at1007 << "soon"
            << "" << false << QStringList() << "Jul 1 2026 10a:15"
            << "2026-07-01T14:15:00-00:00"
            << "EDT";

        // The return screen: the start plus one calendar day of the device's zone.
        QTest::newRow("return after 1 March 09:00 shows 2 March 09:00, refuses 1 March")
            << ny << -1 << at1007 << "2027-03-01T14:00:00-00:00"
            << "" << true << QStringList{QStringLiteral("day-")} << "Mar 2 2027 9a:00"
            << "2027-03-02T14:00:00-00:00"
            << "EDT";
        // The end steps from 31 March to 28 February, cut to the month's length. The start is 28
        // February 10:00am, so the minimum end is 1 March and the step is refused.
        QTest::newRow("31 March stepped to February after a start of 28 February is refused")
            << ny << -1 << at1007 << "2027-02-28T15:00:00-00:00"
            << "2027-03-31T14:00:00-00:00" << true << QStringList{QStringLiteral("month-")}
            << "Mar 31 2027 10a:00"
            << "2027-03-31T14:00:00-00:00"
            << "EDT";
        // The start is 10 March 9:00am, so the end may not be before 11 March 9:00am. The stored 5
        // March is replaced by that, and day- from there is refused.
        QTest::newRow("a stored end before a later start's minimum shows and writes the minimum")
            << ny << -1 << at1007 << "2027-03-10T14:00:00-00:00"
            << "2027-03-05T14:00:00-00:00" << true << QStringList{QStringLiteral("day-")}
            << "Mar 11 2027 9a:00"
            << "2027-03-11T14:00:00-00:00"
            << "EDT";
        // The clocks go forward on 14 March 2027. The day is added in local time, so 9:00am stays
        // 9:00am, while UTC moves from 14:00 to 13:00 of the next day.
        QTest::newRow("one calendar day across the clock change is 23 hours")
            << ny << -1 << at1007 << "2027-03-13T14:00:00-00:00"
            << "" << true << QStringList() << "Mar 14 2027 9a:00"
            << "2027-03-14T13:00:00-00:00"
            << "EDT";
        // The end's minimum is not rounded to a quarter hour. Start plus one day gives 10:07,
        // which is shown and written with its minute.
        QTest::newRow("after a running start at 10:07 the end keeps its minute")
            << ny << -1 << at1007 << "2026-06-30T14:07:00-00:00"
            << "" << true << QStringList() << "Jul 1 2026 10a:07"
            << "2026-07-01T14:07:00-00:00"
            << "EDT";
        // 13:00 UTC is 8:00am at 300 minutes west, so the minimum end is 8:00am the next day. The
        // step to 7:00am is refused.
        QTest::newRow("return in the wall control's clock")
            << QByteArray("America/Los_Angeles") << 300 << utc(2026, 1, 15, 12, 0)
            << "2026-01-20T13:00:00-00:00"
            << "" << true << QStringList{QStringLiteral("hour-")} << "Jan 21 2026 8a:00"
            << "2026-01-21T13:00:00-00:00"
            << "EST";
    }
    void minimumsAndStoredDates()
    {
        QFETCH(QByteArray, deviceZone);
        QFETCH(int, wallControl);
        QFETCH(QDateTime, now);
        QFETCH(QString, vacstart);
        QFETCH(QString, vacend);
        QFETCH(bool, returnScreen);
        QFETCH(QStringList, steps);
        QFETCH(QString, shownAfter);
        QFETCH(QString, storedAfterNext);
        QFETCH(QString, abbreviation);

        // Everything the screen depends on is put in place from here to setConfig(), before the
        // push further down.
        VacationFixture f(deviceZone);
        QVERIFY(f.startDemo());
        f.setNow(now);
        // The data column is a plain int, so -1 stands for an unknown offset and becomes an empty
        // optional.
        f.setWallControlOffset(wallControl < 0 ? std::nullopt : std::optional<int>(wallControl));
        f.setConfig({QStringLiteral("vacstart=") + vacstart, QStringLiteral("vacend=") + vacend});

        // The return screen can be held as a VacationLeaveView, which lets shown() and step()
        // serve both screens.
        VacationLeaveView *view = returnScreen ? f.push<VacationReturnView>() : f.push<VacationLeaveView>();
        QVERIFY(view);
        // The hour stepper is selected on entry; this has to be checked before the first step
        // selects another one.
        QCOMPARE(view->selectedEditor(), view->hourEditor());
        QCOMPARE(view->titleLabel()->text(), Texts::content(returnScreen ? QStringLiteral("vacationReturn")
                                                                         : QStringLiteral("leaveVacation")));
        // The label has two wordings, depending on whether the wall control's offset is known. The
        // abbreviation is filled into either.
        QCOMPARE(view->timezoneLabel()->text(),
                 Texts::content(wallControl < 0 ? QStringLiteral("vacationTimezoneLabelUnknownTargetFormat")
                                                : QStringLiteral("vacationTimezoneLabelKnownTargetFormat"),
                                {abbreviation}));
        for (const QString &each : steps)
            step(view, each);
        QCOMPARE(shown(view), shownAfter);

        // Next is what stores a date that no accepted step has written. In the first row the one
        // step is refused, so 14:15 UTC gets into the configuration here.
        ScreenFrame::click(view->doneButton());
        QCOMPARE(f.config(returnScreen ? QStringLiteral("vacend") : QStringLiteral("vacstart")),
                 storedAfterNext);
        // The two screens continue differently: the start leads to the set points, the end to the
        // save screen.
        if (returnScreen)
            QVERIFY(f.top<VacationSaveView>());
        else
            QVERIFY(f.top<VacationSetPointView>());
    }

    // Each accepted step writes at once; a refused one writes nothing.
    void stepsWriteAtOnce()
    {
        VacationFixture f;
        QVERIFY(f.startDemo());
        f.setNow(utc(2026, 7, 1, 14, 7));
        f.setWallControlOffset(std::nullopt);
        auto *view = f.push<VacationLeaveView>();
        // The screen already shows the minimum, but showing it does not store it.
        QCOMPARE(f.config(QStringLiteral("vacstart")), QString());
        step(view, QStringLiteral("minute-"));
        QCOMPARE(f.config(QStringLiteral("vacstart")), QString());
        step(view, QStringLiteral("day+"));
        // The minimum for 14:07 UTC is 14:15 UTC. The first accepted step stores that time one day
        // later, without waiting for Next.
        QCOMPARE(f.config(QStringLiteral("vacstart")), QStringLiteral("2026-07-02T14:15:00-00:00"));
        step(view, QStringLiteral("year+"));
        QCOMPARE(f.config(QStringLiteral("vacstart")), QStringLiteral("2027-07-02T14:15:00-00:00"));
        Screenshots::save(f.window(), QStringLiteral("VacationLeaveView"));
    }

    // The return screen's Back writes the end and closes; the device back key only closes.
    void returnBackWritesTheBackKeyDoesNot()
    {
        // Each way of leaving gets its own fixture, so an end written by Back cannot show up in
        // the other pass.
        for (bool backKey : {false, true}) {
            VacationFixture f;
            QVERIFY(f.startDemo());
            f.setNow(utc(2026, 7, 1, 14, 7));
            f.setWallControlOffset(240);
            f.setConfig({QStringLiteral("vacstart=2026-07-10T13:00:00-00:00"), QStringLiteral("vacend=")});
            // Placed below the return screen, to be the screen that is uncovered when it closes.
            f.push<VacationSetPointView>();
            auto *view = f.push<VacationReturnView>();
            Screenshots::save(f.window(), QStringLiteral("VacationReturnView"));
            if (backKey)
                QVERIFY(f.navigator()->handleBackKey());
            else
                ScreenFrame::click(view->backButton());
            QVERIFY(f.top<VacationSetPointView>());
            // Back stores the shown minimum, the start plus one day: 10 July 13:00 UTC becomes 11
            // July 13:00 UTC. After the back key the end is still empty.
            QCOMPARE(f.config(QStringLiteral("vacend")),
                     backKey ? QString() : QStringLiteral("2026-07-11T13:00:00-00:00"));
            // Leaving the end screen must not rewrite the start, whichever way it is left.
            QCOMPARE(f.config(QStringLiteral("vacstart")), QStringLiteral("2026-07-10T13:00:00-00:00"));
        }
    }
};

QTEST_MAIN(tst_VacationDates)
#include "tst_VacationDates.moc"
