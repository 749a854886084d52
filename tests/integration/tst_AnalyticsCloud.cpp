/*
 * Changes screens in a real navigator and checks the usage hits that reach the fake collector.
 * Before a frame opens, init() fixes the inputs of a hit: collector address, screen size,
 * languages, random number and API address. A test then calls AnalyticsTracker::init(), pushes or
 * pops screens, and reads the recorded requests through settledHits(). The frame, the navigator
 * and the cloud are made anew for each test, and the stored client id is cleared between tests.
 */
#include "BuildSettings.h"
#include "FakeCloud.h"
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "data/Model.h"
#include "data/PlainStore.h"
#include "net/MySolvaneSession.h"
#include "standin/HomeView.h"
#include "views/MySolvaneView.h"

#include "TestSupport.h"

#include <QRegularExpression>
#include <QtTest>
#include <limits>
#include <stdexcept>

namespace {
// A screen that names a zone and an activity.
class ZoneActivityView : public MySolvaneView {
    Q_OBJECT
public:
    ZoneActivityView() { setTitle(QStringLiteral("Zone Activity")); }
    AnalyticsViewData getAnalyticsData() const override
    {
        // The extra pairs travel as query parameters of their own beside the title; the number 3
        // is expected as the text "3".
        return AnalyticsViewData(title(),
                                 {{QStringLiteral("zoneIndex"), 3}, {QStringLiteral("activity"), "home"}});
    }
};

// A numbered screen that counts its starts.
class NumberedView : public MySolvaneView {
    Q_OBJECT
public:
    // Static because the tests look at the starts of screens they hold no pointer to. It outlives
    // a test, so a test that reads it clears it first.
    inline static QStringList started;
    explicit NumberedView(int number) { setTitle(QStringLiteral("S%1").arg(number)); }
    using MySolvaneView::popToViewIndex;

protected:
    // The title is set in the constructor, so it is already there to be recorded when the screen
    // starts.
    void init() override
    {
        MySolvaneView::init();
        started << title();
    }
};

// A screen that does not describe itself.
class SilentScreen : public NavigatorScreen {
    Q_OBJECT
};

// The odd 123 milliseconds make the expected time show that a hit keeps full millisecond
// precision.
const QDateTime CLOCK = QDateTime::fromMSecsSinceEpoch(1700000000123LL, QTimeZone::utc());
} // namespace

// Screen-view hits of usage analytics, collected by the fake cloud.
class tst_AnalyticsCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    // Must outlive each use of m_navigator, which is a plain pointer obtained from this frame.
    std::unique_ptr<ScreenFrame> m_frame;
    ViewNavigator *m_navigator = nullptr;

    // The window with the home screen first, on the clock of the hits.
    void openFrame()
    {
        m_frame = std::make_unique<ScreenFrame>();
        // Set before the first screen is shown, so no hit can carry the real time.
        m_frame->clock()->set(CLOCK);
        m_frame->followedBy(*m_cloud);
        m_navigator = m_frame->navigator();
        m_navigator->setFirstView(ViewNavigator::factory<standin::HomeView>());
    }

    QList<FakeCloudRequest> hits() const
    {
        return m_cloud->requests(QStringLiteral("GET"), FakeCloud::analyticsCollectorPath());
    }
    // Waits a little for hits that might still come, then gives them.
    QList<FakeCloudRequest> settledHits(int expected)
    {
        // Returns early on a timeout with whatever came, so the caller's size check reports the
        // true count. On success the extra 100 ms lets a surplus hit arrive, without which
        // "exactly one" could not be told from "at least one".
        if (!QTest::qWaitFor([&] { return hits().size() >= expected; }, 5000))
            return hits();
        QTest::qWait(100);
        return hits();
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        // The client id lives in this store; left in place, it would pass from one test to the
        // next.
        PlainStore::clear();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        Seams::setAnalyticsCollectorUrl(m_cloud->analyticsCollectorUrl());
        Seams::setScreenResolution([] { return QSize(1920, 1080); });
        // Two languages are offered, and the hit is expected to carry just the first, "en-US".
        Seams::setPreferredLanguages([] {
            return QStringList{QStringLiteral("en-US"), QStringLiteral("fr-FR")};
        });
        Seams::setRandom([] { return 0.5; });
        MySolvaneSession::setApiUrl(m_cloud->baseUrl());
        openFrame();
    }
    void cleanup()
    {
        m_navigator = nullptr;
        m_frame.reset(); // the trackers go with their navigator
        // Deleted after the frame, which was handed this cloud in openFrame().
        delete m_cloud;
        PlainStore::clear();
        TestSupport::resetModel();
    }

    void trackViewNeedsATrackerAndAView()
    {
        // This half has to run before init(), as it needs the state without a tracker.
        QVERIFY(!AnalyticsTracker::instance());
        // Written out by hand because the message is compared too. If trackView() returns
        // normally, QFAIL ends the test.
        try {
            AnalyticsTracker::trackView(m_navigator->activeView());
            QFAIL("no error without a tracker");
        } catch (const std::logic_error &error) {
            QCOMPARE(
                QString::fromLatin1(error.what()),
                QStringLiteral("You must first initialize the singleton by calling AnalyticsTracker.init()"));
        }
        AnalyticsTracker::init(m_navigator);
        // std::invalid_argument derives from std::logic_error, so naming the narrower type is what
        // tells a missing view from a missing tracker.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AnalyticsTracker::trackView(nullptr));
    }

    // The home screen was set before the tracker existed, so the single hit expected belongs to
    // the pushed screen.
    void aCompletedScreenChangeSendsOneHitWithItsFields()
    {
        AnalyticsTracker::init(m_navigator);
        m_navigator->pushView(ViewNavigator::factory<ZoneActivityView>());
        const QList<FakeCloudRequest> sent = settledHits(1);
        QCOMPARE(sent.size(), 1);
        const FakeCloudRequest hit = sent.first();
        const QString clientId = PlainStore::value(AnalyticsTracker::CLIENT_ID_KEY);
        // The id cannot be written down in advance, so only its shape is checked: lower-case hex
        // digits in groups of 8, 4, 4, 4 and 12. The stored id then serves as the expected "cid".
        QVERIFY(QRegularExpression(
                    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(clientId)
                    .hasMatch());
        // The API address is that of the fake cloud, not the production one, hence the staging
        // tracking id. "z" is the random number scaled to the range of a double: 0.5 times the
        // largest value is about 8.99e307, written with 17 digits, enough to restore the same
        // double.
        const QList<QPair<QString, QString>> expected = {
            {"v", "1"},
            {"t", "appview"},
            {"tid", QString::fromUtf8(BuildSettings::analyticsStagingTrackingId)},
            {"an", "MySolvaneTouch"},
            {"av", "2.30.0"},
            {"sr", "1920x1080"},
            {"ul", "en-US"},
            {"cid", clientId},
            {"cd", "Zone Activity"},
            {"dp", "views::ZoneActivityView"},
            {"zoneIndex", "3"},
            {"activity", "home"},
            {"ht", "1700000000123"},
            {"z", QString::number(0.5 * std::numeric_limits<double>::max(), 'g', 17)},
        };
        for (const auto &[name, value] : expected)
            QCOMPARE(hit.queryValue(name), value);
        // Without device build properties, the HTTP layer's own user agent.
        QVERIFY(!hit.header("User-Agent").startsWith("GoogleAnalytics"));
    }

    void trackingIdFollowsTheApiAddress_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("production");
        QTest::addColumn<QString>("trackingId");
        QTest::addColumn<QString>("appName");
        const QString prod = QString::fromUtf8(BuildSettings::productionApiUrl);
        QTest::newRow("production in other case")
            << Model::BRAND_HALVERN << true << BuildSettings::analyticsTrackingId << "MySolvaneTouch";
        QTest::newRow("staging") << Model::BRAND_HALVERN << false << BuildSettings::analyticsStagingTrackingId
                                 << "MySolvaneTouch";
        QTest::newRow("second brand production")
            << Model::BRAND_TOLMEK << true << BuildSettings::analyticsTrackingIdTolmek << "MyFenwrayVextor";
        QTest::newRow("third brand production") << Model::BRAND_PEMRA << true << ""
                                                << "Urvo Comfort";
        QTest::newRow("third brand staging")
            << Model::BRAND_PEMRA << false << BuildSettings::analyticsStagingTrackingIdUrvo << "Urvo Comfort";
    }
    void trackingIdFollowsTheApiAddress()
    {
        QFETCH(QString, brand);
        QFETCH(bool, production);
        QFETCH(QString, trackingId);
        QFETCH(QString, appName);
        Seams::setBuildBrand(brand);
        // Overrides the address from init(). The upper-case form shows that production is
        // recognised whatever the case, while the fake's own address counts as staging.
        MySolvaneSession::setApiUrl(production ? QString::fromUtf8(BuildSettings::productionApiUrl).toUpper()
                                               : m_cloud->baseUrl());
        // The hit goes to the fake collector whatever the tracking id.
        AnalyticsTracker::init(m_navigator);
        m_navigator->pushView(ViewNavigator::factory<MySolvaneView>());
        const QList<FakeCloudRequest> sent = settledHits(1);
        QCOMPARE(sent.size(), 1);
        // QString treats null and empty as equal, so the comparison below could not by itself tell
        // a missing "tid" from an empty one.
        QVERIFY(!sent.first().queryValue(QStringLiteral("tid")).isNull());
        QCOMPARE(sent.first().queryValue(QStringLiteral("tid")), trackingId);
        QCOMPARE(sent.first().queryValue(QStringLiteral("an")), appName);
        // This screen was given no title, and its class name is expected instead.
        QCOMPARE(sent.first().queryValue(QStringLiteral("cd")), QStringLiteral("MySolvaneView"));
    }

    void everyChangeSendsExactlyOneHitAfterASecondInit()
    {
        AnalyticsTracker::init(m_navigator);
        // The second tracker must take over from the first. If both listened, the three reported
        // changes below would give six hits.
        AnalyticsTracker *second = AnalyticsTracker::init(m_navigator);
        QCOMPARE(AnalyticsTracker::instance(), second);
        // One change at a time, each shown before the next.
        m_navigator->pushView(ViewNavigator::factory<ZoneActivityView>());
        // Changes made without settling in between can end in a single hit, so each step is
        // completed before the next.
        m_navigator->settle();
        // Screens that do not describe themselves send nothing.
        m_navigator->pushView(ViewNavigator::factory<SilentScreen>());
        m_navigator->settle();
        m_navigator->popView();
        m_navigator->settle();
        // Back to the home screen: its hit again.
        m_navigator->popView();
        const QList<FakeCloudRequest> sent = settledHits(3);
        QStringList titles;
        for (const FakeCloudRequest &hit : sent)
            titles << hit.queryValue(QStringLiteral("cd"));
        // The push of the zone screen gives the first hit, the silent screen none, the pop back to
        // the zone screen the second, and the pop to home the third.
        QCOMPARE(titles, (QStringList{"Zone Activity", "Zone Activity", "Home"}));
        QCOMPARE(sent.last().queryValue(QStringLiteral("dp")), QStringLiteral("views::HomeView"));
    }

    void popToViewIndexReportsOnlyTheScreenItLandsOn()
    {
        AnalyticsTracker::init(m_navigator);
        m_navigator->replaceView([] { return new NumberedView(1); });
        for (int n = 2; n <= 5; ++n)
            m_navigator->pushView([n] { return new NumberedView(n); });
        // One replacement and four pushes run together here, so only S5, the screen left on top,
        // is reported.
        m_navigator->settle();
        QTRY_COMPARE(hits().size(), 1);
        QCOMPARE(hits().last().queryValue(QStringLiteral("cd")), QStringLiteral("S5"));
        // Drops the hit and the starts of the build-up, so that what is counted next comes from
        // the pop alone.
        m_cloud->clearRequests();
        NumberedView::started.clear();

        // The index counts from one, like length(): of S1 to S5, index 2 keeps S1 and S2. S3 and
        // S4 are passed over, so they neither start nor send a hit. The cast holds because S5 is
        // on top.
        static_cast<NumberedView *>(m_navigator->activeView())->popToViewIndex(2);
        QCOMPARE(m_navigator->length(), 2);
        const QList<FakeCloudRequest> sent = settledHits(1);
        QCOMPARE(NumberedView::started, QStringList{"S2"});
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(QStringLiteral("cd")), QStringLiteral("S2"));
    }

    void theClientIdOutlivesTheTracker()
    {
        AnalyticsTracker::init(m_navigator);
        const QString first = AnalyticsTracker::instance()->clientId();
        QCOMPARE(PlainStore::value(AnalyticsTracker::CLIENT_ID_KEY), first);
        // A new tracker (as after a restart) takes the stored one.
        m_frame.reset();
        // The old frame is released first because openFrame() builds the new one before its
        // assignment would free the old, and two trackers' navigators would then exist at once.
        openFrame();
        AnalyticsTracker::init(m_navigator);
        QCOMPARE(AnalyticsTracker::instance()->clientId(), first);
        m_navigator->pushView(ViewNavigator::factory<MySolvaneView>());
        const QList<FakeCloudRequest> sent = settledHits(1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().queryValue(QStringLiteral("cid")), first);
    }
};

QTEST_MAIN(tst_AnalyticsCloud)
#include "tst_AnalyticsCloud.moc"
