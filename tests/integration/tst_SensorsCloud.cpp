/*
 * Runs the sensor edit screens and the status grid in a ScreenFrame against a fake cloud, and
 * compares three things: the state of the screen, the requests the cloud recorded, and the records
 * and change flag in Model. Each test calls signIn() itself, after any change to the served system
 * document, and since signIn() clears the recorded requests, the counts start from there. Faults
 * are set up before the step that sends the request, and each one affects a single request. Some
 * tests put an unposted edit into Model directly, by changing the record and then setting the
 * flag.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/FilteredTextField.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "components/UpdateStableDataGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneCall.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/sensors/SensorsBatteryOptimizationView.h"
#include "views/sensors/SensorsControlSetupFavoriteView.h"
#include "views/sensors/SensorsControlSetupView.h"
#include "views/sensors/SensorsStatusTableModel.h"
#include "views/sensors/SensorsStatusView.h"
#include "views/sensors/WirelessSensorConfigMenuView.h"
#include "views/sensors/WirelessSensorNameData.h"
#include "views/sensors/WirelessSensorNameView.h"
#include "views/status/StatusRefreshTimer.h"
#include "xml/XmlUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The room-sensor screens against the fake cloud: the entry load of the edit screens (its three
// GETs, its own outcome, its errors), the sensor Save (one post of the whole document, queued behind
// a configuration post, kept on failure and posted by the next entry, dropped by a system switch),
// and the grid's background refresh, which never replaces an unposted edit.
namespace {

const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");
const QString DELETE = QStringLiteral("DELETE");
const QString SYSTEM_ID = QStringLiteral("1001");

QString systemPath()
{
    return FakeCloudScenario::systemPath(SYSTEM_ID);
}
QString sensorStatusPath()
{
    return systemPath() + QStringLiteral("/status/sensor");
}
QString sensorConfigPath()
{
    return systemPath() + QStringLiteral("/config/sensor");
}
QString sensorProfilePath()
{
    return systemPath() + QStringLiteral("/profile/sensor");
}

// Aborts the run on a missing text, because an empty expected string would match an empty label
// and let the comparison pass.
QString content(const QString &key)
{
    const QString text = Texts::content(key);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// Emits the timer's timeout signal at once through the meta-object, so a test need not sit out the
// refresh interval.
void fire(QTimer *timer)
{
    // QVERIFY returns from this helper only. With a null timer the failure is recorded, but the
    // calling test runs on.
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class tst_SensorsCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Borrowed from m_signedIn, which owns the cloud; null outside a test.
    FakeCloud *m_cloud = nullptr;

    // Counts from the last clearRequests(), so a test that clears midway measures only the steps
    // after it.
    int count(const QString &method, const QString &path) const
    {
        return m_cloud->requestCount(method, path);
    }

    // Returns a bool instead of using QVERIFY here, which would leave only this helper; the
    // caller's QVERIFY ends the test.
    bool signIn()
    {
        if (!TestSupport::signInAndLoad())
            return false;
        // The DELETE of odu_status can arrive after the load has ended. Waiting for it keeps it
        // from landing in the list after the clear below. The result is false if the count is not
        // seen at exactly 1 within 5 seconds.
        const bool settled =
            QTest::qWaitFor([&] { return count(DELETE, systemPath() + "/odu_status") == 1; }, 5000);
        m_cloud->clearRequests();
        return settled;
    }

    // The sensor configuration the app posted last, as a document.
    std::shared_ptr<pugi::xml_document> posted() const
    {
        // The document travels as the form field "data" of the post, so it is taken out of the
        // form before it is parsed.
        return XmlUtil::parse(
            m_cloud->lastRequest(POST, sensorConfigPath()).formValue(QStringLiteral("data")));
    }
    QString postedText(const QString &element) const
    {
        const auto doc = posted();
        // Without a parsed document this gives an empty string, so a check is meaningful only
        // against a text that is not empty.
        return doc ? XmlUtil::childText(XmlUtil::rootElement(*doc), element) : QString();
    }

    // Starts a new stack of home and the screen, dropping what the frame showed before. The tests
    // rely on home lying directly beneath: a screen that closes itself is recognised by home being
    // on top.
    template <typename T> T *open(ScreenFrame &frame, ViewData data = nullptr)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return frame.top<T>();
    }

    // The edit screen of the kind, pushed as its route or its settings row pushes it.
    MySolvaneView *openEditScreen(ScreenFrame &frame, const QString &kind)
    {
        if (kind == QLatin1String("battery"))
            return open<SensorsBatteryOptimizationView>(frame);
        if (kind == QLatin1String("setup"))
            return open<SensorsControlSetupView>(frame);
        // Any kind other than "battery" and "setup" ends here. This screen gets its sensor through
        // the view data; the first argument, 1, is the number the save test later uses to look up
        // the renamed sensor in the post.
        return open<WirelessSensorNameView>(
            frame, std::make_shared<WirelessSensorNameData>(WirelessSensorConfig(
                       1, QStringLiteral("Hallway"), QStringLiteral("1"), std::nullopt)));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        Model::init();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        // Carries out pending deleteLater() calls while the fake cloud still exists. The tests'
        // frames are local variables and already gone by now, but objects they scheduled for
        // deletion may remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    // ---- The entry load ----

    void entryLoadsTheThreeDocumentsAndEndsOnItsOwnOutcome_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("battery") << "battery";
        QTest::newRow("setup") << "setup";
        QTest::newRow("name") << "name";
    }
    void entryLoadsTheThreeDocumentsAndEndsOnItsOwnOutcome()
    {
        QFETCH(QString, kind);
        QVERIFY(signIn());
        // Signing in loads no sensor configuration, so whatever is held at the end of the test
        // came from the screen's entry.
        QVERIFY(!Model::sensorConfigData());
        // Holding back all three answers for 600 ms leaves time for a whole status poll to start
        // and finish while the screen is still loading.
        for (const QString &path : {sensorStatusPath(), sensorConfigPath(), sensorProfilePath()})
            m_cloud->failOnce(GET, path, FakeCloudFault::delay(600));
        ScreenFrame frame;
        MySolvaneView *view = openEditScreen(frame, kind);
        QVERIFY(view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        // A status poll that ends meanwhile is not this screen's load.
        QCOMPARE(ModelEvents::waitFor(Model::requestSystemStatus()).type, MySolvaneEvent::COMPLETE);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_COMPARE_WITH_TIMEOUT(view->currentState(), MySolvaneView::STATE_DEFAULT, 5000);
        // Exactly one GET for each path also shows that the status poll in between did not ask for
        // these documents.
        for (const QString &path : {sensorStatusPath(), sensorConfigPath(), sensorProfilePath()})
            QCOMPARE(count(GET, path), 1);
        QVERIFY(Model::sensorConfigData() && Model::sensorStatusData() && Model::sensorProfileData());
        if (kind == QLatin1String("battery")) {
            // The fake serves level 4.
            QCOMPARE(qobject_cast<SensorsBatteryOptimizationView *>(view)->stepper()->selectedValue().toInt(),
                     4);
        }
        // Save without an edit posts nothing.
        ScreenFrame::click(view->doneButton());
        // Checked without waiting: with nothing to post there is no answer to wait for, and the
        // screen closes on the tap itself.
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(count(POST, sensorConfigPath()), 0);
    }

    void entryLoadErrorShowsErrorAndCloses_data()
    {
        QTest::addColumn<bool>("withoutLink");
        QTest::newRow("500 on the configuration") << false;
        QTest::newRow("no sensor-configuration link") << true;
    }
    void entryLoadErrorShowsErrorAndCloses()
    {
        QFETCH(bool, withoutLink);
        if (withoutLink) {
            // The link is cut before signIn(), because the app loads the system document there; a
            // later change would not reach the system it already holds.
            QString system = m_cloud->document(systemPath());
            system.remove(
                QRegularExpression(QStringLiteral("<atom:link rel=\"[^\"]*/rels/sensorConfig\"[^>]*/>")));
            m_cloud->setDocument(systemPath(), system, QStringLiteral("\"sys-x\""));
        } else {
            // Only the configuration fails here; the other two documents are served as usual, so
            // one failed document is enough to end the load in an error.
            m_cloud->failOnce(GET, sensorConfigPath(), FakeCloudFault::status(500));
        }
        QVERIFY(signIn());
        ScreenFrame frame;
        openEditScreen(frame, QStringLiteral("battery"));
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        // A load error shows the bare text. A failed Save shows the same text with a code in
        // brackets, as failedSaveIsKeptAndPostedByTheNextEntry() checks.
        QCOMPARE(alert->message(), content(QStringLiteral("error2")));
        QCOMPARE(alert->closeButton()->text(), content(QStringLiteral("ok")));
        // Without the link the load fails before any configuration request is sent, hence 0. With
        // the 500 the single GET is counted, and a second one would mean a retry.
        QCOMPARE(count(GET, sensorConfigPath()), withoutLink ? 0 : 1);
        Screenshots::save(frame.window(), QStringLiteral("SensorsBatteryOptimizationView_loadFailed"));
    }

    // ---- Save ----

    // Each edit screen posts the whole sensor configuration once, with its edit; the fake then
    // serves what was posted, so a screen entered later loads it.
    void savePostsTheWholeConfigurationOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("battery level") << "battery";
        QTest::newRow("favourite R") << "setup";
        QTest::newRow("new name") << "name";
    }
    void savePostsTheWholeConfigurationOnce()
    {
        QFETCH(QString, kind);
        QVERIFY(signIn());
        // The setup screen edits the current zone, so its change is looked for in zone 3 below,
        // while zone 2 serves as the one left alone.
        Model::setZoneIndex(3);
        ScreenFrame frame;
        MySolvaneView *view = openEditScreen(frame, kind);
        QTRY_COMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        if (kind == QLatin1String("battery")) {
            // The served level is 4, so one tap on the up button makes the 5 expected in the post.
            ScreenFrame::click(
                qobject_cast<SensorsBatteryOptimizationView *>(view)->stepper()->setPointUpButton());
        } else if (kind == QLatin1String("setup")) {
            ScreenFrame::click(qobject_cast<SensorsControlSetupView *>(view)->favoriteButton());
            auto *favorite = frame.top<SensorsControlSetupFavoriteView>();
            QVERIFY(favorite);
            QCOMPARE(favorite->list()->count(), 1);
            ScreenFrame::click(favorite->list()->rendererAt(0));
            ScreenFrame::click(favorite->doneButton());
            // Done on the favourite list leads back to the setup screen. The pointer is fetched
            // again so that the Save below goes to the screen now on top.
            view = frame.top<SensorsControlSetupView>();
            QVERIFY(view);
            // Checked at once, without waiting: the return must not put the screen into the
            // loading state again, since a reload could replace the choice just made.
            QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        } else {
            QLineEdit *input = qobject_cast<WirelessSensorNameView *>(view)->nameTextInput()->input();
            input->clear();
            // Typed key by key instead of set as a text, so the characters pass through the line
            // edit's own input handling.
            QTest::keyClicks(input, QStringLiteral("Porch"));
        }
        // No second GET of the configuration came with the return from the favourite list.
        QCOMPARE(count(GET, sensorConfigPath()), 1);
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(count(POST, sensorConfigPath()), 1);
        // The flag must be down after a successful post; left up, the next entry to a sensor
        // screen would post the same document again.
        QVERIFY(!Model::sensorsHaveChanges());
        const auto doc = posted();
        QVERIFY(doc);
        const pugi::xml_node root = XmlUtil::rootElement(*doc);
        QCOMPARE(XmlUtil::localName(root), QStringLiteral("sensorConfig"));
        // Whole: the parameter sets and every zone go along.
        QVERIFY(XmlUtil::child(root, QStringLiteral("sensorConfigParams")));
        MySolvaneSensorConfigData sent(
            m_cloud->lastRequest(POST, sensorConfigPath()).formValue(QStringLiteral("data")));
        // None of the three kinds edits zone 2, so finding its setting in the post shows that
        // unchanged zones are sent too.
        QCOMPARE(sent.getZoneConfig(2)->temperatureControlSetup(), QStringLiteral("system"));
        if (kind == QLatin1String("battery")) {
            QCOMPARE(postedText(QStringLiteral("batteryOpt")), QStringLiteral("5"));
        } else if (kind == QLatin1String("setup")) {
            QCOMPARE(sent.getZoneConfig(3)->temperatureControlSetup(), QStringLiteral("favorite"));
            QCOMPARE(sent.getZoneConfig(3)->favorite(), QStringLiteral("R"));
        } else {
            QCOMPARE(sent.getWirelessSensor(1)->name(), QStringLiteral("Porch"));
        }

        // Entered again after the records were dropped, a screen loads what was saved.
        Model::setSensorConfigData(nullptr);
        ScreenFrame again;
        auto *battery = open<SensorsBatteryOptimizationView>(again);
        QTRY_COMPARE(battery->currentState(), MySolvaneView::STATE_DEFAULT);
        // The new frame's screen has to fetch the configuration from the fake. Only the battery
        // run changed the level, from 4 to 5; after the other two the posted document still
        // carries 4.
        QCOMPARE(battery->stepper()->selectedValue().toInt(), kind == QLatin1String("battery") ? 5 : 4);
    }

    // Edits made before the favourite list opened still count: "system", the list, Cancel, Save.
    void editBeforeTheFavoriteListStillCounts()
    {
        QVERIFY(signIn());
        Model::setZoneIndex(3);
        ScreenFrame frame;
        auto *setup = open<SensorsControlSetupView>(frame);
        QTRY_COMPARE(setup->currentState(), MySolvaneView::STATE_DEFAULT);
        ScreenFrame::click(setup->systemButton());
        ScreenFrame::click(setup->favoriteButton());
        auto *favorite = frame.top<SensorsControlSetupFavoriteView>();
        QVERIFY(favorite);
        ScreenFrame::click(favorite->backButton());
        setup = frame.top<SensorsControlSetupView>();
        QVERIFY(setup);
        QCOMPARE(setup->currentState(), MySolvaneView::STATE_DEFAULT);
        // The last button tapped on this screen was the favourite one, yet Cancel on the list must
        // leave the selection at "system" and not at a favourite that was never confirmed.
        QCOMPARE(setup->setupGroup()->selectedValue().toString(), QStringLiteral("system"));
        // Still the one GET of the first entry. Loading again on the way back could overwrite the
        // choice that has not been saved.
        QCOMPARE(count(GET, sensorConfigPath()), 1);
        ScreenFrame::click(setup->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(count(POST, sensorConfigPath()), 1);
        MySolvaneSensorConfigData sent(
            m_cloud->lastRequest(POST, sensorConfigPath()).formValue(QStringLiteral("data")));
        QCOMPARE(sent.getZoneConfig(3)->temperatureControlSetup(), QStringLiteral("system"));
    }

    // A sensor Save while a configuration post is under way is sent after it and closes on its
    // own answer.
    void sensorSaveDuringAConfigurationPostGoesAfterIt()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        auto *view = open<SensorsBatteryOptimizationView>(frame);
        QTRY_COMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        // The 500 ms keep the configuration post open while Save is tapped. The 300 ms on the
        // sensor post then leave a gap between the two answers, in which the screen must still be
        // loading.
        m_cloud->failOnce(POST, FakeCloudScenario::configPath(SYSTEM_ID), FakeCloudFault::delay(500));
        m_cloud->failOnce(POST, sensorConfigPath(), FakeCloudFault::delay(300));
        Model::systemData()->setZoneOccupancyEnabled(2, true);
        Model::setSystemHasChanges(true);
        // With the change flag set, this call posts the configuration. The returned id lets the
        // test wait for that post's outcome apart from the sensor Save's.
        const OperationId configuration = Model::syncData();
        ScreenFrame::click(view->stepper()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QCOMPARE(ModelEvents::waitFor(configuration).type, MySolvaneEvent::COMPLETE);
        // The configuration's answer is not the sensor Save's.
        QCOMPARE(frame.top<SensorsBatteryOptimizationView>(), view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_VERIFY(frame.top<standin::HomeView>());
        const QList<FakeCloudRequest> all = m_cloud->requests();
        // The recorded list is in order of arrival, so positions stand for time. A missing post
        // leaves its -1: without the configuration post configAt >= 0 fails, and without the
        // sensor post configAt < sensorAt fails, as in 0 < -1.
        int configAt = -1, sensorAt = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].method == POST && all[i].path == FakeCloudScenario::configPath(SYSTEM_ID))
                configAt = i;
            if (all[i].method == POST && all[i].path == sensorConfigPath())
                sensorAt = i;
        }
        QVERIFY(configAt >= 0 && configAt < sensorAt);
        QVERIFY(!Model::sensorsHaveChanges() && !Model::systemHasChanges());
    }

    // A failed Save keeps its edit through a reload of the same system; the next sensor screen's
    // entry posts it and then fetches only the status and the profile. A system switch drops it.
    void failedSaveIsKeptAndPostedByTheNextEntry()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        auto *view = open<SensorsBatteryOptimizationView>(frame);
        QTRY_COMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        // Applies to the next sensor post only, so the post sent by the later screen entry
        // succeeds without further setup.
        m_cloud->failOnce(POST, sensorConfigPath(), FakeCloudFault::status(500));
        ScreenFrame::click(view->stepper()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QCOMPARE(alert->message(), content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
        // Closed by hand so that the error popup does not lie over the screen opened next.
        MySolvanePopupManager::closePopup();
        QVERIFY(Model::sensorsHaveChanges());

        // The zone status screen's reload of the same system keeps the sensor records.
        QCOMPARE(ModelEvents::waitFor(Model::syncData()).type, MySolvaneEvent::COMPLETE);
        QVERIFY(Model::sensorsHaveChanges());
        // 4 as served plus one tap. A reload that fetched the sensor configuration again would
        // have brought back 4.
        QCOMPARE(Model::sensorConfigData()->batteryOptimization(), 5.0);

        // Removes the failed Save from the record, so the single post counted below belongs to the
        // next screen's entry.
        m_cloud->clearRequests();
        auto *setup = open<SensorsControlSetupView>(frame);
        QTRY_COMPARE(setup->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(count(POST, sensorConfigPath()), 1);
        QCOMPARE(postedText(QStringLiteral("batteryOpt")), QStringLiteral("5"));
        QCOMPARE(count(GET, sensorConfigPath()), 0);
        QCOMPARE(count(GET, sensorStatusPath()), 1);
        QCOMPARE(count(GET, sensorProfilePath()), 1);
        QVERIFY(!Model::sensorsHaveChanges());
        ScreenFrame::click(setup->backButton());

        // Another failure, then a switch to another system: the edit goes with the records.
        Model::sensorConfigData()->setBatteryOptimization(7);
        // Changing the record and raising the flag stands in for a second failed Save, without
        // going through a screen again.
        Model::setSensorsHaveChanges(true);
        QCOMPARE(ModelEvents::waitFor(Model::changeSystem(1)).type, MySolvaneEvent::COMPLETE);
        QVERIFY(!Model::sensorsHaveChanges());
        QVERIFY(!Model::sensorConfigData() && !Model::sensorStatusData() && !Model::sensorProfileData());
        // The restore point was taken from the old system's configuration, so it has to go
        // together with the records.
        QVERIFY(!Model::sensorConfigDataRestorePoint());
    }

    // A failed post at entry ends the load in "error": the screen shows it and closes, the edit kept.
    void failedPostAtEntryEndsTheLoad()
    {
        QVERIFY(signIn());
        // The records are null after sign-in, so they are loaded first; otherwise there would be
        // no configuration to edit on the next line.
        QCOMPARE(ModelEvents::waitFor(Model::loadSensors()).type, MySolvaneEvent::COMPLETE);
        Model::sensorConfigData()->setBatteryOptimization(2);
        Model::setSensorsHaveChanges(true);
        m_cloud->failOnce(POST, sensorConfigPath(), FakeCloudFault::status(503));
        // Empties the list of recorded requests only. The 503 set up just before stays in force
        // for the post at entry.
        m_cloud->clearRequests();
        ScreenFrame frame;
        open<SensorsBatteryOptimizationView>(frame);
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        QCOMPARE(qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup())->message(),
                 content(QStringLiteral("error2")));
        // The waiting edit is posted before anything is fetched, so when that post fails no status
        // GET has been sent.
        QCOMPARE(count(GET, sensorStatusPath()), 0);
        QVERIFY(Model::sensorsHaveChanges());
    }

    // ---- The grid ----

    // The grid loads the documents in the background, so a wireless sensor's settings show its
    // profile rows; its tick never replaces an edit that waits to be posted.
    void gridRefreshesWithoutReplacingUnpostedEdits()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        auto *view = open<SensorsStatusView>(frame);
        frame.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        QTRY_VERIFY(Model::sensorStatusData() && Model::sensorConfigData() && Model::sensorProfileData());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        // The tick asks again and shows what is held.
        fire(view->timer());
        // The grid's own first load is the first GET and the tick fired above is the second.
        QTRY_COMPARE(count(GET, sensorConfigPath()), 2);
        // A GET is counted when it reaches the cloud, before the app has handled the answer. Both
        // requests must be finished here, or a late answer could mix with the edit made further
        // down.
        QTRY_VERIFY(!Model::isRequestingSensorConfig() && !Model::isRequestingSensorStatus());
        const SensorsStatusTableModel *model = view->gridModel();
        // The row is looked up by name, so the test does not depend on the grid's order; -1 means
        // it was not found.
        int hallway = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->rowAt(row)->name == QStringLiteral("Hallway"))
                hallway = row;
        }
        QVERIFY(hallway >= 0);
        Screenshots::save(frame.window(), QStringLiteral("SensorsStatusView_cloud"));

        Model::sensorConfigData()->setBatteryOptimization(8);
        Model::setSensorsHaveChanges(true);
        // Taken as starting points, because the earlier load and tick have already been counted:
        // the next tick must add one status GET and no configuration GET.
        const int configGets = count(GET, sensorConfigPath());
        const int statusGets = count(GET, sensorStatusPath());
        fire(view->timer());
        QTRY_COMPARE(count(GET, sensorStatusPath()), statusGets + 1);
        // The status GET shows that the tick has run. A request that should not come cannot be
        // waited for, so 100 ms are allowed for a stray configuration GET to turn up.
        QTest::qWait(100);
        QCOMPARE(count(GET, sensorConfigPath()), configGets);
        QCOMPARE(Model::sensorConfigData()->batteryOptimization(), 8.0);
        // The tick does not send the edit either; it stays in the record with the flag up.
        QCOMPARE(count(POST, sensorConfigPath()), 0);

        UpdateStableDataGrid *grid = view->grid();
        // visualRect() gives viewport coordinates, so the click goes to the viewport; sent to the
        // grid itself, it could miss the row by the height of the header.
        ScreenFrame::click(grid->viewport(), grid->visualRect(model->index(hallway, 0)).center());
        auto *settings = frame.top<WirelessSensorConfigMenuView>();
        QVERIFY(settings);
        QCOMPARE(settings->list()->count(), 6);
        Screenshots::save(frame.window(), QStringLiteral("WirelessSensorConfigMenuView_cloud"));
    }
};

QTEST_MAIN(tst_SensorsCloud)
#include "tst_SensorsCloud.moc"
