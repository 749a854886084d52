/*
 * Runs the application in a ScreenFrame against the fake cloud and drives it as a user would:
 * typing into the sign-in form, clicking its button, minimising and restoring the window.
 * startAndSignIn() leads into each test and leaves the home screen on top; the tests then judge by
 * the requests the cloud has counted and by the screen that is showing. init() sets the collector
 * URL before the application exists, and cleanup() removes the application before the cloud.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"

#include "TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

template <typename T> T *top(MySolvane *app)
{
    // Gives null while a screen of another type is on top, so it serves both to reach a screen and
    // as the condition to poll for a change of screen.
    return qobject_cast<T *>(ScreenFrame::topOf(app->navigator()));
}
} // namespace

// The application with its real first screens, as the executable registers them: start, sign-in
// through the form, and the home screen across going to the background and coming back.
class tst_HomeApplication : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;
    MySolvane *m_app = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeClock *m_clock = nullptr;

    QStringList screenViews() const
    {
        QStringList titles;
        for (const FakeCloudRequest &r : m_cloud->requests(GET, FakeCloud::analyticsCollectorPath()))
            titles << r.queryValue(QStringLiteral("cd"));
        return titles;
    }

    HomeView *startAndSignIn()
    {
        // Failures are returned as null, since QVERIFY cannot leave a function that has a result;
        // the tests check the pointer before they use it.
        m_frame = ScreenFrame::hosting<MySolvane>();
        m_app = m_frame->application<MySolvane>();
        auto *login = top<LoginViewScrolling>(m_app);
        if (!login)
            return nullptr;
        QTest::keyClicks(login->usernameInput(), QString::fromUtf8(FakeCloud::DEMO_USER));
        QTest::keyClicks(login->passwordInput(), QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return top<HomeView>(m_app) != nullptr; }, 10000))
            return nullptr;
        return top<HomeView>(m_app);
    }

private slots:
    void initTestCase()
    {
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<LoginViewScrolling>());
        MySolvaneScreens::setFactory(MySolvaneScreens::LOGIN_VIEW, ViewNavigator::factory<LoginView>());
    }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        m_clock = &m_signedIn->clock();
        Seams::setAnalyticsCollectorUrl(m_cloud->analyticsCollectorUrl());
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_app = nullptr;
        m_frame.reset();
        // Deletes now what the screens have handed to deleteLater(), while cloud and clock still
        // exist. Left to a later event loop, those objects could outlive both.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Model::clearLocalItems();
        m_signedIn.reset();
        m_cloud = nullptr;
        m_clock = nullptr;
    }

    void opensOnTheSignInScreenAndSignsInToHome()
    {
        HomeView *home = startAndSignIn();
        QVERIFY(home);
        QCOMPARE(m_app->navigator()->length(), 1);
        QCOMPARE(home->currentState(), HomeView::STATE_DEFAULT);
        QCOMPARE(m_cloud->lastRequest(POST, QStringLiteral("/users/authenticated")).authError, QString());
        // For an empty list the index is -1 and value() gives an empty string, so the polling can
        // start before the first screen view has reached the collector.
        QTRY_COMPARE(screenViews().value(screenViews().size() - 1), QStringLiteral("Home"));
        Screenshots::save(m_app, QStringLiteral("HomeView_signedIn"));
    }

    // Going to the background hands the home screen's edits to the model, which the application
    // then posts; nothing is left for a later visit.
    void backgroundPostsTheHomeScreensEdits()
    {
        HomeView *home = startAndSignIn();
        QVERIFY(home);
        home->setActiveState();
        Model::systemData()->setZoneName(1, QStringLiteral("Den"));
        // The name above goes straight into the Model; this flag is what tells the screen that it
        // has edits to hand over.
        home->setViewHasChanges(true);
        m_app->showMinimized();
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, FakeCloudScenario::configPath("1001")), 1,
                                  5000);
        QVERIFY(!home->viewHasChanges());
        QTRY_VERIFY(!Model::systemHasChanges());
        QVERIFY(m_cloud->lastRequest(POST, FakeCloudScenario::configPath("1001"))
                    .formValue(QStringLiteral("data"))
                    .contains("Den"));
    }

    void comingBackReloadsOldData()
    {
        HomeView *home = startAndSignIn();
        QVERIFY(home);
        // Lets requests that still follow the sign-in arrive before the baseline is counted; a
        // late one would look like the expected reload.
        QTest::qWait(50);
        const int loads = m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1001"));
        // One step past the limit on the fake clock makes the data old without a real wait. The
        // count may then rise by exactly one.
        m_clock->advance(Model::DATA_EXPIRATION + 1);
        m_app->showMinimized();
        m_app->showNormal();
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1001")),
                                  loads + 1, 10000);
        QCOMPARE(top<HomeView>(m_app), home);
        QTRY_COMPARE_WITH_TIMEOUT(home->currentState(), HomeView::STATE_ACTIVE, 10000);
    }

    void failedSessionCheckLeadsToTheSecondSignInScreen()
    {
        HomeView *home = startAndSignIn();
        QVERIFY(home);
        // A QPointer turns null when its object is destroyed, so the check at the end accepts a
        // timer deleted with its screen as well as one that was stopped.
        QPointer<QTimer> timer = home->stateTimer();
        home->setActiveState();
        // Scripted after the sign-in, so that goes through and the session check on coming back
        // fails, however often it is repeated.
        m_cloud->failAlways(GET, FakeCloudScenario::userPath(), FakeCloudFault::status(401));
        m_app->showMinimized();
        m_app->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(top<LoginView>(m_app), 10000);
        QCOMPARE(m_app->navigator()->length(), 1);
        QVERIFY(!timer || !timer->isActive());
        QTRY_COMPARE(screenViews().constLast(), QStringLiteral("Login"));
    }
};

QTEST_MAIN(tst_HomeApplication)
#include "tst_HomeApplication.moc"
