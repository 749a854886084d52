/*
 * Checks two flows against a fake cloud: signing out through the menu, and saving the fan setting
 * of a zone. The sign-out tests look at the login screen left alone on the stack, at the requests
 * the cloud received and at the stored sign-in, and cover demo mode too, where no request may go
 * out. The fan tests sign in, wait until the load's traffic has ended, and then compare the model,
 * the document the cloud holds and the request log after Done.
 */
#include "CloudSignIn.h"
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/LoginViewScrolling.h"
#include "text/Texts.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuView.h"
#include "xml/XmlUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Sign-out from the menu and the fan screen's save, against the fake cloud.
class tst_MenuFanCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;

    // Adds the condition as 0 or 1. Only the start of the path is compared, because the user name
    // follows it.
    int signOutRequests() const
    {
        int count = 0;
        for (const FakeCloudRequest &r : m_cloud->requests())
            count += r.method == QLatin1String("DELETE") &&
                     r.path.startsWith(QLatin1String("/users/authenticated"));
        return count;
    }

    // Home lies below the fan screen, so its return to the top tells the tests that the screen has
    // closed. The caller has to keep the frame alive as long as it uses the returned view.
    FanView *openFan(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<FanView>());
        return frame.top<FanView>();
    }

    // The fan of the zone's activity in the system document the fake holds now.
    QString cloudFan(int zone, const QString &activity) const
    {
        // Parsed anew from the cloud's document, so the result is independent of edits that sit
        // only in the model.
        MySolvaneSystemData posted(m_cloud->document(FakeCloudScenario::systemPath(QStringLiteral("1001"))));
        return posted.getZoneActivityFan(zone, activity);
    }

    // Signs in, loads the first system and waits for the load's last requests (the unit-status
    // acknowledgements), so that what follows is the screen's own traffic.
    bool signInAndSettle()
    {
        if (!TestSupport::signInAndLoad())
            return false;
        const QString system = FakeCloudScenario::systemPath(QStringLiteral("1001"));
        // The condition asks for exactly one DELETE of each kind and is polled while events run,
        // for up to 10 seconds.
        const bool settled = QTest::qWaitFor(
            [&] {
                return m_cloud->requestCount(QStringLiteral("DELETE"),
                                             system + QStringLiteral("/idu_status")) == 1 &&
                       m_cloud->requestCount(QStringLiteral("DELETE"),
                                             system + QStringLiteral("/odu_status")) == 1;
            },
            10000);
        // Cleared only after the wait, otherwise a late acknowledgement would spoil the tests that
        // expect an empty log.
        m_cloud->clearRequests();
        return settled;
    }

    int configPosts() const
    {
        return m_cloud->requestCount(QStringLiteral("POST"),
                                     FakeCloudScenario::configPath(QStringLiteral("1001")));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        Model::init();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        MySolvaneSession::instance()->setApiUrl(m_cloud->baseUrl());
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<standin::LoginViewScrolling>());
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN, {});
        // Deleted by hand although it has a parent: the test object lives through all the tests
        // and would keep every fake until the end.
        delete m_cloud;
        m_cloud = nullptr;
        TestSupport::resetModel();
    }

    void signOutEndsTheSessionAndForgetsTheSignIn_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("signed in") << false;
        QTest::newRow("demo mode") << true;
    }
    void signOutEndsTheSessionAndForgetsTheSignIn()
    {
        QFETCH(bool, demo);
        const QString user = QString::fromUtf8(FakeCloud::DEMO_USER);
        // The sign-in is stored in both rows, so that the signed-in row can show it being wiped
        // and the demo row can show it left alone.
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, user);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        if (demo)
            Model::initDemoData();
        else
            QVERIFY(signInAndSettle());

        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<MenuView>());
        auto *menu = frame.top<MenuView>();
        QVERIFY(menu);
        m_cloud->clearRequests();
        ScreenFrame::click(menu->list()->rendererFor(MenuView::MENU_LOGOUT));

        QTRY_VERIFY(frame.top<standin::LoginViewScrolling>());
        // A length of 1 means the menu and home are gone from the stack, so going back cannot lead
        // into the ended session.
        QCOMPARE(frame.navigator()->length(), 1);
        // Without this flag the login screen could use a remembered sign-in at once and undo the
        // sign-out.
        QVERIFY(frame.top()->data()->preventAutoLogon());
        if (demo) {
            QTest::qWait(200);
            QCOMPARE(signOutRequests(), 0);
            QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), user);
            QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
            return;
        }
        QTRY_COMPARE(signOutRequests(), 1);
        const FakeCloudRequest request = m_cloud->lastRequest();
        QCOMPARE(request.method, QStringLiteral("DELETE"));
        QCOMPARE(QUrl::fromPercentEncoding(request.path.toUtf8()),
                 QStringLiteral("/users/authenticated/") + user);
        // The DELETE must still carry credentials the fake accepts, though the session's token
        // secret is gone by the end; dropping the token before the request is signed would show
        // here.
        QCOMPARE(request.authError, QString());
        QCOMPARE(MySolvaneSession::instance()->oauthTokenSecret(), QString());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QString(""));
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD), QString(""));
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("false"));
    }

    void homeMenuLeadsToSignOutWithoutAutomaticSignIn()
    {
        // A remembered sign-in from before demo mode must not sign in again after the sign-out.
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString::fromUtf8(FakeCloud::DEMO_USER));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<LoginViewScrolling>());
        MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW, ViewNavigator::factory<MenuView>());
        Model::initDemoData();
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<HomeView>());
        auto *home = frame.top<HomeView>();
        QVERIFY(home);
        // The device's menu key, and the menu button of the woken home screen.
        QTest::keyClick(home, Qt::Key_Menu);
        QVERIFY(frame.top<MenuView>());
        frame.navigator()->popView();
        // Fetched again, as the pop may show a new home view and the earlier pointer may be stale.
        home = frame.top<HomeView>();
        // A tap in the middle, 8 pixels above the bottom edge, wakes the home screen; the button
        // may show only some time later, hence the wait.
        ScreenFrame::click(home, QPoint(home->width() / 2, home->height() - 8));
        QTRY_VERIFY(home->menuButton()->isVisible());
        ScreenFrame::click(home->menuButton());
        QTRY_VERIFY(frame.top<MenuView>());
        Screenshots::save(frame.window(), QStringLiteral("MenuView_fromHome"));
        ScreenFrame::click(frame.top<MenuView>()->list()->rendererFor(MenuView::MENU_LOGOUT));
        QTRY_VERIFY(frame.top<LoginViewScrolling>());
        QCOMPARE(frame.navigator()->length(), 1);
        QTest::qWait(300);
        // The log is not cleared in this test, so it also proves that the demo load and the
        // screens on the way sent nothing.
        QVERIFY(m_cloud->requests().isEmpty());
        QVERIFY(frame.top<LoginViewScrolling>());
        // The cleanup resets only the first screen, so the menu override is taken back here.
        MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW, {});
    }

    void fanSaveGoesToTheCloud()
    {
        QVERIFY(signInAndSettle());
        Model::setZoneIndex(1);
        // The fan is stored per zone and activity, so the test has to read the setting of the
        // activity the zone is in now.
        const QString activity = Model::statusCache().getStatus(1).currentActivity;
        // Puts the editor at low, so that one step up gives med.
        Model::statusCache().setFan(1, QStringLiteral("low"));
        m_cloud->clearRequests();

        ScreenFrame frame;
        FanView *view = openFan(frame);
        QVERIFY(view);
        ScreenFrame::click(view->setPointEditor()->setPointUpButton());
        // The click already writes into the model; Done then only has to post it.
        QCOMPARE(Model::systemData()->getZoneActivityFan(1, activity), QStringLiteral("med"));
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(configPosts(), 1);
        QCOMPARE(cloudFan(1, activity), QStringLiteral("med"));
        QVERIFY(!Model::systemHasChanges);
    }

    void fanSaveWithoutChangesSendsNothing()
    {
        QVERIFY(signInAndSettle());
        ScreenFrame frame;
        FanView *view = openFan(frame);
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QTest::qWait(100);
        // Stricter than counting posts: an unchanged screen may not send a request of any kind.
        QVERIFY(m_cloud->requests().isEmpty());
    }

    void fanSaveFailureShowsTheSaveErrorAndKeepsTheEdit()
    {
        QVERIFY(signInAndSettle());
        Model::setZoneIndex(1);
        const QString activity = Model::statusCache().getStatus(1).currentActivity;
        // Starts at high so that one step down gives med, the value expected in the model
        // afterwards.
        Model::statusCache().setFan(1, QStringLiteral("high"));
        // Read before the save, to show later that the refused post changed nothing in the cloud.
        const QString cloudBefore = cloudFan(1, activity);
        m_cloud->failOnce(QStringLiteral("POST"), FakeCloudScenario::configPath(QStringLiteral("1001")),
                          FakeCloudFault::status(500));
        ScreenFrame frame;
        FanView *view = openFan(frame);
        ScreenFrame::click(view->setPointEditor()->setPointDownButton());
        ScreenFrame::click(view->doneButton());
        // The screen closes on failure too, so home coming back does not mean success; the pop-up
        // and the untouched cloud document tell the difference.
        QTRY_VERIFY(frame.top<standin::HomeView>());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        QCOMPARE(alert->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
        QCOMPARE(alert->closeButton()->text(), QStringLiteral("OK"));
        QVERIFY(Model::systemHasChanges);
        QCOMPARE(Model::systemData()->getZoneActivityFan(1, activity), QStringLiteral("med"));
        QCOMPARE(cloudFan(1, activity), cloudBefore);
        QTest::qWait(50);
        Screenshots::save(frame.window(), QStringLiteral("FanView_saveFailed"));
    }
};

QTEST_MAIN(tst_MenuFanCloud)
#include "tst_MenuFanCloud.moc"
