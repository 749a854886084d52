/*
 * Drives a small MySolvaneView subclass through waits for asynchronous operations against the fake
 * cloud. Each test pushes the screen above a home view, starts a status reload from it and checks
 * what ends the wait, what leaves it running and what a dropped wait still does. Outcomes are told
 * apart by operation id, so the screen records the events its reactions receive and the id of its
 * latest request. The initial model load has to finish before a frame is built, and the frame goes
 * before the signed-in cloud on the way down.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "data/Model.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneCall.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/MySolvaneView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// A screen that waits for a status reload with reactions of its own: on "complete" it counts, on
// "error" it shows the message without a site code and goes back.
class WaitingScreen : public MySolvaneView {
    Q_OBJECT
public:
    // Filled only by the complete reaction, so its size tells whether that reaction ran once, more
    // than once or not at all.
    QList<MySolvaneEvent> completes;
    QList<MySolvaneEvent> errors;
    WaitingScreen()
    {
        setTitle(QStringLiteral("Waiting"));
        setContent({new QLabel(QStringLiteral("Sensors"))});
    }
    bool reload()
    {
        // The request is issued before the wait is asked for. A call during a running wait
        // therefore overwrites operation even though waitFor() then returns false.
        operation = Model::requestSystemStatus();
        return waitFor(
            operation, [this](const MySolvaneEvent &event) { completes << event; },
            [this](const MySolvaneEvent &event) {
                errors << event;
                // popView() comes last because it takes this screen off the stack; the event is
                // recorded and shown while the screen is still in place.
                showErrorPopup(event);
                navigator()->popView();
            });
    }
    OperationId operation = 0;
    using MySolvaneView::stopWaiting;
};
} // namespace

// The screen base waiting for an operation, against the fake cloud.
class tst_ScreenWaitCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Owns the cloud that m_cloud points to, so m_cloud may be used only between init() and
    // cleanup().
    std::unique_ptr<SignedInCloud> m_signedIn;
    std::unique_ptr<ScreenFrame> m_frame;

    static QString statusPath() { return FakeCloudScenario::systemPath(QStringLiteral("1001")) + "/status"; }

    // Home lies beneath the screen so that a pop has somewhere to land; the stack is then 2 long.
    WaitingScreen *open()
    {
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<WaitingScreen>());
        return m_frame->top<WaitingScreen>();
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        m_frame = std::make_unique<ScreenFrame>();
    }
    void cleanup()
    {
        // The popup is reached through static calls and not through the frame, so it is closed
        // explicitly before the next test checks for one.
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void aWaitHoldsTheScreenUntilItsOwnOutcome()
    {
        WaitingScreen *screen = open();
        // The 400 ms delay keeps the reload pending while the taps, the back key and the unrelated
        // request below are tried.
        m_cloud->failOnce(QStringLiteral("GET"), statusPath(), FakeCloudFault::delay(400));
        QVERIFY(screen->reload());
        QVERIFY(screen->isWaiting());
        QCOMPARE(screen->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(screen->isBusyIndicatorShown());
        QVERIFY(!screen->backButton()->isEnabled() && !screen->doneButton()->isEnabled());
        // Copied before the second reload(), which replaces the id held in the screen.
        const OperationId waited = screen->operation;
        QVERIFY(!screen->reload()); // one wait at a time: another operation is not waited for

        // A background tap leaves the busy state; the back key does nothing; an unrelated outcome
        // does not end the wait.
        ScreenFrame::click(screen, QPoint(3, screen->height() - 3));
        QCOMPARE(screen->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(m_frame->navigator()->handleBackKey());
        QCOMPARE(m_frame->navigator()->length(), 2);
        QCOMPARE(ModelEvents::waitFor(Model::requestIduStatus()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(screen->isWaiting());
        QVERIFY(screen->completes.isEmpty());

        QTRY_COMPARE(screen->completes.size(), 1);
        QCOMPARE(screen->completes.first().operation, waited);
        QVERIFY(screen->errors.isEmpty());
        QVERIFY(!screen->isWaiting());
        QCOMPARE(screen->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(screen->backButton()->isEnabled());
        // Not waiting, the back key pops the screen again.
        QVERIFY(m_frame->navigator()->handleBackKey());
        QVERIFY(m_frame->top<standin::HomeView>());
    }

    void aWaitChoosesItsOwnReactionToAnError()
    {
        WaitingScreen *screen = open();
        m_cloud->failOnce(QStringLiteral("GET"), statusPath(), FakeCloudFault::status(500));
        QVERIFY(screen->reload());
        // Home on top shows that the error reaction ran through to its popView().
        QTRY_VERIFY(m_frame->top<standin::HomeView>());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        QCOMPARE(alert->titleLabel()->text(), Texts::content(QStringLiteral("error2")));
        Screenshots::save(m_frame->window(), QStringLiteral("MySolvaneView_waitError"));
    }

    void aForgottenOrReplacedWaitRunsNothing()
    {
        WaitingScreen *screen = open();
        m_cloud->failOnce(QStringLiteral("GET"), statusPath(), FakeCloudFault::delay(200));
        QVERIFY(screen->reload());
        screen->stopWaiting();
        QVERIFY(!screen->isWaiting());
        // stopWaiting() drops the wait and not the request: the operation still completes, but the
        // screen's reaction must not run.
        QCOMPARE(ModelEvents::waitFor(screen->operation).type, MySolvaneEvent::COMPLETE);
        QVERIFY(screen->completes.isEmpty());

        // Waiting when the stack replaces it: its failure shows nothing and pops nothing.
        m_cloud->failOnce(QStringLiteral("GET"), statusPath(), FakeCloudFault::status(500));
        QVERIFY(screen->reload());
        const OperationId failing = screen->operation;
        // The replaced screen may be deleted before the failure arrives. QPointer turns null in
        // that case, so the check below accepts either a deleted screen or a living one that
        // recorded no error.
        QPointer<WaitingScreen> waiting = screen;
        m_frame->navigator()->leaveAlone(ViewNavigator::factory<standin::HomeView>());
        QCOMPARE(ModelEvents::waitFor(failing).type, MySolvaneEvent::ERROR);
        QVERIFY(!waiting || waiting->errors.isEmpty());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QCOMPARE(m_frame->navigator()->length(), 1);
    }
};

QTEST_MAIN(tst_ScreenWaitCloud)
#include "tst_ScreenWaitCloud.moc"
