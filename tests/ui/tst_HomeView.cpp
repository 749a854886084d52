/*
 * Opens a HomeView inside a bare ViewNavigator over the demo records and follows it between its
 * idle, active, loading and help states, comparing labels with what the Model holds. The Model is
 * reset and refilled before a test, open() then builds the navigator into m_navigator, and
 * cleanup() deletes it before the Model is reset again. Records that should shape the first
 * display therefore have to be changed between init() and open(). Taps travel through the window,
 * so their effect is polled for, while the state timer is run out by hand instead of being waited
 * for.
 */
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/InfoContainer.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/StyleSheet.h"
#include "standin/DetailView.h"
#include "text/Texts.h"
#include "views/home/HomeView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
// A tap as the window system delivers it, so the application's tap mechanism sees it.
void tap(QWidget *widget, QPoint pos)
{
    // Clicking on the QWindow rather than the widget means Qt looks up the receiver itself, so a
    // widget covering this spot would get the tap. The position must be in window coordinates,
    // hence the mapTo(). The window has to be shown first, because windowHandle() is null until
    // the native window exists.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), pos));
}
void tap(QWidget *widget)
{
    tap(widget, widget->rect().center());
}
// A spot of the screen's background, away from every control.
void tapBackground(HomeView *home)
{
    tap(home, QPoint(home->width() / 2, home->height() - 8));
}
} // namespace

// The home screen's frame over the demo documents: no server, so every synchronisation ends
// within the call.
class tst_HomeView : public QObject {
    Q_OBJECT
    ViewNavigator *m_navigator = nullptr;

    // Null when another kind of screen is on top, for example after the menu has opened. Call it
    // again after a navigation instead of keeping an old pointer.
    HomeView *home() const { return qobject_cast<HomeView *>(ScreenFrame::topOf(m_navigator)); }

    // Returns null if the window is not exposed in time or the top screen is no HomeView. The
    // navigator has no parent, so cleanup() has to delete it.
    HomeView *open()
    {
        m_navigator = new ViewNavigator;
        m_navigator->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        m_navigator->setFirstView(ViewNavigator::factory<HomeView>());
        m_navigator->show();
        // Exposure matters twice: tap() needs a native window, and the isVisible() checks are
        // false as long as the window is hidden.
        if (!QTest::qWaitForWindowExposed(m_navigator))
            return nullptr;
        return home();
    }

    // The one-shot timer runs out.
    static void fireStateTimer(HomeView *home)
    {
        // A failing QVERIFY here leaves this helper but not the calling test, which is marked as
        // failed and runs on. Requiring an active timer also makes each call a check that the
        // current state has the timer running.
        QTimer *timer = home->stateTimer();
        QVERIFY(timer->isActive());
        // A single-shot QTimer is already inactive when its timeout signal goes out. Stopping it
        // first gives the slots the same picture, so a later isActive() shows whether they started
        // it again.
        timer->stop();
        // QTimer::timeout is a private signal and cannot be emitted from here, so it is invoked by
        // name. Slots connected directly have run by the time this returns, which lets callers
        // compare states without polling.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

private slots:
    void initTestCase()
    {
        // The menu key test recognises the opened screen by this type. The factory is set once and
        // stays for the whole run, until cleanupTestCase() puts an empty one in its place.
        MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW,
                                     ViewNavigator::factory<standin::DetailView>());
    }
    void cleanupTestCase() { MySolvaneScreens::setFactory(MySolvaneScreens::MENU_VIEW, {}); }
    void init()
    {
        TestSupport::resetModel();
        // With transitions off, a push or pop is complete when the call returns; the menu key test
        // reads the navigator's length straight after the key press.
        ViewNavigator::setTransitionsEnabled(false);
        Model::init();
        StyleSheet::applyToApplication();
        Model::initDemoData();
    }
    void cleanup()
    {
        // The screen goes before the records it displays. Deleting null is harmless, which covers
        // a test that never reached open().
        delete m_navigator;
        m_navigator = nullptr;
        TestSupport::resetModel();
    }

    void idleSummaryOnEntry()
    {
        HomeView *view = open();
        QVERIFY(view);
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        QVERIFY(!view->stateTimer()->isActive());
        // The idle summary is that of zone 1; the expected texts come from the same Model records,
        // so other demo values would not break the test.
        QCOMPARE(view->zoneButton()->text(), Model::systemData()->getZoneName(1));
        QVERIFY(!view->zoneButton()->text().isEmpty());
        QCOMPARE(view->indoorTempLabel()->text(), Model::systemStatusData()->getZoneTemp(1));
        QCOMPARE(view->statusLabel()->text(),
                 Model::getSystemStatusModeString(Model::systemStatusData()->mode()));
        QVERIFY(!view->locationButton()->text().isEmpty());
        // Idle layout: no control-screen buttons, no set points.
        QVERIFY(!view->menuButton()->isVisible());
        QVERIFY(!view->backButton()->isVisible());
        QVERIFY(!view->area(HomeView::Area::SetPoints)->isVisible());
        QVERIFY(view->area(HomeView::Area::Weather)->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Home"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
    }

    void celsiusTemperaturesKeepOneDecimal()
    {
        // Set before open(), so that the first fill of the label already works in Celsius.
        Model::systemData()->setCfgem(QStringLiteral("C"));
        HomeView *view = open();
        const QString raw = Model::systemStatusData()->getZoneTemp(1);
        // The 'f' format with precision 1 pads as well as rounds: a raw "21" has to appear as
        // "21.0". That is why the next check looks for the decimal point.
        QCOMPARE(view->indoorTempLabel()->text(), QString::number(raw.toDouble(), 'f', 1));
        QVERIFY(view->indoorTempLabel()->text().contains(QLatin1Char('.')));
    }

    void tapWakesAndTimerFallsBack()
    {
        HomeView *view = open();
        tapBackground(view);
        // The tap reaches the screen through event delivery, so the state is polled for instead of
        // compared at once.
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(view->stateTimer()->isActive());
        QCOMPARE(view->stateTimer()->interval(), Model::SCREEN_TIMEOUT);
        QVERIFY(view->menuButton()->isVisible());
        QVERIFY(view->area(HomeView::Area::SetPoints)->isVisible());
        QVERIFY(!view->area(HomeView::Area::Weather)->isVisible());

        // Demo data never expires: without edits the fall-back needs no synchronisation.
        QSignalSpy states(view, &NavigatorScreen::currentStateChanged);
        fireStateTimer(view);
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        // The spy was made after the wake-up, so the single change is the one to idle. A detour
        // through "loading" would raise the count to 3, as in editsArePostedOnFallBack().
        QCOMPARE(states.count(), 1);
        QVERIFY(!view->stateTimer()->isActive());
    }

    void editsArePostedOnFallBack()
    {
        HomeView *view = open();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Setting the flag takes the place of a real edit and is enough to send the fall-back
        // through a synchronisation.
        view->setViewHasChanges(true);
        QSignalSpy states(view, &NavigatorScreen::currentStateChanged);
        fireStateTimer(view);
        // Demo synchronisation reports within the call: through "loading", back to "active", then idle.
        QCOMPARE(states.count(), 3);
        QCOMPARE(states.at(0).at(0).toString(), HomeView::STATE_LOADING);
        QCOMPARE(states.at(1).at(0).toString(), HomeView::STATE_ACTIVE);
        QCOMPARE(states.at(2).at(0).toString(), HomeView::STATE_DEFAULT);
        // Once idle, neither the screen nor the Model may still be marked as changed, and no
        // follow-up action may be left over.
        QVERIFY(!view->viewHasChanges());
        QVERIFY(!Model::systemHasChanges);
        QCOMPARE(view->nextAction(), QString());
    }

    void overlaysWaitForTheUser()
    {
        HomeView *view = open();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_INFO);
        QVERIFY(view->infoPopup() && view->infoPopup()->isVisible());
        // Taps inside the help page stay there; the time-out leaves it open and does not come again.
        tap(view->infoPopup());
        // Nothing is expected to change, so there is no condition to poll for. The short wait
        // gives a wrongly handled tap the time to show itself.
        QTest::qWait(20);
        QCOMPARE(view->currentState(), HomeView::STATE_INFO);
        fireStateTimer(view);
        QCOMPARE(view->currentState(), HomeView::STATE_INFO);
        QVERIFY(!view->stateTimer()->isActive());
        // A second tap on the info button, or a tap elsewhere, goes back to "active".
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Leaving the help page starts the timer again; without that the screen would stay awake
        // after the time-out was used up.
        QVERIFY(view->stateTimer()->isActive());
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_INFO);
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!view->infoPopup()->isVisible());
    }

    void helpPageByZoning_data()
    {
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("helpId");
        QTest::newRow("zoning on") << true << "MAIN-MNS-1-0";
        QTest::newRow("zoning off") << false << "MAIN-MNS-1-1";
    }
    void helpPageByZoning()
    {
        QFETCH(bool, zoning);
        QFETCH(QString, helpId);
        // Rebuilds the system record from the Model's XML text. The replacement searches for the
        // "on" tag, so the source text must contain it; each call starts from that text and not
        // from the previous result.
        auto withZoning = [](bool on) {
            QString text = Model::SystemXMLData();
            text.replace(QStringLiteral("<cfgzoning>on</cfgzoning>"),
                         on ? QStringLiteral("<cfgzoning>on</cfgzoning>")
                            : QStringLiteral("<cfgzoning>off</cfgzoning>"));
            Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
        };
        withZoning(zoning);
        // Guards the lambda above: if the tag were not found, the "zoning off" row would stop here
        // instead of comparing the wrong help text.
        QCOMPARE(Model::systemData()->zoningEnabled(), zoning);
        HomeView *view = open();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        view->infoClickHandler();
        const QString first = view->infoPopup()->pages().constFirst().body;
        QVERIFY(!first.isEmpty());
        // A second InfoContainer splits the expected help text in the same way, so whole page
        // lists can be compared without repeating the splitting rules here.
        InfoContainer expected;
        expected.setContent(Texts::get(QStringLiteral("help"), helpId));
        QCOMPARE(view->infoPopup()->pages(), expected.pages());
        // Another system within the same visit: the page keeps the text of its first opening.
        withZoning(!zoning);
        // The handler toggles: the first call closes the page and the second opens it again, now
        // with the opposite zoning in the Model.
        view->infoClickHandler();
        view->infoClickHandler();
        QCOMPARE(view->infoPopup()->pages(), expected.pages());
    }

    void menuKeyOpensTheMenuAndTheReturnWakes()
    {
        HomeView *view = open();
        // The push may destroy the first screen. A QPointer turns null in that case, whereas a raw
        // pointer could equal a new screen allocated at the same address.
        QPointer<HomeView> first = view;
        QTest::keyClick(view, Qt::Key_Menu);
        QCOMPARE(m_navigator->length(), 2);
        QVERIFY(qobject_cast<standin::DetailView *>(ScreenFrame::topOf(m_navigator)));
        QVERIFY(!first || !first->stateTimer()->isActive());

        m_navigator->popView();
        HomeView *back = home();
        QVERIFY(back);
        QVERIFY(back != first);
        QCOMPARE(back->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(back->stateTimer()->isActive());
        // More than the full time-out less one second must remain, which shows a freshly started
        // timer and still leaves room for a slow machine.
        QCOMPARE(back->stateTimer()->remainingTime() > Model::SCREEN_TIMEOUT - 1000, true);
        QVERIFY(!Model::systemHasChanges);
    }

    void backButtonGoesIdleAtOnce()
    {
        HomeView *view = open();
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        tap(view->backButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        // The back button's tap goes no further: it does not wake the screen again.
        QTest::qWait(20);
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        QVERIFY(!view->stateTimer()->isActive());
    }

    // The screen with no records (a failed reload): every state is entered without a refresh.
    void missingRecordsShowPlaceholders()
    {
        // Dropped before open(), so the labels are filled for the first time without a status
        // record. The system record follows later, while the screen is active.
        Model::setSystemStatusData(nullptr);
        HomeView *view = open();
        QCOMPARE(view->indoorTempLabel()->text(), QStringLiteral("--"));
        tapBackground(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        Model::setSystemData(nullptr);
        view->infoClickHandler();
        QCOMPARE(view->currentState(), HomeView::STATE_INFO);
        view->setDefaultState();
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
    }

    void gallery()
    {
        if (!Screenshots::enabled())
            QSKIP("Screenshots off");
        for (const QString &brand : {Model::BRAND_HALVERN, Model::BRAND_TOLMEK, Model::BRAND_PEMRA}) {
            // The brand is set before the application object is built, so its construction already
            // runs under it. The object is local to the loop body and gone before the next brand
            // is set.
            Seams::setBuildBrand(brand);
            delete m_navigator;
            MySolvane app;
            app.show();
            QVERIFY(QTest::qWaitForWindowExposed(&app));
            app.navigator()->replaceView(ViewNavigator::factory<HomeView>());
            QTRY_VERIFY(qobject_cast<HomeView *>(ScreenFrame::topOf(app.navigator())));
            auto *view = qobject_cast<HomeView *>(ScreenFrame::topOf(app.navigator()));
            for (const QString &state :
                 {HomeView::STATE_DEFAULT, HomeView::STATE_ACTIVE, HomeView::STATE_LOADING,
                  HomeView::STATE_INFO, HomeView::STATE_TARGET_SELECTION, HomeView::STATE_UTILITY_EVENT}) {
                view->setCurrentState(state);
                // Gives the event loop time to lay out and paint the new state before the picture
                // is taken.
                QTest::qWait(30);
                Screenshots::save(&app, QStringLiteral("HomeView_%1_%2").arg(brand, state));
            }
            m_navigator = nullptr;
        }
    }
};

QTEST_MAIN(tst_HomeView)
#include "tst_HomeView.moc"
