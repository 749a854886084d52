/*
 * Clicks through the vacation screens as a user would and checks what the menu shows, what the
 * Model holds and what configuration reaches the fake cloud. A static helper walks from the menu
 * to the review and hands back that screen; the save and back tests go on from there, while the
 * cancel test starts at the menu itself. Each test builds its own fixture, but the Model, its
 * status cache and the pop-up manager are reached through static calls. Server edits and faults
 * have to be set up before the click that posts.
 */
#include "Screenshots.h"
#include "TestSupport.h"
#include "VacationFixture.h"

#include "FakeCloud.h"
#include "FakeCloudFault.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/menu/MenuRows.h"
#include "views/vacation/VacationLeaveView.h"
#include "views/vacation/VacationReturnView.h"
#include "views/vacation/VacationSaveView.h"
#include "views/vacation/VacationSetPointView.h"
#include "views/vacation/VacationSummaryDisplay.h"
#include "views/vacation/VacationView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using SD = MySolvaneSystemData;

namespace {
QString content(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}

void stepUp(SetPointEditor *editor)
{
    ScreenFrame::click(editor->setPointButton());
    ScreenFrame::click(editor->setPointUpButton());
}

QString dehumidification(const MySolvaneSystemData &system)
{
    return system.config().child(QStringLiteral("humidityVacation")).childText(QStringLiteral("rclg"));
}

// With no pop-up open, or one of another type, qobject_cast gives null and the result is an empty
// text, so a comparison with an expected message fails instead of crashing.
QString alertMessage()
{
    auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
    return alert ? alert->message() : QString();
}
} // namespace

// Planning, editing and cancelling a vacation against the fake cloud: one post at the review's
// Save with everything planned (the humidity step included) and nothing before it, Back on the
// start screen undoing the whole planning, a running vacation's start posted as it stands, and
// the cancel's immediate post and its failures.
class tst_VacationPlanning : public QObject {
    Q_OBJECT

    // From the vacation menu's row through the start and set-point screens (optionally with one
    // dehumidification change) and the end screen to the review.
    static VacationSaveView *planToReview(VacationFixture &f, int row, bool stepDates, bool humidity)
    {
        // The helper is no test slot and returns a pointer, so QVERIFY with its plain return does
        // not fit here. A wrong screen gives nullptr instead, and the caller's QVERIFY reports it.
        auto *menu = f.top<VacationView>();
        if (!menu)
            return nullptr;
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(row)));
        auto *leave = f.top<VacationLeaveView>();
        if (!leave)
            return nullptr;
        // stepDates covers more than dates: besides the start hour it moves the heat set point and
        // the return day. With false the screens are just confirmed, which lets a test show that
        // passing through them changes nothing.
        if (stepDates)
            stepUp(leave->hourEditor());
        ScreenFrame::click(leave->doneButton());
        auto *setPoints = f.top<VacationSetPointView>();
        if (!setPoints)
            return nullptr;
        if (stepDates)
            stepUp(setPoints->heatEditor());
        if (humidity) {
            ScreenFrame::click(setPoints->humidityButton());
            auto *humidityMenu = f.top<HumidityMenuView>();
            if (!humidityMenu)
                return nullptr;
            ScreenFrame::click(humidityMenu->list()->rendererAt(
                humidityMenu->rows()->indexOf(HumidityMenuView::DEHUMIDIFICATION)));
            auto *dehumidify = f.top<DehumidificationView>();
            if (!dehumidify)
                return nullptr;
            if (!dehumidify->editor1()->isVisible())
                ScreenFrame::click(dehumidify->findChild<QWidget *>(QStringLiteral("manualButton")));
            stepUp(dehumidify->editor1());
            ScreenFrame::click(dehumidify->doneButton());
            ScreenFrame::click(f.top<HumidityMenuView>()->doneButton());
            // Done on the humidity menu must lead back to the set-point screen. Had it closed more
            // than itself, the lookup would end the walk here.
            setPoints = f.top<VacationSetPointView>();
            if (!setPoints)
                return nullptr;
        }
        ScreenFrame::click(setPoints->doneButton());
        auto *back = f.top<VacationReturnView>();
        if (!back)
            return nullptr;
        if (stepDates)
            stepUp(back->dayEditor());
        ScreenFrame::click(back->doneButton());
        return f.top<VacationSaveView>();
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    // Qt Test runs this after each test function and data row, also when a check ended it early.
    // The pop-up belongs to a static manager, so an alert from one failed save could otherwise
    // still be open in the next row.
    void cleanup() { MySolvanePopupManager::closePopup(); }

    void planAndSaveOnce()
    {
        VacationFixture f;
        QVERIFY(f.startCloud());
        // Taken before the walk, so that the later check can tell that the posted value differs
        // from the starting one. It must then also match the Model, which shows that the humidity
        // step went out in the vacation's own post.
        const QString humidityBefore = dehumidification(*Model::systemData());
        f.push<VacationView>();
        VacationSaveView *review = planToReview(f, VacationView::PLAN, true, true);
        QVERIFY(review);
        // The walk has changed start, set points, humidity and end, yet nothing is posted and the
        // Model reports no changes: the plan does not count as pending before Save.
        QCOMPARE(f.configPosts(), 0);
        QVERIFY(!Model::systemHasChanges());
        // The wall control's zone (240 west) on the demo clock in New York's daylight-saving time.
        QCOMPARE(review->display()->leaveDateLabel()->text(), QStringLiteral("Jul 1"));
        QCOMPARE(review->display()->leaveTimeLabel()->text(), QStringLiteral("9:00am"));
        QCOMPARE(review->display()->leaveTimeZoneLabel()->text(), QStringLiteral("EDT"));
        QCOMPARE(review->display()->returnDateLabel()->text(), QStringLiteral("Jul 9"));
        QCOMPARE(review->display()->heatToLabel()->text(), QStringLiteral("61"));
        QCOMPARE(review->backButton()->text(), content("back"));
        QCOMPARE(review->doneButton()->text(), content("save"));
        Screenshots::save(f.window(), QStringLiteral("VacationSaveView"));

        ScreenFrame::click(review->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(f.top<VacationView>(), 10000);
        QCOMPARE(f.navigator()->length(), 2);
        QCOMPARE(f.configPosts(), 1);
        const auto posted = f.lastPostedConfig();
        QCOMPARE(posted->vacat(), QStringLiteral("on"));
        // 9:00am on the review plus 240 minutes gives 13:00 UTC. By the same offset the end at
        // 22:00 UTC is 6:00pm on Jul 9, a time the label checks above do not read.
        QCOMPARE(posted->vacstart(), QStringLiteral("2017-07-01T13:00:00-00:00"));
        QCOMPARE(posted->vacend(), QStringLiteral("2017-07-09T22:00:00-00:00"));
        QCOMPARE(posted->vacmint(), 61.0);
        QCOMPARE(posted->vacmaxt(), 80.0);
        QCOMPARE(posted->vacfan(), QStringLiteral("off"));
        QVERIFY(dehumidification(*posted) != humidityBefore);
        QCOMPARE(dehumidification(*posted), dehumidification(*Model::systemData()));
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QCOMPARE(f.top<VacationView>()->statusLabel()->text(), content("vacation.blue.planned"));
    }

    // Back on the start screen after the review and back, through a humidity screen, leaves the
    // configuration as it was at the vacation menu; with the button or the device back key.
    void backOnTheStartUndoesThePlanning()
    {
        for (bool backKey : {false, true}) {
            VacationFixture f;
            QVERIFY(f.startCloud([](SD &system) { system.setVacat(SD::VACATION_MODE_ON); }));
            f.push<VacationView>();
            // The text of the whole document is the reference, so a leftover in any part, the
            // humidity settings included, fails the comparison after Back.
            const QString atMenu = FeatureScreenFrame::documentText(*Model::systemData());
            QVERIFY(planToReview(f, VacationView::EDIT, true, true));
            // Shows that the walk did change the Model; without this the final comparison could
            // pass with nothing undone.
            QVERIFY(FeatureScreenFrame::documentText(*Model::systemData()) != atMenu);
            // Review, end and set-point screens close without restoring.
            ScreenFrame::click(f.top<VacationSaveView>()->backButton());
            QVERIFY(f.navigator()->handleBackKey());
            QVERIFY(f.top<VacationSetPointView>());
            ScreenFrame::click(f.top<VacationSetPointView>()->backButton());
            auto *leave = f.top<VacationLeaveView>();
            QVERIFY(leave);
            // Still different with the start screen on top, so the restore has to come from
            // leaving that screen and not from closing the later ones.
            QVERIFY(FeatureScreenFrame::documentText(*Model::systemData()) != atMenu);
            if (backKey)
                QVERIFY(f.navigator()->handleBackKey());
            else
                ScreenFrame::click(leave->backButton());
            QVERIFY(f.top<VacationView>());
            QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), atMenu);
            QVERIFY(!Model::systemHasChanges());
            QCOMPARE(f.configPosts(), 0);
        }
    }

    // Editing a running vacation leaves its start as it stands, even last year's or off the
    // quarter hour.
    void runningStartPostedUnchanged_data()
    {
        QTest::addColumn<QString>("start");
        // Both texts must survive character for character. The second is 1:07am at 240 minutes
        // west and ends in Z, while a newly planned start is written with -00:00, so a date that
        // was parsed and rewritten would show up even with the moment unchanged.
        QTest::newRow("last year") << "2016-12-20T15:07:00-00:00";
        QTest::newRow("today at 1:07") << "2017-03-25T05:07:00Z";
    }
    void runningStartPostedUnchanged()
    {
        QFETCH(QString, start);
        VacationFixture f;
        QVERIFY(f.startCloud([&start](SD &system) {
            system.setVacat(SD::VACATION_MODE_ON);
            system.setVacstart(start);
            system.setVacend(QStringLiteral("2017-04-01T12:00:00-00:00"));
        }));
        f.push<VacationView>();
        VacationSaveView *review = planToReview(f, VacationView::EDIT, false, false);
        QVERIFY(review);
        ScreenFrame::click(review->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(f.top<VacationView>(), 10000);
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(f.lastPostedConfig()->vacstart(), start);
        QCOMPARE(f.lastPostedConfig()->vacend(), QStringLiteral("2017-04-01T12:00:00-00:00"));
    }

    // A failed Save closes the four screens all the same; the pop-up stays over the menu, which
    // shows the planned vacation (kept pending), or after a 412 the server's configuration.
    void failedSave_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("412") << 412;
    }
    void failedSave()
    {
        QFETCH(int, status);
        VacationFixture f;
        QVERIFY(f.startCloud());
        f.push<VacationView>();
        VacationSaveView *review = planToReview(f, VacationView::PLAN, true, false);
        QVERIFY(review);
        // The 412 is not injected: an edit on the server after the app loaded its copy makes the
        // post conflict. Its value 55 marks the server's version, since the walk has stepped the
        // planned heat to another value. The 500 is injected as the answer to the next
        // configuration post.
        if (status == 412)
            f.editServerSystem([](SD &system) { system.setVacmint(55); });
        else
            f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                                FakeCloudFault::status(status));
        ScreenFrame::click(review->doneButton());
        // The menu is looked up twice because the condition is evaluated again on each poll, and
        // the && keeps isWaiting from being called on a null pointer while the review is still on
        // top.
        QTRY_VERIFY_WITH_TIMEOUT(f.top<VacationView>() && !f.top<VacationView>()->isWaiting(), 10000);
        QCOMPARE(f.navigator()->length(), 2);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        QCOMPARE(alertMessage(), content("error2") + QStringLiteral(" (Code: 9x%1)").arg(status));
        auto *menu = f.top<VacationView>();
        if (status == 412) {
            // The server's configuration may arrive after the pop-up, hence the polling. Once it
            // is in, the heat reads the server's 55 and nothing stays pending.
            QTRY_COMPARE(menu->statusLabel()->text(), content("vacation.blue.notPlanned"));
            QCOMPARE(Model::systemData()->vacmint(), 55.0);
            QVERIFY(!Model::systemHasChanges());
        } else {
            QCOMPARE(menu->statusLabel()->text(), content("vacation.blue.planned"));
            QVERIFY(Model::systemHasChanges());
            Screenshots::save(f.window(), QStringLiteral("VacationView_saveFailed"));
        }
    }

    // Cancel clears the vacation and posts at once; the menu shows "not planned" without waiting,
    // also when the post fails, and after a 412 the vacation the server still holds.
    void cancel_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("saved") << 200;
        QTest::newRow("500") << 500;
        QTest::newRow("412") << 412;
    }
    void cancel()
    {
        QFETCH(int, status);
        VacationFixture f;
        QVERIFY(f.startCloud([](SD &system) {
            system.setVacat(SD::VACATION_MODE_ON);
            system.setZoneHold(8, SD::HOLD_ON);
            system.setZoneHoldActivity(8, SD::ACTIVITY_VACATION);
        }));
        // The hold is checked in the status cache after the cancel, so it is put there by hand
        // first. Without it that check could pass with nothing released.
        Model::statusCache().setHoldActivity(8, SD::ACTIVITY_VACATION);
        Model::statusCache().setHold(8, true);
        auto *menu = f.push<VacationView>();
        QCOMPARE(menu->list()->count(), 3);
        // A conflict needs a server edit and the 500 an injected status. The successful row uses
        // the same failOnce call just to delay the answer, so that the wait can be seen before it
        // ends.
        if (status == 412)
            f.editServerSystem([](SD &system) { system.setVacat(SD::VACATION_MODE_ON); });
        else if (status == 200)
            f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                                FakeCloudFault::delay(300));
        else
            f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                                FakeCloudFault::status(status));

        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(VacationView::CANCEL)));
        // At once, before the answer.
        QVERIFY(menu->isWaiting());
        // These checks do not poll: the menu has to drop from three rows to one, and the hold has
        // to go, before the server has answered.
        QCOMPARE(menu->statusLabel()->text(), content("vacation.blue.notPlanned"));
        QCOMPARE(menu->list()->count(), 1);
        QCOMPARE(Model::systemData()->vacat(), SD::VACATION_MODE_OFF);
        QVERIFY(!Model::statusCache().getStatus(8).hold);
        // A tap on the background keeps the wait.
        ScreenFrame::click(menu->contentContainer(), QPoint(4, 4));
        QCOMPARE(menu->currentState(), VacationView::STATE_LOADING);

        QTRY_VERIFY_WITH_TIMEOUT(!menu->isWaiting(), 10000);
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(f.lastPostedConfig()->vacat(), SD::VACATION_MODE_OFF);
        QCOMPARE(f.lastPostedConfig()->vacstart(), QString());
        QCOMPARE(f.top<VacationView>(), menu);
        if (status == 200) {
            QVERIFY(!MySolvanePopupManager::isPopupOpen());
            QCOMPARE(menu->statusLabel()->text(), content("vacation.blue.notPlanned"));
        } else {
            QCOMPARE(alertMessage(), content("error2") + QStringLiteral(" (Code: 9x%1)").arg(status));
            // After the 412 the menu shows the server's vacation again and nothing is pending.
            // After the 500 the cancelled state stays in the Model as an unsent change, so the
            // last check expects true for 500 and false for 412.
            QCOMPARE(menu->statusLabel()->text(),
                     status == 412 ? content("vacation.blue.planned") : content("vacation.blue.notPlanned"));
            QCOMPARE(Model::systemHasChanges(), status != 412);
        }
    }
};

QTEST_MAIN(tst_VacationPlanning)
#include "tst_VacationPlanning.moc"
