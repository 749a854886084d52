/*
 * Taps through the schedule wizard in a real window and compares titles, time lists, the depth of
 * the navigation stack and the stored configuration with what each answer should lead to. The
 * tests share the global Model, so init() resets it, installs a fake clock, loads the demo data
 * and builds a fresh window, and cleanup() takes these down in reverse. A test either walks the
 * steps itself, looking up the current screen with top<T>(), or lets ScheduleWizardDriver answer
 * the questions up to the preview. What the wizard wrote is read from the configuration with
 * program() and from the preview's editors with shown(); both give the same text form, so the
 * lists compare directly.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/PeriodEditor.h"
#include "components/SelectorRow.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "utils/ScheduleUtil.h"
#include "views/menu/MenuRows.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleView.h"
#include "views/schedule/ScheduleWizardHomeTimeView.h"
#include "views/schedule/ScheduleWizardHomeView.h"
#include "views/schedule/ScheduleWizardIntroView.h"
#include "views/schedule/ScheduleWizardLeaveTimeView.h"
#include "views/schedule/ScheduleWizardMoreDaysView.h"
#include "views/schedule/ScheduleWizardMoreSchedulesView.h"
#include "views/schedule/ScheduleWizardMoreZonesView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSaveView.h"
#include "views/schedule/ScheduleWizardSelectDaysView.h"
#include "views/schedule/ScheduleWizardSelectZonesView.h"
#include "views/schedule/ScheduleWizardSleepTimeView.h"
#include "views/schedule/ScheduleWizardSleepView.h"
#include "views/schedule/ScheduleWizardSummaryView.h"
#include "views/schedule/ScheduleWizardWakeTimeView.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using Answers = ScheduleWizardDriver::Answers;

// The index is the day number that the day toggles and Model::scheduleDayIndex() use, 0 for Sunday
// to 6 for Saturday, so the order must stay. The names also serve as keys for ScheduleDays and
// Texts::content().
const QStringList DAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Expected wording is looked up by key in the application's own text table, so rewording a title
// doesn't break the tests, while showing the wrong key's text does.
QString content(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}

// One period as the wizard's table gives it: "wake 06:00", or "off" for a period not in use.
QStringList program(int zone, const QString &day)
{
    // A leading dash marks a period as not in use while its time stays behind it: "-08:00" gives
    // "off", and "06:00" with the activity wake gives "wake 06:00".
    QStringList periods;
    const QStringList times = ScheduleDays::periods(zone, day);
    // Periods are numbered from 1 and the list of times from 0, hence the n - 1 below.
    for (int n = 1; n <= times.size(); ++n) {
        const QString &time = times.at(n - 1);
        periods << (time.startsWith(QLatin1Char('-')) ? QStringLiteral("off")
                                                      : ScheduleDays::activity(zone, day, n) + u' ' + time);
    }
    return periods;
}

// The same as the preview's editors show it.
QStringList shown(ScheduleWizardSaveView *preview)
{
    // militaryTime() brings the editor's time into the 24-hour form of the stored times, such as
    // "sleep 23:00", so that this list can be compared with the same expected list as program().
    QStringList periods;
    for (int n = 1; n <= 5; ++n) {
        PeriodEditor *editor = preview->editor(n);
        periods << (editor->currentState() == PeriodEditor::STATE_OFF
                        ? QStringLiteral("off")
                        : editor->activity() + u' ' + ScheduleUtil::militaryTime(editor->time()));
    }
    return periods;
}

// Time and activity of every period, in use or not.
QStringList timesAndActivities(int zone, const QString &day)
{
    // Dropping the dash makes "-08:00" and "08:00" read the same, so a comparison before and after
    // shows whether a period that was switched off lost its time or activity.
    QStringList periods;
    const QStringList times = ScheduleDays::periods(zone, day);
    for (int n = 1; n <= times.size(); ++n) {
        // A copy, not a reference as in program(), because the dash is removed from it in place.
        QString time = times.at(n - 1);
        time.remove(QLatin1Char('-'));
        periods << ScheduleDays::activity(zone, day, n) + u' ' + time;
    }
    return periods;
}

// Keeps the order of the labels, so comparing the result checks the order on screen as well as the
// names.
QStringList labelTexts(const QList<QLabel *> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

// The editor's list must hold at least one entry, since the first one is read without a check.
QString firstLabel(SetPointEditor *editor)
{
    return editor->dataProvider()->constFirst()->label.toString();
}

// With no selection this gives an empty string, so a comparison fails with a readable message
// instead of following a null pointer.
QString selectedLabel(SetPointEditor *editor)
{
    return editor->selectedItem() ? editor->selectedItem()->label.toString() : QString();
}

} // namespace

// The schedule wizard over the demo documents (zones 1 to 4 enabled, zoning on), driven by taps
// from the schedule menu's guided row; its saves complete at once in demo mode.
class tst_ScheduleWizardViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;
    // Declared after the clock, so even the implicit destruction of the members takes the window
    // down before the clock, the same order as cleanup().
    std::unique_ptr<ScreenFrame> m_frame;

    // Usable only between init() and cleanup(), while the frame exists.
    ViewNavigator *nav() const { return m_frame->navigator(); }
    // The tests count on a null result when the current screen is of another type: toWakeStep()
    // branches on it, and QVERIFY(top<T>()) is how a test asserts which screen is showing.
    template <typename T> T *top() const { return m_frame->top<T>(); }

    // Builds the stack that the later length checks count from: home, schedule menu, introduction,
    // so 3 deep on return. The zone choice makes it 4 and the day choice 5, or 4 when zoning is
    // off. Returns null if the menu or the introduction doesn't come up.
    ScheduleWizardIntroView *openWizard()
    {
        nav()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        nav()->pushView(ViewNavigator::factory<ScheduleMenuView>());
        auto *menu = top<ScheduleMenuView>();
        if (!menu)
            return nullptr;
        // The row is found by its item rather than by a fixed position, so adding or moving menu
        // rows doesn't break the tests.
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_GUIDED)));
        return top<ScheduleWizardIntroView>();
    }
    // Opens the wizard and answers up to the preview.
    ScheduleWizardSaveView *preview(const Answers &answers)
    {
        // The driver goes on from whichever step is on top. Here that is the introduction; other
        // tests call it directly from the day choice or the wake step, and the answers to earlier
        // steps then play no part.
        if (!openWizard())
            return nullptr;
        return ScheduleWizardDriver::toPreview(nav(), answers);
    }
    // On from the zone choice or the day choice to the first time step.
    ScheduleWizardWakeTimeView *toWakeStep(const QList<int> &days = {1})
    {
        // Passed over when the day choice is already on top, either because zoning is off or
        // because the test came back to it. Otherwise the first zone toggle is enough to let Next
        // through.
        if (auto *zones = top<ScheduleWizardSelectZonesView>()) {
            ScreenFrame::click(zones->buttonGrid()->button(1));
            ScreenFrame::click(zones->doneButton());
        }
        auto *choice = top<ScheduleWizardSelectDaysView>();
        if (!choice)
            return nullptr;
        // A tap flips a toggle, so this relies on the day choice opening with nothing on; a day
        // already on would be switched off here.
        for (int day : days)
            ScreenFrame::click(choice->days()->dayButton(day));
        ScreenFrame::click(choice->doneButton());
        return top<ScheduleWizardWakeTimeView>();
    }
    // Edits the configuration text and then checks that the model reports the new setting, so a
    // test that depends on zoning doesn't run with the old one.
    void setZoning(bool on)
    {
        DocumentEdit::setSystemText(QStringLiteral("config/cfgzoning"),
                                    on ? QStringLiteral("on") : QStringLiteral("off"));
        QCOMPARE(Model::systemData()->zoningEnabled(), on);
    }

private slots:
    // Runs once before the first test. The style sheet belongs to the application, not to a
    // window, so it holds for the frames that init() builds anew for each test.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        // Order matters: the model starts empty, and the fake clock is in place before the demo
        // data loads and the window is built. Zone 1 is selected as a known start, so a test that
        // later finds zone 2, 3 or 5 knows the wizard moved it.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        Model::setZoneIndex(1);
        m_frame = std::make_unique<ScreenFrame>();
    }
    void cleanup()
    {
        // The window goes first because its screens work on the clock and the model. QtTest also
        // calls this after a failed test, so one failure doesn't leave its state to the next test.
        m_frame.reset();
        m_clock.reset();
        TestSupport::resetModel();
    }

    // Checks what the introduction shows and reports, and then that its back button uncovers the
    // menu that stayed beneath it on the stack.
    void theGuidedRowOpensTheIntroduction()
    {
        ScheduleWizardIntroView *intro = openWizard();
        QVERIFY(intro);
        QCOMPARE(intro->getAnalyticsData().title(), QStringLiteral("Schedule Wizard - Intro"));
        QCOMPARE(intro->helpID(), QStringLiteral("GUIDEDSCHEDULING-GSS-0-0"));
        QCOMPARE(intro->page()->titleLabel()->text(), content("scheduleWizardTitle1"));
        QCOMPARE(intro->doneButton()->text(), content("next"));
        QVERIFY(intro->findChild<QWidget *>(QStringLiteral("introArt"))->isVisible());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardIntroView"));
        // Back past the introduction is the schedule menu again.
        ScreenFrame::click(intro->backButton());
        QVERIFY(top<ScheduleMenuView>());
    }

    // Zoning off: no zone choice, zone 1, and the titles without "z" (the more-days question too,
    // whose No goes straight on to the complete schedule).
    void zoningOffSkipsTheZoneChoice()
    {
        // Switched off before the wizard opens, so that the whole run, from the introduction's
        // Next to the question after the save, works without zones.
        setZoning(false);
        ScheduleWizardIntroView *intro = openWizard();
        ScreenFrame::click(intro->doneButton());
        auto *days = top<ScheduleWizardSelectDaysView>();
        QVERIFY(days);
        // Home, menu, introduction and day choice; with a zone choice in between it would be 5.
        QCOMPARE(nav()->length(), 4);
        QCOMPARE(days->page()->titleLabel()->text(), content("scheduleWizardTitle3"));
        ScheduleWizardWakeTimeView *wake = toWakeStep({2});
        QVERIFY(wake);
        QCOMPARE(wake->page()->titleLabel()->text(), content("scheduleWizardTitle4"));

        Answers answers;
        // Tuesday was already tapped in toWakeStep(), and the driver starts at the wake step, so
        // its own list of days is emptied. Day index 2 below can then only come from that tap.
        answers.days = {};
        ScheduleWizardSaveView *preview = ScheduleWizardDriver::toPreview(nav(), answers);
        QVERIFY(preview);
        QCOMPARE(Model::zoneIndex(), 1);
        QCOMPARE(Model::scheduleDayIndex(), 2);
        QCOMPARE(preview->dayLabel()->text(), content("Tuesday"));
        ScreenFrame::click(preview->backButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        // isHidden() is about the widget's own hidden flag, so this shows that the zones group
        // itself was hidden and not merely some parent of it.
        QVERIFY(summary->zonesGroupContainer()->isHidden());
        QCOMPARE(labelTexts(summary->dayLabels()), QStringList{content("Tuesday")});
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSummaryView_noZones"));

        // Cancel led back to the summary, and its Next opens a new preview. Saving that one leads
        // straight to the next question, with no wait in the test.
        ScreenFrame::click(summary->doneButton());
        ScreenFrame::click(top<ScheduleWizardSaveView>()->doneButton());
        auto *moreDays = top<ScheduleWizardMoreDaysView>();
        QVERIFY(moreDays);
        QCOMPARE(moreDays->page()->titleLabel()->text(), content("scheduleWizard15"));
        ScreenFrame::click(moreDays->noButton());
        QVERIFY(top<ScheduleWizardMoreSchedulesView>());
    }

    // Enabled zones 1, 2 and 5 sit on toggles 1 to 3; the rest are off; all zones switches itself
    // off and turns the three on; the third toggle stands for zone 5.
    void zonesGoOntoTheTogglesInDocumentOrder()
    {
        // The gap makes toggle numbers and zone numbers differ: toggle 3 now means zone 5. Code
        // that took one for the other would end up on zone 3 and fail the checks below.
        for (int zone : {3, 4})
            DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[%1]/enabled").arg(zone),
                                        QStringLiteral("off"));
        DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[5]/enabled"), QStringLiteral("on"));
        ScreenFrame::click(openWizard()->doneButton());
        auto *zones = top<ScheduleWizardSelectZonesView>();
        QVERIFY(zones);
        QCOMPARE(zones->page()->titleLabel()->text(), content("scheduleWizardTitle2"));
        ToggleButtonGrid *grid = zones->buttonGrid();
        const auto system = Model::systemData();
        // Eight toggles can stand for zones and the ninth is the all-zones button. Those without
        // an enabled zone behind them stay in the grid but are disabled.
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(grid->button(n)->isEnabled(), n <= 3);
            QVERIFY(!grid->button(n)->isChecked());
        }
        QCOMPARE(grid->button(3)->text(), system->getZoneName(5));
        QCOMPARE(grid->button(9)->text(), content("allzones"));

        // Next with nothing on does nothing.
        ScreenFrame::click(zones->doneButton());
        QCOMPARE(top<ScheduleWizardSelectZonesView>(), zones);

        ScreenFrame::click(grid->button(9));
        QVERIFY(!grid->button(9)->isChecked());
        for (int n = 1; n <= 3; ++n)
            QVERIFY(grid->button(n)->isChecked());
        QVERIFY(!grid->button(4)->isChecked());
        // Flips zones 1 and 2 off again after all zones turned them on, so only toggle 3 stays on
        // and the zone index must come out as 5.
        ScreenFrame::click(grid->button(1));
        ScreenFrame::click(grid->button(2));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSelectZonesView"));
        ScreenFrame::click(zones->doneButton());
        QVERIFY(top<ScheduleWizardSelectDaysView>());

        Answers answers;
        // The driver starts at the day choice here, so these days are really tapped. The first of
        // them, Sunday, becomes the selected day, hence index 0 below.
        answers.days = {0, 6};
        ScheduleWizardSaveView *preview = ScheduleWizardDriver::toPreview(nav(), answers);
        QVERIFY(preview);
        QCOMPARE(Model::zoneIndex(), 5);
        QCOMPARE(Model::scheduleDayIndex(), 0);
        ScreenFrame::click(preview->backButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QCOMPARE(labelTexts(summary->zoneLabels()), QStringList{system->getZoneName(5)});
        QCOMPARE(labelTexts(summary->dayLabels()), (QStringList{content("Sunday"), content("Saturday")}));
    }

    // Follows the toggles through the All and Weekdays shortcuts, and checks that Next stays put
    // while no day is on and that coming back from the wake step shows an empty choice.
    void dayChoice()
    {
        ScreenFrame::click(openWizard()->doneButton());
        auto *zones = top<ScheduleWizardSelectZonesView>();
        ScreenFrame::click(zones->buttonGrid()->button(2));
        ScreenFrame::click(zones->doneButton());
        auto *choice = top<ScheduleWizardSelectDaysView>();
        QVERIFY(choice);
        QCOMPARE(choice->page()->titleLabel()->text(), content("scheduleWizardTitle3z"));
        DayToggleGroup *days = choice->days();
        // The toggles carry the short day name in lower case, while the text table has it
        // capitalized.
        QCOMPARE(days->dayButton(0)->text(), content("Sun").toLower());
        for (int day = 0; day < 7; ++day)
            QVERIFY(!days->dayButton(day)->isChecked());
        ScreenFrame::click(choice->doneButton());
        QCOMPARE(top<ScheduleWizardSelectDaysView>(), choice);

        // All comes first on purpose: with seven days on, Weekdays has to switch days 0 and 6 off.
        // Starting from an empty choice, a button that only added days 1 to 5 would pass as well.
        ScreenFrame::click(days->allButton());
        for (int day = 0; day < 7; ++day)
            QVERIFY(days->dayButton(day)->isChecked());
        // Weekdays also turns the weekend off.
        ScreenFrame::click(days->weekButton());
        for (int day = 0; day < 7; ++day)
            QCOMPARE(days->dayButton(day)->isChecked(), day >= 1 && day <= 5);
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSelectDaysView"));
        ScreenFrame::click(choice->doneButton());
        QVERIFY(top<ScheduleWizardWakeTimeView>());
        // The choice isn't kept when coming back: the five weekdays just picked are off again.
        ScreenFrame::click(top<ScheduleWizardWakeTimeView>()->backButton());
        auto *again = top<ScheduleWizardSelectDaysView>();
        QVERIFY(again);
        for (int day = 0; day < 7; ++day)
            QVERIFY(!again->days()->dayButton(day)->isChecked());
    }

    // The wake list is the whole day on 6:00a; each step's list starts at the time before it.
    void timeListsStartAtTheTimeBefore()
    {
        openWizard();
        ScreenFrame::click(top<ScheduleWizardIntroView>()->doneButton());
        ScheduleWizardWakeTimeView *wake = toWakeStep();
        QVERIFY(wake);
        QCOMPARE(wake->getAnalyticsData().title(), QStringLiteral("Schedule Wizard - Wake Time"));
        QCOMPARE(wake->page()->titleLabel()->text(), content("scheduleWizardTitle4z"));
        QCOMPARE(wake->page()->promptLabel()->text(), content("scheduleWizardTitle5"));
        SetPointEditor *editor = wake->editor1();
        // 24 hours of 4 quarter hours each, from 12:00a to 11:45p.
        QCOMPARE(editor->dataProvider()->size(), 96);
        QCOMPARE(firstLabel(editor), QStringLiteral("12:00a"));
        QCOMPARE(editor->dataProvider()->constLast()->label.toString(), QStringLiteral("11:45p"));
        QCOMPARE(selectedLabel(editor), QStringLiteral("6:00a"));
        // The editor opens ready for use, with its arrows showing and its set point button
        // disabled, without a tap to select it first.
        QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
        QVERIFY(!editor->setPointButton()->isEnabled());
        QVERIFY(editor->setPointUpButton()->isVisible());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardWakeTimeView"));

        // 00:30: the leave list starts at 12:30a, and its default 08:00 is in it.
        QVERIFY(ScheduleWizardDriver::chooseTime(wake, QStringLiteral("00:30")));
        ScreenFrame::click(wake->doneButton());
        auto *home = top<ScheduleWizardHomeView>();
        QVERIFY(home);
        // This question moves on through its Yes and No buttons, so Next is hidden. The questions
        // after the save do show their done button, which leaves the wizard.
        QVERIFY(home->doneButton()->isHidden());
        QCOMPARE(home->page()->titleLabel()->text(), content("scheduleWizardTitle6"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardHomeView"));
        ScreenFrame::click(home->noButton());
        auto *leave = top<ScheduleWizardLeaveTimeView>();
        QVERIFY(leave);
        QCOMPARE(firstLabel(leave->editor1()), QStringLiteral("12:30a"));
        QCOMPARE(selectedLabel(leave->editor1()), QStringLiteral("8:00a"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardLeaveTimeView"));
        // Moves off the default 8:00a, so the 9:15a at the head of the return list must come from
        // this choice. The default of 5:00p lies after it and stays selected.
        QVERIFY(ScheduleWizardDriver::chooseTime(leave, QStringLiteral("09:15")));
        ScreenFrame::click(leave->doneButton());
        auto *ret = top<ScheduleWizardHomeTimeView>();
        QVERIFY(ret);
        QCOMPARE(firstLabel(ret->editor1()), QStringLiteral("9:15a"));
        QCOMPARE(selectedLabel(ret->editor1()), QStringLiteral("5:00p"));
        QCOMPARE(ret->page()->promptLabel()->text(), content("scheduleWizardTitle8"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardHomeTimeView"));

        // Back from the return step: the leave list from the wake time, the leave time chosen.
        ScreenFrame::click(ret->backButton());
        leave = top<ScheduleWizardLeaveTimeView>();
        QVERIFY(leave);
        // The list is built from the wake time of 00:30 again and not cut at the chosen 09:15, so
        // an earlier time to leave can still be picked.
        QCOMPARE(firstLabel(leave->editor1()), QStringLiteral("12:30a"));
        QCOMPARE(selectedLabel(leave->editor1()), QStringLiteral("9:15a"));

        // Back to the wake step: the whole day with the wake time chosen; a wake time after the
        // old leave time makes the leave step open on the new wake time.
        ScreenFrame::click(leave->backButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->backButton());
        wake = top<ScheduleWizardWakeTimeView>();
        QVERIFY(wake);
        QCOMPARE(wake->editor1()->dataProvider()->size(), 96);
        QCOMPARE(selectedLabel(wake->editor1()), QStringLiteral("12:30a"));
        // The earlier choice of 09:15 isn't in a list that starts at 10:00a, so the selection
        // falls to the first entry.
        QVERIFY(ScheduleWizardDriver::chooseTime(wake, QStringLiteral("10:00")));
        ScreenFrame::click(wake->doneButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->noButton());
        leave = top<ScheduleWizardLeaveTimeView>();
        QCOMPARE(firstLabel(leave->editor1()), QStringLiteral("10:00a"));
        QCOMPARE(selectedLabel(leave->editor1()), QStringLiteral("10:00a"));

        // The last quarter hour leaves one time to leave at.
        ScreenFrame::click(leave->backButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->backButton());
        wake = top<ScheduleWizardWakeTimeView>();
        QVERIFY(ScheduleWizardDriver::chooseTime(wake, QStringLiteral("23:45")));
        ScreenFrame::click(wake->doneButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->noButton());
        leave = top<ScheduleWizardLeaveTimeView>();
        // 23:45 is the last of the 96 quarter hours, so a list starting there has no later entry,
        // and the earlier choice of 10:00a can't be selected in it.
        QCOMPARE(leave->editor1()->dataProvider()->size(), 1);
        QCOMPARE(selectedLabel(leave->editor1()), QStringLiteral("11:45p"));
        // The arrows wrap onto the one time.
        ScreenFrame::click(leave->editor1()->setPointUpButton());
        QCOMPARE(selectedLabel(leave->editor1()), QStringLiteral("11:45p"));

        // The day choice's Next asks every time afresh.
        ScreenFrame::click(leave->backButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->backButton());
        ScreenFrame::click(top<ScheduleWizardWakeTimeView>()->backButton());
        // The day choice is on top here, so toWakeStep() skips its zone branch and only taps
        // Wednesday. The wake time of 23:45 chosen before is forgotten.
        wake = toWakeStep({3});
        QVERIFY(wake);
        QCOMPARE(selectedLabel(wake->editor1()), QStringLiteral("6:00a"));
    }

    // Home all day skips leave and return; the sleep list then starts at the wake time.
    void homeAllDayAsksOnlyAboutSleep()
    {
        openWizard();
        ScreenFrame::click(top<ScheduleWizardIntroView>()->doneButton());
        ScheduleWizardWakeTimeView *wake = toWakeStep();
        // Not the default of 6:00a, so the 7:45a that heads the sleep list below must come from
        // this choice.
        QVERIFY(ScheduleWizardDriver::chooseTime(wake, QStringLiteral("07:45")));
        ScreenFrame::click(wake->doneButton());
        ScreenFrame::click(top<ScheduleWizardHomeView>()->yesButton());
        auto *sleep = top<ScheduleWizardSleepView>();
        QVERIFY(sleep);
        QVERIFY(sleep->doneButton()->isHidden());
        QCOMPARE(sleep->page()->titleLabel()->text(), content("scheduleWizardTitle9"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSleepView"));
        ScreenFrame::click(sleep->yesButton());
        auto *sleepTime = top<ScheduleWizardSleepTimeView>();
        QVERIFY(sleepTime);
        QCOMPARE(firstLabel(sleepTime->editor1()), QStringLiteral("7:45a"));
        QCOMPARE(selectedLabel(sleepTime->editor1()), QStringLiteral("11:00p"));
        QCOMPARE(sleepTime->page()->promptLabel()->text(), content("scheduleWizardTitle10"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSleepTimeView"));
        // Accepts the preselected 11:00p, which completes the answers and leads to the summary.
        ScreenFrame::click(sleepTime->doneButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        QCOMPARE(summary->getAnalyticsData().title(),
                 QStringLiteral("Schedule Wizard - Schedule Successfully Modified"));
        // Nothing is written before the preview.
        QCOMPARE(Model::systemHasChanges(), false);
    }

    // The worked examples, each into zones 2 and 3 on Monday, Wednesday and Friday: all six days
    // alike, the preview showing zone 2 on Monday; a period switched off keeps its time and
    // activity.
    void previewWritesTheDayProgram_data()
    {
        // Each row gives the answers and the five periods they should produce, in fixed places:
        // wake, home, away, home, sleep. A day at home uses places 1, 2 and 5; a day away uses 1,
        // 3, 4 and 5.
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<QString>("wake");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("ret");
        QTest::addColumn<QString>("sleep");
        QTest::addColumn<QStringList>("expected");
        // Stands for a time that isn't given: leave and return aren't asked about on a day at
        // home, and without a sleep time the sleep period is expected to be off.
        const QString none;
        // The home period starts two hours after waking, 06:00 + 2:00 = 08:00, well before sleep
        // at 23:00.
        QTest::newRow("home, sleep") << true << "06:00" << none << none << "23:00"
                                     << QStringList{"wake 06:00", "home 08:00", "off", "off", "sleep 23:00"};
        // The limit itself: 20:00 + 2:00 = 22:00 is exactly the sleep time, and the home period is
        // still kept.
        QTest::newRow("home until sleep")
            << true << "20:00" << none << none << "22:00"
            << QStringList{"wake 20:00", "home 22:00", "off", "off", "sleep 22:00"};
        // 21:30 + 2:00 = 23:30 is later than sleep at 22:00, so the home period is switched off.
        QTest::newRow("home past sleep") << true << "21:30" << none << none << "22:00"
                                         << QStringList{"wake 21:30", "off", "off", "off", "sleep 22:00"};
        // 22:15 + 2:00 would be 00:15 the next day. Taken as a time of day that looks earlier than
        // 23:00, so this row makes sure the period is dropped and not placed at 00:15.
        QTest::newRow("late wake") << true << "22:15" << none << none << "23:00"
                                   << QStringList{"wake 22:15", "off", "off", "off", "sleep 23:00"};
        // With no sleep time to limit it, the home period stands at 07:00 + 2:00 = 09:00.
        QTest::newRow("home, no sleep") << true << "07:00" << none << none << none
                                        << QStringList{"wake 07:00", "home 09:00", "off", "off", "off"};
        // Two hours after waking would pass midnight: the day keeps no period past it.
        QTest::newRow("late wake, no sleep") << true << "22:00" << none << none << none
                                             << QStringList{"wake 22:00", "off", "off", "off", "off"};
        // On a day away the two-hour rule plays no part: place 2 is off, and places 3 and 4 take
        // the leave and return times as they were given.
        QTest::newRow("away, sleep") << false << "06:00"
                                     << "08:00"
                                     << "17:00"
                                     << "23:00"
                                     << QStringList{"wake 06:00", "off", "away 08:00", "home 17:00",
                                                    "sleep 23:00"};
        QTest::newRow("away, no sleep")
            << false << "06:00"
            << "08:00"
            << "17:00" << none << QStringList{"wake 06:00", "off", "away 08:00", "home 17:00", "off"};
    }
    void previewWritesTheDayProgram()
    {
        QFETCH(bool, isHome);
        QFETCH(QString, wake);
        QFETCH(QString, leave);
        QFETCH(QString, ret);
        QFETCH(QString, sleep);
        QFETCH(QStringList, expected);
        const QStringList chosen = {DAYS.at(1), DAYS.at(3), DAYS.at(5)};
        // Every period in use beforehand, so that each one the pass switches off shows.
        for (int zone : {2, 3})
            for (const QString &day : chosen)
                ScheduleDays::setPeriods(zone, day, {"05:00", "07:30", "09:00", "18:00", "21:00"});
        // Keyed by zone and day together, such as "2Monday", and filled after the times above are
        // set, so it holds what the wizard actually finds.
        QMap<QString, QStringList> before;
        for (int zone : {2, 3})
            for (const QString &day : chosen)
                before[QString::number(zone) + day] = timesAndActivities(zone, day);
        // Two controls, each off by one thing only: a chosen zone on a day that wasn't chosen, and
        // a chosen day in a zone that wasn't chosen. A write that strays in either direction shows
        // up.
        const QStringList tuesday = program(2, DAYS.at(2));
        const QStringList zone1 = program(1, DAYS.at(1));

        Answers answers;
        // Zones 1 to 4 are enabled in the demo data, so toggles 2 and 3 stand for zones 2 and 3.
        answers.zoneToggles = {2, 3};
        answers.days = {1, 3, 5};
        answers.isHome = isHome;
        answers.wake = wake;
        answers.leave = leave;
        answers.ret = ret;
        answers.sleep = sleep;
        // The local variable hides the method of the same name from its own initializer on, so the
        // call needs this->.
        ScheduleWizardSaveView *preview = this->preview(answers);
        QVERIFY(preview);
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(Model::scheduleDayIndex(), 1);
        QCOMPARE(shown(preview), expected);
        for (int zone : {2, 3}) {
            for (const QString &day : chosen) {
                QCOMPARE(program(zone, day), expected);
                const QStringList kept = timesAndActivities(zone, day);
                const QStringList old = before.value(QString::number(zone) + day);
                // Only the periods expected to be off are compared with before. In the "home,
                // sleep" row these are places 3 and 4, which must still hold 09:00 and 18:00.
                for (int n = 0; n < 5; ++n) {
                    if (expected.at(n) == QLatin1String("off"))
                        QCOMPARE(kept.at(n), old.at(n));
                }
            }
        }
        // Other days and zones are left alone.
        QCOMPARE(program(2, DAYS.at(2)), tuesday);
        QCOMPARE(program(1, DAYS.at(1)), zone1);
        // currentDataTag() is a plain char pointer; wrapping the literal in QLatin1String makes
        // this compare the text and not two addresses. Two rows are enough for the pictures, one
        // of a day away and one with the home period off.
        if (QTest::currentDataTag() == QLatin1String("away, sleep"))
            Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSaveView"));
        if (QTest::currentDataTag() == QLatin1String("home past sleep"))
            Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSaveView_periodOff"));
    }

    // The preview uses the same kind of period editor as an editing screen, so this checks that
    // touch is off in all five and that a tap gets nothing through.
    void thePreviewOnlyShows()
    {
        ScheduleWizardSaveView *preview = this->preview({});
        QVERIFY(preview);
        QCOMPARE(preview->getAnalyticsData().title(),
                 QStringLiteral("Schedule Wizard - Preview New Schedule"));
        QCOMPARE(preview->backButton()->text(), content("cancel"));
        QCOMPARE(preview->doneButton()->text(), content("save"));
        // Taken once the preview is open and has written its program, so the comparison after the
        // tap catches changes made by the tap alone.
        const QString stored = Model::systemData()->config().toString();
        for (int n = 1; n <= 5; ++n)
            QVERIFY(!preview->editor(n)->touchEnabled());
        // A tap where the first period's time shows changes nothing.
        ScreenFrame::click(preview->editor(1)->timeButton());
        QCOMPARE(preview->editor(1)->currentState(), PeriodEditor::STATE_DEFAULT);
        QCOMPARE(Model::systemData()->config().toString(), stored);
        QCOMPARE(top<ScheduleWizardSaveView>(), preview);
    }

    // Cancel and the back key put the configuration back and show the summary; the zone and day
    // the preview selected stay.
    void cancelPutsTheConfigurationBack_data()
    {
        // QtTest pairs this function with the test of the same name without _data, and runs that
        // test once per row.
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("back key") << true;
    }
    void cancelPutsTheConfigurationBack()
    {
        QFETCH(bool, backKey);
        // The whole configuration as text, so that anything left behind anywhere in it makes the
        // comparison after Cancel fail.
        const QString before = Model::systemData()->config().toString();
        Answers answers;
        answers.zoneToggles = {3};
        answers.days = {4};
        ScheduleWizardSaveView *preview = this->preview(answers);
        QVERIFY(preview);
        // Proves that the preview did write something. Without this, the comparison below would
        // also pass if there had been nothing to undo.
        QVERIFY(Model::systemData()->config().toString() != before);
        // The key press must be reported as handled, and it must end in the same state as the
        // Cancel button.
        if (backKey)
            QVERIFY(nav()->handleBackKey());
        else
            ScreenFrame::click(preview->backButton());
        QVERIFY(top<ScheduleWizardSummaryView>());
        QCOMPARE(Model::systemData()->config().toString(), before);
        QCOMPARE(Model::zoneIndex(), 3);
        QCOMPARE(Model::scheduleDayIndex(), 4);
        QVERIFY(!Model::systemHasChanges());
        auto *summary = top<ScheduleWizardSummaryView>();
        QCOMPARE(labelTexts(summary->zoneLabels()), QStringList{Model::systemData()->getZoneName(3)});
    }

    // Without a configuration record (the system reloads) the preview waits, then writes into
    // the record that comes back; Cancel still undoes only this pass.
    void previewWaitsForTheRecord()
    {
        // The default answers choose Monday, so this is the program that both cancelled passes
        // below must bring back.
        const QStringList monday = program(2, DAYS.at(1));
        Answers answers;
        answers.zoneToggles = {2};
        // Differs from the 6:00a the wake step offers by default, so "wake 04:00" in the preview
        // shows that the given answer was used.
        answers.wake = QStringLiteral("04:00");
        QVERIFY(preview(answers));
        ScreenFrame::click(top<ScheduleWizardSaveView>()->backButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        QCOMPARE(program(2, DAYS.at(1)), monday);

        // The record as Cancel left it comes back after the reload.
        const auto system = Model::systemData();
        Model::setSystemData(nullptr);
        ScreenFrame::click(summary->doneButton());
        auto *view = top<ScheduleWizardSaveView>();
        QVERIFY(view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        // With no record to read or write yet, all five editors stay off and don't show the
        // waiting answers.
        QCOMPARE(shown(view), QStringList(5, QStringLiteral("off")));
        // Handing the record back is all it takes: the view leaves its loading state and writes
        // the program within this call, so the checks can follow at once.
        Model::setSystemData(system);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(shown(view).constFirst(), QStringLiteral("wake 04:00"));
        QCOMPARE(program(2, DAYS.at(1)).constFirst(), QStringLiteral("wake 04:00"));
        ScreenFrame::click(view->backButton());
        QVERIFY(top<ScheduleWizardSummaryView>());
        // Compared with Monday as it was before the first pass, so a Cancel that restored a state
        // from before the reload or from inside this pass would show.
        QCOMPARE(program(2, DAYS.at(1)), monday);
    }

    // Chooses everything there is, so the summary has to list four zones and seven days in order.
    void summaryNamesZonesAndDays()
    {
        Answers answers;
        answers.zoneToggles = {1, 2, 3, 4};
        answers.days = {0, 1, 2, 3, 4, 5, 6};
        QVERIFY(preview(answers));
        ScreenFrame::click(top<ScheduleWizardSaveView>()->backButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        QVERIFY(summary->zonesGroupContainer()->isVisible());
        QCOMPARE(summary->zoneLabels().size(), 4);
        QCOMPARE(summary->zoneLabels().at(3)->text(), Model::systemData()->getZoneName(4));
        // Zone names come from the configuration. As plain text, a name containing something like
        // markup is shown as it is and not interpreted.
        QCOMPARE(summary->zoneLabels().at(0)->textFormat(), Qt::PlainText);
        QStringList days;
        for (const QString &day : DAYS)
            days << Texts::content(day);
        QCOMPARE(labelTexts(summary->dayLabels()), days);
        QCOMPARE(summary->doneButton()->text(), content("next"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSummaryView"));
    }

    // More days: the day choice with nothing on, for the same zones, every time asked again.
    void moreDaysGoesBackToTheDayChoice()
    {
        Answers answers;
        answers.zoneToggles = {2};
        // The two passes use different wake times, 05:00 here and 09:00 later, so the final check
        // can tell which pass wrote which day.
        answers.wake = QStringLiteral("05:00");
        ScheduleWizardSaveView *preview = this->preview(answers);
        QVERIFY(preview);
        ScreenFrame::click(preview->doneButton());
        auto *moreDays = top<ScheduleWizardMoreDaysView>();
        QVERIFY(moreDays);
        QCOMPARE(moreDays->page()->titleLabel()->text(), content("scheduleWizard15z"));
        QVERIFY(moreDays->doneButton()->isVisible());
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardMoreDaysView"));
        ScreenFrame::click(moreDays->yesButton());
        auto *days = top<ScheduleWizardSelectDaysView>();
        QVERIFY(days);
        // Home, menu, introduction, zone choice and day choice: the screens after the day choice
        // are gone from the stack and not buried under a second one.
        QCOMPARE(nav()->length(), 5);
        for (int day = 0; day < 7; ++day)
            QVERIFY(!days->days()->dayButton(day)->isChecked());
        ScheduleWizardWakeTimeView *wake = toWakeStep({6});
        QVERIFY(wake);
        QCOMPARE(selectedLabel(wake->editor1()), QStringLiteral("6:00a"));
        // Waking at 09:00 makes the leave list start at 9:00a, which no longer includes the
        // default of 8:00a, so the leave time moves along with it.
        answers.wake = QStringLiteral("09:00");
        answers.leave = QStringLiteral("10:00");
        // The driver goes on from the wake step, so the zones aren't asked for again; zone 2 is
        // carried over from the first pass.
        preview = ScheduleWizardDriver::toPreview(nav(), answers);
        QVERIFY(preview);
        // Both passes hold: Monday from the first, Saturday from this one, both of zone 2.
        QCOMPARE(program(2, DAYS.at(1)).constFirst(), QStringLiteral("wake 05:00"));
        QCOMPARE(program(2, DAYS.at(6)).constFirst(), QStringLiteral("wake 09:00"));
        QCOMPARE(Model::scheduleDayIndex(), 6);
    }

    // More zones: the zone choice with nothing on, whose Next then does nothing.
    void moreZonesGoesBackToTheZoneChoice()
    {
        ScheduleWizardSaveView *preview = this->preview({});
        ScreenFrame::click(preview->doneButton());
        ScreenFrame::click(top<ScheduleWizardMoreDaysView>()->noButton());
        auto *moreZones = top<ScheduleWizardMoreZonesView>();
        QVERIFY(moreZones);
        QCOMPARE(moreZones->page()->titleLabel()->text(), content("scheduleWizard16"));
        QCOMPARE(moreZones->helpID(), QStringLiteral("GUIDEDSCHEDULING-GSS-12-0"));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardMoreZonesView"));
        ScreenFrame::click(moreZones->yesButton());
        auto *zones = top<ScheduleWizardSelectZonesView>();
        QVERIFY(zones);
        // Home, menu, introduction and zone choice, one less than after the more-days question
        // because the day choice is gone too.
        QCOMPARE(nav()->length(), 4);
        // Includes the ninth button, all zones.
        for (int n = 1; n <= 9; ++n)
            QVERIFY(!zones->buttonGrid()->button(n)->isChecked());
        ScreenFrame::click(zones->doneButton());
        QCOMPARE(top<ScheduleWizardSelectZonesView>(), zones);
    }

    // View the complete schedule: the editor over the schedule menu, on the first chosen zone;
    // No goes back to the menu; the done button of a question leaves for the first screen.
    void theLastQuestion_data()
    {
        // The answer names the button to tap; the test treats anything but yes and no as the done
        // button.
        QTest::addColumn<QString>("answer");
        QTest::newRow("yes") << "yes";
        QTest::newRow("no") << "no";
        QTest::newRow("done") << "done";
    }
    void theLastQuestion()
    {
        QFETCH(QString, answer);
        Answers answers;
        // Not zone 1, which init() selects, so the editor's caption below shows that the zone came
        // from the wizard.
        answers.zoneToggles = {4};
        ScheduleWizardSaveView *preview = this->preview(answers);
        ScreenFrame::click(preview->doneButton());
        ScreenFrame::click(top<ScheduleWizardMoreDaysView>()->noButton());
        ScreenFrame::click(top<ScheduleWizardMoreZonesView>()->noButton());
        auto *last = top<ScheduleWizardMoreSchedulesView>();
        QVERIFY(last);
        QCOMPARE(last->page()->titleLabel()->text(), content("scheduleWizard17"));
        if (answer == QLatin1String("yes")) {
            Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardMoreSchedulesView"));
            ScreenFrame::click(last->yesButton());
            auto *editor = top<ScheduleView>();
            QVERIFY(editor);
            // Home, menu and editor: the wizard's own screens are off the stack, which is why Back
            // from the editor lands on the menu.
            QCOMPARE(nav()->length(), 3);
            // The editor is opened without data of its own; its zone row shows the zone that was
            // chosen in the wizard.
            QVERIFY(!editor->data());
            QCOMPARE(editor->zoneRow()->caption(), Model::systemData()->getZoneName(4));
            ScreenFrame::click(editor->backButton());
            QVERIFY(top<ScheduleMenuView>());
        } else if (answer == QLatin1String("no")) {
            ScreenFrame::click(last->noButton());
            QVERIFY(top<ScheduleMenuView>());
            // Only home and menu are left, so no wizard screen can be reached by going back.
            QCOMPARE(nav()->length(), 2);
        } else {
            ScreenFrame::click(last->doneButton());
            QVERIFY(top<standin::HomeView>());
            // Done goes one step further than No and takes the schedule menu off as well.
            QCOMPARE(nav()->length(), 1);
        }
    }

    // Back from the more-days question shows the preview again with what was saved; its Cancel
    // then keeps it.
    void cancelAfterASavedPassKeepsIt()
    {
        ScheduleWizardSaveView *preview = this->preview({});
        ScreenFrame::click(preview->doneButton());
        QVERIFY(top<ScheduleWizardMoreDaysView>());
        // Taken after the save, so it includes the new program. Cancel must return to this state
        // and not to the one from before the wizard ran.
        const QString saved = Model::systemData()->config().toString();
        ScreenFrame::click(top<ScheduleWizardMoreDaysView>()->backButton());
        preview = top<ScheduleWizardSaveView>();
        QVERIFY(preview);
        // 06:00 is the wake time of the default answers, so the preview shows the saved program
        // again.
        QCOMPARE(shown(preview).constFirst(), QStringLiteral("wake 06:00"));
        ScreenFrame::click(preview->backButton());
        QVERIFY(top<ScheduleWizardSummaryView>());
        QCOMPARE(Model::systemData()->config().toString(), saved);
    }
};

// Supplies main() with the application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ScheduleWizardViews)
#include "tst_ScheduleWizardViews.moc"
