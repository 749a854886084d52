/*
 * Drives the home screen with taps through its drop-down, its lists and the utility event popup,
 * with a fake cloud answering the requests behind them. The tests start from the same loaded data,
 * the location Home with its system Main Floor, and look at the state of the screen, the Model's
 * selection and pending flags, and the number of requests the cloud has seen per path. Requests
 * run asynchronously, so a state that depends on an answer is polled, while one set by the tap
 * itself is compared at once.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/PopoverTileItemRenderer.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/PopoverTileSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/home/HomeChooserPanel.h"
#include "views/home/HomeUtilityEventAlert.h"
#include "views/home/HomeView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

QString siteCode(const QString &code)
{
    // The digit before the x tells which operation failed, and the number after it is the HTTP
    // status. The tests expect 0 for the post before a switch, 1 for a location, 2 for a system
    // and 3 for the override, so a system answered with 404 gives 2x404.
    return Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: ") + code + u')';
}

QString alertMessage()
{
    // Empty when there is no popup, when it is of another type, or when the alert is closed, so
    // the same call can poll for a message and show that no alert came up.
    auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
    return alert && alert->isOpen() ? alert->message() : QString();
}

void tap(QWidget *widget)
{
    ScreenFrame::click(widget);
}

// The tile of the list that shows the label.
PopoverTileItemRenderer *tile(HomeView *view, const QString &label)
{
    // The first tile with exactly this label is taken. A label that is not in the list gives null,
    // so the list has to be open before it is searched.
    for (PopoverTileItemRenderer *t : view->chooser()->targetList()->tiles())
        if (t->item().label == label)
            return t;
    return nullptr;
}
} // namespace

// Switching location and system from the home screen against the fake cloud, their failures, the
// post of pending edits before a switch, and the utility-event override.
class tst_HomeChooserCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;

    HomeView *home() const { return m_frame->home(); }

    HomeView *wake()
    {
        // Tests that tap the location or system button start from the active state;
        // overrideIsPostedAtOnce() goes through the default state instead.
        HomeView *view = home();
        view->setActiveState();
        return view;
    }

    // Opens the drop-down and takes its location or system entry.
    void openList(HomeView *view, bool locations)
    {
        // The list may not be there yet on return: with pending edits a post comes first, so the
        // callers check or poll for STATE_TARGET_SELECTION themselves.
        tap(view->locationButton());
        QCOMPARE(view->currentState(), HomeView::STATE_LOCATION);
        tap(locations ? view->chooser()->currentLocationButton() : view->chooser()->currentSystemButton());
    }

private slots:
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        // The order counts from here on: the cloud is already there for the requests of the
        // sign-in, and the data is loaded before openHome() brings up the screen that shows it.
        m_frame = std::make_unique<ScreenFrame>();
        Model::init();
        StyleSheet::applyToApplication();
        QVERIFY(TestSupport::signInAndLoad());
        QVERIFY(m_frame->openHome());
    }
    void cleanup()
    {
        // The popup is kept by a static manager, so an alert left open could still be found by
        // alertMessage() in the next test.
        MySolvanePopupManager::closePopup();
        // The screens go before the cloud they may still ask, the cloud before the clock it reads.
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void dropdownOfTwoLocationsAndSystems()
    {
        HomeView *view = wake();
        QVERIFY(view->locationButton()->isEnabled());
        // "Home" has two systems: the system button shows the loaded system's name.
        QVERIFY(view->systemButton()->isVisibleTo(view));
        QCOMPARE(view->systemButton()->text(), Model::systemData()->name());
        tap(view->locationButton());
        QVERIFY(view->chooser()->currentLocationButton()->isVisibleTo(view));
        QVERIFY(view->chooser()->currentSystemButton()->isVisibleTo(view));
        QVERIFY(view->chooser()->currentZoneButton()->isVisibleTo(view));
        QVERIFY(view->chooser()->locationSystemSeparator()->isVisibleTo(view));
        QVERIFY(view->chooser()->systemZoneSeparator()->isVisibleTo(view));
        QCOMPARE(view->chooser()->currentLocationButton()->text(),
                 Texts::content("locationMenu.locationFormat", {"Home"}));
        QCOMPARE(view->chooser()->currentSystemButton()->text(),
                 Texts::content("locationMenu.systemFormat", {"Main Floor"}));
        Screenshots::save(m_frame->window(), "HomeView_chooser_dropdown_cloud");
    }

    void switchLocation()
    {
        HomeView *view = wake();
        openList(view, true);
        QCOMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        QCOMPARE(view->locationButton()->text(), Texts::content("targetSelection.selectLocation.location"));
        // The location without a system was dropped at load.
        QCOMPARE(view->chooser()->targetList()->items().at(0).label, QString("Home"));
        QCOMPARE(view->chooser()->targetList()->items().at(1).label, QString("Cabin"));
        QVERIFY(view->chooser()->targetList()->items().at(2).isFiller());
        Screenshots::save(m_frame->window(), "HomeView_chooser_locations");

        // The current location reloads nothing.
        const int gets = m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1001"));
        tap(tile(view, "Home"));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Compared with the count from before the tap and not with 0, because the first load had
        // already asked for this system.
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1001")), gets);

        openList(view, true);
        tap(tile(view, "Cabin"));
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);
        QVERIFY(!view->systemButton()->isVisibleTo(view));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        // Locations count from 0, so 1 is Cabin, the second entry of the list.
        QCOMPARE(Model::locationIndex(), 1);
        QCOMPARE(Model::zoneIndex(), 1);
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::systemPath("2001")), 1);
        QCOMPARE(view->locationButton()->text(), QString("Cabin"));
        // One system in "Cabin": no system button.
        QVERIFY(!view->systemButton()->isVisibleTo(view));
        QCOMPARE(alertMessage(), QString());
    }

    void switchSystem()
    {
        HomeView *view = wake();
        tap(view->systemButton());
        QCOMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        QCOMPARE(view->systemButton()->text(), Texts::content("targetSelection.selectSystem.system"));
        // A second tap on the system button closes the list and gives the captions back.
        tap(view->systemButton());
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(view->systemButton()->text(), Model::systemData()->name());

        openList(view, false);
        tap(tile(view, "Upstairs"));
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        QCOMPARE(Model::systemIndex(), 1);
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1002")), 1);
        QCOMPARE(view->systemButton()->text(), Model::systemData()->name());
    }

    void failedSwitchesShowTheirCodes_data()
    {
        QTest::addColumn<bool>("location");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");
        // Each row fails the first GET of the system that the switch leads to: 2001 belongs to
        // Cabin, and 1002 is Upstairs in Home.
        QTest::newRow("location") << true << FakeCloudScenario::systemPath("2001") << 500 << "1x500";
        QTest::newRow("system") << false << FakeCloudScenario::systemPath("1002") << 404 << "2x404";
    }
    void failedSwitchesShowTheirCodes()
    {
        QFETCH(bool, location);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, code);
        m_cloud->failOnce(GET, path, FakeCloudFault::status(status));
        HomeView *view = wake();
        openList(view, location);
        tap(tile(view, location ? "Cabin" : "Upstairs"));
        QTRY_COMPARE_WITH_TIMEOUT(alertMessage(), siteCode(code), 10000);
        // The screen has to leave the loading state after a failed switch too, or the user could
        // not choose again.
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // The model keeps the new selection; choosing it again reloads it.
        QCOMPARE(location ? Model::locationIndex() : Model::systemIndex(), 1);
        MySolvanePopupManager::closePopup();
        // With the alert closed, opening the list a second time shows that the failure has not
        // blocked the chooser.
        openList(view, location);
        QCOMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
    }

    void pendingEditsArePostedBeforeTheList()
    {
        HomeView *view = wake();
        Model::systemData()->setZoneName(1, QStringLiteral("Den"));
        view->setViewHasChanges(true);
        openList(view, true);
        // Polled, since the list appears only after the cloud has answered the post.
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_TARGET_SELECTION, 10000);
        QCOMPARE(m_cloud->requestCount(POST, FakeCloudScenario::configPath("1001")), 1);
        // Plain letters such as Den are not changed by percent-encoding, so the body can be
        // searched as it was sent.
        QVERIFY(m_cloud->lastRequest(POST, FakeCloudScenario::configPath("1001")).body.contains("Den"));
        QVERIFY(!Model::systemHasChanges());
        QVERIFY(!view->viewHasChanges());
    }

    void failedPostBeforeASwitchKeepsTheEdits_data()
    {
        QTest::addColumn<bool>("screenEdits");
        // The edit may still be flagged on the screen or already be flagged in the Model; a failed
        // post must stop the switch in both cases.
        QTest::newRow("edits of the screen") << true;
        QTest::newRow("edits the model holds") << false;
    }
    void failedPostBeforeASwitchKeepsTheEdits()
    {
        QFETCH(bool, screenEdits);
        // Fails one post only, so that the second try further down goes through.
        m_cloud->failOnce(POST, FakeCloudScenario::configPath("1001"), FakeCloudFault::status(500));
        HomeView *view = wake();
        Model::systemData()->setZoneName(1, QStringLiteral("Den"));
        if (screenEdits)
            view->setViewHasChanges(true);
        else
            Model::setSystemHasChanges(true);
        openList(view, false);
        QTRY_COMPARE_WITH_TIMEOUT(alertMessage(), siteCode("0x500"), 10000);
        // No switch: the chooser is closed, the edits are still the model's to post.
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!view->chooser()->targetList()->isVisible());
        // For the row with the screen's edits this also shows the hand-over: the edit was flagged
        // on the view, and after the failure the Model has it as pending.
        QVERIFY(Model::systemHasChanges());
        QCOMPARE(Model::systemData()->getZoneName(1), QString("Den"));
        QCOMPARE(Model::systemIndex(), 0);
        // No GET for 1002 means that the failed post stopped the switch before the new system was
        // asked for.
        QCOMPARE(m_cloud->requestCount(GET, FakeCloudScenario::systemPath("1002")), 0);
        Screenshots::save(m_frame->window(), "HomeView_chooser_postFailed");

        // The next try posts them and then opens the list.
        MySolvanePopupManager::closePopup();
        openList(view, false);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_TARGET_SELECTION, 10000);
        QCOMPARE(m_cloud->requestCount(POST, FakeCloudScenario::configPath("1001")), 2);
        QVERIFY(!Model::systemHasChanges());
    }

    void overrideIsPostedAtOnce()
    {
        // Set on the Model after init() has opened the screen, so the view has to be brought up to
        // date before its event button is checked.
        Model::systemUtilityEventsData()->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_STARTED);
        HomeView *view = home();
        view->setDefaultState();
        view->update();
        QVERIFY(view->utilityEvent()->utilityEventButton()->isVisibleTo(view));
        tap(view->utilityEvent()->utilityEventButton());
        QCOMPARE(view->currentState(), HomeView::STATE_UTILITY_EVENT);
        QCOMPARE(view->utilityEvent()->utilityTitleLabel()->text(),
                 Texts::content("utilityEvent.popup.price.title"));
        QVERIFY(!view->utilityEvent()->utilityTextArea()->text().isEmpty());
        Screenshots::save(m_frame->window(), "HomeView_utilityEvent_cloud");

        const QString path = FakeCloudScenario::utilityEventPath("1001");
        tap(view->utilityEvent()->overrideButton());
        QCOMPARE(view->currentState(), HomeView::STATE_LOADING);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), HomeView::STATE_ACTIVE, 10000);
        QCOMPARE(m_cloud->requestCount(POST, path), 1);
        // The angle brackets of the XML arrive percent-encoded, so the body is decoded before it
        // is searched for tags.
        const QByteArray body = QByteArray::fromPercentEncoding(m_cloud->lastRequest(POST, path).body);
        QVERIFY(body.contains("<utility_event"));
        QVERIFY(body.contains("<status>overridden</status>"));
        QVERIFY(!Model::systemUtilityEventsHasChanges());
        QVERIFY(!view->utilityEvent()->utilityEventLabel()->isVisibleTo(view));
        // The configuration was not posted for it.
        QCOMPARE(m_cloud->requestCount(POST, FakeCloudScenario::configPath("1001")), 0);
        QCOMPARE(alertMessage(), QString());
    }

    void failedOverrideShowsItsCode()
    {
        const QString path = FakeCloudScenario::utilityEventPath("1001");
        m_cloud->failOnce(POST, path, FakeCloudFault::status(500));
        Model::systemUtilityEventsData()->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_STARTED);
        HomeView *view = wake();
        QVERIFY(view->utilityEvent()->utilityEventLabel()->isVisibleTo(view));
        // The popup is opened through its handler here; the tap on the event button is covered by
        // overrideIsPostedAtOnce().
        view->utilityEvent()->utilityClickHandler();
        tap(view->utilityEvent()->overrideButton());
        QTRY_COMPARE_WITH_TIMEOUT(alertMessage(), siteCode("3x500"), 10000);
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // A failed override is not rolled back: the Model keeps the status overridden, and the
        // flag says that it still has to be posted.
        QVERIFY(Model::systemUtilityEventsHasChanges());
        QCOMPARE(Model::systemUtilityEventsData()->status(), QString("overridden"));
    }
};

QTEST_MAIN(tst_HomeChooserCloud)
#include "tst_HomeChooserCloud.moc"
