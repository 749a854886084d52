#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The end of a session in the application with its own screens, against the fake cloud: a sign-out
// from the menu and a failed session check send nothing of the old session, build no screen in
// between and show no message.
class tst_SessionEndCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;
    MySolvane *m_app = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeClock *m_clock = nullptr;

    const QString GET = QStringLiteral("GET");
    const QString POST = QStringLiteral("POST");

    template <typename T> T *top() const { return qobject_cast<T *>(ScreenFrame::topOf(m_app->navigator())); }

    QStringList screenViews() const
    {
        QStringList titles;
        for (const FakeCloudRequest &r : m_cloud->requests(GET, FakeCloud::analyticsCollectorPath()))
            titles << r.queryValue(QStringLiteral("cd"));
        return titles;
    }
    // What reached the service, analytics hits left out, as "METHOD path".
    QStringList serviceRequests() const
    {
        QStringList sent;
        for (const FakeCloudRequest &r : m_cloud->requests()) {
            if (r.path != FakeCloud::analyticsCollectorPath())
                sent << r.method + QLatin1Char(' ') + QUrl::fromPercentEncoding(r.path.toUtf8());
        }
        return sent;
    }
    static QString configPath() { return FakeCloudScenario::configPath(QStringLiteral("1001")); }

    // Signed in through the sign-in screen, the system loaded and the home screen shown, with the
    // load's last requests and hits settled and forgotten.
    HomeView *startAtHome()
    {
        m_frame = ScreenFrame::hosting<MySolvane>();
        m_app = m_frame->application<MySolvane>();
        auto *login = top<LoginViewScrolling>();
        if (!login)
            return nullptr;
        QTest::keyClicks(login->usernameInput(), QString::fromUtf8(FakeCloud::DEMO_USER));
        QTest::keyClicks(login->passwordInput(), QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return top<HomeView>() != nullptr; }, 10000))
            return nullptr;
        const QString system = FakeCloudScenario::systemPath(QStringLiteral("1001"));
        (void)QTest::qWaitFor(
            [&] {
                return m_cloud->requestCount(QStringLiteral("DELETE"),
                                             system + QStringLiteral("/odu_status")) == 1 &&
                       m_cloud->requestCount(QStringLiteral("DELETE"),
                                             system + QStringLiteral("/idu_status")) == 1 &&
                       screenViews().contains(QStringLiteral("Home"));
            },
            10000);
        QTest::qWait(100);
        m_cloud->clearRequests();
        return top<HomeView>();
    }

private slots:
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        m_clock = &m_signedIn->clock();
        Model::clearLocalItems();
        Seams::setAnalyticsCollectorUrl(m_cloud->analyticsCollectorUrl());
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_app = nullptr;
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Model::clearLocalItems();
        m_signedIn.reset();
        m_cloud = nullptr;
        m_clock = nullptr;
    }

    void signOutFromTheMenuSendsNothingOfTheOldSession()
    {
        HomeView *home = startAtHome();
        QVERIFY(home);
        // A failed post of the home screen leaves its edits marked in the model.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(500));
        home->setViewHasChanges(true);
        home->syncData();
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        ScreenFrame::click(alert->closeButton());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QVERIFY(Model::systemHasChanges());

        home->menuClickHandler();
        auto *menu = top<MenuView>();
        QVERIFY(menu);
        QCOMPARE(m_app->navigator()->length(), 2);
        // The home screen's data is old now, and a post is on its way whose answer would send the
        // edits made meanwhile.
        m_clock->advance(6000);
        QVERIFY(Model::isDataExpired());
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(500));
        Model::syncData();
        Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 61);
        QTRY_COMPARE(m_cloud->requestCount(POST, configPath()), 2);
        m_cloud->clearRequests();

        ScreenFrame::click(menu->list()->rendererFor(MenuView::MENU_LOGOUT));
        QVERIFY(top<LoginViewScrolling>());
        QCOMPARE(m_app->navigator()->length(), 1);
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QVERIFY(!Model::systemHasChanges());

        // The post's answer arrives, then the application goes to the background.
        QTest::qWait(800);
        m_app->showMinimized();
        QTest::qWait(200);
        m_app->showNormal();
        QTest::qWait(300);
        const QString user = QString::fromUtf8(FakeCloud::DEMO_USER);
        QCOMPARE(serviceRequests(), QStringList{QStringLiteral("DELETE /users/authenticated/") + user});
        QCOMPARE(screenViews(), QStringList{QStringLiteral("Login Scrolling")});
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QVERIFY(top<LoginViewScrolling>());
    }

    void failedSessionCheckSendsNothingMore()
    {
        HomeView *home = startAtHome();
        QVERIFY(home);
        home->menuClickHandler();
        QVERIFY(top<MenuView>());
        // An edit screen holds its restore point, so going to the background posts nothing of the
        // edits an earlier failed save left marked.
        m_app->navigator()->pushView(ViewNavigator::factory<FanView>());
        QVERIFY(top<FanView>());
        QCOMPARE(m_app->navigator()->length(), 3);
        Model::setSystemHasChanges(true);
        m_clock->advance(6000);
        m_cloud->failOnce(GET, FakeCloudScenario::userPath(), FakeCloudFault::status(401));
        QTest::qWait(100);
        m_cloud->clearRequests();

        m_app->showMinimized();
        m_app->showNormal();
        QTRY_VERIFY(top<LoginView>());
        QCOMPARE(m_app->navigator()->length(), 1);
        QVERIFY(!Model::systemHasChanges());
        // Nothing is remembered: the sign-in screen waits for the user; going to the background
        // again posts nothing.
        QTest::qWait(300);
        Model::setSystemHasChanges(true);
        m_app->showMinimized();
        m_app->showNormal();
        QTest::qWait(300);
        QCOMPARE(serviceRequests(), QStringList{QStringLiteral("GET ") + FakeCloudScenario::userPath()});
        QCOMPARE(screenViews(), QStringList{QStringLiteral("Login")});
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QCOMPARE(top<LoginView>()->currentState(), QStringLiteral("default"));
    }
};

QTEST_MAIN(tst_SessionEndCloud)
#include "tst_SessionEndCloud.moc"
