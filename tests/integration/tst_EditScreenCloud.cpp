/*
 * Types a new zone name into an edit screen, presses Done and follows the save through the screen,
 * the model and the fake cloud's stored document. Each test begins signed in and loaded, with the
 * edit screen pushed over a home view, its static counters at zero and the request log empty. What
 * the fake is told beforehand, a delay, an error status or a changed etag, decides whether the
 * save lingers, completes or fails. A closed screen shows as a navigator length of 1 instead of 2.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"
#include "text/Texts.h"

#include "TestSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using standin::ZoneNameEditView;

namespace {
const QString POST = QStringLiteral("POST");

void click(QWidget *widget, QPoint pos = {})
{
    ScreenFrame::click(widget, pos);
}

QString configPath()
{
    return FakeCloudScenario::configPath(FakeCloudScenario::systemIds().constFirst());
}

QString systemPath()
{
    return FakeCloudScenario::systemPath(FakeCloudScenario::systemIds().constFirst());
}
} // namespace

// The edit-screen base saving through the fake cloud.
class tst_EditScreenCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Borrowed from m_signedIn, which owns the cloud; it is valid only between init() and
    // cleanup().
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;

    // Looks the screen up afresh on each call, because a finished save closes it and a kept
    // pointer would then be stale.
    ZoneNameEditView *edit() const { return m_frame->top<ZoneNameEditView>(); }

    void renameAndSave(const QString &name)
    {
        // Selecting the old name first makes the typed text replace it; otherwise the posted name
        // would be a mix of both.
        edit()->nameField()->selectAll();
        QTest::keyClicks(edit()->nameField(), name);
        click(edit()->doneButton());
    }

private slots:
    void initTestCase()
    {
        ViewNavigator::setTransitionsEnabled(false);
        qApp->setStyleSheet(StyleSheet::text(0x1B499B));
    }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        m_frame = std::make_unique<ScreenFrame>();
        Model::init();
        QVERIFY(TestSupport::signInAndLoad());

        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<ZoneNameEditView>());
        QVERIFY(edit());
        // The counters are static and carry over from the test before, so they need a reset even
        // though the screen is new.
        ZoneNameEditView::completeCount = 0;
        ZoneNameEditView::errorCount = 0;
        // Comes last, so that the requests made by signing in and loading do not show up in a
        // test's counts.
        m_cloud->clearRequests();
    }
    void cleanup()
    {
        // A failed check leaves its test function at once and can leave a popup open, which the
        // next test would then find.
        MySolvanePopupManager::closePopup();
        // The screens go before the cloud they may still ask, the cloud before the clock it reads.
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void saveShowsTheBusyStateUntilThePostIsAnswered()
    {
        // Set before the save so that it catches that post. Holding back the answer for 400 ms
        // gives the checks below time to see the busy state.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(400));
        renameAndSave(QStringLiteral("Den"));
        ZoneNameEditView *screen = edit();
        QVERIFY(screen);
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        QVERIFY(screen->isBusyIndicatorShown());
        QVERIFY(!screen->doneButton()->isEnabled());
        QVERIFY(!screen->backButton()->isEnabled());
        QVERIFY(!screen->contentContainer()->isEnabled());
        Screenshots::save(m_frame->window(), QStringLiteral("MySolvaneModalView_saving"));

        // Neither a background tap nor the back key ends the wait of a save in flight.
        click(screen, QPoint(3, screen->height() - 3));
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        // The key goes to the navigator, not to the screen. sendEvent() returns only after
        // delivery, so the comparison that follows already sees any effect.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(m_frame->navigator(), &press);
        QCoreApplication::sendEvent(m_frame->navigator(), &release);
        QCOMPARE(edit(), screen);
        // The model takes the new name before the server has answered; the failure test below
        // shows when it is taken back.
        QCOMPARE(Model::systemData()->getZoneName(1), QStringLiteral("Den"));

        QTRY_COMPARE_WITH_TIMEOUT(m_frame->navigator()->length(), 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 1);
        // Exactly one post also shows that the tap and the back key during the wait did not start
        // a second save.
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QVERIFY(m_cloud->lastRequest(POST, configPath())
                    .formValue(QStringLiteral("data"))
                    .contains(QStringLiteral("<name>Den</name>")));
        QVERIFY(m_cloud->document(systemPath()).contains(QStringLiteral("<name>Den</name>")));
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void failedSaveShowsTheErrorWithItsSiteCode_data()
    {
        QTest::addColumn<bool>("changedOnServer");
        // Only the 500 is injected. The 412 is the fake's own reply to a post based on an outdated
        // etag, so this column then serves just for the expected code and the screenshot name.
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << false << 500;
        QTest::newRow("changed on the server") << true << 412;
    }
    void failedSaveShowsTheErrorWithItsSiteCode()
    {
        QFETCH(bool, changedOnServer);
        QFETCH(int, status);
        // Has to be read before the rename, which overwrites the name in the model at once.
        const QString serverName = Model::systemData()->getZoneName(1);
        if (changedOnServer)
            m_cloud->setEtag(systemPath(), QStringLiteral("\"changed-elsewhere\""));
        else
            m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(500));

        renameAndSave(QStringLiteral("Den"));
        QTRY_COMPARE_WITH_TIMEOUT(ZoneNameEditView::errorCount, 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 0);
        // The screen closed; the message stays over the screen below.
        QCOMPARE(m_frame->navigator()->length(), 1);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert && alert->isVisible());
        // The HTTP status becomes part of the title: a 412 ends it with " (Code: 9x412)".
        QCOMPARE(alert->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        QCOMPARE(alert->closeButton()->text(), Texts::content(QStringLiteral("ok")));
        Screenshots::save(m_frame->window(), QStringLiteral("MySolvaneModalView_saveFailed_%1").arg(status));

        if (changedOnServer) {
            // The server wins: the local edit is gone and nothing stays pending.
            QVERIFY(!Model::systemHasChanges());
            QCOMPARE(Model::systemData()->getZoneName(1), serverName);
        } else {
            // The edit stays pending for the next synchronisation.
            QVERIFY(Model::systemHasChanges());
            QCOMPARE(Model::systemData()->getZoneName(1), QStringLiteral("Den"));
        }
        click(alert->closeButton());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void anUnrelatedCompleteDoesNotEndTheSave()
    {
        // The delay must outlast the status reload below. If the post were answered first, the
        // screen would be gone when edit() is compared with it.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(800));
        renameAndSave(QStringLiteral("Den"));
        ZoneNameEditView *screen = edit();

        // A status reload of its own completes while the post is still out.
        bool statusDone = false;
        const OperationId status = Model::requestSystemStatus();
        // The listener is tied to the reload's own id, so the end of the save cannot set
        // statusDone. It writes to a local variable, which is why the test waits for it before
        // going on.
        Model::instance()->listenOnce(status, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                      [&](const MySolvaneEvent &) { statusDone = true; });
        QTRY_VERIFY_WITH_TIMEOUT(statusDone, 5000);
        QCOMPARE(edit(), screen);
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        // The reload's COMPLETE has been dispatched by now; a screen that took any COMPLETE for
        // its own would already have counted one.
        QCOMPARE(ZoneNameEditView::completeCount, 0);

        QTRY_COMPARE_WITH_TIMEOUT(m_frame->navigator()->length(), 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 1);
    }
};

QTEST_MAIN(tst_EditScreenCloud)
#include "tst_EditScreenCloud.moc"
