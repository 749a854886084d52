/*
 * Drives the schedule screens with simulated clicks and compares what the widgets show with what
 * the system data holds. Before each test the model is refilled with demo data, zone 1 is selected
 * and an empty screen frame is built; the test then opens the menu and, in most cases, goes on
 * through it to the editor. A day is written as a short list of strings, so input, display and
 * storage can be compared directly. The model is static and shared by the tests and the screens,
 * which is why set-up and tear-down follow a fixed order and why direct edits to the data come
 * before the editor is opened, save where a test removes the record on purpose.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "IViewData.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/PeriodEditor.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/ScheduleCopy.h"
#include "views/menu/MenuRows.h"
#include "views/schedule/CopyZoneScheduleDayView.h"
#include "views/schedule/CopyZoneScheduleView.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleActivityPopup.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using SD = MySolvaneSystemData;

// The fake clock's day (the status moment is a Saturday morning).
const QString TODAY = QStringLiteral("Saturday");
// Days count from Sunday as 0, so Tuesday is 2, Friday 5 and Saturday 6. The same index picks a
// button on the day copy screen.
constexpr int TODAY_INDEX = 6;

// Reads the model, not the widgets. The form matches shownDay except for a missing period, which
// reads "absent" here and "off" there, so the two lists can't be compared directly for such a day.
QStringList storedDay(int zone, const QString &day)
{
    return ScheduleDays::periods(zone, day);
}

// Writes past the editor straight into the model, so the editor doesn't count it as a change of
// its own. An entry such as "-22:00" stores the time with the period not in use.
void setDay(int zone, const QString &day, const QStringList &periods)
{
    ScheduleDays::setPeriods(zone, day, periods);
}

// The period number n starts at 1, like the editor numbers.
QString activityOf(int zone, const QString &day, int n)
{
    return ScheduleDays::activity(zone, day, n);
}

// A period as the schedule tests write it: "HH:MM", with "-" in front when it is not in use.
QString periodText(const QString &time, bool inUse)
{
    // For example, 22:00 not in use becomes "-22:00", and the same time in use stays "22:00".
    return (inUse ? QString() : QStringLiteral("-")) + time;
}

// What the editors show, in the same form ("off" for an editor that only shows).
QStringList shownDay(ScheduleView *view)
{
    // The off state has to be tested first: the other branch treats whatever isn't disabled as in
    // use, so a missing period would otherwise be listed with a time.
    QStringList periods;
    for (PeriodEditor *editor : view->editors()) {
        if (editor->currentState() == PeriodEditor::STATE_OFF)
            periods << QStringLiteral("off");
        else
            periods << periodText(ScheduleUtil::militaryTime(editor->time()),
                                  editor->currentState() != PeriodEditor::STATE_DISABLED);
    }
    return periods;
}

// One action on an editor: "2+3" three steps up on period 2, "3-1" one step down, "3a" adds
// period 3, "2d" deletes period 2. The time editor is opened first and closed after the steps.
void act(ScheduleView *view, const QString &action)
{
    // The period number is a single digit. A failed check in this helper records the failure but
    // returns from the helper alone, so the calling test carries on to its next line.
    PeriodEditor *editor = view->editor(action.left(1).toInt());
    QVERIFY(editor);
    const QChar kind = action.at(1);
    // Adding leaves the editor open in its selected state, which locks the other controls. Closing
    // it here lets the next action reach another period.
    if (kind == QLatin1Char('a')) {
        ScreenFrame::click(editor->addButton());
        QCOMPARE(editor->currentState(), PeriodEditor::STATE_SELECTED);
        ScreenFrame::click(editor->closeButton());
        return;
    }
    // Deleting opens nothing, so there is no editor to close afterwards.
    if (kind == QLatin1Char('d')) {
        ScreenFrame::click(editor->deleteButton());
        return;
    }
    ScreenFrame::click(editor->timeButton());
    QCOMPARE(editor->currentState(), PeriodEditor::STATE_SELECTED);
    // The digits after the sign are the number of clicks, so "1+9" clicks up nine times. Each
    // click moves the time by 15 minutes: 06:00 becomes 08:15.
    for (int i = 0; i < action.mid(2).toInt(); ++i)
        ScreenFrame::click(kind == QLatin1Char('+') ? editor->upButton() : editor->downButton());
    ScreenFrame::click(editor->closeButton());
    QCOMPARE(editor->currentState(), PeriodEditor::STATE_DEFAULT);
}

// Covers the editors of unused and missing periods too, because the view switches the delete
// controls together. That is why the tests compare with five equal flags.
QList<bool> deletable(ScheduleView *view)
{
    QList<bool> flags;
    for (PeriodEditor *editor : view->editors())
        flags << editor->deleteEnabled();
    return flags;
}

// A point 3 pixels in from the bottom left corner, in the view's own coordinates. The tests that
// tap it rely on no control lying there.
QPoint background(QWidget *view)
{
    return {3, view->height() - 3};
}

} // namespace

// The schedule menu, the weekly editor and the two copy screens over the demo documents, driven by
// taps. The clock is fixed on a Saturday, which the editor opens on.
class tst_ScheduleView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;
    // Declared after the clock, so it is also destroyed before it if cleanup has not already done
    // so.
    std::unique_ptr<ScreenFrame> m_frame;

    // The home view goes in first, so the menu sits second on the stack and has something beneath
    // it, as in normal use.
    ScheduleMenuView *openMenu()
    {
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<ScheduleMenuView>());
        return m_frame->top<ScheduleMenuView>();
    }
    // The editor as the user reaches it: the menu's edit row.
    ScheduleView *open()
    {
        ScheduleMenuView *menu = openMenu();
        if (!menu)
            return nullptr;
        // The row is found by its item rather than by a fixed position, so this path still works
        // if the menu order changes.
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_EDIT)));
        return m_frame->top<ScheduleView>();
    }
    // Tests fetch the editor again through this after a copy screen closes, rather than trusting
    // the pointer they held before it opened.
    ScheduleView *editorOnTop() const { return m_frame->top<ScheduleView>(); }

private slots:
    // Runs once for the whole class. The sheet belongs to the application, so it applies to every
    // frame that init builds later.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Qt Test calls this before each test and before each data row. The clock is set up ahead of
    // the demo data and the frame, so both are created with the fixed time in place.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        // Later checks count on this: captions say "Zone 1", and the stored days are mostly read
        // from zone 1.
        Model::setZoneIndex(1);
        m_frame = std::make_unique<ScreenFrame>();
    }
    // Takes things down in the reverse order, so the views are gone before the clock and the model
    // they work with. Qt Test also runs this after a failed test, so one failure doesn't leak
    // state into the next.
    void cleanup()
    {
        m_frame.reset();
        m_clock.reset();
        TestSupport::resetModel();
    }

    void menuOffersTheGuidedWayAndTheEditor()
    {
        ScheduleMenuView *menu = openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Create or Edit Schedule"));
        QCOMPARE(menu->helpID(), QStringLiteral("SCHEDULING-SCS-11-0"));
        QVERIFY(menu->infoButton()->isVisible());
        const QList<MenuRow> &rows = menu->rows()->shownRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).label(), Texts::content(QStringLiteral("schedules.menu.item.guided")));
        QCOMPARE(rows.at(1).label(), Texts::content(QStringLiteral("schedules.menu.item.edit")));
        // The guided way opens the schedule wizard.
        ItemRenderer *guided = menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_GUIDED));
        QVERIFY(guided->isEnabled());
        // Checks that a screen is registered for the wizard; the guided row itself is not clicked
        // in this test.
        QVERIFY(MySolvaneScreens::factory(MySolvaneScreens::SCHEDULE_WIZARD_INTRO_VIEW));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleMenuView"));

        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_EDIT)));
        ScheduleView *view = editorOnTop();
        QVERIFY(view);
        QVERIFY(!view->data());
        // Closed, it hands the menu an empty object.
        ScreenFrame::click(view->backButton());
        menu = m_frame->top<ScheduleMenuView>();
        QVERIFY(menu);
        // Two entries are the home view and the menu: the editor was taken off the stack rather
        // than a second menu put on top.
        QCOMPARE(m_frame->navigator()->length(), 2);
        // The main menu gets an empty object back.
        QVERIFY(std::dynamic_pointer_cast<EmptyViewData>(menu->createReturnObject()));
    }

    void opensOnTodayForTheSelectedZone()
    {
        // A day other than today is selected first, so the next check proves that opening the
        // editor replaced index 1 with the clock's day, 6.
        Model::setScheduleDayIndex(1);
        ScheduleView *view = open();
        QVERIFY(view);
        QCOMPARE(Model::scheduleDayIndex(), TODAY_INDEX);
        QCOMPARE(view->zoneRow()->caption(), QStringLiteral("Zone 1"));
        QCOMPARE(view->dayRow()->caption(), Texts::content(TODAY));
        QCOMPARE(view->zoneRow()->middleButton()->text(),
                 Texts::content(QStringLiteral("schedule.copyZone")));
        QCOMPARE(view->dayRow()->middleButton()->text(), Texts::content(QStringLiteral("schedule.copyDay")));
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
        QVERIFY(!view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("View or Edit Schedule"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(!view->currentEditor());

        // The demo's Saturday: wake, home, two periods not in use, sleep.
        QCOMPARE(shownDay(view), storedDay(1, TODAY));
        QCOMPARE(view->editor(1)->activityButton()->text(),
                 Texts::content(QStringLiteral("activities.wake")));
        QCOMPARE(view->editor(3)->currentState(), PeriodEditor::STATE_DISABLED);
        QCOMPARE(view->editor(5)->heatLabel()->text(), QStringLiteral("64°"));
        QCOMPARE(view->editor(5)->coolLabel()->text(), QStringLiteral("76°"));
        QVERIFY(!view->viewHasChanges());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_default"));

        // Another day on the device's clock: a Tuesday evening.
        m_frame.reset();
        // The new frame starts with an empty stack, so open() can walk the whole path again from
        // the home view.
        m_frame = std::make_unique<ScreenFrame>();
        // 28 March 2017 is a Tuesday, hence index 2. At 21:05 a zone three hours ahead is already
        // on Wednesday, so the moment is built in the device's own time zone.
        m_clock->set(QDateTime(QDate(2017, 3, 28), QTime(21, 5), Seams::deviceTimeZone()));
        QVERIFY(open());
        QCOMPARE(Model::scheduleDayIndex(), 2);
        QCOMPARE(editorOnTop()->dayRow()->caption(), Texts::content(QStringLiteral("Tuesday")));
    }

    // The day's periods in use stay in order within 00:00 and 23:45: shown at once, written with
    // the first change (all five periods).
    void validation_data()
    {
        // In each row, "day" is put in the model before the editor opens, "actions" are run in
        // order, and "shown" and "stored" are the expected results. Unused periods keep their
        // minus sign throughout.
        QTest::addColumn<QStringList>("day");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("shown");
        // Null: the configuration keeps the day as it was.
        QTest::addColumn<QStringList>("stored");
        // The common starting day: three periods in use, followed by two unused ones whose times
        // should survive whatever happens to the others.
        const QStringList morning = {"06:00", "08:00", "17:00", "-22:00", "-23:00"};
        // Nine steps add 2 h 15 min, so period 1 goes from 06:00 to 08:15. That passes period 2 at
        // 08:00, which is raised to 08:15; 17:00 is still later and stays.
        QTest::newRow("a later period is pushed along")
            << morning << QStringList{"1+9"} << QStringList{"08:15", "08:15", "17:00", "-22:00", "-23:00"}
            << QStringList{"08:15", "08:15", "17:00", "-22:00", "-23:00"};
        // 37 steps take 9 h 15 min off 17:00, giving 07:45. Period 2 at 08:00 would now be later,
        // so it comes back to 07:45, while 06:00 is already early enough.
        QTest::newRow("an earlier period is pulled back")
            << morning << QStringList{"3-37"} << QStringList{"06:00", "07:45", "07:45", "-22:00", "-23:00"}
            << QStringList{"06:00", "07:45", "07:45", "-22:00", "-23:00"};
        // Period 2 at 05:00 is raised on screen to the 06:00 before it. With no action, the
        // correction must not reach the model or count as a change.
        QTest::newRow("out of order: shown in order, stored as it was")
            << QStringList{"06:00", "05:00", "07:00", "-22:00", "-23:00"} << QStringList{}
            << QStringList{"06:00", "06:00", "07:00", "-22:00", "-23:00"} << QStringList{};
        // The step moves period 3 from 07:00 to 07:15, and the write carries period 2's correction
        // from 05:00 to 06:00 along with it.
        QTest::newRow("out of order: the first change writes the day")
            << QStringList{"06:00", "05:00", "07:00", "-22:00", "-23:00"} << QStringList{"3+1"}
            << QStringList{"06:00", "06:00", "07:15", "-22:00", "-23:00"}
            << QStringList{"06:00", "06:00", "07:15", "-22:00", "-23:00"};
        // Period 3 can't go past 23:45, so the click changes no time. The stored 06:00 in place of
        // 05:00 for period 2 shows that the day was written all the same.
        QTest::newRow("the last period stays at 23:45 and still writes")
            << QStringList{"06:00", "05:00", "23:45", "-22:00", "-23:00"} << QStringList{"3+1"}
            << QStringList{"06:00", "06:00", "23:45", "-22:00", "-23:00"}
            << QStringList{"06:00", "06:00", "23:45", "-22:00", "-23:00"};
        // The same at the lower limit: period 1 stays at 00:00, and the write shows in period 3,
        // raised from 04:00 to 05:00.
        QTest::newRow("the first period stays at 00:00 and still writes")
            << QStringList{"00:00", "05:00", "04:00", "-22:00", "-23:00"} << QStringList{"1-1"}
            << QStringList{"00:00", "05:00", "05:00", "-22:00", "-23:00"}
            << QStringList{"00:00", "05:00", "05:00", "-22:00", "-23:00"};
        // The limit is applied for display; the model keeps 23:50 until a change is made.
        QTest::newRow("a stored 23:50 shows as 23:45")
            << QStringList{"06:00", "08:00", "23:50", "-22:00", "-23:00"} << QStringList{}
            << QStringList{"06:00", "08:00", "23:45", "-22:00", "-23:00"} << QStringList{};
        // Equal times count as being in order, so neither period has to give way when both sit at
        // the limit.
        QTest::newRow("two periods at 23:45 stay")
            << QStringList{"06:00", "23:45", "23:45", "-22:00", "-23:00"} << QStringList{"2+1"}
            << QStringList{"06:00", "23:45", "23:45", "-22:00", "-23:00"}
            << QStringList{"06:00", "23:45", "23:45", "-22:00", "-23:00"};
        // Steps add to the time as it is and do not round it to a quarter: 08:10 becomes 08:25,
        // not 08:15 or 08:30.
        QTest::newRow("off the quarter hour: steps of 15 minutes")
            << QStringList{"06:00", "08:10", "17:00", "-22:00", "-23:00"} << QStringList{"2+1", "1+1"}
            << QStringList{"06:15", "08:25", "17:00", "-22:00", "-23:00"}
            << QStringList{"06:15", "08:25", "17:00", "-22:00", "-23:00"};
        // Period 3 comes into use with its kept time of 18:00. Period 4 at 17:00 is now too early
        // and is raised to 18:00.
        QTest::newRow("an added period raises the next one")
            << QStringList{"-06:00", "08:00", "-18:00", "17:00", "-23:00"} << QStringList{"3a"}
            << QStringList{"-06:00", "08:00", "18:00", "18:00", "-23:00"}
            << QStringList{"-06:00", "08:00", "18:00", "18:00", "-23:00"};
        // Here the added period gives way: its kept 07:00 lies before period 2, so it is raised to
        // 08:00 and period 2 is not pulled back.
        QTest::newRow("an added period is raised to the one before")
            << QStringList{"-06:00", "08:00", "-07:00", "17:00", "-23:00"} << QStringList{"3a"}
            << QStringList{"-06:00", "08:00", "08:00", "17:00", "-23:00"}
            << QStringList{"-06:00", "08:00", "08:00", "17:00", "-23:00"};
        // Deleting clears the in-use mark and nothing else, so the period can come back later with
        // its old time.
        QTest::newRow("a deleted period keeps its time")
            << morning << QStringList{"2d"} << QStringList{"06:00", "-08:00", "17:00", "-22:00", "-23:00"}
            << QStringList{"06:00", "-08:00", "17:00", "-22:00", "-23:00"};
        // Eight steps take period 1 from 06:00 to 08:00, past the unused period 2 at 07:00. Unused
        // periods have no part in the order, so 07:00 stays.
        QTest::newRow("a period not in use is never pushed")
            << QStringList{"06:00", "-07:00", "17:00", "-22:00", "-23:00"} << QStringList{"1+8"}
            << QStringList{"08:00", "-07:00", "17:00", "-22:00", "-23:00"}
            << QStringList{"08:00", "-07:00", "17:00", "-22:00", "-23:00"};
    }
    void validation()
    {
        QFETCH(QStringList, day);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        setDay(1, TODAY, day);
        // Taken after the day is set, so any difference found at the end was made by the editor.
        const QString programBefore = Model::systemData()->getZoneSchedule(1).toString();
        ScheduleView *view = open();
        QVERIFY(view);
        QCOMPARE(storedDay(1, TODAY), day); // the refresh writes nothing
        for (const QString &action : std::as_const(actions))
            act(view, action);
        QCOMPARE(shownDay(view), shown);
        // An empty "stored" list stands for the day as it was put in, so the rows without a write
        // don't have to repeat it.
        QCOMPARE(storedDay(1, TODAY), stored.isEmpty() ? day : stored);
        // A step that is stopped at a limit still counts as a change, so the flag depends on
        // whether there was an action and not on whether a time moved.
        QCOMPARE(view->viewHasChanges(), !actions.isEmpty());
        // Comparing the whole zone program also catches changes to other days or to activities,
        // which the list of times would not show.
        if (actions.isEmpty())
            QCOMPARE(Model::systemData()->getZoneSchedule(1).toString(), programBefore);
    }

    void deleteFollowsTheCountOfPeriodsInUse()
    {
        setDay(1, TODAY, {"06:00", "08:00", "-17:00", "-22:00", "-23:00"});
        ScheduleView *view = open();
        // Two periods are in use, so one may go. The flag is on for all five editors, including
        // the three that are not in use.
        QCOMPARE(deletable(view), QList<bool>(5, true));
        act(view, QStringLiteral("2d"));
        // The last period in use cannot go.
        QCOMPARE(deletable(view), QList<bool>(5, false));
        // The flag has to reach the button itself: the click that follows lands on a disabled
        // control and must leave period 1 in use.
        QVERIFY(!view->editor(1)->deleteButton()->isEnabled());
        ScreenFrame::click(view->editor(1)->deleteButton());
        QCOMPARE(view->editor(1)->currentState(), PeriodEditor::STATE_DEFAULT);
        // Adding brings every delete control back; all five can be in use.
        for (const QString &add : QStringList{"2a", "3a", "4a", "5a"})
            act(view, add);
        QCOMPARE(deletable(view), QList<bool>(5, true));
        // Period 2 is back at 08:00, the time it had when it was deleted, and the others come in
        // at the times they were stored with.
        QCOMPARE(storedDay(1, TODAY), (QStringList{"06:00", "08:00", "17:00", "22:00", "23:00"}));
    }

    void timeEditorAndActivityChoicesHoldTheOtherControls()
    {
        ScheduleView *view = open();
        PeriodEditor *second = view->editor(2);
        ScreenFrame::click(second->timeButton());
        QCOMPARE(view->currentState(), ScheduleView::STATE_SELECTED);
        QCOMPARE(view->stateGroup(), ScheduleView::GROUP_SELECTED);
        QCOMPARE(view->currentEditor(), second);
        // The open editor stays usable so that its arrows and close button work, while the rest is
        // locked until it closes.
        for (PeriodEditor *editor : view->editors())
            QCOMPARE(editor->isEnabled(), editor == second);
        QVERIFY(!view->zoneRow()->isEnabled() && !view->dayRow()->isEnabled());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_selected"));

        // A tap on the background closes the time editor and frees the rest.
        ScreenFrame::click(view, background(view));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(second->currentState(), PeriodEditor::STATE_DEFAULT);
        for (PeriodEditor *editor : view->editors())
            QVERIFY(editor->isEnabled());
        QVERIFY(view->zoneRow()->isEnabled() && view->dayRow()->isEnabled());

        // The activity choices: only that period changes.
        const QString firstActivity = activityOf(1, TODAY, 1);
        ScreenFrame::click(second->activityButton());
        QCOMPARE(view->currentState(), ScheduleView::STATE_ACTIVITY);
        QVERIFY(view->activityPopup()->isVisible());
        QCOMPARE(view->activityPopup()->button(SD::ACTIVITY_AWAY)->objectName(),
                 QStringLiteral("changeActivityAwayButton"));
        // The choices lock the other periods and the rows just as the time editor does.
        QVERIFY(!view->editor(1)->isEnabled() && !view->dayRow()->isEnabled());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_activity"));
        // A second tap on the activity closes the choices without a change.
        ScreenFrame::click(second->activityButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(!view->activityPopup()->isVisible());
        QVERIFY(!view->viewHasChanges());
        // So does a tap on the background.
        ScreenFrame::click(second->activityButton());
        ScreenFrame::click(view, background(view));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(second->currentState(), PeriodEditor::STATE_DEFAULT);
        QVERIFY(!view->activityPopup()->isVisible());
        QVERIFY(view->zoneRow()->isEnabled());

        ScreenFrame::click(second->activityButton());
        ScreenFrame::click(view->activityPopup()->button(SD::ACTIVITY_AWAY));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(second->currentState(), PeriodEditor::STATE_DEFAULT);
        QVERIFY(!view->activityPopup()->isVisible());
        QCOMPARE(second->activityButton()->text(), Texts::content(QStringLiteral("activities.away")));
        // The choice is checked in the label and in the model, and period 1 must still have the
        // activity noted earlier.
        QCOMPARE(activityOf(1, TODAY, 2), SD::ACTIVITY_AWAY);
        QCOMPARE(activityOf(1, TODAY, 1), firstActivity);
        // The set points shown belong to the activity, so the heat text changes along with it.
        QCOMPARE(second->heatLabel()->text(), QStringLiteral("62°"));
        QVERIFY(view->viewHasChanges());

        // The choices of the last period open above it, inside the screen.
        ScreenFrame::click(view->editor(5)->activityButton());
        const QRect popup = view->activityPopup()->geometry();
        // The last period has the least room below it. mapTo gives the top edge of its editor in
        // the view's coordinates, so the popup's bottom edge can be compared with it.
        QVERIFY(view->rect().contains(popup));
        QVERIFY(popup.bottom() < view->editor(5)->mapTo(view, QPoint(0, 0)).y());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_activityLastPeriod"));
    }

    void aStepAfterAnotherDayStartsFromThatDaysTime()
    {
        // Period 2 has other times on Friday: a step there must push period 3, not pull period 2.
        setDay(1, QStringLiteral("Friday"), {"06:00", "07:00", "07:10", "-22:00", "-23:00"});
        ScheduleView *view = open();
        // Leaves period 2 as the last one edited, with Saturday's time, so a value carried over to
        // the next day would show up.
        act(view, QStringLiteral("2+1")); // Saturday's period 2, now current at 09:15
        ScreenFrame::click(view->dayRow()->previousButton());
        QCOMPARE(view->dayRow()->caption(), Texts::content(QStringLiteral("Friday")));
        // Friday's period 2 goes from 07:00 to 07:15 and passes period 3 at 07:10, which is raised
        // to 07:15. Had the view still held 09:15 for period 2, the step would have looked like a
        // move back and the wrong period would have given way.
        act(view, QStringLiteral("2+1"));
        QCOMPARE(shownDay(view), (QStringList{"06:00", "07:15", "07:15", "-22:00", "-23:00"}));
        QCOMPARE(storedDay(1, QStringLiteral("Friday")), shownDay(view));
    }

    void zonesAndDaysStep()
    {
        ScheduleView *view = open();
        // Zone 2 sleeps at other set points: the texts follow the zone shown.
        ScreenFrame::click(view->zoneRow()->nextButton());
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(view->zoneRow()->caption(), QStringLiteral("Zone 2"));
        QCOMPARE(view->editor(5)->heatLabel()->text(), QStringLiteral("66°"));
        QCOMPARE(view->editor(5)->coolLabel()->text(), QStringLiteral("74°"));
        // Zones 5 to 8 are not enabled: from 4 the next zone is 1, and back again.
        for (int i = 0; i < 3; ++i)
            ScreenFrame::click(view->zoneRow()->nextButton());
        // The first click went to zone 2; three more go to 3, 4 and then round to 1, skipping the
        // zones that are not enabled.
        QCOMPARE(Model::zoneIndex(), 1);
        ScreenFrame::click(view->zoneRow()->previousButton());
        QCOMPARE(Model::zoneIndex(), 4);
        QCOMPARE(shownDay(view), storedDay(4, TODAY));

        // Saturday wraps to Sunday and back.
        ScreenFrame::click(view->dayRow()->nextButton());
        QCOMPARE(Model::scheduleDayIndex(), 0);
        QCOMPARE(view->dayRow()->caption(), Texts::content(QStringLiteral("Sunday")));
        QCOMPARE(shownDay(view), storedDay(4, QStringLiteral("Sunday")));
        ScreenFrame::click(view->dayRow()->previousButton());
        // The first click returns from Sunday to Saturday, and this one goes on to Friday, index
        // 5.
        ScreenFrame::click(view->dayRow()->previousButton());
        QCOMPARE(Model::scheduleDayIndex(), 5);
        // Looking through zones and days is not an edit, so the view must not report a change.
        QVERIFY(!view->viewHasChanges());

        // The zone and day reached stay selected after the editor closes.
        ScreenFrame::click(view->backButton());
        QVERIFY(m_frame->top<ScheduleMenuView>());
        // The selection lives in the model and is not undone by Cancel.
        QCOMPARE(Model::zoneIndex(), 4);
        QCOMPARE(Model::scheduleDayIndex(), 5);
    }

    void aSingleZoneHasNoZoneCopy()
    {
        // Must come before the editor opens, which then finds zone 1 as the sole enabled zone.
        for (int zone = 2; zone <= 8; ++zone)
            DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[%1]/enabled").arg(zone), SD::OFF);
        ScheduleView *view = open();
        QVERIFY(view->zoneRow()->isVisible());
        QVERIFY(!view->zoneRow()->middleButton()->isVisible());
        // With one enabled zone, both arrows lead back to the same zone instead of to an empty
        // one.
        ScreenFrame::click(view->zoneRow()->nextButton());
        ScreenFrame::click(view->zoneRow()->previousButton());
        QCOMPARE(Model::zoneIndex(), 1);
        QCOMPARE(view->zoneRow()->caption(), QStringLiteral("Zone 1"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_singleZone"));
    }

    void zoneNamesShowAsWritten()
    {
        DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[1]/name"),
                                    QStringLiteral("<b>Den</b> & Co"));
        ScheduleView *view = open();
        QCOMPARE(view->zoneRow()->caption(), QStringLiteral("<b>Den</b> & Co"));
        // A QLabel left to detect the format would take the tags for markup and show "Den" in
        // bold. Plain text keeps the name exactly as it was typed.
        QCOMPARE(view->zoneRow()->captionLabel()->textFormat(), Qt::PlainText);
    }

    void aDayLackingAPeriodShowsItOff()
    {
        const QString day = QStringLiteral("config/zones/zone[1]/program/day[Saturday]/");
        // Period 4 loses its content, after which the model reports it as absent and its editor is
        // off.
        DocumentEdit::setSystemText(day + QStringLiteral("period[4]"), QString());
        DocumentEdit::setSystemTexts(day + QStringLiteral("period[3]"), {"time=20:00", "enabled=on"});
        ScheduleView *view = open();
        QCOMPARE(shownDay(view), (QStringList{"07:30", "09:00", "20:00", "off", "23:00"}));
        QVERIFY(!view->editor(4)->addButton()->isVisible());
        // Left out of the order: period 3 pushes period 5, past the missing one.
        act(view, QStringLiteral("3+13"));
        // Thirteen steps add 3 h 15 min to 20:00, giving 23:15. Period 5 at 23:00 is raised to
        // match, with the missing period 4 passed over.
        QCOMPARE(shownDay(view), (QStringList{"07:30", "09:00", "23:15", "off", "23:15"}));
        QCOMPARE(storedDay(1, TODAY), (QStringList{"07:30", "09:00", "23:15", "absent", "23:15"}));
        // And out of the count: with two periods left, deleting one leaves the other alone.
        act(view, QStringLiteral("1d"));
        act(view, QStringLiteral("2d"));
        // Periods 3 and 5 are still in use, so deleting stays possible. Once period 3 goes as
        // well, just one is left; had the missing period been counted, the controls would have
        // stayed on.
        QCOMPARE(deletable(view), QList<bool>(5, true));
        act(view, QStringLiteral("3d"));
        QCOMPARE(deletable(view), QList<bool>(5, false));
        QCOMPARE(storedDay(1, TODAY), (QStringList{"-07:30", "-09:00", "-23:15", "absent", "23:15"}));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_periodsNotInUse"));
    }

    void withoutARecordNothingBreaks()
    {
        ScheduleView *view = open();
        // The record goes away while the editor is open, so the steps, the texts and the copy
        // screen below all have to cope with having no data.
        Model::setSystemData(nullptr);
        ScreenFrame::click(view->dayRow()->nextButton());
        ScreenFrame::click(view->zoneRow()->nextButton());
        QCOMPARE(shownDay(view), QStringList(5, QStringLiteral("off")));
        QCOMPARE(view->zoneRow()->caption(), QString());
        QCOMPARE(view->editor(1)->heatLabel()->text(), QStringLiteral("--"));
        ScreenFrame::click(view->dayRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleDayView>();
        QVERIFY(copy);
        ScreenFrame::click(copy->days()->allButton());
        ScreenFrame::click(copy->doneButton());
        QVERIFY(editorOnTop());
        // The days were toggled on, but with no record there is nothing to copy, so the copy must
        // not report a change.
        QVERIFY(!editorOnTop()->viewHasChanges());
    }

    // ---- The copy screens ----

    void dayCopyTogglesAndTitle()
    {
        ScheduleView *view = open();
        ScreenFrame::click(view->dayRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleDayView>();
        QVERIFY(copy);
        QCOMPARE(copy->titleLabel()->text(), QStringLiteral("Zone 1, Saturday\nCopy this day to:"));
        QCOMPARE(copy->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(copy->doneButton()->text(), Texts::content(QStringLiteral("copy")));
        QCOMPARE(copy->helpID(), QStringLiteral("SCHEDULING-SCS-9-0"));
        QCOMPARE(copy->getAnalyticsData().title(), QStringLiteral("Copy Zone Schedule Days"));
        QCOMPARE(copy->getAnalyticsData().parameters().value(QStringLiteral("zoneIndex")).toInt(), 1);
        QCOMPARE(copy->getAnalyticsData().parameters().value(QStringLiteral("scheduleDayIndex")).toInt(),
                 TODAY_INDEX);
        DayToggleGroup *days = copy->days();
        QCOMPARE(days->dayButton(0)->objectName(), QStringLiteral("sunButton"));
        QCOMPARE(days->dayButton(0)->text(), QStringLiteral("sun"));
        // A value-initialised set of toggles is all off, so the screen opens with no day chosen,
        // not even the one being copied.
        QCOMPARE(days->toggles(), ScheduleCopy::DayToggles{});
        Screenshots::save(m_frame->window(), QStringLiteral("CopyZoneScheduleDayView"));

        // By hand, then weekdays: only Monday to Friday stay on.
        ScreenFrame::click(days->dayButton(0));
        ScreenFrame::click(days->dayButton(3));
        // Buttons 0 and 3 are Sunday and Wednesday; the hand-made choice is read back in
        // Sunday-first order.
        QCOMPARE(days->toggles(), (ScheduleCopy::DayToggles{true, false, false, true, false, false, false}));
        ScreenFrame::click(days->allButton());
        QCOMPARE(days->toggles(), ScheduleCopy::allDays());
        ScreenFrame::click(days->weekButton());
        // Weekdays replaces the choice instead of adding to it: Saturday and Sunday, on a moment
        // ago, go off.
        QCOMPARE(days->toggles(), ScheduleCopy::weekdays());
        Screenshots::save(m_frame->window(), QStringLiteral("CopyZoneScheduleDayView_weekdays"));

        // Cancel copies nothing and returns no change.
        const QString before = Model::systemData()->getZoneSchedule(1).toString();
        // Five days are still toggled on at this point, so Cancel really has a copy to discard.
        ScreenFrame::click(copy->backButton());
        QVERIFY(editorOnTop());
        QVERIFY(!editorOnTop()->viewHasChanges());
        QCOMPARE(Model::systemData()->getZoneSchedule(1).toString(), before);
    }

    void dayCopyWritesTheDayAndTheEditorStaysOnIt()
    {
        ScheduleView *view = open();
        ScreenFrame::click(view->dayRow()->previousButton()); // Friday
        // Makes Friday differ from the demo data before its times are noted, so the copies can't
        // match by chance.
        act(view, QStringLiteral("1+2"));
        const QStringList friday = storedDay(1, QStringLiteral("Friday"));
        const QString fridayActivity = activityOf(1, QStringLiteral("Friday"), 2);
        ScreenFrame::click(view->dayRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleDayView>();
        // Friday itself is among the weekdays. Copying a day onto itself must do no harm, and the
        // last check confirms that it is unchanged.
        ScreenFrame::click(copy->days()->weekButton());
        ScreenFrame::click(copy->doneButton());
        view = editorOnTop();
        QVERIFY(view);
        QCOMPARE(view->dayRow()->caption(), Texts::content(QStringLiteral("Friday")));
        QCOMPARE(Model::scheduleDayIndex(), 5);
        QVERIFY(view->viewHasChanges());
        for (const QString &day : QStringList{"Monday", "Tuesday", "Wednesday", "Thursday"}) {
            QCOMPARE(storedDay(1, day), friday);
            QCOMPARE(activityOf(1, day, 2), fridayActivity);
        }
        // Saturday was not chosen, so it must keep its own times.
        QVERIFY(storedDay(1, TODAY) != friday);
        QCOMPARE(shownDay(view), friday);
    }

    void selfCopiesChangeNothingAndStillCount()
    {
        ScheduleView *view = open();
        // Covers the whole configuration, not one zone, so a write to a wrong zone would show as
        // well.
        const QString before = Model::systemData()->config().toString();
        ScreenFrame::click(view->dayRow()->middleButton());
        auto *dayCopy = m_frame->top<CopyZoneScheduleDayView>();
        ScreenFrame::click(dayCopy->days()->dayButton(TODAY_INDEX));
        ScreenFrame::click(dayCopy->doneButton());
        // No step was made in this test, so the flag can come from nothing but the copy's result.
        QVERIFY(editorOnTop()->viewHasChanges());
        QCOMPARE(Model::systemData()->config().toString(), before);

        m_frame.reset();
        // A new editor starts without the change flag left by the day copy, so the zone copy is
        // tested by itself.
        m_frame = std::make_unique<ScreenFrame>();
        view = open();
        ScreenFrame::click(view->zoneRow()->middleButton());
        auto *zoneCopy = m_frame->top<CopyZoneScheduleView>();
        QVERIFY(zoneCopy);
        ScreenFrame::click(zoneCopy->buttonGrid()->button(1));
        ScreenFrame::click(zoneCopy->doneButton());
        QVERIFY(editorOnTop()->viewHasChanges());
        QCOMPARE(Model::systemData()->config().toString(), before);
    }

    void copiesWithNothingOnReturnNoChange()
    {
        ScheduleView *view = open();
        const QString before = Model::systemData()->config().toString();
        ScreenFrame::click(view->dayRow()->middleButton());
        ScreenFrame::click(m_frame->top<CopyZoneScheduleDayView>()->doneButton());
        // Confirming with no day chosen must act like Cancel. The same editor then goes on to the
        // zone copy, so a flag set wrongly here would also spoil the second half.
        QVERIFY(!editorOnTop()->viewHasChanges());
        ScreenFrame::click(editorOnTop()->zoneRow()->middleButton());
        ScreenFrame::click(m_frame->top<CopyZoneScheduleView>()->doneButton());
        QVERIFY(editorOnTop());
        QVERIFY(!editorOnTop()->viewHasChanges());
        QCOMPARE(Model::systemData()->config().toString(), before);
    }

    void zoneCopyOffersTheEnabledZones()
    {
        ScheduleView *view = open();
        ScreenFrame::click(view->zoneRow()->nextButton()); // zone 2
        // Gives zone 2 a program of its own, so the comparisons at the end can tell copied zones
        // from untouched ones.
        act(view, QStringLiteral("1+1"));
        ScreenFrame::click(view->zoneRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleView>();
        QVERIFY(copy);
        QCOMPARE(copy->titleLabel()->text(), QStringLiteral("Zone 2 schedule\nCopy to these zones:"));
        QCOMPARE(copy->doneButton()->text(), Texts::content(QStringLiteral("copy")));
        QCOMPARE(copy->helpID(), QStringLiteral("SCHEDULING-SCS-8-0"));
        QCOMPARE(copy->getAnalyticsData().title(), QStringLiteral("Copy Zone Schedule"));
        QCOMPARE(copy->getAnalyticsData().parameters().value(QStringLiteral("zoneIndex")).toInt(), 2);
        ToggleButtonGrid *grid = copy->buttonGrid();
        // Buttons 1 to 8 stand for the zones and button 9 for all zones. The demo data enables the
        // first four.
        for (int n = 1; n <= 8; ++n)
            QCOMPARE(grid->button(n)->isEnabled(), n <= 4);
        QCOMPARE(grid->button(2)->text(), QStringLiteral("Zone 2"));
        QCOMPARE(grid->button(9)->text(), Texts::content(QStringLiteral("allzones")));
        Screenshots::save(m_frame->window(), QStringLiteral("CopyZoneScheduleView"));

        // All zones turns itself off and every zone toggle on.
        ScreenFrame::click(grid->button(9));
        // This button works as a command and not as a lasting choice, so it must not stay checked.
        QVERIFY(!grid->button(9)->isChecked());
        // Disabled zones are left out even when all are asked for, while the source zone 2 is
        // included.
        QCOMPARE(grid->selectedZoneIds(), (QStringList{"1", "2", "3", "4"}));
        Screenshots::save(m_frame->window(), QStringLiteral("CopyZoneScheduleView_allZones"));
        // Takes zone 1 out again, which makes it the control case: it must still differ from zone
        // 2 after the copy.
        ScreenFrame::click(grid->button(1));
        ScreenFrame::click(copy->doneButton());
        QVERIFY(editorOnTop());
        QCOMPARE(Model::zoneIndex(), 2);
        const QString zone2 = Model::systemData()->getZoneSchedule(2).toString();
        for (int zone : {3, 4})
            QCOMPARE(Model::systemData()->getZoneSchedule(zone).toString(), zone2);
        QVERIFY(Model::systemData()->getZoneSchedule(1).toString() != zone2);
    }
};

// With Qt Widgets in use, this macro creates a QApplication, which the style sheet call and the
// widgets need, and then runs the private slots as tests.
QTEST_MAIN(tst_ScheduleView)
#include "tst_ScheduleView.moc"
