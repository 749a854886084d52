#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"
#include "text/Texts.h"
#include "viewModels/WindowProtectEstimate.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/FreshAirData.h"
#include "views/humidity/FreshAirView.h"
#include "views/humidity/HumidificationView.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/humidity/WindowProtectView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {
const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

QString systemId()
{
    return FakeCloudScenario::systemIds().constFirst();
}
QString configPath()
{
    return FakeCloudScenario::configPath(systemId());
}
QString statusPath()
{
    return FakeCloudScenario::systemPath(systemId()) + QStringLiteral("/status");
}
} // namespace

// The humidity screens against the fake cloud: what Save posts, the error pop-ups of a failed
// save, the window-protection screen's status requests, and saves that a status reload must not
// end.
class tst_HumidityCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Owns the cloud that m_cloud points into; the raw pointer is valid only between init and
    // cleanup.
    std::unique_ptr<SignedInCloud> m_signedIn;
    std::unique_ptr<ScreenFrame> m_frame;

    // Home goes below the tested screen so that closing it leaves a known view on top. The result
    // is null if the screen on top is not a T.
    template <typename T> T *push(ViewData data = nullptr)
    {
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return m_frame->top<T>();
    }

    // Finds the button by object name: the value manual leads to manualButton. The result is null
    // if the group has no such child.
    static RadioButton *radio(RadioButtonGroup *group, const QString &value)
    {
        return group->findChild<RadioButton *>(value + QStringLiteral("Button"));
    }

    // Runs the timer's handlers at once instead of waiting out the interval. The signal is invoked
    // by name because QTimer keeps timeout private and it cannot be emitted from here. A failed
    // check leaves only this helper, not the test that called it.
    static void fire(QTimer *timer)
    {
        QVERIFY(timer && timer->isActive());
        QMetaObject::invokeMethod(timer, "timeout");
    }

    // Null when no pop-up is open or the open one is of another class.
    AlertPopupContainer *alert() const
    {
        return qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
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
        m_cloud->clearRequests();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void saveReachesTheService()
    {
        // Starts the away settings at a known 13, so that a single step up must post 14.
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityAway"), {"rclg=13"});
        auto *view =
            push<DehumidificationView>(std::make_shared<HumidityActivityData>(QStringLiteral("away")));
        QVERIFY(view);
        ScreenFrame::click(view->editor1()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->top<standin::HomeView>(), 5000);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        const QString posted = m_cloud->lastRequest(POST, configPath()).formValue(QStringLiteral("data"));
        QVERIFY(posted.contains(QStringLiteral("<rclg>14</rclg>")));
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void failedSaveShowsItsSiteCode_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("412") << 412;
    }
    void failedSaveShowsItsSiteCode()
    {
        QFETCH(int, status);
        // The two failures arise differently: for 412 the stored ETag is changed, so the version
        // the model loaded no longer matches when it posts, while 500 is scripted for the next
        // post.
        if (status == 412)
            m_cloud->setEtag(FakeCloudScenario::systemPath(systemId()),
                             QStringLiteral("\"changed-elsewhere\""));
        else
            m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(status));
        auto *view = push<FreshAirView>(std::make_shared<FreshAirData>(true, QStringLiteral("home"), false));
        ScreenFrame::click(radio(view->radioButtonGroup(), QStringLiteral("manual")));
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::isPopupOpen(), 5000);
        // The screen closed; the message stays over the screen below.
        QVERIFY(m_frame->top<standin::HomeView>());
        QVERIFY(alert() && alert()->isVisible());
        QCOMPARE(alert()->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        // A 412 brings the service's configuration back; any other failure keeps the edit pending.
        QCOMPARE(Model::systemHasChanges(), status != 412);
        // Both sides are booleans: after 500 the model must still hold manual, after 412 it must
        // not, which works only because the value loaded from the cloud is something else.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/humidityHome/venthtg")) ==
                     std::optional<QString>(QStringLiteral("manual")),
                 status != 412);
        Screenshots::save(m_frame->window(), QStringLiteral("FreshAirView_saveFailed_%1").arg(status));
    }

    // A status request when the screen opens and at each tick; none once it has closed.
    void windowProtectionRequestsTheStatus()
    {
        auto *view = push<WindowProtectView>();
        QVERIFY(view);
        // The load's own status requests were cleared in init, so the 1 is the request made on
        // opening.
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, statusPath()), 1, 5000);
        QPointer<QTimer> timer = view->timer();
        QCOMPARE(timer->interval(), WindowProtectViewModel::REFRESH_INTERVAL);
        // The answer to the entry request shows at the next tick.
        const QString before = view->humidityLabel()->text();
        // From here the cloud answers with an oat of -30. Request 2, sent by the first tick,
        // brings it into the model while the label keeps its old text; the second tick sends
        // request 3 and shows it.
        m_cloud->setDocument(statusPath(),
                             m_cloud->document(statusPath())
                                 .replace(QRegularExpression(QStringLiteral("<oat>[^<]*</oat>")),
                                          QStringLiteral("<oat>-30</oat>")));
        fire(timer);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, statusPath()), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(Model::systemStatusData()->oat(), -30.0, 5000);
        QCOMPARE(view->humidityLabel()->text(), before);
        fire(timer);
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, statusPath()), 3, 5000);
        QVERIFY(view->humidityLabel()->text() != before);
        QCOMPARE(view->humidityLabel()->text(), WindowProtectEstimate::getWindowProtectPercentage());

        ScreenFrame::click(view->backButton());
        QVERIFY(m_frame->top<standin::HomeView>());
        // The guarded pointer is null if the timer went with the screen. If it is still there it
        // must be stopped, and even a forced tick must send nothing; the wait below gives a stray
        // request time to arrive before the count is read as still 3.
        if (timer) {
            QVERIFY(!timer->isActive());
            QMetaObject::invokeMethod(timer, "timeout");
        }
        QTest::qWait(200);
        QCOMPARE(m_cloud->requestCount(GET, statusPath()), 3);
    }

    // While a save waits, a status reload that completes or fails neither closes the screen nor
    // shows the save's pop-up; the save's own answer does.
    void aStatusReloadNeverEndsTheSave_data()
    {
        QTest::addColumn<bool>("statusFails");
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("reload completes, save succeeds") << false << false;
        QTest::newRow("reload fails, save succeeds") << true << false;
        QTest::newRow("reload completes, save fails") << false << true;
    }
    void aStatusReloadNeverEndsTheSave()
    {
        QFETCH(bool, statusFails);
        QFETCH(bool, saveFails);
        DocumentEdit::setSystemText(QStringLiteral("config/windowprotect/enabled"), QStringLiteral("on"));
        auto *view = push<WindowProtectView>();
        // The entry request must be through before the faults are set, or the one-shot 503 would
        // hit it instead of the tick's request.
        QTRY_COMPARE_WITH_TIMEOUT(m_cloud->requestCount(GET, statusPath()), 1, 5000);
        ScreenFrame::click(view->editor1()->setPointUpButton());
        QVERIFY(view->viewHasChanges());
        // In both cases the answer to the post is held back for 1500 ms, so that the status reload
        // can finish first. The plain delay lets the save succeed, although it is set through
        // failOnce.
        m_cloud->failOnce(POST, configPath(),
                          saveFails ? FakeCloudFault::status(500).after(1500) : FakeCloudFault::delay(1500));
        if (statusFails)
            m_cloud->failOnce(GET, statusPath(), FakeCloudFault::status(503));
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);

        // The refresh goes on while the save waits; its outcome arrives first.
        ModelEvents events;
        fire(view->timer());
        // Counts the outcomes since the listener above was created. With the post still held, the
        // one that arrives belongs to the reload: ERROR for the 503, otherwise COMPLETE.
        QTRY_VERIFY_WITH_TIMEOUT(
            events.count(statusFails ? MySolvaneEvent::ERROR : MySolvaneEvent::COMPLETE) >= 1, 5000);
        QCOMPARE(m_frame->top<WindowProtectView>(), view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        // A background tap keeps the busy state too.
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);

        QTRY_VERIFY_WITH_TIMEOUT(m_frame->top<standin::HomeView>(), 8000);
        // Only the save's own result decides about the pop-up, so a failed reload followed by a
        // good save leaves none.
        QCOMPARE(MySolvanePopupManager::isPopupOpen(), saveFails);
        if (saveFails)
            QCOMPARE(alert()->titleLabel()->text(),
                     Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
    }

    // From the vacation flow an edit screen posts nothing, whatever it changed.
    void aVacationStepPostsNothing()
    {
        // Builds the stack by hand, because push would put the screen straight above home, and
        // here Done has to return to the vacation flow's previous screen.
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(ViewNavigator::factory<standin::ZoneNameEditView>());
        m_frame->navigator()->pushView(
            ViewNavigator::factory<HumidificationView>(),
            std::make_shared<HumidityActivityData>(QStringLiteral("vacation"), true));
        auto *view = m_frame->top<HumidificationView>();
        QVERIFY(view);
        ScreenFrame::click(view->editor1()->setPointUpButton());
        ScreenFrame::click(radio(view->radioButtonGroup(), QStringLiteral("off")));
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->doneButton());
        QVERIFY(m_frame->top<standin::ZoneNameEditView>());
        QTest::qWait(200);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        QVERIFY(!Model::systemHasChanges());
        // The edit is still written into the model; it is just neither posted nor marked as
        // pending.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/humidityVacation/humidifier")),
                 std::optional<QString>(QStringLiteral("off")));
    }
};

QTEST_MAIN(tst_HumidityCloud)
#include "tst_HumidityCloud.moc"
