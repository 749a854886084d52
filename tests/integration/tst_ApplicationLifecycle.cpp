/*
 * Takes the application class through start, deactivation and reactivation, and checks the screen
 * stack, the model and the requests the fake cloud receives. init() prepares the cloud and its
 * session; start() then builds the application in a frame, and startSignedIn() goes on to load the
 * system and put the home screen alone on the stack. Tests switch the application with
 * background() and foreground(). Many of them count requests, so the log is emptied once the
 * loading is over, and cleanup() takes the parts down in reverse order.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "MySolvane.h"
#include "MySolvaneAndroid.h"
#include "MySolvaneScreens.h"
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "skins/MySolvaneViewNavigatorApplicationSkin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/LoginView.h"
#include "standin/LoginViewScrolling.h"
#include "standin/ZoneNameEditView.h"
#include "views/MySolvaneView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

QString configPath()
{
    return FakeCloudScenario::configPath(FakeCloudScenario::systemIds().constFirst());
}

// Gives null when the top screen is of another type, so the tests also use it as a check of which
// screen is showing.
template <typename T> T *top(MySolvane *app)
{
    return qobject_cast<T *>(ScreenFrame::topOf(app->navigator()));
}

// Minimised and back again.
void background(MySolvane *app)
{
    app->showMinimized();
}
void foreground(MySolvane *app)
{
    app->showNormal();
}
} // namespace

// The application class with stand-ins for the sign-in and home screens, against the fake cloud.
class tst_ApplicationLifecycle : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Points into m_signedIn, which owns the cloud, so it is valid only until cleanup() resets
    // that.
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;

    // Requests to the service, analytics hits left out.
    int serviceRequests() const
    {
        // Starting the application also starts analytics, whose hits reach the same cloud and
        // would spoil a count of zero. Each comparison adds 1 or 0.
        int count = 0;
        for (const FakeCloudRequest &request : m_cloud->requests())
            count += request.path != FakeCloud::analyticsCollectorPath();
        return count;
    }

    // The pointer is reached through m_frame and must not be used after the frame is reset.
    MySolvane *start()
    {
        m_frame = ScreenFrame::hosting<MySolvane>();
        return m_frame->application<MySolvane>();
    }

    // Signed in with the system loaded and the home screen on its own on the stack.
    MySolvane *startSignedIn()
    {
        // The application starts before the sign-in, so its first activation finds no session. A
        // failed load gives null, because QVERIFY cannot be used in a function that returns a
        // value; callers check the pointer before using it.
        MySolvane *app = start();
        if (!TestSupport::signInAndLoad())
            return nullptr;
        // Replaces the sign-in screen instead of covering it, so length() is 1 and later counts
        // start from there.
        app->navigator()->replaceView(ViewNavigator::factory<standin::HomeView>());
        m_cloud->clearRequests();
        return app;
    }

private slots:
    void initTestCase()
    {
        // Registered before any application is built, since the first screen is already on the
        // stack when start() returns.
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<standin::LoginViewScrolling>());
        MySolvaneScreens::setFactory(MySolvaneScreens::LOGIN_VIEW,
                                     ViewNavigator::factory<standin::LoginView>());
    }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        // The counter is static and would otherwise carry over refreshes from an earlier test.
        standin::HomeView::refreshCount = 0;
        Seams::setAnalyticsCollectorUrl(m_cloud->analyticsCollectorUrl());
    }
    void cleanup()
    {
        // The popup goes while its window still exists, then the window, and the cloud last, so
        // the application never outlives the service it talks to.
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void startsTheModelThenTheFirstScreenThenAnalytics()
    {
        MySolvane *app = start();
        QCOMPARE(app->windowTitle(), QStringLiteral("MySolvane"));
        QCOMPARE(app->size(), QSize(960, 540));
        QCOMPARE(app->authoringDensity(), 120);
        // The model is prepared: the API address came from the launch parameter.
        QCOMPARE(MySolvaneSession::apiUrl(), m_cloud->baseUrl());
        QCOMPARE(app->navigator()->length(), 1);
        QVERIFY(top<standin::LoginViewScrolling>(app));
        QVERIFY(AnalyticsTracker::instance());
        QCOMPARE(AnalyticsTracker::instance()->navigator(), app->navigator());
        QCOMPARE(app->skin()->currentState(), QStringLiteral("normal"));
        QCOMPARE(app->skin()->background()->source(), QStringLiteral("appBackground_halvern"));
        // The first activation at start finds no session and sends nothing.
        QVERIFY(app->isActivated());
        // Gives an unwanted request time to arrive; a count taken at once would be zero either
        // way.
        QTest::qWait(50);
        QCOMPARE(serviceRequests(), 0);
        Screenshots::save(app, QStringLiteral("MySolvane_start"));
    }

    void phoneApplicationDiffersInDensityOnly()
    {
        m_frame = ScreenFrame::hosting<MySolvaneAndroid>();
        MySolvaneAndroid &phone = *m_frame->application<MySolvaneAndroid>();
        QCOMPARE(phone.authoringDensity(), 160);
        QCOMPARE(phone.windowTitle(), QStringLiteral("MySolvane"));
        QVERIFY(m_frame->top<standin::LoginViewScrolling>());
    }

    void phoneTextIsOnePixelLargerWhereNoStyleSetsIt()
    {
        m_frame = ScreenFrame::hosting<MySolvaneAndroid>();
        MySolvaneAndroid &phone = *m_frame->application<MySolvaneAndroid>();
        QLabel plain(&phone);
        QLabel named(&phone);
        StyleSheet::setStyleName(&named, QStringLiteral("fanTitle"));
        // The labels are never shown, so the style has to be applied on request before their fonts
        // can be read.
        plain.ensurePolished();
        named.ensurePolished();
        QCOMPARE(plain.font().pixelSize(), 15);
        // The named style sets its own size, and the phone application leaves that as it is.
        QCOMPARE(named.font().pixelSize(), 22);
    }

    void brandBackgroundArt_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("art");
        QTest::newRow("first") << Model::BRAND_HALVERN << "appBackground_halvern";
        QTest::newRow("second") << Model::BRAND_TOLMEK << "appBackground_tolmek";
        // The third brand has no art of its own and shares that of the second.
        QTest::newRow("third") << Model::BRAND_PEMRA << "appBackground_tolmek";
    }
    void brandBackgroundArt()
    {
        QFETCH(QString, brand);
        QFETCH(QString, art);
        // Set before start(), because the skin picks its art while the application is being built.
        Seams::setBuildBrand(brand);
        MySolvane *app = start();
        QCOMPARE(app->skin()->background()->source(), art);
        // A matching name does not prove that the art was found, so a drawing or a natural size is
        // asked for as well.
        QVERIFY(app->skin()->background()->drawing() || app->skin()->background()->naturalSize());
    }

    void layoutFlagsFollowTheWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("large");
        // Both sides must reach 600: one pixel less in either gives the small layout, and 960 x
        // 540 fails on its height alone.
        QTest::newRow("600 x 600") << QSize(600, 600) << true;
        QTest::newRow("600 x 599") << QSize(600, 599) << false;
        QTest::newRow("599 x 600") << QSize(599, 600) << false;
        QTest::newRow("landscape window") << QSize(960, 540) << false;
        QTest::newRow("tablet") << QSize(1024, 768) << true;
    }
    void layoutFlagsFollowTheWindowSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, large);
        MySolvane *app = start();
        app->resize(size);
        // The window system may apply a new size later, so the flags are read only once the size
        // has arrived.
        QTRY_COMPARE(app->size(), size);
        QCOMPARE(Model::isTablet(), large);
        QCOMPARE(Model::displaysContentBorder(), large);
        QCOMPARE(app->navigator()->size(), size);
        // Only the 1024 x 768 row passes both conditions, so the picture is saved once.
        if (large && size.width() > 1000)
            Screenshots::save(app, QStringLiteral("MySolvane_tablet"));
    }

    void bottomSafeArea_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("margin");
        // The longer side decides, in either orientation: 2436 gives the margin of 24, while 2435
        // falls back to 15.
        QTest::newRow("2436 x 1125") << QSize(2436, 1125) << 24;
        QTest::newRow("1125 x 2436") << QSize(1125, 2436) << 24;
        QTest::newRow("1125 x 2435") << QSize(1125, 2435) << 15;
    }
    void bottomSafeArea()
    {
        QFETCH(QSize, screen);
        QFETCH(int, margin);
        // Must come before start(), as the margin is read straight afterwards with nothing else to
        // bring it up to date.
        Seams::setScreenResolution([screen] { return screen; });
        start();
        QCOMPARE(Model::bottomSafeArea(), margin);
    }

    void reactivationChecksTheSessionOnceAndRefreshesHome()
    {
        MySolvane *app = startSignedIn();
        QVERIFY(app);
        // Holds the answer back for 400 ms, so the second round of minimising and restoring falls
        // while the check is still out.
        m_cloud->failOnce(GET, FakeCloudScenario::userPath(), FakeCloudFault::delay(400));
        background(app);
        QVERIFY(!app->isActivated());
        foreground(app);
        QVERIFY(app->isActivated());
        QVERIFY(app->isSessionCheckPending());
        // Back and forth again while the check is out: no second check.
        background(app);
        foreground(app);
        QTRY_VERIFY_WITH_TIMEOUT(!app->isSessionCheckPending(), 5000);
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::userPath()), 1);
        QCOMPARE(standin::HomeView::refreshCount, 1);
        QCOMPARE(app->navigator()->length(), 1);

        // On another screen the answer refreshes nothing.
        app->navigator()->pushView(ViewNavigator::factory<MySolvaneView>());
        background(app);
        foreground(app);
        QTRY_VERIFY_WITH_TIMEOUT(!app->isSessionCheckPending(), 5000);
        // The log was not cleared, so 2 means one further check. The refresh count stays at 1
        // because the home screen is no longer on top.
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::userPath()), 2);
        QCOMPARE(standin::HomeView::refreshCount, 1);
        QCOMPARE(app->navigator()->length(), 2);
    }

    void failedCheckLeavesTheSignInScreenAloneBySlidingRight()
    {
        MySolvane *app = startSignedIn();
        QVERIFY(app);
        // Four screens over the home screen give a stack of five; a failed check has to remove
        // them all, not just the top one.
        for (int i = 0; i < 4; ++i)
            app->navigator()->pushView(ViewNavigator::factory<MySolvaneView>());
        QCOMPARE(app->navigator()->length(), 5);
        m_cloud->failOnce(GET, FakeCloudScenario::userPath(), FakeCloudFault::status(401));
        // Turned on only after the pushes, so the transition observed below belongs to the sign-in
        // screen.
        ViewNavigator::setTransitionsEnabled(true);

        background(app);
        foreground(app);
        QTRY_VERIFY_WITH_TIMEOUT(top<standin::LoginView>(app), 5000);
        QCOMPARE(app->navigator()->length(), 1);
        // It comes in from the left, the direction of going back.
        QVERIFY(app->navigator()->isTransitionRunning());
        QVERIFY(top<standin::LoginView>(app)->x() < 0);
        QTRY_VERIFY(!app->navigator()->isTransitionRunning());
        QCOMPARE(top<standin::LoginView>(app)->x(), 0);
        // With the token secret gone there is no session left to check, which is why the
        // activations below send nothing.
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());

        // Signed out: later activations send nothing.
        m_cloud->clearRequests();
        background(app);
        foreground(app);
        QTest::qWait(50);
        QCOMPARE(serviceRequests(), 0);
    }

    void deactivationPostsPendingChanges()
    {
        MySolvane *app = startSignedIn();
        QVERIFY(app);
        // Screens hand over their edits when told, before the application posts.
        int postsWhenTold = -1;
        // The starting value of -1 tells a signal that never came from one that came before any
        // post, which gives 0. The edit is made inside the signal, so it can reach the posted
        // document only if the application posts after telling its screens.
        connect(app, &MySolvane::deactivated, this, [&] {
            postsWhenTold = m_cloud->requestCount(POST, configPath());
            Model::systemData()->setZoneName(1, QStringLiteral("Den"));
            Model::setSystemHasChanges(true);
        });
        background(app);
        // Read straight after background(), so the signal must have been delivered before that
        // call returned.
        QCOMPARE(postsWhenTold, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 1, 5000);
        QVERIFY(m_cloud->lastRequest(POST, configPath())
                    .formValue(QStringLiteral("data"))
                    .contains(QStringLiteral("<name>Den</name>")));
        // Waited for, since the flag may fall only after the post has been answered.
        QTRY_VERIFY(!Model::systemHasChanges());
        // Nothing is shown for it.
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void deactivationWithoutChangesSendsNothing_data()
    {
        QTest::addColumn<bool>("byHiding");
        QTest::newRow("minimised") << false;
        QTest::newRow("hidden") << true;
    }
    void deactivationWithoutChangesSendsNothing()
    {
        QFETCH(bool, byHiding);
        MySolvane *app = startSignedIn();
        QVERIFY(app);
        QSignalSpy deactivated(app, &MySolvane::deactivated);
        if (byHiding)
            app->hide();
        else
            background(app);
        // Both ways of leaving the screen must count as one deactivation, not as two or none.
        QCOMPARE(deactivated.count(), 1);
        QTest::qWait(100);
        QCOMPARE(serviceRequests(), 0);
    }

    void aFocusChangeIsNoDeactivation()
    {
        MySolvane *app = start();
        QWidget other;
        other.show();
        other.activateWindow();
        // Lets the window system move the focus to the other window before it is taken back.
        QTest::qWait(20);
        app->activateWindow();
        QVERIFY(app->isActivated());
    }

    void anOpenEditScreenHoldsPendingChangesBack()
    {
        MySolvane *app = startSignedIn();
        QVERIFY(app);
        // A change flag left set (say by an earlier failed save), and an edit screen open with a
        // half-finished edit.
        Model::setSystemHasChanges(true);
        // With the flag set, a deactivation would normally post; the open edit screen is the only
        // thing holding it back here.
        app->navigator()->pushView(ViewNavigator::factory<standin::ZoneNameEditView>());
        auto *edit = top<standin::ZoneNameEditView>(app);
        edit->nameField()->selectAll();
        // The old name is selected, so typing replaces it, but nothing is confirmed.
        QTest::keyClicks(edit->nameField(), QStringLiteral("Half"));
        background(app);
        // Long enough for a wrongly sent post to show up before the count is taken.
        QTest::qWait(150);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        foreground(app);
        // Coming back started a session check; it is allowed to finish so that its answer cannot
        // interfere with the steps below.
        QTRY_VERIFY_WITH_TIMEOUT(!app->isSessionCheckPending(), 5000);

        // Cancelled: the next deactivation posts what was pending before.
        ScreenFrame::click(top<standin::ZoneNameEditView>(app)->backButton());
        QVERIFY(top<standin::HomeView>(app));
        // The flag was still set all this time, so the post goes out now that the edit screen is
        // gone. The cancelled name must not be in it.
        background(app);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 1, 5000);
        QVERIFY(!m_cloud->lastRequest(POST, configPath())
                     .formValue(QStringLiteral("data"))
                     .contains(QStringLiteral("<name>Half</name>")));
    }

    void deactivationInDemoModeClearsTheFlagWithoutSending()
    {
        MySolvane *app = start();
        Model::initDemoData();
        Model::setSystemHasChanges(true);
        background(app);
        // Checked without waiting: in demo mode no answer has to come first, so the flag is
        // already down when background() returns.
        QVERIFY(!Model::systemHasChanges());
        QTest::qWait(50);
        QCOMPARE(serviceRequests(), 0);
    }
};

QTEST_MAIN(tst_ApplicationLifecycle)
#include "tst_ApplicationLifecycle.moc"
