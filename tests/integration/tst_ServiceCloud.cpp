/*
 * Drives the real service screens inside a window frame and checks both sides of each action: the
 * requests that reach a local fake service and what the user then sees. Each test starts from an
 * emptied model, a fake clock and a new cloud to which the session and the dealer locator are
 * pointed, so request counts start at zero. Small helpers build the view stack and press the
 * buttons, and the tests then read the top view, the open pop-up and the cloud's request log. The
 * stored addresses, the session, the pop-up manager and the dealer locator address are shared by
 * the whole process, which is why setup and cleanup put them back around each test.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "components/AlertPopupContainer.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "data/Model.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/login/LoginViewScrolling.h"
#include "views/service/DealerSearchData.h"
#include "views/service/ServiceDealerSearchResultsView.h"
#include "views/service/ServiceDealerSearchView.h"
#include "views/service/ServiceDealerView.h"
#include "views/service/WifiApiUrlView.h"
#include "views/service/WifiView.h"
#include "views/settings/SettingsChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The dealer search and the service-address Apply against the fake cloud: what is sent, to which
// address, and what the user sees.
namespace {
const QString POST = QStringLiteral("POST");

QString t(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}

// Null covers two cases, no pop-up at all and a pop-up of some other kind, so a check that this is
// set proves both that something opened and that it is an alert.
AlertPopupContainer *alert()
{
    return MySolvanePopupManager::isPopupOpen()
               ? qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup())
               : nullptr;
}

// Finds the button by its object name, the group's name plus an underscore and the number: for a
// group named "g" and 25 miles it looks for "g_25". A distance without a button gives null, so
// pass only the radii the screen offers; the tests use 10, 25 and 50.
RadioButton *radius(SettingsChoice *group, int miles)
{
    return group->findChild<RadioButton *>(group->objectName() + QStringLiteral("_") +
                                           QString::number(miles));
}

// The user name goes in without percent-encoding, so this matches the real request only while the
// demo name has no character that the session would encode.
QString signOutPath()
{
    return QStringLiteral("/users/authenticated/") + QString::fromUtf8(FakeCloud::DEMO_USER);
}
} // namespace

class tst_ServiceCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Made before the cloud it drives and released after that cloud is deleted, so the cloud never
    // outlives its clock.
    std::unique_ptr<FakeClock> m_clock;

    // Counts from the creation of the cloud, which is new for each test, so an expected value is
    // the number of searches made by that test alone.
    int searches() const { return m_cloud->requestCount(POST, FakeCloud::dealerLocatorPath()); }
    FakeCloudRequest lastSearch() const { return m_cloud->lastRequest(POST, FakeCloud::dealerLocatorPath()); }
    // Builds the stack a user would have, home, then the dealer menu, then the search on top, so
    // that going back from the results has the search screen to return to.
    static ServiceDealerSearchView *openSearch(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<ServiceDealerView>());
        frame.navigator()->pushView(ServiceDealerView::routeFor(0));
        return frame.top<ServiceDealerSearchView>();
    }
    // Goes through key events and the button instead of setting the text, so the field's own input
    // handling and the screen's check both run. Clearing first keeps a kept code from being joined
    // to the new one; an empty code types nothing and just presses the button.
    static void search(ServiceDealerSearchView *view, const QString &code)
    {
        view->postalCode()->clear();
        QTest::keyClicks(view->postalCode(), code);
        ScreenFrame::click(view->doneButton());
    }
    // The screens of a signed-in user: home, installer menu, address menu.
    static WifiView *openAddressMenu(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<ServiceDealerView>());
        frame.navigator()->pushView(ViewNavigator::factory<WifiView>());
        return frame.top<WifiView>();
    }
    // Writes only the stored items and signs nobody in. The sign-in screen fills its fields from
    // them later.
    static void rememberSignIn()
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString::fromUtf8(FakeCloud::DEMO_USER));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
    }

private slots:
    void initTestCase()
    {
        // Set once, since both settings apply to the whole process. With transitions off, the new
        // view is on top as soon as a click has been handled, and many checks below read the top
        // view straight after a click without waiting.
        qApp->setStyleSheet(StyleSheet::text(0x1B499B));
        ViewNavigator::setTransitionsEnabled(false);
    }
    void init()
    {
        TestSupport::resetModel();
        Model::init();
        // The store outlives a test: no address or sign-in kept from an earlier one.
        for (const QString &key : {Model::LOCAL_STORAGE_API_URL, Model::LOCAL_STORAGE_CONSUMER_URL,
                                   Model::LOCAL_STORAGE_DEALER_LOCATOR_URL, Model::LOCAL_STORAGE_REMEMBER})
            Model::saveLocalItem(key, QString());
        // The clock has to be attached before the cloud starts to serve, so that no request is
        // handled under a different time.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        m_cloud = new FakeCloud(this);
        m_clock->drive(*m_cloud);
        // The cloud must be running before its addresses are handed out below, as the session and
        // the locator send to whatever they are given here.
        QVERIFY(m_cloud->start());
        MySolvaneSession::instance()->setApiUrl(m_cloud->baseUrl());
        MySolvaneDealerLocator::setDealerLocatorUrl(m_cloud->dealerLocatorUrl());
        // The default answer for the search tests. A test that needs another one replaces it
        // before it searches.
        m_cloud->setDealerLocatorAnswer(FakeCloudScenario::threeDealersAnswer());
    }
    void cleanup()
    {
        // The pop-up belongs to a process-wide manager, so one left open would be taken for the
        // next test's alert. Then the cloud goes before its clock.
        MySolvanePopupManager::closePopup();
        delete m_cloud;
        m_cloud = nullptr;
        m_clock.reset();
        TestSupport::resetModel();
    }

    // ---- Dealer search ----

    // Codes of neither form are refused with the pop-up and send nothing.
    void invalidCodesSendNothing_data()
    {
        // Each row is close to a valid code: a digit too few or too many, a space at either end, a
        // letter in a ZIP, two spaces or a hyphen in the middle. "D1A 0B6" and "W1A 0B6" have the
        // right pattern but begin with letters that no Canadian code begins with. The code is also
        // the row's name, so it must not occur twice.
        QTest::addColumn<QString>("code");
        for (const char *code : {"1234", "123456", " 12345", "12345 ", "1234a", "D1A 0B6", "W1A 0B6",
                                 "K1A  0B6", " K1A 0B6", "K1A 0B6 ", "K1A-0B6", ""})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void invalidCodesSendNothing()
    {
        QFETCH(QString, code);
        ScreenFrame frame;
        auto *view = openSearch(frame);
        QVERIFY(view);
        search(view, code);
        // Checked without waiting, because the refusal is decided on the screen itself and needs
        // no answer from the service.
        QVERIFY(alert());
        QCOMPARE(alert()->message(), t("dealerExport.search.error.invalidPostal"));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        // The field keeps the input character for character, so " 12345" still has its space: the
        // code is neither trimmed nor corrected.
        QCOMPARE(view->postalCode()->text(), code);
        if (code == QLatin1String("1234"))
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchView_invalidPostal"));
        // A request would reach the cloud only once the event loop runs. Without this pause the
        // count would be 0 even if a search had been sent.
        QTest::qWait(50);
        QCOMPARE(searches(), 0);
    }

    // Valid codes go out exactly as typed, with their country and the chosen radius; the dealers
    // are listed in the answer's order; back from the results the code and the radius are there.
    void searchListsDealersAndComesBack_data()
    {
        // The three rows cover both countries and the radii 25, 50 and 10. "k1a0b6" must arrive as
        // "k1a0b6" and not as "K1A 0B6": the form decides the country, but the code itself is not
        // rewritten.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("miles");
        QTest::newRow("Canadian with its space") << "K1A 0B6"
                                                 << "canada" << 25;
        QTest::newRow("Canadian, lower case, no space") << "k1a0b6"
                                                        << "canada" << 50;
        QTest::newRow("US ZIP, default radius") << "12345"
                                                << "usa" << 10;
    }
    void searchListsDealersAndComesBack()
    {
        QFETCH(QString, code);
        QFETCH(QString, country);
        QFETCH(int, miles);
        ScreenFrame frame;
        auto *view = openSearch(frame);
        QCOMPARE(view->helpID(), QStringLiteral("DEALER_SEARCH1"));
        QCOMPARE(view->doneButton()->text(), t("dealerExport.search.searchButton"));
        // A fresh entry starts with the first radius.
        QCOMPARE(view->radioButtonGroup()->selectedText(), QStringLiteral("10"));
        if (miles == 10)
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchView"));
        // In the 10 mile row this presses the button that is already selected, which must leave it
        // selected.
        ScreenFrame::click(radius(view->radioButtonGroup(), miles));
        search(view, code);
        // The results screen is pushed only after the answer has come back over the network, so
        // this has to poll.
        QTRY_VERIFY(frame.top<ServiceDealerSearchResultsView>());
        QCOMPARE(searches(), 1);
        QCOMPARE(lastSearch().formValue(QStringLiteral("strZip")), code);
        QCOMPARE(lastSearch().formValue(QStringLiteral("strCountry")), country);
        QCOMPARE(lastSearch().formValue(QStringLiteral("iSearchRadius")), QString::number(miles));

        auto *results = frame.top<ServiceDealerSearchResultsView>();
        QCOMPARE(results->helpID(), QStringLiteral("DEALER_SEARCH2"));
        QVERIFY(results->doneButton()->isHidden());
        MySolvaneList *list = results->list();
        QCOMPARE(list->count(), 3);
        // The ampersand and the quotation marks show that a name passes through the XML and into
        // the label unchanged.
        const QStringList names = {QStringLiteral("Maple Leaf Heating & Cooling"),
                                   QStringLiteral("Rideau \"Comfort\" Services"),
                                   QStringLiteral("Ottawa Valley Air")};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list->rendererAt(i)->labelDisplay()->text(), names.at(i));
        if (miles == 25)
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchResultsView"));
        // A chosen dealer is remembered in the search and nothing else happens.
        ScreenFrame::click(list->rendererAt(1));
        QCOMPARE(frame.top(), results);
        // Looks at the data object held by the top stack entry, since the choice changes nothing
        // on the screen. The cast gives null if the entry holds data of another type. Row 1 was
        // clicked, so the name must be the second in the list.
        const auto data = std::dynamic_pointer_cast<DealerSearchData>(frame.navigator()->stack().top()->data);
        QVERIFY(data);
        QCOMPARE(data->dealer.childText(QStringLiteral("DealerName"),
                                        QStringLiteral("http://dealers.mysolvane.example/")),
                 names.at(1));
        QCOMPARE(searches(), 1);

        ScreenFrame::click(results->backButton());
        // Fetched again from the frame, because the earlier pointer need not be the view that is
        // shown after going back.
        view = frame.top<ServiceDealerSearchView>();
        QVERIFY(view);
        QCOMPARE(view->postalCode()->text(), code);
        QCOMPARE(view->radioButtonGroup()->selectedText(), QString::number(miles));
    }

    // No dealers, a failed request and an answer that cannot be read each show their pop-up and
    // keep the input; the screen is busy only until the outcome.
    void searchFailuresShowTheirPopups_data()
    {
        // The rows separate an answer that really says there are no dealers from one that cannot
        // be trusted to say anything; all of the latter give the connection message.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("answer"); // empty: the default answer
        QTest::addColumn<int>("fault");      // 0 none, 1 status 500, 2 garbage, 3 dropped
        QTest::addColumn<QString>("message");
        const QString none = t("dealerExport.search.error.noDealers"),
                      connection = t("dealerExport.search.error.connection");
        // "00000" has the form of a ZIP, so it passes the screen's check and the outcome depends
        // on the answer.
        QTest::newRow("no dealers") << "00000"
                                    << "" << 0 << none;
        QTest::newRow("status 500") << "12345"
                                    << "" << 1 << connection;
        QTest::newRow("garbage") << "12345"
                                 << "" << 2 << connection;
        QTest::newRow("connection dropped") << "12345"
                                            << "" << 3 << connection;
        // Breaks off inside the count. The 2 can already be read there, but it must not be used,
        // as the document never closes.
        QTest::newRow("not well formed") << "12345"
                                         << "<DealerSearchResult><DealerCount>2" << 0 << connection;
        // A dealer is present but the count is not, and the count is what the search goes by, so
        // this is an unreadable answer and not a list of one.
        QTest::newRow("no dealer count")
            << "12345"
            << "<R xmlns=\"http://dealers.mysolvane.example/\"><Dealers><Dealer/></Dealers></R>" << 0
            << connection;
        // The answer is in urn:a and the count in urn:b. If the count were matched by its local
        // name alone, its 0 would bring up the message for no dealers instead.
        QTest::newRow("count in another namespace")
            << "12345"
            << "<R xmlns=\"urn:a\" xmlns:b=\"urn:b\"><b:DealerCount>0</b:DealerCount></R>" << 0 << connection;
    }
    void searchFailuresShowTheirPopups()
    {
        QFETCH(QString, code);
        QFETCH(QString, answer);
        QFETCH(int, fault);
        QFETCH(QString, message);
        if (!answer.isEmpty())
            m_cloud->setDealerLocatorAnswer(answer);
        const QString path = FakeCloud::dealerLocatorPath();
        // The 200 ms delays hold back the outcome long enough to look at the busy state below. The
        // 500 is given once only, so a silent second try would get the three dealers and no
        // pop-up, and the row would fail.
        if (fault == 1)
            m_cloud->failOnce(POST, path, FakeCloudFault::status(500).after(200));
        else if (fault == 2)
            m_cloud->failAlways(POST, path, FakeCloudFault::garbage());
        else if (fault == 3)
            m_cloud->failAlways(POST, path, FakeCloudFault::drop());
        else
            m_cloud->failOnce(POST, path, FakeCloudFault::delay(200));
        ScreenFrame frame;
        auto *view = openSearch(frame);
        search(view, code);
        // Busy until the outcome: a tap on the background and the back key change nothing.
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(!view->doneButton()->isEnabled());
        ScreenFrame::click(view);
        // The back key may be reported as handled or not; either way the search must stay on top.
        QVERIFY(!frame.navigator()->handleBackKey() || frame.top() == view);
        QCOMPARE(frame.top(), view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        if (fault == 1)
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchView_loading"));

        // Waits up to 10 seconds, twice Qt's usual limit, as the outcome depends on the network
        // and on the delay above.
        QTRY_VERIFY_WITH_TIMEOUT(alert(), 10000);
        QCOMPARE(alert()->message(), message);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(frame.top(), view);
        QCOMPARE(view->postalCode()->text(), code);
        if (code == QLatin1String("00000"))
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchView_noDealers"));
        if (fault == 1)
            Screenshots::save(frame.window(), QStringLiteral("ServiceDealerSearchView_connection"));
        // The first pop-up has to be closed here, or a second one could not be told from it in the
        // check that follows.
        MySolvanePopupManager::closePopup();
        // A late second outcome finds nothing listening.
        QTest::qWait(100);
        QVERIFY(!alert());
    }

    // ---- Apply of the service addresses ----

    // A new API base: the old service gets the sign-out and nothing after it, the new one nothing
    // until the user signs in there from the sign-in screen, which shows the remembered user.
    void applySignsOutAtTheOldBaseAndSignsInAtTheNew()
    {
        // The collector is a cloud of its own, so that analytics hits do not add to the request
        // counts of the old and the new service, which are compared exactly below.
        FakeCloud newCloud;
        m_clock->drive(newCloud);
        QVERIFY(newCloud.start());
        FakeCloud collector;
        QVERIFY(collector.start());
        Seams::setAnalyticsCollectorUrl(collector.analyticsCollectorUrl());
        QVERIFY(TestSupport::signInAndLoad());
        rememberSignIn();
        // Drops the sign-in and the loading from the log, so that what follows counts only the
        // requests caused by the address change.
        m_cloud->clearRequests();

        ScreenFrame frame;
        openAddressMenu(frame);
        ScreenFrame::click(frame.top<WifiView>()->list()->rendererAt(0));
        auto *editor = frame.top<WifiApiUrlView>();
        QVERIFY(editor);
        editor->urlInput()->clear();
        // Only the base is kept: what is typed ends in "/ignored/path", and what is stored must
        // equal the base address without it.
        QTest::keyClicks(editor->urlInput(), newCloud.baseUrl() + QStringLiteral("/ignored/path"));
        ScreenFrame::click(editor->doneButton());
        QVERIFY(frame.top<WifiView>());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_API_URL), newCloud.baseUrl());
        // Stored only: the session keeps its address until Apply.
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), m_cloud->baseUrl());
        QCOMPARE(m_cloud->requests().size(), 0);

        // This button is the Apply. It empties the stack down to the sign-in screen, so nothing
        // from the old session can be reached by going back.
        ScreenFrame::click(frame.top<WifiView>()->doneButton());
        auto *login = frame.top<LoginViewScrolling>();
        QVERIFY(login);
        QCOMPARE(frame.navigator()->length(), 1);
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), newCloud.baseUrl());
        // The secret is gone at once, while the sign-out request may still be on its way to the
        // old address.
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        QTRY_COMPARE(m_cloud->requestCount(QStringLiteral("DELETE"), signOutPath()), 1);
        // Gives stray requests time to arrive. Only then does a total of 1 on the old service and
        // 0 on the new one mean that nothing else was sent.
        QTest::qWait(300);
        QCOMPARE(m_cloud->requests().size(), 1);
        QCOMPARE(newCloud.requests().size(), 0);
        QCOMPARE(login->usernameInput()->text(), QString::fromUtf8(FakeCloud::DEMO_USER));
        QCOMPARE(login->passwordInput()->text(), QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        Screenshots::save(frame.window(), QStringLiteral("LoginViewScrolling_afterServiceAddresses"));
        // The new tracker reports the sign-in screen alone, under the id of a base that is not
        // the production one.
        QTRY_COMPARE(collector.requestCount(QStringLiteral("GET"), FakeCloud::analyticsCollectorPath()), 1);
        const FakeCloudRequest hit =
            collector.lastRequest(QStringLiteral("GET"), FakeCloud::analyticsCollectorPath());
        QCOMPARE(hit.queryValue(QStringLiteral("cd")), QStringLiteral("Login Scrolling"));
        QCOMPARE(hit.queryValue(QStringLiteral("tid")), AnalyticsTracker::STAGING_TRACKING_ID());

        // The fields still hold the remembered user, so pressing the button is enough. The request
        // must go to the new service, and the old one stays at its single sign-out.
        ScreenFrame::click(login->loginButton());
        QTRY_COMPARE(newCloud.requestCount(POST, QStringLiteral("/users/authenticated")), 1);
        QCOMPARE(m_cloud->requests().size(), 1);
    }

    // A restart takes the stored API base unless a launch parameter names one; Apply then keeps
    // the launch parameter's base and the stored one stays stored.
    void launchParameterStillWins()
    {
        FakeCloud newCloud;
        QVERIFY(newCloud.start());
        // Written straight to the store and then read by the session's start-up, which stands in
        // for a restart of the program.
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, newCloud.baseUrl());
        Model::initMySolvaneSession();
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), newCloud.baseUrl());

        // Now both sources name an address, the store the new cloud and the launch parameter the
        // first one; the parameter must win.
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), m_cloud->baseUrl()}});
        Model::initMySolvaneSession();
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), m_cloud->baseUrl());
        QVERIFY(TestSupport::signInAndLoad());
        m_cloud->clearRequests();
        ScreenFrame frame;
        // Nothing is edited before Apply, so it works from the two addresses already set.
        ScreenFrame::click(openAddressMenu(frame)->doneButton());
        QVERIFY(frame.top<LoginViewScrolling>());
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), m_cloud->baseUrl());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_API_URL), newCloud.baseUrl());
        QTRY_COMPARE(m_cloud->requestCount(QStringLiteral("DELETE"), signOutPath()), 1);
        QCOMPARE(newCloud.requests().size(), 0);
    }

    // Demo mode: no sign-out; the check goes to the new base; the sign-in screen all the same.
    void applyInDemoModeSendsNoSignOut()
    {
        FakeCloud newCloud;
        m_clock->drive(newCloud);
        QVERIFY(newCloud.start());
        Model::initDemoData();
        // The editor is skipped here, since only the effect of Apply is of interest.
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, newCloud.baseUrl());
        ScreenFrame frame;
        ScreenFrame::click(openAddressMenu(frame)->doneButton());
        QVERIFY(frame.top<LoginViewScrolling>());
        QCOMPARE(frame.navigator()->length(), 1);
        // Exactly one request, and the checks below pin it down as a GET under "/users". The wait
        // after them leaves time for a sign-out to show up at the old service if one were sent.
        QTRY_COMPARE(newCloud.requests().size(), 1);
        QCOMPARE(newCloud.requests().constFirst().method, QStringLiteral("GET"));
        QVERIFY(newCloud.requests().constFirst().path.startsWith(QStringLiteral("/users")));
        QTest::qWait(200);
        QCOMPARE(m_cloud->requests().size(), 0);
        // Its answer reaches no screen: the sign-in screen stays as it is.
        QVERIFY(frame.top<LoginViewScrolling>());
        QCOMPARE(frame.navigator()->length(), 1);
    }
};

// The views are widgets, so this needs the main function that creates a full application object.
// The .moc include below is required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(tst_ServiceCloud)
#include "tst_ServiceCloud.moc"
