#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeView.h"
#include "views/settings/RemindersView.h"
#include "views/settings/SettingsChoice.h"
#include "views/settings/SoundSettingsView.h"
#include "views/settings/TemperatureUnitsView.h"
#include "views/settings/ZoneNamesCommonView.h"
#include "views/settings/ZoneNamesMenuView.h"
#include "views/settings/ZoneNamesSaveView.h"
#include "views/settings/ZoneNamesView.h"
#include "xml/XmlUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The display, reminder and zone-name screens against the fake cloud: what their Save posts,
// what it leaves unsent, and how the units follow through the home screen, also after a 412.
namespace {

// Both constants are used for building or counting requests throughout; every test works on the
// one system below.
const QString POST = QStringLiteral("POST");
const QString SYSTEM = QStringLiteral("1001");

// A text of the posted configuration by path from config ("zones/zone[1]/activities/activity[home]/htsp"
// picks by id); null when the element is missing.
QString textAt(pugi::xml_node node, const QString &path)
{
    // Walks one element per step and starts below the node passed in, so the path leaves out the
    // root itself: "cfgem", not "config/cfgem".
    for (const QString &step : path.split(QLatin1Char('/'))) {
        const qsizetype open = step.indexOf(QLatin1Char('['));
        if (open < 0) {
            node = XmlUtil::child(node, step);
        } else {
            // For "activity[home]" the bracket is at 8 and the size is 14, so left(8) gives
            // "activity" and mid(9, 4) gives "home". The brackets hold an id attribute, not a
            // position: zone[1] is the zone whose id is 1.
            node = XmlUtil::childWithAttribute(node, step.left(open), QStringLiteral("id"),
                                               step.mid(open + 1, step.size() - open - 2));
        }
        // Stops at the first missing step with a null string. An element that exists is left to
        // XmlUtil::text, which lets a caller use isNull() to ask whether the element is there at
        // all.
        if (!node)
            return QString();
    }
    return XmlUtil::text(node);
}

// Finds a radio button by its object name, the group's name, an underscore and the value, as in
// "<group>_off". A value without a button gives null.
RadioButton *choice(SettingsChoice *group, const QString &value)
{
    return group->findChild<RadioButton *>(group->objectName() + QStringLiteral("_") + value);
}

} // namespace

class tst_SettingsCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Drives the cloud once init() has joined the two, and is released after it in cleanup().
    std::unique_ptr<FakeClock> m_clock;

    QString systemPath() const { return FakeCloudScenario::systemPath(SYSTEM); }
    // Counts configuration posts since the last clearRequests(), whatever the cloud answered: a
    // post refused with 412 or 500 counts too.
    int posts() const { return m_cloud->requestCount(POST, FakeCloudScenario::configPath(SYSTEM)); }
    // Parses the "data" form field of the newest configuration post. The caller has to hold the
    // returned pointer while it uses nodes, because pugixml nodes point into their document.
    std::shared_ptr<pugi::xml_document> lastPost() const
    {
        return XmlUtil::parse(m_cloud->lastRequest(POST, FakeCloudScenario::configPath(SYSTEM))
                                  .formValue(QStringLiteral("data")));
    }
    QString posted(const QString &path) const
    {
        // The document is kept in a local until textAt has copied the text out. "(no post)" is
        // neither null nor empty, so a check for a missing or blank element cannot pass just
        // because nothing was posted.
        const auto doc = lastPost();
        return doc ? textAt(XmlUtil::rootElement(*doc), path) : QStringLiteral("(no post)");
    }
    // Edits the fake's system document before the sign-in loads it.
    void editCloudSystem(const QList<QPair<QString, QString>> &replacements)
    {
        QString xml = m_cloud->document(systemPath());
        for (const auto &[from, to] : replacements) {
            // Stops on a fragment the document does not contain, so a changed fixture is reported
            // by its text instead of leaving the test to run on unedited data. The replacement
            // below then changes every occurrence, in all zones.
            QVERIFY2(xml.contains(from), qPrintable(from));
            xml.replace(from, to);
        }
        // Stores the edited document under the etag it already had.
        m_cloud->setDocument(systemPath(), xml, m_cloud->etag(systemPath()));
    }
    // A status that lags behind the configuration: a reload keeps the zones' pending edits.
    void statusBehind()
    {
        QString status = m_cloud->document(systemPath() + QStringLiteral("/status"));
        status.replace(QStringLiteral("<configHasChanges>off</configHasChanges>"),
                       QStringLiteral("<configHasChanges>on</configHasChanges>"));
        // Used before signIn(), so the first load already reads the lagging status.
        m_cloud->setDocument(systemPath() + QStringLiteral("/status"), status);
    }
    bool signIn()
    {
        if (!TestSupport::signInAndLoad())
            return false;
        // Forgets the requests of the load, so posts() counts only what the test itself causes.
        m_cloud->clearRequests();
        return true;
    }
    template <typename T> static T *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>());
        return frame.top<T>();
    }
    static AlertPopupContainer *alert()
    {
        // Null when no pop-up is open or the open one is of another type.
        return qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
    }
    // Units to Celsius on the screen pushed over the home screen.
    static void switchToCelsius(ViewNavigator *navigator)
    {
        navigator->pushView(ViewNavigator::factory<TemperatureUnitsView>());
        auto *units = qobject_cast<TemperatureUnitsView *>(ScreenFrame::topOf(navigator));
        QVERIFY(units);
        ScreenFrame::click(choice(units->radioButtonGroup(), QStringLiteral("C")));
        ScreenFrame::click(units->doneButton());
    }

private slots:
    void initTestCase()
    {
        qApp->setStyleSheet(StyleSheet::text(0x1B499B));
        // The tests read the top view straight after a push or a click, with no wait for a
        // transition in between.
        ViewNavigator::setTransitionsEnabled(false);
    }
    void init()
    {
        // The order matters: the model starts empty, the clock drives the cloud before it starts,
        // and the session takes the address only after the start has been checked.
        TestSupport::resetModel();
        Model::init();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        m_cloud = new FakeCloud(this);
        m_clock->drive(*m_cloud);
        QVERIFY(m_cloud->start());
        MySolvaneSession::instance()->setApiUrl(m_cloud->baseUrl());
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        // Deleted here although it has this object as parent, since the parent lives through all
        // tests and each test makes its own cloud.
        delete m_cloud;
        m_cloud = nullptr;
        m_clock.reset();
        TestSupport::resetModel();
    }

    // F to C converts every stored temperature once, writes "C", posts once and closes; the live
    // status follows.
    void unitsChangeConvertsEveryTemperatureOnce()
    {
        QVERIFY(signIn());
        // What the service held before: the post replaces it.
        const MySolvaneSystemData served(m_cloud->document(systemPath()));
        ScreenFrame frame;
        auto *view = open<TemperatureUnitsView>(frame);
        ScreenFrame::click(choice(view->radioButtonGroup(), QStringLiteral("C")));
        // The tap alone only selects; the post belongs to Save.
        QCOMPARE(posts(), 0);
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(posts(), 1);
        QVERIFY(!Model::systemHasChanges());

        // Set points and vacation limits go to the nearest half degree: 74 F is 23.33 and becomes
        // 23.5, 62 F is 16.67 and becomes 16.5. The whole-degree values fit rounding down from
        // that half degree, not from the exact result: 64 F is 17.78, then 18, and stays 18, while
        // 78 F is 25.56, then 25.5, and ends at 25. A second conversion would show at once, as 20
        // would turn into about -6.5.
        const struct {
            const char *path;
            const char *fahrenheit;
            const char *celsius;
        } temperatures[] = {
            {"cfgem", "F", "C"},
            {"zones/zone[1]/activities/activity[home]/htsp", "68", "20"},
            {"zones/zone[1]/activities/activity[home]/clsp", "74", "23.5"},
            {"zones/zone[1]/activities/activity[away]/htsp", "62", "16.5"},
            {"zones/zone[1]/activities/activity[away]/clsp", "80", "26.5"},
            {"zones/zone[1]/activities/activity[sleep]/htsp", "64", "18"},
            {"zones/zone[1]/activities/activity[sleep]/clsp", "76", "24.5"},
            {"zones/zone[1]/activities/activity[manual]/htsp", "69", "20.5"},
            {"zones/zone[1]/activities/activity[manual]/clsp", "75", "24"},
            {"vacmint", "60", "15.5"},
            {"vacmaxt", "80", "26.5"},
            // Absolute set points and limits are whole degrees, rounded down.
            {"utilityEvent/priceHtAbs", "64", "18"},
            {"utilityEvent/priceClAbs", "78", "25"},
            {"utilityEvent/demandHtAbs", "62", "16"},
            {"utilityEvent/demandClAbs", "80", "26"},
            {"utilityEvent/minLimit", "58", "14"},
            {"utilityEvent/maxLimit", "84", "29"},
            // Offsets by their own table.
            {"utilityEvent/priceOffset", "2", "1"},
            {"utilityEvent/demandOffset", "3", "1"},
            // Not a temperature.
            {"utilityEvent/priceLimit", "50", "50"},
        };
        const pugi::xml_node before = XmlUtil::child(served.root(), QStringLiteral("config"));
        // The served value is checked first, so a row cannot pass on a fixture that no longer
        // holds the Fahrenheit value it is meant to start from.
        for (const auto &t : temperatures) {
            const QString path = QString::fromLatin1(t.path);
            QCOMPARE(textAt(before, path), QString::fromLatin1(t.fahrenheit));
            QCOMPARE(posted(path), QString::fromLatin1(t.celsius));
        }
        // The status the app shows: room temperatures and set points, and its units.
        const pugi::xml_node status = Model::systemStatusData()->root();
        // These are read from the model's status, not from a post, so they show that the app's own
        // copy changed units as well.
        QCOMPARE(textAt(status, QStringLiteral("cfgem")), QStringLiteral("C"));
        QCOMPARE(textAt(status, QStringLiteral("zones/zone[1]/rt")), QStringLiteral("20.5"));
        QCOMPARE(textAt(status, QStringLiteral("zones/zone[1]/htsp")), QStringLiteral("20"));
        // Zone 4 must show no room temperature. The comparison accepts a missing element as well
        // as an empty one, but not a number or "NaN" made out of nothing.
        QCOMPARE(textAt(status, QStringLiteral("zones/zone[4]/rt")), QString());
    }

    // Nothing to convert is left alone: no element appears, nothing reads "NaN".
    void unitsChangeCreatesNothing()
    {
        // Cuts from the opening tag through the end of the closing tag and leaves one empty
        // element, so none of the event's limits or offsets exist.
        QString xml = m_cloud->document(systemPath());
        const qsizetype start = xml.indexOf(QStringLiteral("<utilityEvent>"));
        const qsizetype end = xml.indexOf(QStringLiteral("</utilityEvent>")) + int(strlen("</utilityEvent>"));
        xml.replace(start, end - start, QStringLiteral("<utilityEvent/>"));
        m_cloud->setDocument(systemPath(), xml, m_cloud->etag(systemPath()));
        // Comes after setDocument because it reads the document back from the cloud. It sets up
        // two further cases: vacmint stays as an empty element, while the home activity loses its
        // htsp altogether.
        editCloudSystem({{"<vacmint>60</vacmint>", "<vacmint/>"},
                         {"<activity id=\"home\"><htsp>68</htsp>", "<activity id=\"home\">"}});
        QVERIFY(signIn());
        ScreenFrame frame;
        auto *view = open<TemperatureUnitsView>(frame);
        ScreenFrame::click(choice(view->radioButtonGroup(), QStringLiteral("C")));
        ScreenFrame::click(view->doneButton());
        QTRY_COMPARE(posts(), 1);
        const auto doc = lastPost();
        QVERIFY(doc);
        const pugi::xml_node config = XmlUtil::rootElement(*doc);
        // Writing a converted value for an absent limit or offset would add a child here.
        QVERIFY(XmlUtil::childElements(XmlUtil::child(config, QStringLiteral("utilityEvent"))).empty());
        QCOMPARE(posted(QStringLiteral("vacmint")), QString(""));
        QCOMPARE(posted(QStringLiteral("vacmaxt")), QStringLiteral("26.5"));
        // isNull() asks for the element to be absent, where an empty text would not do. Its
        // neighbour clsp is still converted, 74 to 23.5, so one gap does not stop the rest of the
        // activity.
        QVERIFY(posted(QStringLiteral("zones/zone[1]/activities/activity[home]/htsp")).isNull());
        QCOMPARE(posted(QStringLiteral("zones/zone[1]/activities/activity[home]/clsp")),
                 QStringLiteral("23.5"));
        // Searches the raw form value, which also covers elements that no path above names.
        QVERIFY(!m_cloud->lastRequest(POST, FakeCloudScenario::configPath(SYSTEM))
                     .formValue(QStringLiteral("data"))
                     .contains(QStringLiteral("NaN")));
    }

    // Right after the change the home screen shows the converted set points, those of a zone with
    // pending edits too, and a step from there posts Celsius.
    void homeFollowsTheNewUnits()
    {
        QVERIFY(signIn());
        Model::setZoneIndex(1);
        // Gives zone 1 a pending edit of 66 and 76 that is not yet posted, so the units change has
        // to convert the status cache as well as the stored configuration.
        Model::statusCache().setSetpoints(1, 66, 76);
        ScreenFrame frame;
        QVERIFY(frame.openHome());
        switchToCelsius(frame.navigator());
        QTRY_VERIFY(frame.home());
        QCOMPARE(posts(), 1);
        // The units post must not count as the post of the zone's own edit, which is still
        // waiting.
        QVERIFY(Model::statusCache().getStatus(1).hasPendingChanges);
        frame.tapBackground();
        HomeView *home = frame.home();
        QCOMPARE(home->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(home->setPoints()->heatEditor()->isVisible());
        // 66 F is 18.89, shown as 19.0 to the half degree.
        QCOMPARE(home->setPoints()->heatEditor()->selectedValue().toDouble(), 19.0);
        Screenshots::save(frame.window(), QStringLiteral("HomeView_afterCelsius"));

        // One step in Celsius is half a degree, from 19.0 to 19.5.
        ScreenFrame::click(home->setPoints()->heatEditor()->setPointUpButton());
        QCOMPARE(home->setPoints()->heatEditor()->selectedValue().toDouble(), 19.5);
        // The step may bring up the hold-until choice. It is confirmed only when shown, so that
        // the back button below acts on the home screen in either case.
        if (home->currentState() == HomeView::STATE_HOLD_UNTIL)
            ScreenFrame::click(home->holds()->holdUntilDoneButton());
        ScreenFrame::click(home->backButton());
        // The first post was the units change; leaving the edited set points sends the second.
        QTRY_COMPARE_WITH_TIMEOUT(posts(), 2, 5000);
        QCOMPARE(posted(QStringLiteral("cfgem")), QStringLiteral("C"));
        // The step is expected in the manual activity, not in the home activity's own set points.
        QCOMPARE(posted(QStringLiteral("zones/zone[1]/activities/activity[manual]/htsp")),
                 QStringLiteral("19.5"));
    }

    // A units Save answered 412: the server's "F" comes back, the save's pop-up shows, and the home
    // screen shows Fahrenheit again, the pending zone's set points included.
    void refusedUnitsChangeBringsFahrenheitBack()
    {
        // Without this the reload after the 412 could drop zone 1's pending edit, which the checks
        // at the end need.
        statusBehind();
        QVERIFY(signIn());
        Model::setZoneIndex(1);
        Model::statusCache().setSetpoints(1, 66, 76);
        // Set after the sign-in, so the app still holds the old etag and its post no longer
        // matches the cloud's. Set earlier, the load would simply have picked up the new one.
        m_cloud->setEtag(systemPath(), QStringLiteral("\"changed-elsewhere\""));
        ScreenFrame frame;
        QVERIFY(frame.openHome());
        switchToCelsius(frame.navigator());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::isPopupOpen(), 5000);
        QVERIFY(alert());
        // The title is the general error text with a code that ends in the HTTP status, here 412.
        QCOMPARE(alert()->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x412)"));
        QTRY_VERIFY(frame.home());
        Screenshots::save(frame.window(), QStringLiteral("TemperatureUnitsView_refused"));
        MySolvanePopupManager::closePopup();
        // The refused "C" must not stay in the model, nor stay marked as a change that a later
        // post would send.
        QCOMPARE(Model::systemData()->cfgem(), QStringLiteral("F"));
        QVERIFY(!Model::systemHasChanges());
        // The values must be exactly those entered. Taking the rounded 19 and 24.5 back to
        // Fahrenheit gives 66.2 and 76.1, so a plain calculation back without rounding would fail
        // here.
        const ZoneStatus zone1 = Model::statusCache().getStatus(1);
        QVERIFY(zone1.hasPendingChanges);
        QCOMPARE(zone1.htsp, 66.0);
        QCOMPARE(zone1.clsp, 76.0);
        frame.tapBackground();
        QCOMPARE(frame.home()->setPoints()->heatEditor()->selectedValue().toDouble(), 66.0);
    }

    // Saves that change nothing send nothing: untouched units stay open, an untouched sound or
    // reminders screen closes.
    void untouchedSavesSendNothing()
    {
        QVERIFY(signIn());
        ScreenFrame frame;
        auto *units = open<TemperatureUnitsView>(frame);
        ScreenFrame::click(units->doneButton());
        // Save with nothing chosen leaves this screen on top, so the back button is needed to
        // reach the home screen before the next push.
        QCOMPARE(frame.top(), units);
        ScreenFrame::click(units->backButton());
        frame.navigator()->pushView(ViewNavigator::factory<SoundSettingsView>());
        ScreenFrame::click(frame.top<SoundSettingsView>()->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<RemindersView>());
        ScreenFrame::click(frame.top<RemindersView>()->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        // Requests are sent asynchronously; the wait gives a stray post time to arrive before the
        // count.
        QTest::qWait(100);
        QCOMPARE(posts(), 0);
    }

    // Without a humidifier its stored "on" reminder goes only with a change of any reminder, as off.
    void remindersPostAllFourAfterATap()
    {
        // The stored humidifier reminder stays "on", so only the missing humidifier can make the
        // screen show "off".
        editCloudSystem({{"<cfghumid>on</cfghumid>", "<cfghumid>off</cfghumid>"}});
        QVERIFY(signIn());
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::REMINDERS_VIEW));
        auto *view = frame.top<RemindersView>();
        QCOMPARE(view->humidifierRadioButtonGroup()->selectedText(), QStringLiteral("off"));
        ScreenFrame::click(choice(view->filterRadioButtonGroup(), QStringLiteral("off")));
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(posts(), 1);
        // Only the filter was tapped. The other three travel with it: the humidifier's as the
        // "off" shown on screen, the remaining two without having been touched.
        QCOMPARE(posted(QStringLiteral("filtrrmd")), QStringLiteral("off"));
        QCOMPARE(posted(QStringLiteral("humrmd")), QStringLiteral("off"));
        QCOMPARE(posted(QStringLiteral("uvrmd")), QStringLiteral("off"));
        QCOMPARE(posted(QStringLiteral("ventrmd")), QStringLiteral("on"));
    }

    // A tap's value reaches the service with Save; meanwhile the screen waits, its controls off.
    void soundTapIsPostedBySave()
    {
        QVERIFY(signIn());
        // Set after the sign-in so that the load is not slowed. The 400 ms keep the save
        // unanswered while the loading state is checked and the screenshot taken.
        m_cloud->setAnswerDelay(400);
        ScreenFrame frame;
        auto *view = open<SoundSettingsView>(frame);
        ScreenFrame::click(choice(view->radioButtonGroup(), QStringLiteral("off")));
        ScreenFrame::click(view->doneButton());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(!view->doneButton()->isEnabled());
        Screenshots::save(frame.window(), QStringLiteral("SoundSettingsView_saving"));
        QTRY_VERIFY(frame.top<standin::HomeView>());
        QCOMPARE(posts(), 1);
        QCOMPARE(posted(QStringLiteral("sound")), QStringLiteral("off"));
    }

    // Yes posts the name. A failed post still returns to the zone grid, where the pop-up stays and
    // the grid shows the name, kept for the next post.
    void zoneNamePosted_data()
    {
        // One flow runs twice; the flag decides whether the post fails and is also the expected
        // value for pending changes and for an open pop-up.
        QTest::addColumn<bool>("fails");
        QTest::newRow("posted") << false;
        QTest::newRow("failed") << true;
    }
    void zoneNamePosted()
    {
        QFETCH(bool, fails);
        QVERIFY(signIn());
        // Armed after the sign-in and for a single post, so the Save below is the one answered
        // with 500.
        if (fails)
            m_cloud->failOnce(POST, FakeCloudScenario::configPath(SYSTEM), FakeCloudFault::status(500));
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::ZONE_NAMES_VIEW));
        ScreenFrame::click(frame.top<ZoneNamesView>()->buttonGrid()->button(2));
        ScreenFrame::click(frame.top<ZoneNamesMenuView>()->list()->rendererAt(0));
        auto *common = frame.top<ZoneNamesCommonView>();
        // Read from the button before the click moves on to the next screen; the test thus depends
        // on no particular name.
        const QString name = common->zoneButton(3)->text();
        ScreenFrame::click(common->zoneButton(3));
        ScreenFrame::click(frame.top<ZoneNamesSaveView>()->yesButton());
        QTRY_VERIFY(frame.top<ZoneNamesView>());
        QCOMPARE(frame.navigator()->length(), 2);
        QCOMPARE(posts(), 1);
        // Holds for the failed row too, because the cloud logs a request even when it answers with
        // an error.
        QCOMPARE(posted(QStringLiteral("zones/zone[2]/name")), name);
        QCOMPARE(frame.top<ZoneNamesView>()->buttonGrid()->button(2)->text(), name);
        QCOMPARE(Model::systemData()->getZoneName(2), name);
        // After a failure the name stays in the model and the change stays marked, which is what
        // lets a later post carry it; after a success nothing is left to send.
        QCOMPARE(Model::systemHasChanges(), fails);
        QCOMPARE(MySolvanePopupManager::isPopupOpen(), fails);
        if (fails) {
            QCOMPARE(alert()->titleLabel()->text(),
                     Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
            Screenshots::save(frame.window(), QStringLiteral("ZoneNamesView_saveFailed"));
        }
    }
};

// Supplies main() with a QApplication, which the widgets and the style sheet set in initTestCase()
// need.
QTEST_MAIN(tst_SettingsCloud)
#include "tst_SettingsCloud.moc"
