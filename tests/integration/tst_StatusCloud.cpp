/*
 * Opens the status screens and the occupancy setup over a fake cloud and checks which requests
 * they send, in what order, and what they draw from the answers. init starts the cloud and the
 * model; signIn loads system 1001, waits for the last requests of that load and clears the request
 * log, so later counts belong to the screen under test. open puts a screen above a home view, and
 * fire triggers its refresh timer by hand, so that a test need not wait for the interval. Changed
 * documents and faults must be set before the request that is to meet them.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/SelectorRow.h"
#include "components/TwoColumnListItemRenderer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/home/HomeStatusPanel.h"
#include "views/home/HomeView.h"
#include "views/sensors/SensorsMenuView.h"
#include "views/sensors/SensorsSetupView.h"
#include "views/status/EquipmentStatusView.h"
#include "views/status/StatusMenuView.h"
#include "views/status/StatusRefreshTimer.h"
#include "views/status/ZoneStatusView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// The status screens and the occupancy setup against the fake cloud: the reloads the timers send,
// what their answers show and when, the zone screen's synchronisation, and the occupancy save that
// the home screen then shows.
namespace {

const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");
const QString DELETE = QStringLiteral("DELETE");
// Used for the counted paths and for the SYSTEM placeholder of the scenario templates, so the two
// agree.
const QString SYSTEM_ID = QStringLiteral("1001");

QString systemPath()
{
    return FakeCloudScenario::systemPath(SYSTEM_ID);
}
// The two unit paths see two methods in these tests: GET reads the record and DELETE acknowledges
// it. The plain status path is only read.
QString iduPath()
{
    return systemPath() + QStringLiteral("/idu_status");
}
QString oduPath()
{
    return systemPath() + QStringLiteral("/odu_status");
}
QString statusPath()
{
    return systemPath() + QStringLiteral("/status");
}

// An empty text would let a comparison of two missing texts succeed. qFatal ends the whole run,
// and it also works here, where QVERIFY cannot be used because the function returns a value.
QString content(const QString &key, const QStringList &args = {})
{
    const QString text = Texts::content(key, args);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// A scenario document with single elements, found by name, given new texts.
QString withTexts(QString xml, const QMap<QString, QString> &texts)
{
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        // For the key opstat this matches both <opstat>off</opstat> and <opstat/>. An element with
        // attributes or child elements is not matched.
        const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(it.key()));
        // A key that is not found stops the run; otherwise the document would stay as it was and
        // the test would check the wrong values.
        if (!element.match(xml).hasMatch())
            qFatal("no element %s", qPrintable(it.key()));
        // A null value removes the element, while an empty one that is not null leaves the element
        // without text. So {"iducfm", QString()} yields a document with no iducfm at all.
        xml.replace(element, it.value().isNull() ? QString()
                                                 : QStringLiteral("<%1>%2</%1>").arg(it.key(), it.value()));
    }
    return xml;
}

// Fills in SYSTEM only. Another placeholder, such as the @SYSTEM_NAME@ of the status document, is
// left for the caller to replace.
QString scenario(const QString &file)
{
    return FakeCloudScenario::fromTemplate(file, {{QStringLiteral("SYSTEM"), SYSTEM_ID}});
}

// The status document without the unit summaries it carries, so the unit documents speak.
QString statusWithoutUnits(const QMap<QString, QString> &texts)
{
    QString xml = scenario(QStringLiteral("status"));
    // The dot has to match line breaks too, since a summary may span several lines. The summaries
    // go before the new texts are set, so a key that also occurs inside one of them cannot be hit
    // there.
    xml.remove(QRegularExpression(QStringLiteral("<idu>.*</idu>|<odu>.*</odu>"),
                                  QRegularExpression::DotMatchesEverythingOption));
    QString result = withTexts(xml, texts);
    return result.replace(QStringLiteral("@SYSTEM_NAME@"), QStringLiteral("Main Floor"));
}

// Joins the left and the right label with a bar, so a row with two empty labels gives "|". The
// rows must be TwoColumnListItemRenderer objects.
QStringList rowTexts(MySolvaneList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        auto *row = qobject_cast<TwoColumnListItemRenderer *>(list->rendererAt(i));
        texts << row->labelDisplay()->text() + QLatin1Char('|') + row->labelRight()->text();
    }
    return texts;
}

// QTimer::timeout is a private signal that other classes cannot emit, so it is invoked by name.
// Slots connected directly have run when this returns, and the timer's own schedule is not
// changed. On a null timer QVERIFY records the failure but leaves only this helper, not the
// calling test.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class tst_StatusCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Not owned: valid from init until cleanup releases m_signedIn.
    FakeCloud *m_cloud = nullptr;

    int count(const QString &method, const QString &path) const
    {
        return m_cloud->requestCount(method, path);
    }

    // Signs in and loads system 1001; what follows is the test's own traffic.
    bool signIn(bool outdoorUnit = true)
    {
        if (!TestSupport::signInAndLoad())
            return false;
        // The DELETEs trail behind the load and could otherwise arrive after the log is cleared
        // and be taken for the screen's own. int(outdoorUnit) is 1 or 0, so a system without an
        // outdoor unit must not have sent that request.
        const bool settled = QTest::qWaitFor(
            [&] { return count(DELETE, iduPath()) == 1 && count(DELETE, oduPath()) == int(outdoorUnit); },
            5000);
        // The log is cleared even when the wait ran out; the returned flag tells the caller.
        m_cloud->clearRequests();
        return settled;
    }

    // The home view underneath gives the screen something to return to when it is popped.
    template <typename T> T *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>());
        return frame.top<T>();
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Each test and each data row gets its own cloud, so documents and faults set by one do not
    // reach the next.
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
        // Delivers pending deleteLater calls at once, without waiting for an event loop, so those
        // objects are gone before the cloud is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    // ---- Equipment status ----

    void equipmentReloadsAndShowsEachAnswerAtTheNextTick_data()
    {
        using M = QMap<QString, QString>;
        // The three maps are element texts for the indoor, outdoor and status documents; function
        // and rows are what the screen must make of them. rows lists the three list rows in order
        // as left|right.
        QTest::addColumn<M>("idu");
        QTest::addColumn<M>("odu");
        QTest::addColumn<M>("status");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("rows");
        // Shortens the keys: s("fan") looks up equipmentStatus.fan.
        const auto s = [](const char *key) { return content(QLatin1String("equipmentStatus.") + key); };
        // Each value can be followed to its row: "Stage 2" of the heat pump becomes
        // srcStatus.highStage, "High" of the furnace becomes srcStatus.high, and an airflow of 900
        // shows the fan as on.
        QTest::newRow("heat pump and furnace, heating")
            << M{{"idutype", "furnace2stg"}, {"opstat", "High"}, {"iducfm", "900"}}
            << M{{"odutype", "hp2stgnoncomm"}, {"opstat", "Stage 2"}, {"opmode", "heating"}}
            << M{{"mode", "hpgas"}, {"humid", "off"}} << s("function.heat")
            << QStringList{s("srcLabel.hp") + "|" + s("srcStatus.highStage"),
                           s("srcLabel.gasHeat") + "|" + s("srcStatus.high"),
                           s("fan") + "|" + s("srcStatus.on")};
        // An airflow of 9 still shows the fan as off, so a value above zero is not enough. humid
        // is off here, so the dehumidifying function has to come from the outdoor unit's opstat.
        // The idle furnace leaves the second row blank.
        QTest::newRow("air conditioner dehumidifying, furnace")
            << M{{"idutype", "furnace1stg"}, {"opstat", "off"}, {"iducfm", "9"}}
            << M{{"odutype", "ac2stgnoncomm"}, {"opstat", "dehumidify"}, {"opmode", "cooling"}}
            << M{{"mode", "cool"}, {"humid", "off"}} << s("function.coolDehum")
            << QStringList{s("srcLabel.ac") + "|" + s("srcStatus.on"), "|",
                           s("fan") + "|" + s("srcStatus.off")};
        // An airflow without digits reads as 0 in the record: the fan shows off.
        QTest::newRow("variable-speed heat pump, electric fan coil")
            << M{{"idutype", "fancoilelectric"}, {"opstat", "low"}, {"iducfm", QString()}}
            << M{{"odutype", "velmarhp"}, {"opstat", "45%"}, {"opmode", "heating"}}
            << M{{"mode", "hpelectheat"}, {"humid", "on"}} << s("function.heatHum")
            << QStringList{
                   s("srcLabel.hpVar") + "|" + content("equipmentStatus.srcStatus.percentageFormat", {"45"}),
                   s("srcLabel.elecHeat") + "|" + s("srcStatus.low"), s("fan") + "|" + s("srcStatus.off")};
        // Here the outdoor record exists but its type is "none", unlike a system that has no link
        // to such a record. The fan coil moves up to the first row and the second stays blank.
        QTest::newRow("no outdoor unit, hydronic fan coil")
            << M{{"idutype", "fancoilhydronic"}, {"opstat", "on"}, {"iducfm", "0"}}
            << M{{"odutype", "none"}, {"opstat", "off"}, {"opmode", "off"}} << M{{"mode", "off"}}
            << s("function.off")
            << QStringList{s("srcLabel.hydronic") + "|" + s("srcStatus.on"), "|",
                           s("fan") + "|" + s("srcStatus.off")};
    }
    void equipmentReloadsAndShowsEachAnswerAtTheNextTick()
    {
        using M = QMap<QString, QString>;
        QFETCH(M, idu);
        QFETCH(M, odu);
        QFETCH(M, status);
        QFETCH(QString, function);
        QFETCH(QStringList, rows);
        QVERIFY(signIn());
        ScreenFrame frame;
        EquipmentStatusView *view = open<EquipmentStatusView>(frame);
        QVERIFY(view);
        // At entry: one reload of each, and each unit's GET acknowledged by its DELETE.
        QTRY_COMPARE(count(DELETE, oduPath()), 1);
        QTRY_COMPARE(count(DELETE, iduPath()), 1);
        // The exact GET counts are read only after both DELETEs are in, when the unit exchanges of
        // the entry are complete.
        QCOMPARE(count(GET, iduPath()), 1);
        QCOMPARE(count(GET, oduPath()), 1);
        QCOMPARE(count(GET, statusPath()), 1);
        // Turns the log into "METHOD path" strings, so that the order can be checked by index. The
        // GETs must come as indoor, outdoor, status, and each DELETE after its own GET; the order
        // of the two DELETEs is left open.
        const QStringList paths = [&] {
            QStringList p;
            for (const FakeCloudRequest &r : m_cloud->requests())
                p << r.method + QLatin1Char(' ') + r.path;
            return p;
        }();
        // indexOf gives -1 for a missing entry, which would pass as "earlier". The counts above
        // rule that out, so they must stay in front of these checks.
        QVERIFY(paths.indexOf(GET + " " + iduPath()) < paths.indexOf(DELETE + " " + iduPath()));
        QVERIFY(paths.indexOf(GET + " " + oduPath()) < paths.indexOf(DELETE + " " + oduPath()));
        QVERIFY(paths.indexOf(GET + " " + iduPath()) < paths.indexOf(GET + " " + oduPath()));
        QVERIFY(paths.indexOf(GET + " " + oduPath()) < paths.indexOf(GET + " " + statusPath()));
        QCOMPARE(view->equipmentList()->count(), 3);

        // The documents change at the service; a tick asks for them and redraws from what the
        // model holds then, so they show at the tick after their answers.
        m_cloud->setDocument(iduPath(), withTexts(scenario(QStringLiteral("idu_status")), idu));
        m_cloud->setDocument(oduPath(), withTexts(scenario(QStringLiteral("odu_status")), odu));
        m_cloud->setDocument(statusPath(), statusWithoutUnits(status));
        m_cloud->clearRequests();
        // fire returns before an answer can be processed, so the rows compared right after it must
        // still be the old ones.
        const QStringList before = rowTexts(view->equipmentList());
        fire(view->timer());
        QCOMPARE(rowTexts(view->equipmentList()), before);
        QTRY_COMPARE(count(DELETE, oduPath()), 1);
        QTRY_COMPARE(count(DELETE, iduPath()), 1);
        QCOMPARE(count(GET, statusPath()), 1);
        // A DELETE shows that an answer arrived, not that both records hold the new values.
        // Without these two waits the second tick could still draw the old mode.
        QTRY_COMPARE(Model::systemOduStatusData()->opMode(), odu.value("opmode"));
        QTRY_COMPARE(Model::systemStatusData()->mode(), status.value("mode"));
        fire(view->timer());
        QCOMPARE(view->currentMode()->text(),
                 content(QStringLiteral("equipmentStatus.function.format"), {function}));
        QCOMPARE(rowTexts(view->equipmentList()), rows);
        if (QByteArray(QTest::currentDataTag()) == "heat pump and furnace, heating") {
            // Lets pending layout and painting happen before the picture is taken. One row is
            // enough for it.
            QCoreApplication::processEvents();
            Screenshots::save(frame.window(), QStringLiteral("EquipmentStatusView_heatPumpAndFurnace"));
        }
    }

    // Once left, the screen sends nothing more. However slow the machine, the answers in flight
    // when it goes are acknowledged first, and only then is the silence measured.
    void equipmentSendsNothingOnceLeft()
    {
        // Set before the screen is created, so that its timer takes the short interval. The 500 ms
        // of silence at the end would hold about five ticks of a timer that still ran.
        Seams::setInterval(EquipmentStatusView::REFRESH_INTERVAL_NAME, 100);
        QVERIFY(signIn());
        ScreenFrame frame;
        QVERIFY(open<EquipmentStatusView>(frame));
        QTRY_VERIFY(count(DELETE, oduPath()) >= 1);
        QTRY_VERIFY(count(DELETE, iduPath()) >= 1);
        frame.navigator()->popView();
        QVERIFY(frame.top<standin::HomeView>());
        // Equal counts of GET and DELETE mean that no unit answer is outstanding.
        QTRY_VERIFY(count(GET, oduPath()) == count(DELETE, oduPath()) &&
                    count(GET, iduPath()) == count(DELETE, iduPath()));
        // The status reload has no DELETE to wait for, so it gets a fixed time to finish before
        // the log is cleared.
        QTest::qWait(150);
        m_cloud->clearRequests();
        QTest::qWait(500);
        QCOMPARE(m_cloud->requests().size(), 0);
    }

    // A system without an outdoor-unit link never gets that record: the notice stays.
    void equipmentWithoutOutdoorUnitKeepsItsNotice()
    {
        QString system = m_cloud->document(systemPath());
        system.remove(QRegularExpression(QStringLiteral("<atom:link rel=\"[^\"]*/rels/odu_status\"[^>]*/>")));
        // Makes sure that the pattern matched; otherwise the test would run against a system that
        // still has its outdoor unit.
        QVERIFY(!system.contains(QStringLiteral("rels/odu_status")));
        m_cloud->setDocument(systemPath(), system, m_cloud->etag(systemPath()));
        QVERIFY(signIn(false));
        QVERIFY(!Model::systemOduStatusData());
        ScreenFrame frame;
        EquipmentStatusView *view = open<EquipmentStatusView>(frame);
        QVERIFY(view->loadingNotice()->isVisible());
        // The first pass waits for the requests made at entry (count 1), the second for those of
        // the first tick (count 2). Waiting before each tick keeps the rounds apart.
        for (int tick = 0; tick < 2; ++tick) {
            QTRY_COMPARE(count(GET, statusPath()), tick + 1);
            QTRY_COMPARE(count(DELETE, iduPath()), tick + 1);
            fire(view->timer());
        }
        // Time for a late request to the outdoor unit to show up in the count.
        QTest::qWait(100);
        QCOMPARE(count(GET, oduPath()), 0);
        QVERIFY(view->loadingNotice()->isVisible());
        QCOMPARE(view->equipmentList()->count(), 0);
        // The mode line is filled although the list stays empty under the notice.
        QVERIFY(!view->currentMode()->text().isEmpty());
    }

    // ---- Zone status ----

    void zoneScreenAsksNothingAtEntryAndSynchronisesAtEachTick()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        ZoneStatusView *view = open<ZoneStatusView>(frame);
        // The rows come from records that the sign-in has already loaded, so the list is full
        // while nothing has been sent.
        QCOMPARE(view->zoneList()->count(), 3);
        QTest::qWait(200);
        QCOMPARE(m_cloud->requests().size(), 0);

        // Nothing pending: a status reload, then a reload of the whole system.
        fire(view->timer());
        // The status count is only a lower bound, since the reload of the whole system may ask for
        // the status once more.
        QTRY_VERIFY(count(GET, systemPath()) == 1 && count(GET, statusPath()) >= 1);
        QCOMPARE(count(POST, FakeCloudScenario::configPath(SYSTEM_ID)), 0);
        // The reload empties the system record before it fills it again; the edit below needs the
        // record back.
        QTRY_VERIFY(Model::systemData() && Model::systemStatusData());
        // The reload's last requests must be in before the log is cleared, or they would count
        // against the post.
        QTRY_COMPARE(count(DELETE, oduPath()), 1);

        // Pending edits are posted instead.
        m_cloud->clearRequests();
        Model::systemData()->setZoneOccupancyEnabled(3, true);
        Model::setSystemHasChanges(true);
        fire(view->timer());
        QTRY_COMPARE(count(POST, FakeCloudScenario::configPath(SYSTEM_ID)), 1);
        QTRY_VERIFY(!Model::systemHasChanges());
        QCOMPARE(count(GET, systemPath()), 0);
        // The service's own document is parsed again, which proves that the edit arrived there and
        // was not merely sent.
        QVERIFY(MySolvaneSystemData(m_cloud->document(systemPath())).getZoneOccupancyEnabled(3));
        QCOMPARE(view->zoneList()->count(), 3);
    }

    // Back to the menu while the tick's reload has emptied the system record: the menu waits in
    // "loading" and shows all its rows once the system answer is in.
    void statusMenuDuringTheZoneScreensReload()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<StatusMenuView>());
        // The zone screen is opened from the menu's third row, so that its back button leads to
        // this menu. With open the home view would lie underneath.
        ScreenFrame::click(frame.top<StatusMenuView>()->list()->rendererAt(2));
        ZoneStatusView *view = frame.top<ZoneStatusView>();
        QVERIFY(view);
        // The delay creates the time span in which the model holds no system record. Everything up
        // to the click on the back button has to fit into these 500 ms, of which the wait below
        // takes 100.
        m_cloud->failOnce(GET, systemPath(), FakeCloudFault::delay(500));
        fire(view->timer());
        QTRY_VERIFY(!Model::systemData());
        // A tick while no system record is loaded sends nothing: no status reload, and no second
        // reload of a system the model does not hold.
        QTRY_COMPARE(count(GET, systemPath()), 1);
        QTRY_COMPARE(count(GET, statusPath()), 1);
        // Taken once both reloads of the first tick are in, so an unchanged number means that the
        // second tick sent nothing.
        const int requests = int(m_cloud->requests().size());
        fire(view->timer());
        QTest::qWait(100);
        QCOMPARE(int(m_cloud->requests().size()), requests);
        // Confirms that the delayed answer is still out; otherwise the menu would not be caught in
        // its loading state.
        QVERIFY(!Model::systemData());
        ScreenFrame::click(view->backButton());
        StatusMenuView *menu = frame.top<StatusMenuView>();
        QVERIFY(menu);
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_COMPARE_WITH_TIMEOUT(menu->currentState(), MySolvaneView::STATE_DEFAULT, 5000);
        QCOMPARE(menu->list()->count(), 3);
        QVERIFY(menu->list()->isVisible());
    }

    // ---- Occupancy setup ----

    void occupancySaveReachesTheHomeScreen()
    {
        QVERIFY(signIn());
        // Starting at zone 1 lets the next button lead to zone 2, the one to be edited. Its
        // occupancy must be off beforehand, or switching it on would change nothing.
        Model::setZoneIndex(1);
        QVERIFY(!Model::systemData()->getZoneOccupancyEnabled(2));
        {
            // The inner block destroys this window and its screens before the home screen opens in
            // a frame of its own.
            ScreenFrame frame;
            SensorsMenuView *menu = open<SensorsMenuView>(frame);
            ScreenFrame::click(menu->list()->rendererAt(0));
            SensorsSetupView *setup = frame.top<SensorsSetupView>();
            QVERIFY(setup);
            ScreenFrame::click(setup->zoneControls()->nextButton());
            QCOMPARE(Model::zoneIndex(), 2);
            ScreenFrame::click(setup->onButton());
            // Keeps the save open for 400 ms, long enough for a status reload to start and end
            // within it.
            m_cloud->failOnce(POST, FakeCloudScenario::configPath(SYSTEM_ID), FakeCloudFault::delay(400));
            ScreenFrame::click(setup->doneButton());
            QCOMPARE(setup->currentState(), MySolvaneView::STATE_LOADING);
            // Another operation's outcome does not end the save's wait.
            const OperationId poll = Model::requestSystemStatus();
            QCOMPARE(ModelEvents::waitFor(poll).type, MySolvaneEvent::COMPLETE);
            QCOMPARE(frame.top(), setup);
            QCOMPARE(setup->currentState(), MySolvaneView::STATE_LOADING);
            // The screen closes only when its own save has ended.
            QTRY_VERIFY(frame.top<SensorsMenuView>());
        }
        QCOMPARE(count(POST, FakeCloudScenario::configPath(SYSTEM_ID)), 1);
        // The posted form value has no single root element, so it is wrapped in one before it can
        // be parsed like a system document.
        const MySolvaneSystemData posted(
            QStringLiteral("<system>%1</system>")
                .arg(m_cloud->lastRequest(POST, FakeCloudScenario::configPath(SYSTEM_ID)).formValue("data")));
        QVERIFY(posted.getZoneOccupancyEnabled(2));
        // Zone 1, where the test began, must be untouched: the edit belongs to the zone shown when
        // the button was clicked.
        QVERIFY(!posted.getZoneOccupancyEnabled(1));
        QVERIFY(!Model::systemHasChanges());

        // The home screen of zone 2 now shows the zone's occupancy.
        ScreenFrame frame;
        QVERIFY(frame.openHome());
        // The zone index is kept in the model, so the zone chosen in the setup is also the one
        // that a new frame shows.
        QCOMPARE(Model::zoneIndex(), 2);
        QTRY_VERIFY(frame.home()->status()->occupancyStatus()->isVisible());
        QVERIFY(!frame.home()->status()->occupancyStatus()->source().isEmpty());
        QCoreApplication::processEvents();
        Screenshots::save(frame.window(), QStringLiteral("HomeView_zoneOccupancy"));
    }

    void failedOccupancySaveShowsItsCodeAfterThePop()
    {
        QVERIFY(signIn());
        Model::setZoneIndex(2);
        ScreenFrame frame;
        SensorsSetupView *setup = open<SensorsSetupView>(frame);
        ScreenFrame::click(setup->onButton());
        m_cloud->failOnce(POST, FakeCloudScenario::configPath(SYSTEM_ID), FakeCloudFault::status(500));
        ScreenFrame::click(setup->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        // The setup screen closes although the save failed, and the alert then stands over the
        // home view. The two are awaited one after the other, since the alert may come later.
        QTRY_VERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        // The code ends in the HTTP status injected above, here 500.
        QCOMPARE(alert->message(), content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
        // The edit stays pending for the next synchronisation.
        QVERIFY(Model::systemHasChanges());
        QVERIFY(Model::systemData()->getZoneOccupancyEnabled(2));
        Screenshots::save(frame.window(), QStringLiteral("SensorsSetupView_saveFailed"));
    }
};

// A QApplication is needed for the widgets. The class with Q_OBJECT is defined in this source
// file, so its moc output is included at the end.
QTEST_MAIN(tst_StatusCloud)
#include "tst_StatusCloud.moc"
