/*
 * Drives the humidity edit screens through a real navigator and compares model snapshots before
 * and after each exit. A helper builds the stack of home, edit screen and menu, a second one opens
 * a menu row and changes its set point, and the tests then leave by Cancel, the back key or OK.
 * What they check is which restore point is in force: the vacation one must survive a step
 * untouched, while a step's Cancel must still undo that step. The last test opens the same menu
 * without the flag and expects a normal save. The model is static state shared by all tests, so it
 * is reset around each one.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"
#include "text/Texts.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/FreshAirView.h"
#include "views/humidity/HumidificationView.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/menu/MenuRows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The humidity screens as steps of the vacation edit: the menu pushed with avoidPopToFirst over an
// edit screen that holds the model's restore point (the stand-in for the vacation screens). Each
// edit screen then keeps its own copy for Cancel, posts nothing and leaves the change flag alone.
class tst_HumidityVacationStep : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // Home, the stand-in edit screen (with zone 1 renamed) and the vacation humidity menu.
    static void openMenu(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<standin::ZoneNameEditView>());
        // These QVERIFY checks return from this helper only; a failure is recorded, but the
        // calling test carries on with whatever stack exists.
        auto *edit = frame.top<standin::ZoneNameEditView>();
        QVERIFY(edit);
        // The keys are added to the name already in the field, so the zone becomes its old name
        // plus " renamed". This gives the vacation edit a change of its own that a step's Cancel
        // must not undo.
        QTest::keyClicks(edit->nameField(), QStringLiteral(" renamed"));
        // The second argument, true, turns the menu's screens into vacation steps. The last test
        // leaves it out.
        frame.navigator()->pushView(ViewNavigator::factory<HumidityMenuView>(),
                                    std::make_shared<HumidityMenuData>(QStringLiteral("vacation"), true));
        QVERIFY(frame.top<HumidityMenuView>());
    }

    // Opens the menu's row and makes two changes there.
    static HumidityEditView *openAndChange(ScreenFrame &frame, int row)
    {
        auto *menu = frame.top<HumidityMenuView>();
        // The row is a menu constant, not a position, so it is translated through the menu's row
        // list before the renderer is looked up.
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(row)));
        SetPointEditor *editor = nullptr;
        HumidityEditView *view = nullptr;
        // The three screens share a base class but keep their editors in different members, so the
        // concrete type on top decides which editor is used. Fresh air has two, and the manual one
        // wins when it is visible.
        if (auto *v = frame.top<HumidificationView>())
            view = v, editor = v->editor1();
        else if (auto *v = frame.top<DehumidificationView>())
            view = v, editor = v->editor1();
        else if (auto *v = frame.top<FreshAirView>())
            view = v, editor = v->manualEditor()->isVisible() ? v->manualEditor() : v->autoEditor();
        // Null means that no humidity screen opened. Callers that go on to use the result should
        // check it first.
        if (!view)
            return nullptr;
        // A hidden editor cannot be stepped. Fresh air needs its editor picked again, because the
        // automatic one was chosen while the manual one was still hidden.
        if (!editor->isVisible()) {
            // Off: choose the running mode first.
            ScreenFrame::click(view->findChild<QWidget *>(QStringLiteral("manualButton")));
            if (auto *fresh = qobject_cast<FreshAirView *>(view))
                editor = fresh->manualEditor();
        }
        ScreenFrame::click(editor->setPointUpButton());
        ScreenFrame::click(editor->setPointUpButton());
        return view;
    }

    // Zone 1 is the zone that the edit screen's name field renames.
    static QString zoneName() { return Model::systemData()->getZoneName(1); }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        // The fake clock is in place before the demo data is loaded, so anything read from the
        // clock during loading gets the fixed moment.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void cancelUndoesOnlyTheStepsOwnChanges_data()
    {
        // The constants are cast to int because QFETCH needs exactly the type the column was
        // declared with.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("backKey");
        QTest::newRow("humidification, Cancel") << int(HumidityMenuView::HUMIDIFICATION) << false;
        QTest::newRow("dehumidification, back key") << int(HumidityMenuView::DEHUMIDIFICATION) << true;
        QTest::newRow("fresh air while heating, Cancel") << int(HumidityMenuView::FRESH_AIR_HEATING) << false;
        QTest::newRow("fresh air while cooling, back key")
            << int(HumidityMenuView::FRESH_AIR_COOLING) << true;
    }
    void cancelUndoesOnlyTheStepsOwnChanges()
    {
        QFETCH(int, row);
        QFETCH(bool, backKey);
        // Read before the menu helper runs, since that helper already renames the zone.
        const QString entryName = zoneName();
        ScreenFrame frame;
        openMenu(frame);
        // Captured before the step opens, so that the later comparisons show whether the step
        // replaced it.
        const auto restorePoint = Model::systemDataRestorePoint;
        QVERIFY(restorePoint);
        const QString renamed = zoneName();
        QCOMPARE(renamed, entryName + QStringLiteral(" renamed"));
        // Taken after the rename and before the step's changes: this is the state that the step's
        // Cancel has to return to.
        const QMap<QString, QString> beforeStep = DocumentEdit::humiditySnapshot();

        HumidityEditView *view = openAndChange(frame, row);
        QVERIFY(view);
        QVERIFY(view->isVacationStep());
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("ok")));
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        // Without a real change here, the equality check after Cancel would pass even if nothing
        // were undone.
        QVERIFY(DocumentEdit::humiditySnapshot() != beforeStep);
        // The vacation screens' restore point is left as it was taken.
        QCOMPARE(Model::systemDataRestorePoint, restorePoint);

        if (backKey)
            QVERIFY(frame.navigator()->handleBackKey());
        else
            ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<HumidityMenuView>());
        QCOMPARE(DocumentEdit::humiditySnapshot(), beforeStep);
        // The rename belongs to the screen below, so it must outlive the step's Cancel.
        QCOMPARE(zoneName(), renamed);
        QCOMPARE(Model::systemDataRestorePoint, restorePoint);
        // The vacation restore point still holds the name from before the rename, so the outer
        // Cancel can undo that too.
        QCOMPARE(restorePoint->getZoneName(1), entryName);

        // A second visit and Cancel again: a fresh copy each time, so undoing twice still works.
        view = openAndChange(frame, row);
        ScreenFrame::click(view->backButton());
        QCOMPARE(DocumentEdit::humiditySnapshot(), beforeStep);
    }

    void okKeepsTheChangesAndPostsNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("pending");
        QTest::newRow("humidification, nothing pending") << int(HumidityMenuView::HUMIDIFICATION) << false;
        QTest::newRow("dehumidification, changes pending") << int(HumidityMenuView::DEHUMIDIFICATION) << true;
        QTest::newRow("fresh air, nothing pending") << int(HumidityMenuView::FRESH_AIR_COOLING) << false;
    }
    void okKeepsTheChangesAndPostsNothing()
    {
        QFETCH(int, row);
        QFETCH(bool, pending);
        // Taken before anything is opened; the outer Cancel at the end must bring the model back
        // to exactly this.
        const QMap<QString, QString> atStart = DocumentEdit::humiditySnapshot();
        const QString entryName = zoneName();
        ScreenFrame frame;
        openMenu(frame);
        const auto restorePoint = Model::systemDataRestorePoint;
        // Set once the stack is built, and tried both ways: false shows that OK does not raise the
        // flag, true that it does not clear it.
        Model::systemHasChanges = pending;
        ModelEvents events;

        HumidityEditView *view = openAndChange(frame, row);
        QVERIFY(view);
        const QMap<QString, QString> changed = DocumentEdit::humiditySnapshot();
        QVERIFY(changed != atStart);
        if (row == HumidityMenuView::HUMIDIFICATION)
            Screenshots::save(frame.window(), QStringLiteral("HumidificationView_vacationStep"));
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<HumidityMenuView>());
        // Home, edit screen and menu remain, so OK removed one view. A return to the first view
        // would leave a length of 1.
        QCOMPARE(frame.navigator()->length(), 3);
        QCOMPARE(DocumentEdit::humiditySnapshot(), changed);
        QCOMPARE(Model::systemHasChanges, pending);
        QVERIFY2(events.events.isEmpty(), "nothing was synchronised");
        QCOMPARE(Model::systemDataRestorePoint, restorePoint);

        // Back on the vacation screen, its Cancel undoes these changes with its own.
        ScreenFrame::click(frame.top<HumidityMenuView>()->doneButton());
        auto *edit = frame.top<standin::ZoneNameEditView>();
        QVERIFY(edit);
        QCOMPARE(edit->nameField()->text(), entryName + QStringLiteral(" renamed"));
        // One Cancel here has to undo both the step's accepted changes and the rename.
        ScreenFrame::click(edit->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(DocumentEdit::humiditySnapshot(), atStart);
        QCOMPARE(zoneName(), entryName);
    }

    // Opened from the comfort-profiles menu's vacation tile the screens are ordinary edit screens.
    void withoutTheFlagTheScreensSaveAsUsual()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<HumidityMenuView>(),
                                    std::make_shared<HumidityMenuData>(QStringLiteral("vacation")));
        // There is no edit screen underneath this time, so the humidity screen must take a restore
        // point itself, which the inequality below shows.
        const auto before = Model::systemDataRestorePoint;
        HumidityEditView *view = openAndChange(frame, HumidityMenuView::HUMIDIFICATION);
        QVERIFY(!view->isVacationStep());
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
        QVERIFY(Model::systemDataRestorePoint != before);
        // Created after the changes, so it counts what the save button triggers.
        ModelEvents events;
        ScreenFrame::click(view->doneButton());
        // QTRY_VERIFY keeps the event loop running until the menu is back, because the save need
        // not finish within the click.
        QTRY_VERIFY(frame.top<HumidityMenuView>());
        QCOMPARE(events.count(MySolvaneEvent::COMPLETE), 1);
    }
};

QTEST_MAIN(tst_HumidityVacationStep)
#include "tst_HumidityVacationStep.moc"
