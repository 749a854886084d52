/*
 * Edits weekly schedules by clicks and compares the model's periods with those in the document a
 * fake cloud holds. Edits go straight into the model, so the two differ until Done posts the
 * configuration. The editor is reached through the schedule menu, and its return to that menu
 * marks the end of a save or a cancel. The copy screens open over the editor and lead back to it,
 * so edits and copies made before a single Done or Cancel have to count as one change.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/PeriodEditor.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/menu/MenuRows.h"
#include "views/schedule/CopyZoneScheduleDayView.h"
#include "views/schedule/CopyZoneScheduleView.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString POST = QStringLiteral("POST");
// The fake clock's day.
const QString TODAY = QStringLiteral("Saturday");
// The days that the week button of the copy screen is expected to select; Saturday, the source of
// the copy, is not among them.
const QStringList WEEKDAYS = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};

QString systemId()
{
    return FakeCloudScenario::systemIds().constFirst();
}

QString configPath()
{
    return FakeCloudScenario::configPath(systemId());
}

// Opens the time editor, presses up the given number of times and closes it again. With 0 steps it
// only opens and closes.
void stepUp(PeriodEditor *editor, int steps)
{
    ScreenFrame::click(editor->timeButton());
    for (int i = 0; i < steps; ++i)
        ScreenFrame::click(editor->upButton());
    ScreenFrame::click(editor->closeButton());
}

} // namespace

// The weekly schedule editor saving to the fake cloud: what one Save posts, the copies posted with
// the editor's own edits, Cancel after copies, and failed saves.
class tst_ScheduleCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    std::unique_ptr<ScreenFrame> m_frame;

    // Goes through the menu row instead of pushing the editor, so that the menu lies below it for
    // Done or Cancel to return to. The result is null if either screen did not come up.
    ScheduleView *open()
    {
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<ScheduleMenuView>());
        auto *menu = m_frame->top<ScheduleMenuView>();
        if (!menu)
            return nullptr;
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_EDIT)));
        return m_frame->top<ScheduleView>();
    }
    // Looked up at each use: after a copy screen the editor on top need not be the object that
    // open returned.
    ScheduleView *editor() const { return m_frame->top<ScheduleView>(); }
    // The configuration the fake holds (the last one posted).
    MySolvaneSystemData server() const
    {
        // Parsed from the fake's document at each call; a result kept in a variable does not
        // follow later posts.
        return MySolvaneSystemData(m_cloud->document(FakeCloudScenario::systemPath(systemId())));
    }
    void copyDayToWeekdays()
    {
        ScreenFrame::click(editor()->dayRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleDayView>();
        QVERIFY(copy);
        ScreenFrame::click(copy->days()->weekButton());
        ScreenFrame::click(copy->doneButton());
        QVERIFY(editor());
    }
    // The argument is the button's index in the grid, and the tests expect it to match the zone's
    // number: 3 fills zone 3.
    void copyZoneTo(int toggle)
    {
        ScreenFrame::click(editor()->zoneRow()->middleButton());
        auto *copy = m_frame->top<CopyZoneScheduleView>();
        QVERIFY(copy);
        ScreenFrame::click(copy->buttonGrid()->button(toggle));
        ScreenFrame::click(copy->doneButton());
        QVERIFY(editor());
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        // The tests read and compare the periods of zone 1, so the editor has to open on it.
        Model::setZoneIndex(1);
        m_frame = std::make_unique<ScreenFrame>();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void saveSendsTheDayAndWaitsForItsOwnPost()
    {
        ScheduleView *view = open();
        QVERIFY(view);
        stepUp(view->editor(2), 2);
        // Saved with a time editor still open: it closes, and the screen stays busy.
        ScreenFrame::click(view->editor(1)->timeButton());
        ScreenFrame::click(view->editor(1)->upButton());
        QCOMPARE(view->currentState(), ScheduleView::STATE_SELECTED);
        const QStringList edited = ScheduleDays::periods(1, TODAY);
        // The edit is in the model but not yet in the cloud; otherwise the comparison after the
        // save would prove nothing.
        QVERIFY(ScheduleDays::periods(server(), 1, TODAY) != edited);

        // Not a failure: the answer is held for 1500 ms, leaving time to try what might end the
        // wait too early.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(1500));
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QCOMPARE(view->editor(1)->currentState(), PeriodEditor::STATE_DEFAULT);
        QVERIFY(view->isBusyIndicatorShown());
        // Neither a background tap nor the back key ends the wait; an unrelated outcome neither.
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        // True means the key was taken, yet the screen stays, as the checks after the next step
        // show.
        QVERIFY(m_frame->navigator()->handleBackKey());
        // Another operation completes while the post waits. An editor that reacted to any
        // COMPLETE, without comparing the operation, would close here.
        QCOMPARE(ModelEvents::waitFor(Model::requestSystemStatus()).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(editor(), view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);

        QTRY_VERIFY(m_frame->top<ScheduleMenuView>());
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QCOMPARE(ScheduleDays::periods(server(), 1, TODAY), edited);
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void saveWithoutChangesSendsNothing()
    {
        ScheduleView *view = open();
        ScreenFrame::click(view->zoneRow()->nextButton());
        ScreenFrame::click(view->dayRow()->nextButton());
        ScreenFrame::click(view->doneButton());
        // No wait here: without a post the screen has to close within the click.
        QVERIFY(m_frame->top<ScheduleMenuView>());
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        // Zone 1 was chosen at the start, so one step of the zone row gives 2, and leaving the
        // editor keeps that choice.
        QCOMPARE(Model::zoneIndex(), 2);
    }

    // An edit, a day copy and a zone copy go out with one Save.
    void editsAndCopiesGoOutTogether()
    {
        ScheduleView *view = open();
        stepUp(view->editor(1), 1);
        copyDayToWeekdays();
        // The zone copy comes after the day copy, so zone 3 must receive the weekdays already
        // overwritten with Saturday's periods.
        copyZoneTo(3);
        QVERIFY(editor()->viewHasChanges());
        const QStringList saturday = ScheduleDays::periods(1, TODAY);
        ScreenFrame::click(editor()->doneButton());
        QTRY_VERIFY(m_frame->top<ScheduleMenuView>());
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        const MySolvaneSystemData posted = server();
        QCOMPARE(ScheduleDays::periods(posted, 1, TODAY), saturday);
        for (const QString &day : WEEKDAYS)
            QCOMPARE(ScheduleDays::periods(posted, 1, day), saturday);
        QCOMPARE(posted.getZoneSchedule(3).toString(), posted.getZoneSchedule(1).toString());
        // Zone 2 was not selected; a copy that spread to other zones would be caught here.
        QVERIFY(posted.getZoneSchedule(2).toString() != posted.getZoneSchedule(1).toString());
    }

    // The edits made before a copy screen still count when it copies nothing.
    void anEditBeforeAnEmptyCopyStillSaves()
    {
        ScheduleView *view = open();
        stepUp(view->editor(1), 1);
        ScreenFrame::click(view->dayRow()->middleButton());
        ScreenFrame::click(m_frame->top<CopyZoneScheduleDayView>()->backButton());
        QVERIFY(editor()->viewHasChanges());
        ScreenFrame::click(editor()->zoneRow()->middleButton());
        // Done with no zone selected copies nothing, and must not reset the editor's knowledge
        // that there are changes.
        ScreenFrame::click(m_frame->top<CopyZoneScheduleView>()->doneButton());
        QVERIFY(editor()->viewHasChanges());
        const QStringList edited = ScheduleDays::periods(1, TODAY);
        ScreenFrame::click(editor()->doneButton());
        QTRY_VERIFY(m_frame->top<ScheduleMenuView>());
        QCOMPARE(ScheduleDays::periods(server(), 1, TODAY), edited);
    }

    void cancelPutsBackTheFirstOpening_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("back key") << true;
    }
    void cancelPutsBackTheFirstOpening()
    {
        QFETCH(bool, backKey);
        // The whole configuration as text, so that a change in any zone or day shows in the
        // comparison.
        const QString before = Model::systemData()->config().toString();
        ScheduleView *view = open();
        stepUp(view->editor(1), 1);
        copyDayToWeekdays();
        copyZoneTo(3);
        // An edit after the copies, in an editor that has been returned to twice. Cancel has to go
        // back past those returns to the state before the first edit, not just undo this one.
        stepUp(editor()->editor(5), 1);
        // Without this check, edits that did nothing would pass as a perfect cancel.
        QVERIFY(Model::systemData()->config().toString() != before);
        if (backKey)
            QVERIFY(m_frame->navigator()->handleBackKey());
        else
            ScreenFrame::click(editor()->backButton());
        QVERIFY(m_frame->top<ScheduleMenuView>());
        QCOMPARE(Model::systemData()->config().toString(), before);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        QVERIFY(!Model::systemHasChanges());
    }

    void aFailedSaveShowsItsCodeAndCloses_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("412") << 412;
    }
    void aFailedSaveShowsItsCodeAndCloses()
    {
        QFETCH(int, status);
        const QStringList stored = ScheduleDays::periods(1, TODAY);
        ScheduleView *view = open();
        stepUp(view->editor(2), 1);
        const QStringList edited = ScheduleDays::periods(1, TODAY);
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(status));
        ScreenFrame::click(view->doneButton());
        // The menu returns on failure as well, so only the pop-up and the data show how the save
        // ended.
        QTRY_VERIFY(m_frame->top<ScheduleMenuView>());
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        QCOMPARE(alert->message(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleView_saveError%1").arg(status));
        if (status == 412) {
            // The server's configuration wins: the edit is gone and nothing is pending.
            QTRY_COMPARE(ScheduleDays::periods(1, TODAY), stored);
            QVERIFY(!Model::systemHasChanges());
        } else {
            // The edit waits in the record for the next synchronisation.
            QCOMPARE(ScheduleDays::periods(1, TODAY), edited);
            QVERIFY(Model::systemHasChanges());
            // The refused post must have left the cloud's document as it was.
            QCOMPARE(ScheduleDays::periods(server(), 1, TODAY), stored);
        }
    }
};

QTEST_MAIN(tst_ScheduleCloud)
#include "tst_ScheduleCloud.moc"
