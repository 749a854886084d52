#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/menu/MenuRows.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleWizardMoreDaysView.h"
#include "views/schedule/ScheduleWizardSaveView.h"
#include "views/schedule/ScheduleWizardSummaryView.h"

#include <QPushButton>
#include <QtTest>

namespace {

const QString POST = QStringLiteral("POST");
const QStringList CHOSEN_DAYS = {"Monday", "Tuesday"};
// Wake 06:00, away 08:00, home 17:00, sleep 23:00 (the driver's answers) into zones 2 and 3.
const QStringList WRITTEN = {"06:00", "-", "08:00", "17:00", "23:00"};

QString systemId()
{
    return FakeCloudScenario::systemIds().constFirst();
}

QString configPath()
{
    return FakeCloudScenario::configPath(systemId());
}

ScheduleWizardDriver::Answers answers()
{
    ScheduleWizardDriver::Answers given;
    given.zoneToggles = {2, 3};
    given.days = {1, 2};
    return given;
}

// The wizard's day as the schedule tests write it, a period off as "-" with whatever time it held.
bool holdsTheWizardsDay(const MySolvaneSystemData &system, int zone, const QString &day)
{
    const QStringList periods = ScheduleDays::periods(system, zone, day);
    if (periods.size() != WRITTEN.size())
        return false;
    for (int n = 0; n < periods.size(); ++n) {
        const bool off = WRITTEN.at(n) == QLatin1String("-");
        if (off ? !periods.at(n).startsWith(QLatin1Char('-')) : periods.at(n) != WRITTEN.at(n))
            return false;
    }
    return true;
}

} // namespace

// The schedule wizard's preview saving to the fake cloud: the post and the question after it, the
// failed posts that end at the schedule menu, a Save while another post runs, and Cancel after a
// saved pass.
class tst_ScheduleWizardCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<SignedInCloud> m_signedIn;
    std::unique_ptr<ScreenFrame> m_frame;

    ViewNavigator *nav() const { return m_frame->navigator(); }
    template <typename T> T *top() const { return m_frame->top<T>(); }
    ScheduleWizardSaveView *preview()
    {
        nav()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        nav()->pushView(ViewNavigator::factory<ScheduleMenuView>());
        auto *menu = top<ScheduleMenuView>();
        if (!menu)
            return nullptr;
        ScreenFrame::click(menu->list()->rendererAt(menu->rows()->indexOf(ScheduleMenuView::ITEM_GUIDED)));
        return ScheduleWizardDriver::toPreview(nav(), answers());
    }
    MySolvaneSystemData server() const
    {
        return MySolvaneSystemData(m_cloud->document(FakeCloudScenario::systemPath(systemId())));
    }
    bool serverHoldsTheWizardsDays() const
    {
        const MySolvaneSystemData posted = server();
        for (int zone : {2, 3}) {
            for (const QString &day : CHOSEN_DAYS) {
                if (!holdsTheWizardsDay(posted, zone, day))
                    return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        Model::setZoneIndex(1);
        m_frame = std::make_unique<ScreenFrame>();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    // Save posts the six days and asks about more days; the busy state holds through a
    // background tap and the back key.
    void savePostsTheDaysAndAsksForMore()
    {
        ScheduleWizardSaveView *view = preview();
        QVERIFY(view);
        QVERIFY(!serverHoldsTheWizardsDays());
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(1000));
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        Screenshots::save(m_frame->window(), QStringLiteral("ScheduleWizardSaveView_loading"));
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(nav()->handleBackKey());
        QCOMPARE(top<ScheduleWizardSaveView>(), view);

        QTRY_VERIFY_WITH_TIMEOUT(top<ScheduleWizardMoreDaysView>(), 10000);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QVERIFY(serverHoldsTheWizardsDays());
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        // The preview stays beneath the question.
        QCOMPARE(nav()->length(), 14);
    }

    // A failed post shows its code and ends at the schedule menu, never at the more-days question;
    // after a 500 the periods wait in the record for the next synchronisation, after a 412 the
    // server's configuration is back.
    void aFailedSaveEndsAtTheMenu_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("412") << 412;
    }
    void aFailedSaveEndsAtTheMenu()
    {
        QFETCH(int, status);
        ScheduleWizardSaveView *view = preview();
        QVERIFY(view);
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(status));
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(top<ScheduleMenuView>(), 10000);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        QCOMPARE(alert->message(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        QCOMPARE(nav()->length(), 2);
        Screenshots::save(m_frame->window(),
                          QStringLiteral("ScheduleWizardSaveView_saveError%1").arg(status));
        QVERIFY(!serverHoldsTheWizardsDays());
        if (status == 412) {
            QTRY_VERIFY(!holdsTheWizardsDay(*Model::systemData(), 2, CHOSEN_DAYS.at(0)));
            QVERIFY(!Model::systemHasChanges());
        } else {
            QVERIFY(holdsTheWizardsDay(*Model::systemData(), 2, CHOSEN_DAYS.at(0)));
            QVERIFY(Model::systemHasChanges());
        }
        // No question comes later either.
        QTest::qWait(200);
        QVERIFY(!top<ScheduleWizardMoreDaysView>());
    }

    // A post that was running when Save was tapped does not carry the periods: the save ends only
    // once they are on the server.
    void saveDuringAnotherPostEndsWithTheWizardsPeriods()
    {
        ScheduleWizardSaveView *view = preview();
        QVERIFY(view);
        ScreenFrame::click(view->backButton());
        auto *summary = top<ScheduleWizardSummaryView>();
        QVERIFY(summary);
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(1000));
        Model::setSystemHasChanges(true);
        Model::syncData();
        ScreenFrame::click(summary->doneButton());
        view = top<ScheduleWizardSaveView>();
        QVERIFY(view);
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_VERIFY_WITH_TIMEOUT(top<ScheduleWizardMoreDaysView>(), 10000);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 2);
        QVERIFY(serverHoldsTheWizardsDays());
        QVERIFY(!Model::systemHasChanges());
    }

    // Back from the more-days question and Cancel on the preview keep what the service holds.
    void cancelAfterASavedPassKeepsWhatWasPosted()
    {
        ScheduleWizardSaveView *view = preview();
        QVERIFY(view);
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(top<ScheduleWizardMoreDaysView>(), 10000);
        ScreenFrame::click(top<ScheduleWizardMoreDaysView>()->backButton());
        view = top<ScheduleWizardSaveView>();
        QVERIFY(view);
        ScreenFrame::click(view->backButton());
        QVERIFY(top<ScheduleWizardSummaryView>());
        const MySolvaneSystemData posted = server();
        for (int zone = 1; zone <= 4; ++zone)
            QCOMPARE(Model::systemData()->getZoneSchedule(zone).toString(),
                     posted.getZoneSchedule(zone).toString());
        QVERIFY(holdsTheWizardsDay(*Model::systemData(), 3, CHOSEN_DAYS.at(1)));
        QVERIFY(!Model::systemHasChanges());
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
    }
};

QTEST_MAIN(tst_ScheduleWizardCloud)
#include "tst_ScheduleWizardCloud.moc"
