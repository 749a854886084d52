/*
 * Drives an edit screen through key presses and clicks on a ViewNavigator and checks what Save,
 * Cancel and a visit to a child screen do to the system in Model. Zone 1's name is the probe:
 * typing changes it in the live model, while the restore point keeps the name from the entry.
 * init() loads demo data and records that name, open() builds the stack, and the tests then
 * compare the model, the stack length and the screen's static counters. Model and the counters are
 * shared between tests, so init() and cleanup() put them back.
 */
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/DetailView.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"

#include "TestSupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using standin::DetailView;
using standin::ZoneNameEditView;

namespace {

// The demo system under a home screen, with the edit screen pushed over it (open).
struct EditFrame : ScreenFrame {
    // Leaves two screens on the stack, so a length of 1 afterwards tells a test that the edit
    // screen has closed.
    void open()
    {
        navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        navigator()->pushView(ViewNavigator::factory<ZoneNameEditView>());
    }
    // Asks for the top screen anew on each call. A screen uncovered by a pop is a rebuilt one, so
    // a pointer taken before a child was pushed must not be used after it.
    ZoneNameEditView *edit() const { return top<ZoneNameEditView>(); }
    DetailView *detail() const { return top<DetailView>(); }
};

// Selects the old text first so that the typed letters replace it instead of joining it. Key
// clicks make QLineEdit emit textEdited, which setText() would not do.
void rename(ZoneNameEditView *edit, const QString &name)
{
    edit->nameField()->selectAll();
    QTest::keyClicks(edit->nameField(), name);
}

// sendEvent() delivers before it returns, so the outcome can be checked on the next line. It takes
// no ownership either, which is why both events may live on the stack.
void backKey(ViewNavigator *navigator)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(navigator, &press);
    QCoreApplication::sendEvent(navigator, &release);
}

// Reads the live model and not the text field. Without a system the result is empty, a case init()
// rules out by demanding a name.
QString zoneName()
{
    return Model::systemData() ? Model::systemData()->getZoneName(1) : QString();
}

} // namespace

class tst_MySolvaneModalView : public QObject {
    Q_OBJECT
    QString m_original;
    // Held by pointer so that cleanup() can destroy the window at a fixed point, before the model
    // is reset.
    std::unique_ptr<EditFrame> m_frame;

    EditFrame &open()
    {
        m_frame->open();
        return *m_frame;
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_frame = std::make_unique<EditFrame>();
        Model::initDemoData();
        QVERIFY(Model::systemData());
        m_original = zoneName();
        QVERIFY(!m_original.isEmpty());
        // Static, so a rebuilt screen goes on counting where the earlier one stopped. Without the
        // reset the counts would carry over into the next test.
        ZoneNameEditView::completeCount = 0;
        ZoneNameEditView::errorCount = 0;
    }
    void cleanup()
    {
        // The order matters: the pop-up closes while its window still exists, then the window
        // goes, then the pending deleteLater() calls are carried out. The model is reset last,
        // when these widgets can no longer react to it.
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::resetModel();
    }

    void labelsAndRestorePointOnEntry()
    {
        EditFrame &frame = open();
        ZoneNameEditView *edit = frame.edit();
        QVERIFY(edit);
        QCOMPARE(edit->backButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(edit->doneButton()->text(), QStringLiteral("Save"));
        QVERIFY(Model::systemDataRestorePoint());
        // The restore point has to be a separate object. Were it the live system itself, typing
        // would change it too and Cancel would have nothing to return to.
        QVERIFY(Model::systemDataRestorePoint() != Model::systemData());
        QCOMPARE(Model::systemDataRestorePoint()->getZoneName(1), m_original);
        QVERIFY(MySolvaneModalView::isEditOpen(frame.navigator()));
        Screenshots::save(frame.window(), QStringLiteral("MySolvaneModalView_ZoneNameEditView"));
    }

    void saveWithoutEditsClosesAtOnce()
    {
        EditFrame &frame = open();
        ScreenFrame::click(frame.edit()->doneButton());
        // With no edits Save pops the screen without a synchronisation, so the completion hook is
        // not counted.
        QCOMPARE(frame.navigator()->length(), 1);
        QCOMPARE(ZoneNameEditView::completeCount, 0);
        QVERIFY(!MySolvaneModalView::isEditOpen(frame.navigator()));
    }

    void cancelPutsTheEntryStateBack_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("cancel button") << false;
        QTest::newRow("device back key") << true;
    }
    void cancelPutsTheEntryStateBack()
    {
        QFETCH(bool, byBackKey);
        EditFrame &frame = open();
        rename(frame.edit(), QStringLiteral("Den"));
        // Proves that typing reached the model. Otherwise the later comparison with m_original
        // could pass although nothing had ever changed.
        QCOMPARE(zoneName(), QStringLiteral("Den"));
        QVERIFY(frame.edit()->viewHasChanges());
        if (byBackKey)
            backKey(frame.navigator());
        else
            ScreenFrame::click(frame.edit()->backButton());
        QCOMPARE(frame.navigator()->length(), 1);
        QCOMPARE(zoneName(), m_original);
        QVERIFY(!Model::systemHasChanges());
        QCOMPARE(ZoneNameEditView::completeCount, 0);
    }

    void editsBeforeAChildScreenStillCountForSave()
    {
        EditFrame &frame = open();
        rename(frame.edit(), QStringLiteral("Den"));
        ScreenFrame::click(frame.edit()->detailsButton());
        QVERIFY(frame.detail());
        ScreenFrame::click(frame.detail()->backButton());

        // Going back from the child has built the edit screen again, so both the text and the
        // change flag must have outlived the first widget.
        ZoneNameEditView *rebuilt = frame.edit();
        QVERIFY(rebuilt);
        QVERIFY(rebuilt->viewHasChanges());
        QCOMPARE(rebuilt->nameField()->text(), QStringLiteral("Den"));
        // The restore point of the first entry stays.
        QCOMPARE(Model::systemDataRestorePoint()->getZoneName(1), m_original);

        ScreenFrame::click(rebuilt->doneButton());
        // Unlike a Save without edits, this one synchronises. In demo mode the outcome arrives
        // during the click, so no waiting is needed.
        QCOMPARE(ZoneNameEditView::completeCount, 1);
        QCOMPARE(frame.navigator()->length(), 1);
        QCOMPARE(zoneName(), QStringLiteral("Den"));
        QVERIFY(!Model::systemHasChanges()); // demo mode: cleared without sending
    }

    void aChildsReturnedChangeMarksTheScreen()
    {
        EditFrame &frame = open();
        QVERIFY(!frame.edit()->viewHasChanges());
        ScreenFrame::click(frame.edit()->detailsButton());
        // Nothing is typed in this test, so the flag on the edit screen can come only from what
        // the child hands back.
        ScreenFrame::click(frame.detail()->changeButton());
        ScreenFrame::click(frame.detail()->backButton());
        QVERIFY(frame.edit()->viewHasChanges());
        ScreenFrame::click(frame.edit()->doneButton());
        QCOMPARE(ZoneNameEditView::completeCount, 1);
    }

    void cancelAfterAChildStillReturnsToTheFirstEntry()
    {
        EditFrame &frame = open();
        rename(frame.edit(), QStringLiteral("Den"));
        ScreenFrame::click(frame.edit()->detailsButton());
        ScreenFrame::click(frame.detail()->backButton());
        QVERIFY(MySolvaneModalView::isEditOpen(frame.navigator()));
        ScreenFrame::click(frame.edit()->backButton());
        // The rebuilt screen came up with "Den" already in the model, yet Cancel goes back past it
        // to the name from before the first entry.
        QCOMPARE(zoneName(), m_original);
        QVERIFY(!MySolvaneModalView::isEditOpen(frame.navigator()));
    }

    void aSecondEditScreenEnteredFreshReplacesTheRestorePoint()
    {
        EditFrame &frame = open();
        rename(frame.edit(), QStringLiteral("Den"));
        frame.navigator()->pushView(ViewNavigator::factory<ZoneNameEditView>());
        QVERIFY(frame.edit());
        // A pushed edit screen counts as a new entry: the restore point moves from the original
        // name to "Den", the name at the time of the push.
        QCOMPARE(Model::systemDataRestorePoint()->getZoneName(1), QStringLiteral("Den"));
        rename(frame.edit(), QStringLiteral("Attic"));
        ScreenFrame::click(frame.edit()->doneButton());
        // Home and two edit screens made three, and Save closes just the upper one.
        QCOMPARE(frame.navigator()->length(), 2);
        QCOMPARE(zoneName(), QStringLiteral("Attic"));

        // The first screen, rebuilt, takes no new restore point; its Cancel goes back to the
        // second screen's entry.
        ScreenFrame::click(frame.edit()->backButton());
        QCOMPARE(zoneName(), QStringLiteral("Den"));
    }
};

// The .moc file is included after this because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_MySolvaneModalView)
#include "tst_MySolvaneModalView.moc"
