/*
 * Opens each status screen inside a ScreenFrame, with HomeView beneath it, and compares its
 * labels, rows and visibility with the English texts. A case fills the shared Model with the demo
 * documents, edits them if needed, opens a screen and reads its widgets. Edits made before opening
 * test the first drawing; edits made afterwards test what a timer tick or a new visit picks up.
 * Ticks are sent by hand through fire, so no case waits for a refresh interval to run out. The
 * Model and the fake clock are shared state, which init and cleanup reset around each case.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SkinnableContainer.h"
#include "components/TwoColumnListItemRenderer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/BorderContainerUniqueSides.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/status/AccessoryStatusListItemRenderer.h"
#include "views/status/AccessoryStatusView.h"
#include "views/status/EquipmentStatusView.h"
#include "views/status/StatusMenuView.h"
#include "views/status/StatusRefreshTimer.h"
#include "views/status/ZoneStatusHeadings.h"
#include "views/status/ZoneStatusView.h"
#include "views/status/ZoneStatusViewInnerClass0.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The status menu and the equipment, accessory and zone status screens over the demo documents and
// small variants of them: what each shows, how the timers redraw from the records the model holds,
// and the empty and loading states while records are missing.
namespace {

QString content(const QString &key, const QStringList &args = {})
{
    const QString text = Texts::content(key, args);
    // A missing text must stop the run: an empty expected string would equal an empty label, and
    // the comparison would pass without proving anything.
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// The texts of a list's rows: "left|right" for two-column rows, the label for the others.
QStringList rowTexts(MySolvaneList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        ItemRenderer *row = list->rendererAt(i);
        // A two-column row with nothing in it comes out as a lone "|", and one with only a left
        // text as "left|", so blank cells stay visible in the comparison. The cast tells the row
        // kinds apart, so a list may mix them.
        if (auto *two = qobject_cast<TwoColumnListItemRenderer *>(row))
            texts << two->labelDisplay()->text() + QLatin1Char('|') + two->labelRight()->text();
        else
            texts << row->labelDisplay()->text();
    }
    return texts;
}

// A tick of a screen's timer, as the timer gives it.
void fire(QTimer *timer)
{
    // Inside a helper QVERIFY returns from the helper alone. The failure is recorded, but the
    // calling case runs on to its next line.
    QVERIFY(timer);
    // timeout is a private signal of QTimer and can't be emitted from here directly, so it is
    // invoked by name. The connected slots run as they would on a real tick, and the timer's own
    // countdown is left alone.
    QMetaObject::invokeMethod(timer, "timeout");
    // Lets queued calls and events caused by the tick run before the caller compares anything.
    QCoreApplication::processEvents();
}

// A status document whose zones carry the given children, one zone element each.
QString statusWithZones(const QStringList &zones)
{
    // Ids count from 1, as the zone[1] paths used elsewhere do. The child elements are inserted
    // last, so a percent sign inside them is not taken for a placeholder: two entries give zone
    // id="1" and zone id="2" in list order.
    QString body;
    for (int i = 0; i < zones.size(); ++i)
        body += QStringLiteral("<zone id=\"%1\">%2</zone>").arg(i + 1).arg(zones.at(i));
    return QStringLiteral("<status><mode>cool</mode><zones>%1</zones></status>").arg(body);
}

// The room temperature is a string so that unusable readings such as "--" or an empty element can
// be given too. The set points are fixed at 68 and 74, which the zone rows then show as 68.0° and
// 74.0°.
QString zone(const QString &name, const QString &conditioning, const QString &rt = QStringLiteral("70"),
             const QString &enabled = QStringLiteral("on"))
{
    // The name is escaped because "Living & <Dining>" would otherwise break the XML. The values
    // are filled in by placeholder number and not by parameter order: conditioning is the second
    // parameter but goes in as %4.
    return QStringLiteral("<name>%1</name><enabled>%2</enabled><rt>%3</rt><htsp>68</htsp><clsp>74</clsp>"
                          "<zoneconditioning>%4</zoneconditioning>")
        .arg(name.toHtmlEscaped(), enabled, rt, conditioning);
}

} // namespace

// QtTest runs the private slots as cases, and a slot ending in _data supplies the rows for the
// slot of the same name. The clock is a member so that it outlives init and stays in force for the
// whole case.
class tst_StatusScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    template <typename T> T *open(ScreenFrame &frame)
    {
        // HomeView goes in first, so the screen under test lies at depth 2. Length checks count
        // from there: 2 means that a tap opened nothing, 3 that a row pushed a screen. Back from
        // the screen under test lands on HomeView.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>());
        return frame.top<T>();
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        // cleanup has already emptied the pointer, so the clock of the previous case is gone
        // before this one is made and two fake clocks never overlap.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        // QtTest calls this after a failed case as well, so a case that returns early leaves
        // neither its clock nor its documents to the next one.
        m_clock.reset();
        TestSupport::resetModel();
    }

    // ---- Status menu ----

    void statusMenuRowsFollowFirmwareAndZoning_data()
    {
        // The firmware decides whether the equipment row appears and the zoning flag decides the
        // zone row. The accessories row is expected in each data row. An empty shot name means
        // that no screenshot is saved.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("shot");
        const QString equipment = content(QStringLiteral("statusItem1"));
        const QString accessories = content(QStringLiteral("statusItem2"));
        const QString zones = content(QStringLiteral("statusItem3"));
        QTest::newRow("VARN, zoned") << "QTMX570391-01.21" << true
                                     << QStringList{equipment, accessories, zones} << "threeRows";
        // This row and the next stand on both sides of a version boundary: with the same model
        // prefix, 10.22.0 has the equipment row and 10.21.0 does not.
        QTest::newRow("ZEL 10.22.0, zoned")
            << "QTMX570284-10.22.0" << true << QStringList{equipment, accessories, zones} << "";
        QTest::newRow("ZEL 10.21.0, zoned")
            << "QTMX570284-10.21.0" << true << QStringList{accessories, zones} << "twoRows";
        QTest::newRow("VARN, not zoned")
            << "QTMX570391-01.21" << false << QStringList{equipment, accessories} << "";
        // With an empty firmware text the version can't qualify, so the equipment row is missing
        // and the accessories row is left alone.
        QTest::newRow("no firmware, not zoned") << "" << false << QStringList{accessories} << "oneRow";
    }
    void statusMenuRowsFollowFirmwareAndZoning()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, zoning);
        QFETCH(QStringList, rows);
        QFETCH(QString, shot);
        Model::initDemoData();
        // Both edits come before the menu opens, so its first drawing already follows them.
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), firmware);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgzoning"),
                                    zoning ? QStringLiteral("on") : QStringLiteral("off"));
        ScreenFrame frame;
        StatusMenuView *menu = open<StatusMenuView>(frame);
        QVERIFY(menu);
        QCOMPARE(menu->titleLabel()->text(), content(QStringLiteral("statusTitle")));
        QCOMPARE(menu->helpID(), QStringLiteral("EQUIPMENTSTATUS-EQS-1-0"));
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Status"));
        // The list comparison covers the number and order of the rows as well as their texts.
        QCOMPARE(rowTexts(menu->list()), rows);
        if (!shot.isEmpty())
            Screenshots::save(frame.window(), QStringLiteral("StatusMenuView_") + shot);

        // Each row pushes its screen; back returns to the menu.
        const QList<std::function<bool()>> opened = {
            [&] { return frame.top<EquipmentStatusView>() != nullptr; },
            [&] { return frame.top<AccessoryStatusView>() != nullptr; },
            [&] { return frame.top<ZoneStatusView>() != nullptr; }};
        // This list runs parallel to the checks in opened: the position of a row's text here picks
        // the check for its screen. With the rows {accessories, zones}, row 0 is found at position
        // 1, so AccessoryStatusView is expected although it is the first row shown. Adding a
        // screen means extending both lists in the same order.
        const QStringList all = {content(QStringLiteral("statusItem1")),
                                 content(QStringLiteral("statusItem2")),
                                 content(QStringLiteral("statusItem3"))};
        for (int i = 0; i < rows.size(); ++i) {
            // The menu is taken from the frame anew in each round, so the loop does not depend on
            // the earlier pointer still being the view on top after a push and a back.
            ScreenFrame::click(frame.top<StatusMenuView>()->list()->rendererAt(i));
            QVERIFY2(opened.at(int(all.indexOf(rows.at(i))))(), qPrintable(rows.at(i)));
            // Home, the menu and the pushed screen.
            QCOMPARE(frame.navigator()->length(), 3);
            // The three screens have different types, so the back button is reached through their
            // common base.
            ScreenFrame::click(qobject_cast<MySolvaneView *>(frame.top())->backButton());
            QVERIFY(frame.top<StatusMenuView>());
        }
    }

    // Opened while the system reloads (back from the zone screen during its reload): "loading" with
    // no rows, the way back open, and all its rows once the record is back.
    void statusMenuWaitsForTheSystemRecord()
    {
        Model::initDemoData();
        // This shared pointer keeps the record alive while the model holds none, so that the very
        // same record can be put back below.
        const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        StatusMenuView *menu = open<StatusMenuView>(frame);
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(menu->isBusyIndicatorShown());
        QVERIFY(!menu->list()->isVisible());
        QVERIFY(menu->backButton()->isEnabled());
        Screenshots::save(frame.window(), QStringLiteral("StatusMenuView_loading"));
        // A tap on the background brings no half-built menu.
        ScreenFrame::click(menu, QPoint(menu->width() / 2, menu->height() - 20));
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_LOADING);

        Model::setSystemData(system);
        // Nothing runs the event loop between setting the record and this check, so the menu has
        // to change its state within the setSystemData call.
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(menu->list()->isVisible());
        QCOMPARE(menu->list()->count(), 3);
        // A later reload leaves the rows as they are.
        Model::setSystemData(nullptr);
        QCOMPARE(menu->list()->count(), 3);
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_DEFAULT);
        // The model is without a system record again at this point, so this also shows that
        // leaving the menu does not depend on one.
        ScreenFrame::click(menu->backButton());
        QVERIFY(frame.top<standin::HomeView>());
    }

    // ---- Equipment status ----

    void equipmentShowsTheRecordsInThreeFrames()
    {
        Model::initDemoData();
        ScreenFrame frame;
        EquipmentStatusView *view = open<EquipmentStatusView>(frame);
        QVERIFY(view);
        QCOMPARE(view->helpID(), QStringLiteral("EQUIPMENTSTATUS-EQS-8-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Equipment Operating Status"));
        QCOMPARE(view->titleLabel()->text(), content(QStringLiteral("equipmentStatus.title")));
        // The demo: cooling while the humidifier runs; a two-stage heat pump, off, and a furnace.
        QCOMPARE(view->currentMode()->text(),
                 content(QStringLiteral("equipmentStatus.function.format"),
                         {content(QStringLiteral("equipmentStatus.function.coolHum"))}));
        // The expected text is read from the same record the screen draws from. The check for a
        // non-empty text below is needed because two empty strings would match as well.
        QCOMPARE(view->operatingStatus()->text(), Model::systemStatusData()->operatingStatusMessage());
        QVERIFY(!view->operatingStatus()->text().isEmpty());
        const QString off = content(QStringLiteral("equipmentStatus.srcStatus.off"));
        // The table has three rows: the heat pump, a row with both columns blank, and the fan. The
        // blank one counts as a row, which is why the later case expects a count of 3 once the
        // table is filled again.
        QCOMPARE(rowTexts(view->equipmentList()),
                 (QStringList{content(QStringLiteral("equipmentStatus.srcLabel.hp")) + "|" + off, "|",
                              content(QStringLiteral("equipmentStatus.fan")) + "|" + off}));
        // The ventilator has a label but no state, so its right column is expected to be empty and
        // not "off".
        QCOMPARE(rowTexts(view->accessoriesList()),
                 (QStringList{content(QStringLiteral("equipmentStatus.humidifier")) + "|" +
                                  content(QStringLiteral("equipmentStatus.srcStatus.on")),
                              content(QStringLiteral("equipmentStatus.ventilator")) + "|"}));
        QVERIFY(view->equipmentList()->isVisible());
        QVERIFY(!view->loadingNotice()->isVisible());

        // Frames: the function line and the accessories show their bottom line only, the equipment
        // its right and bottom lines.
        const auto lines = [view](const char *name) {
            auto *frameSkin = static_cast<BorderContainerUniqueSides *>(
                view->findChild<SkinnableContainer *>(QString::fromLatin1(name))->skin());
            // The order is top, right, bottom, left, so {false, true, true, false} means the right
            // and bottom lines. isVisible is true only for a widget whose parents are shown too,
            // so the screen must be open when this is called.
            return QList<bool>{frameSkin->topLine()->isVisible(), frameSkin->rightLine()->isVisible(),
                               frameSkin->bottomLine()->isVisible(), frameSkin->leftLine()->isVisible()};
        };
        QCOMPARE(lines("currentModeContainer"), (QList<bool>{false, false, true, false}));
        QCOMPARE(lines("equipmentListContainer"), (QList<bool>{false, true, true, false}));
        QCOMPARE(lines("accessoriesListContainer"), (QList<bool>{false, false, true, false}));
        Screenshots::save(frame.window(), QStringLiteral("EquipmentStatusView_demo"));

        // Rows refuse selection: a tap does nothing.
        ScreenFrame::click(view->equipmentList()->rendererAt(0));
        ScreenFrame::click(view->accessoriesList()->rendererAt(0));
        // An index of -1 is a list without a selection. The unchanged length below shows that the
        // taps opened no screen either.
        QCOMPARE(view->equipmentList()->selectedIndex(), -1);
        QCOMPARE(view->accessoriesList()->selectedIndex(), -1);
        QCOMPARE(frame.navigator()->length(), 2);

        QVERIFY(view->timer()->isActive());
        QVERIFY(!view->timer()->isSingleShot());
        // This case sets no interval through Seams, so the timer is expected to run at the
        // screen's own constant.
        QCOMPARE(view->timer()->interval(), EquipmentStatusView::REFRESH_INTERVAL);
    }

    // A tick shows the records as the model holds them at that moment, not before; a missing unit
    // record empties the table beside the loading notice until both are back.
    void equipmentRedrawsAtEachTickFromTheRecordsHeld()
    {
        // This has to be set before the screen opens, because the timer gets its interval then. A
        // minute is far longer than the case takes, so the redraws below come from fire and not
        // from a real tick.
        Seams::setInterval(EquipmentStatusView::REFRESH_INTERVAL_NAME, 60000);
        Model::initDemoData();
        ScreenFrame frame;
        EquipmentStatusView *view = open<EquipmentStatusView>(frame);
        QCOMPARE(view->timer()->interval(), 60000);
        const QString before = view->currentMode()->text();

        DocumentEdit::setStatusText(QStringLiteral("mode"), QStringLiteral("gasheat"));
        DocumentEdit::setStatusText(QStringLiteral("humid"), QStringLiteral("off"));
        DocumentEdit::setStatusText(QStringLiteral("oprstsmsg"), QStringLiteral("heating & <fast>"));
        // The edits alone must not reach the screen. Without this check, a screen that redrew on
        // each change of the record would pass the rest of the case.
        QCOMPARE(view->currentMode()->text(), before);
        fire(view->timer());
        QCOMPARE(view->currentMode()->text(),
                 content(QStringLiteral("equipmentStatus.function.format"),
                         {content(QStringLiteral("equipmentStatus.function.heat"))}));
        QCOMPARE(view->operatingStatus()->text(), QStringLiteral("heating & <fast>"));
        // The message comes from the document, and a QLabel left to detect the format itself could
        // take "<fast>" for a tag and hide it.
        QCOMPARE(view->operatingStatus()->textFormat(), Qt::PlainText);

        // No outdoor unit record: the function is computed without an outdoor type, the table
        // empties and the notice shows.
        const auto odu = Model::systemOduStatusData;
        // The record is kept in odu and the model's pointer is cleared directly, so the status
        // record stays in place and the tick still has something to draw from.
        Model::systemOduStatusData = nullptr;
        DocumentEdit::setStatusText(QStringLiteral("mode"), QStringLiteral("cool"));
        DocumentEdit::setStatusText(QStringLiteral("odu"), QString());
        fire(view->timer());
        QCOMPARE(view->equipmentList()->count(), 0);
        QVERIFY(!view->equipmentList()->isVisible());
        QVERIFY(view->loadingNotice()->isVisible());
        QCOMPARE(view->loadingNotice()->text(), content(QStringLiteral("equipmentStatus.loading")));
        // Although the mode says "cool", the function line reads "off": the humidifier was
        // switched off above and no outdoor type is left from which cooling could be shown.
        QCOMPARE(view->currentMode()->text(),
                 content(QStringLiteral("equipmentStatus.function.format"),
                         {content(QStringLiteral("equipmentStatus.function.off"))}));
        // The accessories don't depend on the unit records, so their two rows stay while the
        // equipment table is empty.
        QCOMPARE(view->accessoriesList()->count(), 2);
        Screenshots::save(frame.window(), QStringLiteral("EquipmentStatusView_loading"));

        // While the system reloads nothing changes; the notice goes at the first tick with both.
        Model::setSystemStatusData(nullptr);
        // The outdoor record is back but the status record is gone, so the tick has to leave the
        // screen as it was, with the notice still showing.
        Model::systemOduStatusData = odu;
        fire(view->timer());
        QVERIFY(view->loadingNotice()->isVisible());
        // Loads the complete demo documents again instead of the edited ones, so the table is
        // expected to have its original three rows after the next tick.
        Model::initDemoData();
        fire(view->timer());
        QVERIFY(!view->loadingNotice()->isVisible());
        QCOMPARE(view->equipmentList()->count(), 3);
    }

    // Covered by another screen, the screen has left the stage: its timer stops at its next tick.
    void equipmentTimerStopsOffTheStage()
    {
        Model::initDemoData();
        ScreenFrame frame;
        EquipmentStatusView *view = open<EquipmentStatusView>(frame);
        // A QPointer turns null when its object is deleted, so the case can tell a timer that went
        // away with its screen from one that was merely stopped.
        QPointer<StatusRefreshTimer> timer = view->timer();
        const QString shown = view->currentMode()->text();
        frame.navigator()->pushView(ViewNavigator::factory<AccessoryStatusView>());
        // The mode is changed so that an unwanted redraw would show: with unchanged data the old
        // text would still match after a full redraw.
        DocumentEdit::setStatusText(QStringLiteral("mode"), QStringLiteral("gasheat"));
        fire(timer);
        // fire needs a live timer, so it must outlast the push, but it may be gone once the events
        // have run. The screen is read inside this branch alone, because it may have gone together
        // with its timer.
        if (timer) {
            QVERIFY(!timer->isActive());
            QCOMPARE(view->currentMode()->text(), shown);
        }
        QVERIFY(frame.top<AccessoryStatusView>());
    }

    // ---- Accessory status ----

    void accessoryRowsAreBuiltOncePerVisit()
    {
        Model::initDemoData();
        DocumentEdit::setSystemText(QStringLiteral("config/cfghumid"), QStringLiteral("off"));
        // Above 100 on purpose, to show that the level is passed on as it stands.
        DocumentEdit::setStatusText(QStringLiteral("filtrlvl"), QStringLiteral("105"));
        DocumentEdit::setStatusText(QStringLiteral("uvlvl"), QString());
        ScreenFrame frame;
        AccessoryStatusView *view = open<AccessoryStatusView>(frame);
        QCOMPARE(view->helpID(), QStringLiteral("EQUIPMENTSTATUS-EQS-4-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Accessories Status"));
        QCOMPARE(view->titleLabel()->text(), content(QStringLiteral("accessoryStatus.title")));
        // The percent sign belongs to the suffix, so a row without a level still shows it: "105"
        // gives "105% " and the word, while an empty level gives "% " and the word.
        const QString used = QStringLiteral("% ") + content(QStringLiteral("used"));
        QStringList names, values;
        QList<bool> enabled;
        for (int i = 0; i < view->list()->count(); ++i) {
            auto *row = qobject_cast<AccessoryStatusListItemRenderer *>(view->list()->rendererAt(i));
            // A row of another type would make the cast null, so the case ends here before the row
            // is read.
            QVERIFY(row);
            names << row->labelDisplay()->text();
            values << row->valueDisplay()->text();
            enabled << row->isEnabled();
        }
        QCOMPARE(names,
                 (QStringList{content(QStringLiteral("filter")), content(QStringLiteral("humidifier")),
                              content(QStringLiteral("uvLights")), content(QStringLiteral("ventilator"))}));
        // No bound on a level; a missing one shows the suffix alone; the humidifier the configuration
        // lacks is greyed with its level still shown; the filter is always there.
        QCOMPARE(values, (QStringList{"105" + used, "80" + used, used, "90" + used}));
        QCOMPARE(enabled, (QList<bool>{true, false, true, true}));
        Screenshots::save(frame.window(), QStringLiteral("AccessoryStatusView_greyed"));

        // A status reload while the screen is open shows on the next visit only.
        DocumentEdit::setStatusText(QStringLiteral("filtrlvl"), QStringLiteral("12"));
        // Gives a redraw that might be queued the time to run. Comparing at once would miss a
        // screen that updates a little later.
        QTest::qWait(20);
        QCOMPARE(qobject_cast<AccessoryStatusListItemRenderer *>(view->list()->rendererAt(0))->value(),
                 "105" + used);
        ScreenFrame::click(view->backButton());
        frame.navigator()->pushView(ViewNavigator::factory<AccessoryStatusView>());
        // The pointer is renewed because the earlier screen was left through its back button. The
        // new one reads the record on opening and finds 12 there.
        view = frame.top<AccessoryStatusView>();
        QCOMPARE(qobject_cast<AccessoryStatusListItemRenderer *>(view->list()->rendererAt(0))->value(),
                 "12" + used);
        // Choosing a row does nothing.
        ScreenFrame::click(view->list()->rendererAt(1));
        QCOMPARE(frame.navigator()->length(), 2);
    }

    // ---- Zone status ----

    void zoneRowsShowEveryPicture()
    {
        Model::initDemoData();
        // This is the mode in the configuration, and it is what dims the cool-to column below. The
        // status document made by statusWithZones says "cool", so the rows would fail the check if
        // they took the permission from there.
        DocumentEdit::setSystemText(QStringLiteral("config/mode"), QStringLiteral("heat"));
        // The zones vary one thing at a time: a name with markup characters, a state in capitals,
        // two unusable temperatures, a fraction, and an enabled text with a capital letter.
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(statusWithZones({
            zone(QStringLiteral("Living & <Dining>"), QStringLiteral("active_heat")),
            zone(QStringLiteral("Bedrooms"), QStringLiteral("PREP_PEND_HEAT"), QStringLiteral("--")),
            zone(QStringLiteral("Kitchen"), QStringLiteral("active_cool"), QString()),
            zone(QStringLiteral("Den"), QStringLiteral("pending_cool")),
            zone(QStringLiteral("Attic"), QStringLiteral("fan"), QStringLiteral("71.5")),
            zone(QStringLiteral("Basement"), QStringLiteral("idle"), QStringLiteral("70"),
                 QStringLiteral("On")),
        })));
        ScreenFrame frame;
        ZoneStatusView *view = open<ZoneStatusView>(frame);
        QCOMPARE(view->helpID(), QStringLiteral("EQUIPMENTSTATUS-EQS-7-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Zone Status"));
        QCOMPARE(view->titleLabel()->text(), content(QStringLiteral("zoneStatus.title")));
        QCOMPARE(view->headings()->heatToHeading()->text(),
                 content(QStringLiteral("zoneStatus.header.heatTo")));
        QVERIFY(view->dataDisplay()->isVisible());
        QVERIFY(!view->errMessage()->isVisible());

        struct Shown {
            QString name, heat, actual, cool, heatIcon, coolIcon;
        };
        // Expected for "--" and for an empty temperature alike. The set points in the same row are
        // still shown.
        const QString bad = content(QStringLiteral("zoneStatus.badData"));
        const QString idle = ZoneStatusRows::ART_IDLE;
        // A heating state changes the heat icon and a cooling state the cool icon, while the other
        // icon stays idle; "fan" leaves both idle. Numbers are shown with one decimal, so "70"
        // becomes "70.0°" and "71.5" stays 71.5. Capitals make no difference to the state:
        // PREP_PEND_HEAT gives the pending heat picture.
        const QList<Shown> expected = {
            {"Living & <Dining>", "68.0°", "70.0°", "74.0°", ZoneStatusRows::ART_ACTIVE_HEAT, idle},
            {"Bedrooms", "68.0°", bad, "74.0°", ZoneStatusRows::ART_PENDING_HEAT, idle},
            {"Kitchen", "68.0°", bad, "74.0°", idle, ZoneStatusRows::ART_ACTIVE_COOL},
            {"Den", "68.0°", "70.0°", "74.0°", idle, ZoneStatusRows::ART_PENDING_COOL},
            {"Attic", "68.0°", "71.5°", "74.0°", idle, idle},
        };
        // "On" is not "on": the basement is not listed.
        QCOMPARE(view->zoneList()->count(), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i) {
            auto *row = qobject_cast<ZoneStatusViewInnerClass0 *>(view->zoneList()->rendererAt(i));
            QVERIFY(row);
            const Shown &e = expected.at(i);
            QCOMPARE(row->labelDisplay()->text(), e.name);
            QCOMPARE(row->labelDisplay()->textFormat(), Qt::PlainText);
            QCOMPARE(row->heatToLabel()->text(), e.heat);
            QCOMPARE(row->actualLabel()->text(), e.actual);
            QCOMPARE(row->coolToLabel()->text(), e.cool);
            QCOMPARE(row->heatActivity()->source(), e.heatIcon);
            QCOMPARE(row->coolActivity()->source(), e.coolIcon);
            // Heating only: the cool-to set point is dimmed.
            QVERIFY(row->row().isHeatAllowed && !row->row().isCoolAllowed);
            QVERIFY(StyleSheet::styleName(row->coolToLabel()).contains(QLatin1String("zoneStatusDimmed")));
            QVERIFY(!StyleSheet::styleName(row->heatToLabel()).contains(QLatin1String("zoneStatusDimmed")));
        }
        // The headings stand over their columns.
        auto *first = view->zoneList()->rendererAt(0);
        // Headings and row labels have different parents, so their positions can be compared only
        // after mapping both to the window.
        const auto x = [](QWidget *w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); };
        QCOMPARE(x(view->headings()->zoneHeading()), x(first->labelDisplay()));
        // In this column the activity icon stands before the temperature. The heading is aligned
        // with the icon, so the icon's width and the gap are taken off the label's position.
        QCOMPARE(x(view->headings()->actualHeading()),
                 x(qobject_cast<ZoneStatusViewInnerClass0 *>(first)->actualLabel()) -
                     (ZoneStatusViewInnerClass0::ICON_SIZE + ZoneStatusViewInnerClass0::ICON_GAP));
        Screenshots::save(frame.window(), QStringLiteral("ZoneStatusView_pictures"));
    }

    // The tick redraws first, from the records held; with no zone enabled only the message shows,
    // and the list comes back at the next tick once a zone is enabled again.
    void zoneTicksRedrawTheListOrTheMessage()
    {
        Model::initDemoData();
        Seams::setInterval(ZoneStatusView::REFRESH_INTERVAL_NAME, 60000);
        ScreenFrame frame;
        ZoneStatusView *view = open<ZoneStatusView>(frame);
        QCOMPARE(view->zoneList()->count(), 4);
        QCOMPARE(view->timer()->interval(), 60000);

        // The index in the path counts from 1, so 1 to 4 switches off all four demo zones.
        for (int z = 1; z <= 4; ++z)
            DocumentEdit::setStatusText(QStringLiteral("zones/zone[%1]/enabled").arg(z),
                                        QStringLiteral("off"));
        // The list still has its four rows: the edits wait for the tick.
        QCOMPARE(view->zoneList()->count(), 4);
        fire(view->timer());
        QVERIFY(!view->dataDisplay()->isVisible());
        QVERIFY(view->errMessage()->isVisible());
        QCOMPARE(view->errMessage()->text(), content(QStringLiteral("zoneStatus.err.noZones")));
        Screenshots::save(frame.window(), QStringLiteral("ZoneStatusView_noZones"));

        // Zone 3 alone is switched on again, so one row is expected and not the earlier four.
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[3]/enabled"), QStringLiteral("on"));
        fire(view->timer());
        QVERIFY(view->dataDisplay()->isVisible());
        QVERIFY(!view->errMessage()->isVisible());
        QCOMPARE(view->zoneList()->count(), 1);

        // While the system reloads the list keeps its rows.
        Model::setSystemData(nullptr);
        // The status record is still there and only the system record is missing, yet the tick
        // must neither clear the list nor bring up the message.
        fire(view->timer());
        QCOMPARE(view->zoneList()->count(), 1);
        QVERIFY(view->dataDisplay()->isVisible());
    }

    void zoneStatusStartsItsTimerWithoutAsking()
    {
        Model::initDemoData();
        ScreenFrame frame;
        ZoneStatusView *view = open<ZoneStatusView>(frame);
        // Nothing but opening the screen has happened here, so the screen must have started the
        // timer itself.
        QVERIFY(view->timer()->isActive());
        QVERIFY(!view->timer()->isSingleShot());
        QCOMPARE(view->timer()->interval(), ZoneStatusView::REFRESH_INTERVAL);
        Screenshots::save(frame.window(), QStringLiteral("ZoneStatusView_demo"));
    }
};

// Creates the application object and runs the cases. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_StatusScreens)
#include "tst_StatusScreens.moc"
