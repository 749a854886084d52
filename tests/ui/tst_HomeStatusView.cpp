/*
 * Drives the home screen with simulated mouse clicks over edited copies of the demo documents and
 * checks its state, texts and visibility after each step. Before each test, init() builds a new
 * ScreenFrame and demo model; the helpers then swap in an altered status or event, open() shows
 * the view, and tap() moves it from state to state. The model is shared static state, so it is
 * reset on both sides of a test. A status replaced under an already open view is followed by a
 * call to update() before anything is checked.
 */
#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/Alert.h"
#include "components/FeaturesButton.h"
#include "components/FloatingPointLabel.h"
#include "components/PopoverTileItemRenderer.h"
#include "components/SkinnableButton.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/FeaturesButtonSkin.h"
#include "skins/PopoverTileSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/home/HomeChooserPanel.h"
#include "views/home/HomeStatusDisplay.h"
#include "views/home/HomeStatusPanel.h"
#include "views/home/HomeUtilityEvent.h"
#include "views/home/HomeUtilityEventAlert.h"
#include "views/home/HomeView.h"

#include "TestSupport.h"
#include "standin/DetailView.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

namespace {

// Applies the pairs in list order, each to the result of the one before. Patterns are regular
// expressions, and only the first match of each is replaced. An element that several zones repeat
// therefore changes only where it first occurs, unless the pattern names its surroundings.
QString edited(QString text, const QList<QPair<QString, QString>> &edits)
{
    for (const auto &[pattern, replacement] : edits) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
        // A pattern that matches nothing aborts the whole run. Otherwise a changed demo document
        // would let a test continue on unedited data and perhaps pass for the wrong reason.
        if (!match.hasMatch())
            qFatal("pattern not in document");
        // Replacing by position and length inserts the text literally: a backslash or group
        // reference in it is not expanded, and later matches stay as they are.
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
    }
    return text;
}

// Starts from the untouched demo status on each call, so edits from earlier calls do not pile up.
// An empty list brings the plain demo status back, which disconnectionBanner() uses to go online
// again.
void replaceStatus(const QList<QPair<QString, QString>> &edits)
{
    auto status = std::make_shared<MySolvaneSystemStatusData>(edited(Fixtures::demo("status.xml"), edits));
    status->setTimestamp(Seams::now());
    Model::setSystemStatusData(status);
}

// Turns the demo's accepted demand event into a started one of the given type. For "demand" the
// first edit replaces the type with itself, but still checks that the element is there.
void startEvent(const QString &type)
{
    // The tags in the message are escaped so that the XML stays well formed and the parser hands
    // on the literal characters <b>hours</b>. messageEvent() relies on this to tell plain text
    // from markup.
    Model::setSystemUtilityEventsData(std::make_shared<MySolvaneUtilityEventsData>(
        edited(Fixtures::demo("utility_events.xml"),
               {{"<type>demand</type>", "<type>" + type + "</type>"},
                {"<status>accepted</status>", "<status>started</status>"},
                {"<message>Message</message>", "<message>Peak &lt;b&gt;hours&lt;/b&gt; today</message>"}})));
}

} // namespace

// The home screen's status display, chooser and utility-event alert over the demo documents.
class tst_HomeStatusView : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFrame> m_frame;

    // Asks the frame on each call instead of keeping a pointer, because the view may be a
    // different one after another screen was on top. Callers wait for a non-null result after
    // popView().
    HomeView *home() const { return m_frame->home(); }

    // Call this once the test's documents are in the model, so that the first display already
    // shows them and no update() is needed.
    HomeView *open() { return m_frame->openHome(); }

    // A press and release as a finger makes it; the screen hears it after the control.
    static void tap(QWidget *widget, QPoint at = QPoint())
    {
        // A null point stands for the centre of the widget. QPoint(0, 0) is null as well, so this
        // helper cannot click the exact top left corner.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
        // Delivers what the click has queued, so that a direct comparison can follow. Changes that
        // take longer still need one of the QTRY macros.
        QCoreApplication::processEvents();
    }

    // The rows and columns where the widget paints anything, on a clear ground.
    static QRect inkRect(QWidget *widget)
    {
        // The image has the widget's own size, so the result is in widget coordinates and can be
        // compared with its height. Pixels painted at (3, 2) and (5, 9) alone give QRect(3, 2, 3,
        // 8).
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The flags leave out DrawWindowBackground, which render() sets by default. With it the
        // background could fill the image and the whole widget would count as ink.
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // Stays null if nothing is painted. Its height is then 0 and its bottom -1, so a caller
        // should check the height and not the bottom alone.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Any alpha above zero counts, so the faint edge pixels of smoothed glyphs belong
                // to the ink too.
                if (qAlpha(image.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    // Pending layout and paint events run first, so the picture shows the state that the test has
    // just checked.
    void shot(const QString &name)
    {
        QCoreApplication::processEvents();
        Screenshots::save(m_frame->window(), name);
    }

private slots:
    void initTestCase()
    {
        // The tests only need to see that the fan and weather screens get pushed, so a test view
        // takes the place of each. The factories are registered once for all tests.
        MySolvaneScreens::setFactory(MySolvaneScreens::FAN_VIEW,
                                     ViewNavigator::factory<standin::DetailView>());
        MySolvaneScreens::setFactory(MySolvaneScreens::WEATHER_VIEW,
                                     ViewNavigator::factory<standin::DetailView>());
    }
    void cleanupTestCase()
    {
        // The factories are set through static calls and do not go away with this object, so empty
        // ones replace them at the end.
        MySolvaneScreens::setFactory(MySolvaneScreens::FAN_VIEW, {});
        MySolvaneScreens::setFactory(MySolvaneScreens::WEATHER_VIEW, {});
    }
    void init()
    {
        // Model, brand and time zone are set before the frame is constructed, so that nothing in
        // it starts with values left by the previous test.
        TestSupport::resetModel();
        Seams::setBuildBrand(Model::BRAND_HALVERN);
        // A fixed zone keeps the expected local times independent of the machine that runs the
        // tests.
        Seams::setDeviceTimeZone([] { return QTimeZone("America/New_York"); });
        m_frame = std::make_unique<ScreenFrame>();
        // New York is on daylight time on this date, four hours behind UTC, so 17:41 UTC becomes
        // the "1:41p EDT" that featuresPopup() expects.
        m_frame->clock()->set(QDateTime({2017, 3, 25}, {17, 41}, Qt::UTC));
        StyleSheet::applyToApplication();
        Model::initDemoData();
    }
    void cleanup()
    {
        // The order matters: an open pop-up is closed while the frame still exists, and the frame
        // goes before the model is reset, so no view is left over a model without its data.
        MySolvanePopupManager::closePopup();
        m_frame.reset();
        TestSupport::resetModel();
    }

    // Uses the demo documents unedited, so the values come from there: 61 is the room temperature
    // in <rt>, and "status2" is the line for the mode "cool".
    void idleSummary()
    {
        HomeView *view = open();
        QVERIFY(view);
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        QCOMPARE(view->status()->indoorTempValue()->text(), QString("61"));
        QCOMPARE(view->statusLabel()->text(), Texts::content("status2"));
        // isVisibleTo(view) asks whether the widget would show if the view did, so the result does
        // not depend on the window itself being on screen.
        QVERIFY(view->status()->weatherGroup()->isVisibleTo(view));
        QCOMPARE(view->status()->outdoorTemp()->text(), QString("65°"));
        QVERIFY(!view->status()->weatherIconSprite()->source().isEmpty());
        // Halvern wall control of the newer platform with occupancy sensing in zone 1.
        QVERIFY(view->status()->occupancyStatus()->isVisibleTo(view));
        // The demo event is accepted but not started, so its button stays hidden. startEvent()
        // makes the opposite case.
        QVERIFY(!view->utilityEvent()->utilityEventButton()->isVisibleTo(view));
        QVERIFY(!view->status()->disconnectedIcon()->isVisibleTo(view));
        shot("HomeView_idle");
    }

    // Each row gives a mode, the key of its text and a colour the label's style sheet must
    // contain. An empty key means a blank line and an empty colour means no style sheet at all.
    void statusLineForEachState_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("color");
        QTest::newRow("off") << "off"
                             << ""
                             << "";
        QTest::newRow("heat") << "heat"
                              << "status1"
                              << "#ff0000";
        QTest::newRow("cool") << "cool"
                              << "status2"
                              << "#00ccf8";
        QTest::newRow("dehumidify") << "dehumidify"
                                    << "status3"
                                    << "#00ccf8";
        QTest::newRow("hpheat") << "hpheat"
                                << "status4"
                                << "#ff0000";
        QTest::newRow("elecheat") << "elecheat"
                                  << "status5"
                                  << "#ff0000";
        QTest::newRow("gasheat") << "gasheat"
                                 << "status6"
                                 << "#ff0000";
        QTest::newRow("hydronic") << "hydronic"
                                  << "status7"
                                  << "#ff0000";
        QTest::newRow("hpelectheat") << "hpelectheat"
                                     << "status8"
                                     << "#ff0000";
        QTest::newRow("hphydronic") << "hphydronic"
                                    << "status9"
                                    << "#ff0000";
        QTest::newRow("hpgas") << "hpgas"
                               << "status10"
                               << "#ff0000";
        // A mode without a text of its own must leave the line blank, like "off", and not show the
        // raw word.
        QTest::newRow("unknown") << "waiting"
                                 << ""
                                 << "";
    }
    void statusLineForEachState()
    {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        QFETCH(QString, color);
        replaceStatus({{"<mode>cool</mode>", "<mode>" + mode + "</mode>"}});
        HomeView *view = open();
        QVERIFY(view);
        const QString text = key.isEmpty() ? QString() : Texts::content(key);
        // Guards the comparison below: if the text for a key were missing, an empty label would
        // match it and the row would pass.
        QVERIFY(key.isEmpty() || !text.isEmpty());
        QCOMPARE(view->statusLabel()->text(), text);
        if (color.isEmpty())
            QCOMPARE(view->statusLabel()->styleSheet(), QString());
        else
            QVERIFY(view->statusLabel()->styleSheet().contains(color));
    }

    // In Celsius the reading is split over two labels and a whole number keeps its decimal: 20
    // becomes "20" and ".0".
    void celsiusIndoorTemperature()
    {
        Model::systemData()->setCfgem("C");
        replaceStatus({{"<rt>61</rt>", "<rt>20</rt>"}});
        HomeView *view = open();
        QCOMPARE(view->status()->indoorTempValue()->label1()->text(), QString("20"));
        QCOMPARE(view->status()->indoorTempValue()->label2()->text(), QString(".0"));
        QCOMPARE(view->status()->indoorTempValue()->gap(), -20);
        QVERIFY(!view->status()->indoorTempValue()->label2()->isHidden());
    }

    // The reading's labels are as big as their type: no digit of the number or its fraction is
    // cut, in either unit, idle or awake.
    void indoorReadingFitsItsLabels_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("roomTemp");
        QTest::addColumn<bool>("active");
        QTest::newRow("F idle") << "F"
                                << "72" << false;
        QTest::newRow("F active") << "F"
                                  << "72" << true;
        QTest::newRow("C idle") << "C"
                                << "21.5" << false;
        QTest::newRow("C active") << "C"
                                  << "21.5" << true;
        // The document gives no decimal here, yet the fraction label is visible in Celsius and has
        // to fit as well.
        QTest::newRow("C whole") << "C"
                                 << "20" << false;
    }
    void indoorReadingFitsItsLabels()
    {
        QFETCH(QString, units);
        QFETCH(QString, roomTemp);
        QFETCH(bool, active);
        Model::systemData()->setCfgem(units);
        replaceStatus({{"<rt>61</rt>", "<rt>" + roomTemp + "</rt>"}});
        HomeView *view = open();
        QVERIFY(view);
        if (active) {
            // A tap on the middle of the idle screen wakes it. The wait that follows is needed
            // because the state need not change within the click.
            tap(view);
            QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        }
        // Lets the layout settle before any sizes are read, in the idle rows as well as the active
        // ones.
        QCoreApplication::processEvents();
        auto *reading = view->findChild<FloatingPointLabel *>(QStringLiteral("indoorTempValue"));
        QVERIFY(reading && reading->isVisibleTo(view));
        auto *whole = reading->findChild<QLabel *>(QStringLiteral("label1"));
        auto *fraction = reading->findChild<QLabel *>(QStringLiteral("label2"));
        QVERIFY(whole && fraction);
        QCOMPARE(StyleSheet::styleName(whole), QStringLiteral("indoorTempLabel"));
        QCOMPARE(StyleSheet::styleName(fraction), QStringLiteral("indoorTempLabelC"));
        // The fraction belongs to Celsius only. In Fahrenheit its label is hidden, and the loop
        // below passes over it.
        QCOMPARE(fraction->isVisibleTo(view), units == QLatin1String("C"));
        for (QLabel *label : {whole, fraction}) {
            // A hidden label need not have a text or a settled size, so measuring it would prove
            // nothing.
            if (!label->isVisibleTo(view))
                continue;
            const QString what = label->objectName() + QLatin1Char(' ') + label->text();
            QVERIFY2(!label->text().isEmpty(), qPrintable(what));
            const QFontMetrics metrics(label->font());
            // First the nominal check: the font's full line height and the advance width of the
            // text must fit the space inside the label's margins.
            QVERIFY2(metrics.height() <= label->contentsRect().height(), qPrintable(what));
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(what));
            // The style sheet's box can place the text lower than the contents rectangle says: what
            // the label paints must hold every row of the text's ink.
            const QRect ink = inkRect(label);
            // The height of the glyphs themselves, without the spare room for accents and
            // descenders that metrics.height() includes. Digits need fewer rows than the full
            // line.
            const int glyphs = metrics.tightBoundingRect(label->text()).height();
            // Two rows of tolerance allow for rounding between the font's metrics and the painted
            // pixels: glyphs of 50 rows need at least 48 painted. Text cut by more than that
            // fails.
            QVERIFY2(ink.height() >= glyphs - 2,
                     qPrintable(what + QStringLiteral(": %1 of %2 rows").arg(ink.height()).arg(glyphs)));
            // The last row must stay empty, since ink that reaches it may have been cut there. In
            // a label 60 high the rows run from 0 to 59, so the ink may end at row 58 at the
            // latest.
            QVERIFY2(ink.bottom() < label->height() - 1, qPrintable(what));
            // Nor does the reading's own box cut the label.
            QVERIFY2(reading->rect().contains(label->geometry()), qPrintable(what));
        }
        // The row's name goes into the file name with its spaces replaced, so "F idle" ends in
        // F_idle and the rows do not overwrite each other's pictures.
        shot(QStringLiteral("HomeView_indoorTemp_") +
             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // The icon follows the connection status alone, while the banner also depends on a toggle that
    // each tap on the icon flips. The test taps three times (hidden, shown, hidden) and then
    // checks that the toggle outlives a reconnection.
    void disconnectionBanner()
    {
        replaceStatus({{"<isDisconnected>false</isDisconnected>", "<isDisconnected>true</isDisconnected>"}});
        HomeView *view = open();
        QVERIFY(view->status()->disconnectedIcon()->isVisibleTo(view));
        QVERIFY(view->status()->disconnectedAlert()->isVisibleTo(view));
        QCOMPARE(view->status()->disconnectedAlert()->header(), Texts::content("home.disconnected.header"));
        shot("HomeView_disconnected");

        // A tap on the icon hides the banner and, being a tap on the screen, wakes it.
        tap(view->status()->disconnectedIcon());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!view->status()->disconnectedAlert()->isVisibleTo(view));
        // Only the banner goes; the icon stays as long as the system is offline, so there is
        // something to tap to bring the banner back.
        QVERIFY(view->status()->disconnectedIcon()->isVisibleTo(view));
        shot("HomeView_disconnected_active");
        tap(view->status()->disconnectedIcon());
        QVERIFY(view->status()->disconnectedAlert()->isVisibleTo(view));
        tap(view->status()->disconnectedIcon());
        QVERIFY(!view->status()->disconnectedAlert()->isVisibleTo(view));

        // Back online: icon and banner go, whatever the taps.
        replaceStatus({});
        // The status changed under an open view, so the view is told to read the model again
        // before the checks.
        view->update();
        QVERIFY(!view->status()->disconnectedIcon()->isVisibleTo(view));
        QVERIFY(!view->status()->disconnectedAlert()->isVisibleTo(view));
        // Offline again: the banner is as the taps so far left it (hidden after three).
        replaceStatus({{"<isDisconnected>false</isDisconnected>", "<isDisconnected>on</isDisconnected>"}});
        // The document says "on" this time and "true" at the start of the test: both must count as
        // disconnected.
        view->update();
        QVERIFY(view->status()->disconnectedIcon()->isVisibleTo(view));
        QVERIFY(!view->status()->disconnectedAlert()->isVisibleTo(view));
    }

    void featuresPopup()
    {
        HomeView *view = open();
        // The screen opens idle, so it is woken before the features button is used.
        tap(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        tap(view->status()->featuresButton());
        QCOMPARE(view->currentState(), HomeView::STATE_FEATURES);
        QVERIFY(view->status()->featuresPopup()->isVisible());
        QCOMPARE(view->status()->fanButton()->featuresSkin()->titleLabel()->text(),
                 Texts::content("continuous"));
        // The expected text is worked out from zone 1 of the status cache and not written out, so
        // it follows the fan value of the demo status. The tile shows it in capitals.
        QCOMPARE(view->status()->fanButton()->text(),
                 Model::getFanDisplayValue(Model::statusCache().getStatus(1).fan).toUpper());
        QVERIFY(view->status()->fanButton()->isEnabled());
        QCOMPARE(view->status()->humidityButton()->text(), QString("31%"));
        QCOMPARE(view->status()->statusTimeButton()->text(), QString("Mar 25, 1:41p EDT"));
        QVERIFY(view->status()->statusTimeButton()->isVisibleTo(view));
        shot("HomeView_features");

        // Taps inside the pop-up keep it open.
        tap(view->status()->humidityButton());
        QCOMPARE(view->currentState(), HomeView::STATE_FEATURES);
        // The status time synchronises (demo: at once) and leaves the screen active.
        tap(view->status()->statusTimeButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // The pop-up was closed from inside and not by its toggle, so the toggle has to be
        // released as well. The taps below start from that position.
        QVERIFY(!view->status()->featuresButton()->isChecked());
        QVERIFY(!view->status()->featuresPopup()->isVisible());

        // A second tap on the toggle closes the pop-up.
        tap(view->status()->featuresButton());
        QCOMPARE(view->currentState(), HomeView::STATE_FEATURES);
        tap(view->status()->featuresButton());
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);

        // Mode off: the fan tile is off too, shown at full strength.
        Model::systemData()->setMode("off");
        // The mode was changed directly in the system data, without update(). Opening the pop-up
        // again must be enough for the tile to pick it up.
        tap(view->status()->featuresButton());
        QVERIFY(!view->status()->fanButton()->isEnabled());
        QCOMPARE(view->status()->fanButton()->skin()->lookOpacity(), 1.0);
    }

    void fanTileAndWeatherOpenTheirScreens()
    {
        HomeView *view = open();
        tap(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // With edits the fan screen opens after they went out (demo: at once).
        view->setViewHasChanges(true);
        tap(view->status()->featuresButton());
        tap(view->status()->fanButton());
        // The home view alone makes a length of 1, so 2 means that one screen was pushed on top of
        // it.
        QTRY_COMPARE(m_frame->navigator()->length(), 2);
        // The edits must no longer be pending once the fan screen is open.
        QVERIFY(!Model::systemHasChanges());
        m_frame->navigator()->popView();
        // From here on the test uses home() and no longer the view pointer from the start, which
        // may be stale after the other screen was shown.
        QTRY_VERIFY(home());

        // The weather summary of the idle screen opens the weather screen...
        home()->setDefaultState();
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
        tap(home()->status()->weatherGroup());
        QTRY_COMPARE(m_frame->navigator()->length(), 2);
        m_frame->navigator()->popView();
        QTRY_VERIFY(home());

        // ...but without weather it does nothing, and does not wake the screen either.
        Model::setWeatherData(nullptr);
        home()->setDefaultState();
        home()->update();
        // The temperature does not depend on the weather data: it stays visible, and the message
        // beside it becomes the plain outside temperature caption.
        QVERIFY(home()->status()->outdoorTemp()->isVisibleTo(home()));
        QCOMPARE(home()->status()->weatherMessage()->text(), Texts::content("home.outsideTemp"));
        tap(home()->status()->weatherGroup());
        QCOMPARE(m_frame->navigator()->length(), 1);
        // A tap elsewhere on the idle screen would wake it, so the unchanged state shows that the
        // weather group keeps the tap to itself.
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
    }

    // Follows a demand event through both answers. Accept leaves the event running and only closes
    // the pop-up, while Override changes its status and takes its label away.
    void startedUtilityEvent()
    {
        startEvent("demand");
        HomeView *view = open();
        QVERIFY(view->utilityEvent()->utilityEventButton()->isVisibleTo(view));
        shot("HomeView_utilityEvent_idle");
        // The alert opens the pop-up without waking the screen first.
        tap(view->utilityEvent()->utilityEventButton());
        QCOMPARE(view->currentState(), HomeView::STATE_UTILITY_EVENT);
        QCOMPARE(view->utilityEvent()->utilityTitleLabel()->text(),
                 Texts::content("utilityEvent.popup.demand.title"));
        // The whole text must equal what message() composes, and the next check pins its beginning
        // to the summary for this type, so an empty or wrong composition does not pass.
        QCOMPARE(view->utilityEvent()->utilityTextArea()->text(), HomeUtilityEvent::message());
        QVERIFY(view->utilityEvent()->utilityTextArea()->text().startsWith(
            Texts::content("utilityEvent.popup.demand.summary")));
        QVERIFY(view->utilityEvent()->overrideButton()->isVisibleTo(view));
        shot("HomeView_utilityEvent");

        // Accept only closes it; the control screen shows the event's label.
        tap(view->utilityEvent()->acceptButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        // Accepting writes nothing back: the status stays "started" and does not return to
        // "accepted".
        QCOMPARE(Model::systemUtilityEventsData()->status(), QString("started"));
        QVERIFY(view->utilityEvent()->utilityEventLabel()->isVisibleTo(view));

        // Override: posted at once (demo: answered within the call), the event is no longer shown.
        view->setCurrentState(HomeView::STATE_UTILITY_EVENT);
        tap(view->utilityEvent()->overrideButton());
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::systemUtilityEventsData()->status(), QString("overridden"));
        // The override has already gone out, so the event data must not be left marked as changed,
        // or it would still count as waiting to be sent.
        QVERIFY(!Model::systemUtilityEventsHasChanges());
        QVERIFY(!view->utilityEvent()->utilityEventLabel()->isVisibleTo(view));
        // Overriding is not an edit of the view's own settings, so it must not leave the view with
        // changes to save.
        QVERIFY(!view->viewHasChanges());
    }

    // A message event shares the pop-up with demand events but has its own title, no Override
    // button, and no label on the control screen after it is closed.
    void messageEvent()
    {
        startEvent("message");
        HomeView *view = open();
        QVERIFY(view->utilityEvent()->utilityEventButton()->isVisibleTo(view));
        tap(view->utilityEvent()->utilityEventButton());
        QCOMPARE(view->utilityEvent()->utilityTitleLabel()->text(),
                 Texts::content("utilityEvent.popup.message.title"));
        // The utility's text as it came, never as markup.
        QCOMPARE(view->utilityEvent()->utilityTextArea()->textFormat(), Qt::PlainText);
        // The tags must appear as characters, just as the parser unescaped them. The blank line
        // marks the end of the utility's message, and more text may follow it.
        QVERIFY(view->utilityEvent()->utilityTextArea()->text().startsWith("Peak <b>hours</b> today\n\n"));
        QVERIFY(!view->utilityEvent()->overrideButton()->isVisibleTo(view));
        // A tap on the text counts as Accept.
        tap(view->utilityEvent()->utilityTextArea());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!view->utilityEvent()->utilityEventLabel()->isVisibleTo(view));
    }

    // The first edit names zone 2 together with its <enabled> element, because a bare <enabled>
    // pattern would hit the first one in the document. The \\s* allows for the line breaks and
    // indentation between the elements.
    void zoneListSkipsDisabledZones()
    {
        // Zone 2 switched off: the list offers 1, 3 and 4.
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(edited(
            Fixtures::demo("system.xml"), {{"<zone id=\"2\">\\s*<name>Zone 2</name>\\s*<enabled>on</enabled>",
                                            "<zone id=\"2\"><name>Zone 2</name><enabled>off</enabled>"},
                                           {"<name>Zone 3</name>", "<name>Den &amp; Office</name>"}})));
        HomeView *view = open();
        tap(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        tap(view->zoneButton());
        QCOMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        QVERIFY(view->chooser()->selectZoneLabel()->isVisibleTo(view));
        QList<int> zones;
        // The list also holds filler items, which are left out here. The index is the zone's
        // number and not its place in the list, so the second tile stands for zone 3.
        for (const TargetItem &item : view->chooser()->targetList()->items())
            if (!item.isFiller())
                zones.append(item.index);
        QCOMPARE(zones, QList<int>({1, 3, 4}));
        QCOMPARE(view->chooser()->targetList()->tiles().at(1)->labelDisplay()->text(),
                 QString("Den & Office"));
        shot("HomeView_chooser_zones");

        tap(view->chooser()->targetList()->tiles().at(1));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::zoneIndex(), 3);
        // A single & in a Qt button text marks a shortcut letter and is not drawn, so the button
        // needs it doubled. The tile's label above carries the name as it is.
        QCOMPARE(view->zoneButton()->text(), QString("Den && Office"));
        QVERIFY(!view->chooser()->selectZoneLabel()->isVisibleTo(view));

        // An empty tile chooses nothing and returns to the control screen.
        tap(view->zoneButton());
        // With three zones on offer the last tile is a filler.
        tap(view->chooser()->targetList()->tiles().last());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::zoneIndex(), 3);
    }

    // The demo data has one location and one system, so the drop-down shows only the zone entry,
    // and the separators go with the entries they would divide.
    void demoDropdownOffersOnlyZones()
    {
        HomeView *view = open();
        tap(view);
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(view->locationButton()->isEnabled());
        tap(view->locationButton());
        QCOMPARE(view->currentState(), HomeView::STATE_LOCATION);
        QVERIFY(view->locationButton()->isChecked());
        QVERIFY(!view->chooser()->currentLocationButton()->isVisibleTo(view));
        QVERIFY(!view->chooser()->currentSystemButton()->isVisibleTo(view));
        QVERIFY(view->chooser()->currentZoneButton()->isVisibleTo(view));
        QVERIFY(!view->chooser()->locationSystemSeparator()->isVisibleTo(view));
        QVERIFY(!view->chooser()->systemZoneSeparator()->isVisibleTo(view));
        QCOMPARE(view->chooser()->currentZoneButton()->text(),
                 Texts::content("locationMenu.zoneFormat", {"Zone 1"}));
        shot("HomeView_chooser_dropdown");
        // The single location and system offer no list.
        view->chooser()->currentLocationClickHandler();
        // Both handlers are called directly because their buttons are hidden and cannot be tapped.
        // The state must stay as it was after the two calls.
        view->chooser()->currentSystemClickHandler();
        QCOMPARE(view->currentState(), HomeView::STATE_LOCATION);
        tap(view->chooser()->currentZoneButton());
        QCOMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        // The toggle is checked only while the drop-down itself is open, not in the list reached
        // from it. That is why the next tap opens the drop-down again.
        QVERIFY(!view->locationButton()->isChecked());
        // The toggle from the list goes back to the drop-down.
        tap(view->locationButton());
        QCOMPARE(view->currentState(), HomeView::STATE_LOCATION);
        tap(view->locationButton());
        QCOMPARE(view->currentState(), HomeView::STATE_ACTIVE);

        // One zone left and no zoning: the toggle leads nowhere.
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(edited(
            Fixtures::demo("system.xml"), {{"<cfgzoning>on</cfgzoning>", "<cfgzoning>off</cfgzoning>"}})));
        // The view is put back on the control screen and then refreshed, so that the buttons are
        // judged by the new system data and not by the state the last tap left.
        view->setActiveState();
        view->update();
        QVERIFY(!view->locationButton()->isEnabled());
        QVERIFY(!view->systemButton()->isVisibleTo(view));
    }
};

// Supplies main(), with a QApplication since widgets are used. The generated moc file is included
// after the class because Q_OBJECT stands in a source file and not in a header.
QTEST_MAIN(tst_HomeStatusView)
#include "tst_HomeStatusView.moc"
