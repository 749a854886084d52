/*
 * Drives the home view through its idle, loading and active states against a fake cloud whose
 * answers can be delayed, dropped or turned into errors. Time is under the cases' control: a fake
 * clock ages the loaded data, and the view's state timer is fired by hand. A typical case wakes
 * the view, plants an edit in Model, sets off a synchronisation and then checks states, request
 * counts and the alert text. The load must come before the home view is opened, and popup and
 * frame must go before the cloud session.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/DetailView.h"
#include "text/Texts.h"
#include "views/home/HomeView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

QString systemPath()
{
    // A check for zero requests means something only if 1001 is the system that signing in loads.
    return FakeCloudScenario::systemPath(QStringLiteral("1001"));
}
QString configPath()
{
    return FakeCloudScenario::configPath(QStringLiteral("1001"));
}

void tap(QWidget *widget, QPoint pos)
{
    // Sent to the native window, so a widget that is covered does not receive the tap. Its effects
    // may still be pending on return, so callers poll or wait before they compare.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), pos));
}
void tap(QWidget *widget)
{
    tap(widget, widget->rect().center());
}
void tapBackground(HomeView *home)
{
    // Halfway across and 8 pixels above the bottom edge, for example (400, 472) in a view of 800
    // by 480. The point has to stay clear of controls, or the tap would do more than wake the
    // screen.
    tap(home, QPoint(home->width() / 2, home->height() - 8));
}

QStringList stateNames(const QSignalSpy &spy)
{
    QStringList names;
    // Takes the first argument of each emission, in order. States entered before the spy was
    // created are missing, so where the spy is created decides what the list holds.
    for (const auto &args : spy)
        names << args.at(0).toString();
    return names;
}
} // namespace

// The home screen's synchronisation against the fake cloud: waking, falling back, posting edits,
// reloading expired data, failures and the next actions.
class tst_HomeViewCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Owned by m_signedIn, like m_cloud, and invalid once that is reset.
    FakeClock *m_clock = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;

    HomeView *home() const { return m_frame->home(); }

    static void fireStateTimer(HomeView *home)
    {
        QTimer *timer = home->stateTimer();
        // The timer has to be running, so the view must be awake when this is called.
        QVERIFY(timer->isActive());
        // Stopped first, so that the real time-out cannot arrive on top of this one. The signal is
        // then raised by name, because QTimer does not let outside code emit it directly.
        timer->stop();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

    // Awake, with an edit of the configuration as a control of the screen would make it.
    static void wakeAndEdit(HomeView *view)
    {
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        Model::systemData()->setZoneName(1, QStringLiteral("Den"));
        // Changing the record alone is not enough: the view's mark tells it that there is
        // something to post. When a synchronisation starts, the mark passes from the view to the
        // model.
        view->setViewHasChanges(true);
    }

    static QString alertMessage()
    {
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        // Gives an empty string for no popup, another kind of popup or an alert that has closed.
        // Comparing with an empty string therefore checks that no alert with a message is open.
        return alert && alert->isOpen() ? alert->message() : QString();
    }

private slots:
    void initTestCase()
    {
        MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW,
                                     ViewNavigator::factory<standin::DetailView>());
    }
    void cleanupTestCase() { MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW, {}); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        m_clock = &m_signedIn->clock();
        Model::init();
        StyleSheet::applyToApplication();
        QVERIFY(TestSupport::signInAndLoad());
        m_frame = std::make_unique<ScreenFrame>();
        QVERIFY(m_frame->openHome());
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
        // Lets late requests of the opening screen arrive before the log is cleared, as they would
        // otherwise count towards the case.
        QTest::qWait(50);
        m_cloud->clearRequests();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
        m_clock = nullptr;
    }

    void wakeReloadsOnlyExpiredData()
    {
        HomeView *view = home();
        // Exactly DATA_EXPIRATION after the load is not expired.
        m_clock->advance(Model::DATA_EXPIRATION);
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Leaves time for an unwanted reload to show up, since a count of zero checked at once
        // would prove little.
        QTest::qWait(50);
        QCOMPARE(m_cloud->requestCount(GET, systemPath()), 0);
        view->backClickHandler();
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);

        // The first wake reloaded nothing, so the age still runs from the original load and is now
        // DATA_EXPIRATION + 1, just past the limit.
        m_clock->advance(1);
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_LOADING);
        // While loading: no zone caption, no temperature, the controls off; taps do nothing.
        QCOMPARE(view->zoneButton()->text(), QString());
        QVERIFY(!view->area(HomeView::Area::IndoorTemp)->isVisible());
        QVERIFY(!view->menuButton()->isEnabled());
        QVERIFY(!view->locationButton()->isEnabled());
        QVERIFY(view->isBusyIndicatorShown());
        tapBackground(view);
        QTest::qWait(10);
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);

        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        // Exactly one reload, so the tap made during loading did not start a second.
        QCOMPARE(m_cloud->requestCount(GET, systemPath()), 1);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        // The timer must run again after loading, or the screen would never fall back by itself.
        QVERIFY(view->stateTimer()->isActive());
        QVERIFY(!view->isBusyIndicatorShown());
        QCOMPARE(view->zoneButton()->text(), Model::systemData()->getZoneName(1));
        QVERIFY(view->area(HomeView::Area::IndoorTemp)->isVisible());
        QVERIFY(view->menuButton()->isEnabled());
    }

    void fallBackPostsTheEdits()
    {
        HomeView *view = home();
        // The delay keeps the answer open long enough to look at the loading state and to ask for
        // a second synchronisation meanwhile.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(300));
        wakeAndEdit(view);
        // Created after the wake, so the list below begins with the loading state and leaves out
        // the first active one.
        QSignalSpy states(view, &NavigatorScreen::currentStateChanged);
        fireStateTimer(view);
        // Loading is entered within the timer's own call, so no polling is needed. The edit mark
        // has by then moved from the view to the model, where it stays until the post succeeds.
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);
        QVERIFY(!view->viewHasChanges());
        QVERIFY(Model::systemHasChanges());
        // A synchronisation asked for meanwhile starts nothing.
        view->syncData();
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_DEFAULT, 10000);
        // The view returns to active when the post is done and goes idle only from there. A change
        // that skipped the middle state would break this order.
        QCOMPARE(stateNames(states),
                 (QStringList{HomeView::STATE_LOADING, HomeView::STATE_ACTIVE, HomeView::STATE_DEFAULT}));
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QVERIFY(m_cloud->lastRequest(POST, configPath()).formValue(QStringLiteral("data")).contains("Den"));
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!view->stateTimer()->isActive());
        QCOMPARE(alertMessage(), QString());
    }

    // The button takes the same route as the time-out. No delay is set here, so loading may pass
    // too quickly to be polled for, and the spy records it instead.
    void backButtonWithEditsPostsThenGoesIdle()
    {
        HomeView *view = home();
        wakeAndEdit(view);
        QSignalSpy states(view, &NavigatorScreen::currentStateChanged);
        tap(view->backButton());
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_DEFAULT, 10000);
        QCOMPARE(stateNames(states),
                 (QStringList{HomeView::STATE_LOADING, HomeView::STATE_ACTIVE, HomeView::STATE_DEFAULT}));
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
    }

    // A failed post before the main menu: the menu opens all the same, the message shows over it,
    // and the edits stay marked in the model for the next synchronisation.
    void failedPostStillOpensTheMenu_data()
    {
        QTest::addColumn<FakeCloudFault>("fault");
        QTest::addColumn<QString>("code");
        QTest::newRow("server error") << FakeCloudFault::status(500) << "0x500";
        // A dropped connection brings no HTTP status, so the alert shows zero as the code.
        QTest::newRow("no answer") << FakeCloudFault::drop() << "0x0";
    }
    void failedPostStillOpensTheMenu()
    {
        QFETCH(FakeCloudFault, fault);
        QFETCH(QString, code);
        // Failing every time keeps a further attempt from sending the edits and clearing the mark
        // before it is checked.
        m_cloud->failAlways(POST, configPath(), fault);
        HomeView *view = home();
        wakeAndEdit(view);
        tap(view->menuButton());
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<standin::DetailView *>(ScreenFrame::topOf(m_frame->navigator())), 10000);
        // Home and the menu above it: the menu was pushed once, and home was not replaced.
        QCOMPARE(m_frame->navigator()->length(), 2);
        // The alert may open after the menu does, so its text is polled for.
        QTRY_COMPARE(alertMessage(),
                     Texts::content("error2") + QStringLiteral(" (Code: ") + code + QStringLiteral(")"));
        QVERIFY(Model::systemHasChanges());
        QCOMPARE(Model::systemData()->getZoneName(1), QStringLiteral("Den"));
    }

    // A failed post at the time-out: one more attempt at once (the data is old by then), then the
    // screen stays awake until its next time-out.
    void failedFallBackTriesOnceMore()
    {
        m_cloud->failAlways(POST, configPath(), FakeCloudFault::status(500));
        HomeView *view = home();
        wakeAndEdit(view);
        // Firing the timer by hand does not move the fake clock, so the time it stands for is
        // added here. Without it the data would still count as fresh.
        m_clock->advance(Model::SCREEN_TIMEOUT);
        fireStateTimer(view);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 2, 10000);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // A quiet spell in which a third post would show, if the view kept trying in a loop.
        QTest::qWait(300);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 2);
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(view->stateTimer()->isActive());
        // The wish to go idle is dropped with the failed attempt. If it were kept, a later
        // synchronisation could send the screen idle unexpectedly.
        QCOMPARE(view->nextAction(), QString());
        QCOMPARE(alertMessage(), Texts::content("error2") + QStringLiteral(" (Code: 0x500)"));
    }

    // A failed reload leaves no system record; the second attempt of the fall-back has nothing to
    // load from and must still end, with the screen awake and its placeholders shown.
    void failedReloadDoesNotHangInLoading()
    {
        m_cloud->failAlways(GET, systemPath(), FakeCloudFault::status(503));
        HomeView *view = home();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // The view was woken while the data was fresh, so the reload comes from going back and not
        // from the tap.
        m_clock->advance(Model::DATA_EXPIRATION + 1);
        view->backClickHandler();
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        QTest::qWait(300);
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // The record is null from here on, so whatever the awake screen draws or handles must cope
        // with having no system data.
        QVERIFY(!Model::systemData());
        QVERIFY(view->stateTimer()->isActive());
        QCOMPARE(alertMessage(), Texts::content("error2") + QStringLiteral(" (Code: 0x503)"));
        QVERIFY(view->menuButton()->isEnabled());
    }

    void returnFromAPushedScreenReloadsExpiredData()
    {
        HomeView *view = home();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Without edits the menu opens at once.
        tap(view->menuButton());
        QTRY_VERIFY(qobject_cast<standin::DetailView *>(ScreenFrame::topOf(m_frame->navigator())));
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);

        // The data expires while the menu covers the home screen. Popping the menu has to start
        // the reload, as no tap follows.
        m_clock->advance(Model::DATA_EXPIRATION + 1000);
        m_frame->navigator()->popView();
        // Fetched again, so the case does not depend on the first view object surviving the push.
        HomeView *back = home();
        QVERIFY(back);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, systemPath()), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(back->currentState(), HomeView::STATE_ACTIVE, 10000);
        QVERIFY(back->stateTimer()->isActive());
    }

    // The model's other answers (a late unit-status "complete") do not end the screen's wait.
    void onlyItsOwnOperationEndsTheWait()
    {
        // Holds the post open while the unrelated event is sent, so that event is the only thing
        // that could end loading early.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(400));
        HomeView *view = home();
        wakeAndEdit(view);
        view->syncData();
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);
        Model::instance()->dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);
        // Ends in active and not idle, because syncData() was called directly, without a time-out
        // or back button asking to fall back.
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
    }
};

// Supplies main() with the application object that widgets need, which makes this file a test
// program of its own. The moc include after it is required because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(tst_HomeViewCloud)
#include "tst_HomeViewCloud.moc"
