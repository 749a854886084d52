/*
 * Clicks through the home screen in a shown window and then reads back the configuration XML that
 * the screen posted to a fake cloud server. Every case begins signed in, with the home view awake
 * and the request log cleared, so request counts cover that case alone. Clicks change the controls
 * and the shared Model, leaving the screen sets off the post, and Posted parses the last request
 * for comparison. Model and the popup manager are reached through static calls, so what one case
 * leaves there could reach the next unless init and cleanup keep their order.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "standin/LoginView.h"
#include "standin/LoginViewScrolling.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeView.h"
#include "xml/XmlUtil.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The home screen's set-point, mode and hold choices reaching the fake cloud: posted by the
// screen's own rules (on the way back to idle, on leaving the application), and kept through a
// failed post. The fake's system heats; zone 1 runs "home" at 68/72 without a hold.
namespace {

using SD = MySolvaneSystemData;
const QString POST = QStringLiteral("POST");

QString configPath()
{
    // Request counts, faults and lookups here all go through this path, so a post for another
    // system than the first one would not be counted.
    return FakeCloudScenario::configPath(FakeCloudScenario::systemIds().constFirst());
}

void click(QWidget *widget, QPoint pos = {})
{
    // QPoint(0, 0) counts as null, so asking for the exact top-left corner also clicks the centre.
    if (pos.isNull())
        pos = widget->rect().center();
    // The click goes to the native window, and Qt finds the widget under the point itself, so a
    // covered widget does not get it. The window must already exist, as windowHandle() is null
    // before that.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), pos));
    // Runs the events the click queued, which lets callers compare the screen's state on the next
    // line without polling.
    QCoreApplication::processEvents();
}

// One text of the posted configuration: a child of config, or of its zone 1.
struct Posted {
    // The nodes returned below are only handles into this document. Copies of Posted share it, and
    // it must outlive each node taken from it.
    std::shared_ptr<pugi::xml_document> doc;
    pugi::xml_node config() const { return XmlUtil::rootElement(*doc); }
    QString text(const QString &name) const { return XmlUtil::childText(config(), name); }
    pugi::xml_node zone() const
    {
        // Zone 1 is found by its id attribute, so its position among the zones does not matter.
        return XmlUtil::childWithAttribute(XmlUtil::child(config(), QStringLiteral("zones")),
                                           QStringLiteral("zone"), QStringLiteral("id"), QStringLiteral("1"));
    }
    QString zoneText(const QString &name) const { return XmlUtil::childText(zone(), name); }
    QString activityText(const QString &activity, const QString &name) const
    {
        // Goes from zone 1 to its activities, picks the one whose id matches and reads the named
        // child there. The manual and home activities can therefore be compared separately within
        // one post.
        const pugi::xml_node activities = XmlUtil::child(zone(), QStringLiteral("activities"));
        return XmlUtil::childText(XmlUtil::childWithAttribute(activities, QStringLiteral("activity"),
                                                              QStringLiteral("id"), activity),
                                  name);
    }
    QString wholeHouseText(const QString &name) const
    {
        return XmlUtil::childText(XmlUtil::child(config(), QStringLiteral("wholeHouse")), name);
    }
};

} // namespace

class tst_HomeControlsCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    std::unique_ptr<ScreenFrame> m_frame;
    // Borrowed from m_frame, so cleanup clears it before the frame is destroyed.
    MySolvane *m_app = nullptr;

    // Looked up on each call, so it follows replaceView. It is null while another kind of view is
    // on top.
    HomeView *home() const { return qobject_cast<HomeView *>(ScreenFrame::topOf(m_app->navigator())); }

    // Call it only after a request count has shown that a post arrived.
    Posted lastPost() const
    {
        return {XmlUtil::parse(m_cloud->lastRequest(POST, configPath()).formValue(QStringLiteral("data")))};
    }
    void wake()
    {
        // The point (4, 4) is near the corner, away from the centre that click() uses by default.
        // A failed check here marks the test as failed but returns only from this helper, so the
        // calling case runs on.
        click(home(), QPoint(4, 4));
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    // Heat mode, one step up on heat, the proposed hold end taken.
    void editHeat()
    {
        SetPointEditor *heat = home()->setPoints()->heatEditor();
        QVERIFY(heat->isVisible());
        // One step is one degree: the first call in a case takes heat from 68 to 69 and starts a
        // manual hold, which is why the screen asks for an end time next.
        click(heat->setPointUpButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        click(home()->holds()->holdUntilDoneButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }

private slots:
    void initTestCase()
    {
        // Registered before init builds the first application, because these are the screens it
        // can open with. The setting is static, so once is enough for all cases.
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<standin::LoginViewScrolling>());
        MySolvaneScreens::setFactory(MySolvaneScreens::LOGIN_VIEW,
                                     ViewNavigator::factory<standin::LoginView>());
    }
    void init()
    {
        // Hold ends depend on the wall control's hour: pin both clocks at the status's moment.
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        // Set before the application is created, so that it does not start with another collector
        // address.
        Seams::setAnalyticsCollectorUrl(m_cloud->analyticsCollectorUrl());
        m_frame = ScreenFrame::hosting<MySolvane>();
        m_app = m_frame->application<MySolvane>();
        // Clicks are delivered through the native window, so it has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_app));
        QVERIFY(TestSupport::signInAndLoad());
        // The home view is put in only after the load, so it starts with a system record to show.
        m_app->navigator()->replaceView(ViewNavigator::factory<HomeView>());
        QVERIFY(home());
        // Drops the requests of signing in and loading, so that the counts in the cases start from
        // zero.
        m_cloud->clearRequests();
        wake();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_app = nullptr;
        m_frame.reset();
        // Objects released with deleteLater() are destroyed here, while the cloud session still
        // exists. Otherwise they would wait for a later event loop and could outlive it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    // A set-point step, a mode and the hold it starts, posted together on the way back to idle.
    void setPointAndModePostedOnTheWayToIdle()
    {
        click(home()->setPoints()->modeButton());
        click(home()->setPoints()->modeChoiceButton(SD::MODE_AUTO));
        QCOMPARE(home()->setPoints()->modeButton()->text(), QStringLiteral("Mode: Auto"));
        // Read before the heat step. The manual activity is posted with both set points, and this
        // one must come through unchanged beside the raised heat value.
        const double cool = home()->setPoints()->coolEditor()->selectedValue().toDouble();
        editHeat();
        const QString end = Model::systemData()->getZoneHoldTime(1);
        QVERIFY(!end.isEmpty());
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0); // nothing until the screen posts

        click(home()->backButton());
        // The post travels through the event loop, so it is polled for. The idle state is waited
        // for separately, because the request reaches the server before its answer reaches the
        // screen.
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(home()->currentState(), HomeView::STATE_DEFAULT, 5000);
        const Posted posted = lastPost();
        QCOMPARE(posted.text(QStringLiteral("mode")), SD::MODE_AUTO);
        QCOMPARE(posted.zoneText(QStringLiteral("holdActivity")), SD::ACTIVITY_MANUAL);
        QCOMPARE(posted.zoneText(QStringLiteral("hold")), SD::HOLD_ON);
        QCOMPARE(posted.zoneText(QStringLiteral("otmr")), end);
        QCOMPARE(posted.activityText(SD::ACTIVITY_MANUAL, QStringLiteral("htsp")), QStringLiteral("69"));
        QCOMPARE(posted.activityText(SD::ACTIVITY_MANUAL, QStringLiteral("clsp")),
                 XmlUtil::formatNumber(cool));
        // The step went into the manual activity (69), while the home activity keeps its own 68.
        QCOMPARE(posted.activityText(SD::ACTIVITY_HOME, QStringLiteral("htsp")), QStringLiteral("68"));
        // The model and the view each keep their own mark for unsent edits, and a successful post
        // must leave both clear.
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!home()->viewHasChanges());
    }

    // The all-zones away hold and a permanent end of it travel in the same post.
    void allZonesHoldPosted()
    {
        click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVITY);
        // This choice is stored for the whole house instead of for zone 1, which is why the checks
        // below read the wholeHouse element.
        click(home()->holds()->changeAllZonesActivityButton(SD::ACTIVITY_AWAY));
        click(home()->holds()->holdButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD);
        click(home()->holds()->holdUntilButton());
        // Moves the end one step from the proposed one. Done then stores it, and the same text
        // must appear as otmr in the post.
        click(home()->holds()->holdUntilUpButton());
        click(home()->holds()->holdUntilDoneButton());
        const QString end = Model::systemData()->wholeHouseHoldTime();
        QVERIFY(!end.isEmpty());
        click(home()->backButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 1, 5000);
        const Posted posted = lastPost();
        QCOMPARE(posted.wholeHouseText(QStringLiteral("hold")), SD::HOLD_ON);
        QCOMPARE(posted.wholeHouseText(QStringLiteral("holdActivity")), SD::ACTIVITY_AWAY);
        QCOMPARE(posted.wholeHouseText(QStringLiteral("otmr")), end);
        // Zone 1 has no hold of its own, even though the whole house is held at away.
        QCOMPARE(posted.zoneText(QStringLiteral("hold")), SD::HOLD_OFF);
    }

    // A failed post loses nothing: the edits stay in the record and on screen, and the next
    // post carries them with the newer ones.
    void failedPostKeepsTheEdits()
    {
        // Only the first post fails, so the second one below can succeed without resetting the
        // fault.
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(500));
        editHeat();
        click(home()->backButton());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::isPopupOpen(), 5000);
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        // The code is the status digits behind "0x", not a conversion to hexadecimal: 500 shows as
        // 0x500.
        QVERIFY(alert->titleLabel()->text().endsWith(QStringLiteral(" (Code: 0x500)")));
        MySolvanePopupManager::closePopup();
        QVERIFY(Model::systemHasChanges());
        // The edit must survive in the system record and in the status cache, since both are
        // consulted after the failure.
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 69.0);
        QCOMPARE(Model::statusCache().getStatus(1).htsp, 69.0);
        QVERIFY(Model::statusCache().getStatus(1).hasPendingChanges);

        // Both outcomes are accepted after the failure: the screen may still be awake or may have
        // gone idle. Only the idle one needs waking before its controls are used.
        if (home()->currentState() == HomeView::STATE_DEFAULT)
            wake();
        QCOMPARE(home()->setPoints()->heatEditor()->selectedValue().toDouble(), 69.0);
        QCOMPARE(home()->holds()->activityButton()->text(), QStringLiteral("Manual"));
        click(home()->setPoints()->heatEditor()->setPointUpButton());
        click(home()->backButton());
        // The count includes the failed post, so the retry makes it two. It carries 70, from 68
        // plus one step before the failure and one after it.
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!Model::systemHasChanges(), 5000);
        const Posted posted = lastPost();
        QCOMPARE(posted.zoneText(QStringLiteral("holdActivity")), SD::ACTIVITY_MANUAL);
        QCOMPARE(posted.activityText(SD::ACTIVITY_MANUAL, QStringLiteral("htsp")), QStringLiteral("70"));
    }

    // Leaving the application hands the screen's edits to the model, which posts them.
    void backgroundingPostsTheEdits()
    {
        editHeat();
        QVERIFY(home()->viewHasChanges());
        // Minimising the window stands for leaving the application. No button of the screen is
        // pressed, so the post can only come from the change of application state.
        m_app->showMinimized();
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(POST, configPath()), 1, 5000);
        QCOMPARE(lastPost().activityText(SD::ACTIVITY_MANUAL, QStringLiteral("htsp")), QStringLiteral("69"));
        // The mark clears when the answer has been handled, which is later than the request's
        // arrival, so it needs a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!Model::systemHasChanges(), 5000);
    }
};

QTEST_MAIN(tst_HomeControlsCloud)
#include "tst_HomeControlsCloud.moc"
