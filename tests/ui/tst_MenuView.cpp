#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRow.h"
#include "views/menu/MenuView.h"
#include "views/weather/WeatherView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Stands in for the first screen of a feature the menu opens.
class FeatureScreen : public MySolvaneView {
    Q_OBJECT
public:
    // The id tells which row opened the screen, and hidden tells whether it came from the hold
    // rather than the tap. Both are constant, so a test reads exactly what the factory passed in.
    explicit FeatureScreen(int id, bool hidden = false) : id(id), hidden(hidden) {}
    const int id;
    const bool hidden;
};

// The order matters: gates() walks this list to build the expected cells, so it has to match the
// order of the rows on screen. A new row that the demo record shows must be added here at its
// place.
const QList<int> ALL_IDS = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 14, 15, 16, 17};
// The rows whose screens the tests stand in for (the weather row opens the real weather screen).
const QList<int> FEATURE_IDS = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 14, 15, 17};

using Edits = QList<QPair<QString, QString>>;

// The demo system document with the first element of each name given a new text.
QString systemDocument(const Edits &edits)
{
    // Edits apply one after another to the same text, and each changes the first match only. The
    // pattern takes an element without attributes that holds plain text, or its self-closing form,
    // so an element with children does not match.
    QString xml = Fixtures::demo("system.xml");
    for (const auto &[name, value] : edits) {
        const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(name));
        const QRegularExpressionMatch match = element.match(xml);
        // With assertions on, an edit that names an element the document lacks stops here, instead
        // of running the test on an unchanged record.
        Q_ASSERT(match.hasMatch());
        // Replacing by position puts the value in as it is; a backslash in it is not read as a
        // reference to a captured group.
        xml.replace(match.capturedStart(), match.capturedLength(),
                    QStringLiteral("<%1>%2</%1>").arg(name, value));
    }
    return xml;
}

} // namespace

class tst_MenuView : public QObject {
    Q_OBJECT

    MenuView *open(ScreenFrame &frame)
    {
        // Home lies below the menu, so the navigator holds two views from here on. A test that
        // opens one more screen expects a length of 3.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<MenuView>());
        return frame.top<MenuView>();
    }

    // Every item shown, in order, with whether its cell can be used.
    static QList<QPair<int, bool>> cells(MenuView *menu)
    {
        // Keeps the order of the renderers, so comparing two such lists checks presence, order and
        // usability at once.
        QList<QPair<int, bool>> result;
        for (MenuItemRenderer *cell : menu->list()->renderers())
            result.append({cell->data()->id(), cell->isEnabled()});
        return result;
    }

    // Every row's screen is a stand-in, as if every feature were built.
    static void registerStandIns()
    {
        // Default gates and an empty brand are enough here, because only the screen names and ids
        // of the rows are used.
        for (const MenuRow &row : MySolvaneScreens::mainMenu(MenuGates(), QString())) {
            const int id = row.rowValue().toInt();
            // Ids 13 and 16 are in ALL_IDS but not in FEATURE_IDS, so their rows keep what the
            // table holds for them.
            if (!FEATURE_IDS.contains(id))
                continue;
            // The id is captured by value because the factory runs long after this loop variable
            // is gone.
            if (!row.screenName().isEmpty())
                MySolvaneScreens::setFactory(row.screenName(), [id] { return new FeatureScreen(id); });
            // A hold screen gets the same id as the tap screen of its row; only the hidden flag
            // tells the two apart.
            if (!row.holdScreenName().isEmpty())
                MySolvaneScreens::setFactory(row.holdScreenName(),
                                             [id] { return new FeatureScreen(id, true); });
        }
    }

    static void fire(QTimer *timer)
    {
        // Ends a wait without spending the time. The timer is stopped first, so it cannot run out
        // a second time by itself, and the signal is then invoked by name because the timeout
        // signal of QTimer cannot be emitted from outside the class.
        QVERIFY(timer->isActive());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<standin::LoginViewScrolling>());
        registerStandIns();
    }
    void cleanup()
    {
        // Also runs after a failed test, so changed factories do not leak into the next one.
        // unbuiltFeaturesAreDisabled() calls it in mid-test too, so it has to bear running twice
        // in a row.
        MySolvaneScreens::resetFactories();
        TestSupport::resetModel();
    }

    void gates_data()
    {
        // An id under "absent" must not be shown at all; an id under "disabled" must be shown but
        // take no press. Ids named in neither column are expected to be shown and usable.
        QTest::addColumn<bool>("record");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QList<int>>("absent");
        QTest::addColumn<QList<int>>("disabled");
        using L = QList<int>;
        // Fills the "record" column with true, so the rows below give only their edits and the two
        // id lists.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name) << true; };
        // The demo profile: VARN firmware, first brand, gas furnace with a two-stage heat pump.
        row("demo") << Edits{} << L{} << L{};
        // Rows 1 and 2 stay on screen and are only disabled, unlike the packaged units below,
        // which lose row 6 altogether.
        row("programming off") << Edits{{"cfgpgm", "off"}} << L{} << L{1, 2};
        row("packaged heat pump") << Edits{{"idutype", "PacHP"}} << L{6} << L{};
        row("packaged gas") << Edits{{"idutype", "GASPAC"}} << L{6} << L{};
        // The same outdoor unit appears twice: without the sensor row 6 is disabled, and with the
        // sensor switched on it is usable again.
        row("geothermal without EWT sensor") << Edits{{"odutype", "GEOHP"}} << L{} << L{6};
        row("geothermal with EWT sensor")
            << Edits{{"odutype", "GEOHP"}, {"ewtsensorpresent", "on"}} << L{} << L{};
        // These two versions sit on either side of a limit: 10.21.9 hides rows 10 and 14, while
        // 10.22.0 hides only 14. Firmware text that cannot be read counts like the older one.
        row("ZEL 10.21.9") << Edits{{"firmware", "QTMX570284-10.21.9"}} << L{10, 14} << L{};
        row("ZEL 10.22.0") << Edits{{"firmware", "QTMX570284-10.22.0"}} << L{14} << L{};
        row("unreadable firmware") << Edits{{"firmware", "garbage"}} << L{10, 14} << L{};
        // Capacity 0 leaves row 10 shown but disabled, and capacity 10 in the next row makes it
        // usable.
        row("electric of capacity 0")
            << Edits{{"idusource", "electric"}, {"iducapacity", "0"}} << L{} << L{10};
        row("electric of capacity 10")
            << Edits{{"idusource", "Electric"}, {"iducapacity", "10"}} << L{} << L{};
        row("gas without heat pump") << Edits{{"odutype", "ac2stg"}} << L{} << L{10};
        row("second brand") << Edits{{"brand", "TOLMEK"}} << L{} << L{};
        // Row 14 stays for the second brand but goes for the third, and a brand the program does
        // not know is treated like the third.
        row("third brand") << Edits{{"brand", "Urvo"}} << L{14} << L{};
        row("unknown brand") << Edits{{"brand", "Acme"}} << L{14} << L{};
        row("zoning off") << Edits{{"cfgzoning", "off"}} << L{} << L{11};
        // Written out in full because it is the one row whose "record" column is false.
        QTest::newRow("no system record") << false << Edits{} << L{10, 14, 15} << L{1, 2, 11};
    }
    void gates()
    {
        QFETCH(bool, record);
        // The Edits alias is needed here: the comma inside the full template type would split the
        // macro's arguments.
        QFETCH(Edits, edits);
        QFETCH(QList<int>, absent);
        QFETCH(QList<int>, disabled);
        // Without a record nothing is stored, and the menu opens on the Model as init() reset it.
        if (record)
            Model::setSystemData(std::make_shared<MySolvaneSystemData>(systemDocument(edits)));
        ScreenFrame frame;
        MenuView *menu = open(frame);
        QVERIFY(menu);
        // Takes ALL_IDS, drops the absent ids and marks the disabled ones. For "programming off"
        // the list starts with 0 usable, 1 and 2 disabled, 3 usable.
        QList<QPair<int, bool>> expected;
        for (int id : ALL_IDS) {
            if (!absent.contains(id))
                expected.append({id, !disabled.contains(id)});
        }
        QCOMPARE(cells(menu), expected);
        if (QByteArray(QTest::currentDataTag()) == "demo")
            Screenshots::save(frame.window(), QStringLiteral("MenuView_demo"));
        if (QByteArray(QTest::currentDataTag()) == "programming off")
            Screenshots::save(frame.window(), QStringLiteral("MenuView_programmingOff"));
    }

    void everyRowNamesAScreenOfTheTable()
    {
        // A misspelt name would leave its row disabled for good.
        const QStringList names = MySolvaneScreens::names();
        // A row can name two screens, one for the tap and one for the hold, and an empty name
        // means it has none. Both are looked up, since either could be misspelt.
        for (const MenuRow &row : MySolvaneScreens::mainMenu(MenuGates(), Model::BRAND_HALVERN)) {
            if (!row.screenName().isEmpty())
                QVERIFY2(names.contains(row.screenName()), qPrintable(row.screenName()));
            if (!row.holdScreenName().isEmpty())
                QVERIFY2(names.contains(row.holdScreenName()), qPrintable(row.holdScreenName()));
        }
        // For these four a known name is not enough: the table must also hold a factory that can
        // build the screen.
        for (const QString &name : {MySolvaneScreens::FIRST_SCREEN, MySolvaneScreens::LOGIN_VIEW,
                                    MySolvaneScreens::HOME_VIEW, MySolvaneScreens::MENU_VIEW})
            QVERIFY2(MySolvaneScreens::factory(name), qPrintable(name));
    }

    void utilityEventsItemFollowsTheConfiguration()
    {
        QString xml = Fixtures::demo("system.xml");
        // The two groups keep the surrounding tags, so only the text between them changes. The
        // enabled element must come directly after the opening tag, with nothing but white space
        // between.
        const QRegularExpression flag(QStringLiteral("(<utilityEvent>\\s*<enabled>)[^<]*(</enabled>)"));
        // Without this check a pattern that matches nothing would leave the document as it was,
        // and the loop would test the same record twice.
        QVERIFY(flag.match(xml).hasMatch());
        for (const QString &value : {QStringLiteral("false"), QStringLiteral("ON")}) {
            // The replacement works on a copy, so the second pass starts from the demo text again.
            // The capital "ON" must count as switched on.
            Model::setSystemData(std::make_shared<MySolvaneSystemData>(
                QString(xml).replace(flag, QStringLiteral("\\1") + value + QStringLiteral("\\2"))));
            ScreenFrame frame;
            MenuView *menu = open(frame);
            QCOMPARE(menu->list()->rendererFor(MenuView::MENU_UTILITY_EVENTS) != nullptr, value == "ON");
        }
    }

    void tapsOpenTheirScreensAndDisabledItemsIgnoreThem()
    {
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(systemDocument({{"cfgpgm", "off"}})));
        ScreenFrame frame;
        MenuView *menu = open(frame);
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Menu"));
        QVERIFY(menu->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(menu->helpID(), QStringLiteral("MENU-MUS-0-0"));

        // Greyed art and a cell that takes no press: no hold starts, nothing opens.
        MenuItemRenderer *schedules = menu->list()->rendererFor(MenuView::MENU_SCHEDULES);
        QCOMPARE(schedules->icon()->source(), QStringLiteral("menu_schedules_disabled"));
        ScreenFrame::press(schedules);
        QVERIFY(!schedules->holdTimer()->isActive());
        ScreenFrame::release(schedules);
        // Compares the pointer, so it must be the very same menu and not a new one of the same
        // type.
        QCOMPARE(frame.top(), menu);

        ScreenFrame::click(menu->list()->rendererFor(MenuView::MENU_ACTIVITIES));
        auto *feature = frame.top<FeatureScreen>();
        QVERIFY(feature);
        QCOMPARE(feature->id, MenuView::MENU_ACTIVITIES);
        QVERIFY(!feature->data());
        // Home, menu and the opened screen.
        QCOMPARE(frame.navigator()->length(), 3);
    }

    void unbuiltFeaturesAreDisabled()
    {
        cleanup(); // the program's own table, and no hidden screen
        MySolvaneScreens::setFactory(MySolvaneScreens::FIRST_SCREEN,
                                     ViewNavigator::factory<standin::LoginViewScrolling>());
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(Fixtures::demo("system.xml")));
        ScreenFrame frame;
        MenuView *menu = open(frame);
        // The expectation comes from the program's own table, so the test keeps holding as more
        // features get their screens. The logout row is the exception, being usable without one.
        for (const auto &[id, enabled] : cells(menu))
            QCOMPARE(enabled, bool(MenuView::featureScreen(id)) || id == MenuView::MENU_LOGOUT);
        // Art without a greyed form is dimmed on a disabled cell.
        MenuItemRenderer *service = menu->list()->rendererFor(MenuView::MENU_SERVICE);
        // Only checked while the service screen is not built; once it is, the cell is enabled and
        // the art is not dimmed.
        if (!service->isEnabled()) {
            QCOMPARE(service->icon()->source(), QStringLiteral("menu_service_halvern"));
            QVERIFY(qobject_cast<QGraphicsOpacityEffect *>(service->icon()->graphicsEffect()));
        }
        ScreenFrame::click(menu->list()->rendererFor(MenuView::MENU_WEATHER));
        QVERIFY(frame.top<WeatherView>());
    }

    void holdOnTheServiceItem()
    {
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(Fixtures::demo("system.xml")));
        ScreenFrame frame;
        MenuView *menu = open(frame);
        MenuItemRenderer *service = menu->list()->rendererFor(MenuView::MENU_SERVICE);
        // A guarded pointer, because the release below may delete the menu together with its
        // timer. It then turns null, where a plain pointer would dangle.
        QPointer<QTimer> timer = service->holdTimer();
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isSingleShot());

        // Released before 5000 ms: the service screen.
        ScreenFrame::press(service);
        QVERIFY(timer->isActive());
        // The press alone selects the cell, before any release. The cast is there because QCOMPARE
        // wants the same type on both sides.
        QCOMPARE(menu->list()->selectedIndex(), int(menu->list()->renderers().indexOf(service)));
        QCOMPARE(service->currentState(), MenuItemRenderer::STATE_SELECTED);
        ScreenFrame::release(service);
        // The menu may be gone already; its timer must not run on.
        QVERIFY(!timer || !timer->isActive());
        QCOMPARE(frame.top<FeatureScreen>()->id, MenuView::MENU_SERVICE);
        QVERIFY(!frame.top<FeatureScreen>()->hidden);
        frame.navigator()->popView();

        // Held for 5000 ms: the hidden settings open when the time is up; the release opens nothing more.
        menu = frame.top<MenuView>();
        // Fetched anew, because the menu that shows after popView() need not be the object from
        // before.
        service = menu->list()->rendererFor(MenuView::MENU_SERVICE);
        ScreenFrame::press(service);
        fire(service->holdTimer());
        QVERIFY(frame.top<FeatureScreen>());
        QVERIFY(frame.top<FeatureScreen>()->hidden);
        ScreenFrame::release(service);
        QVERIFY(frame.top<FeatureScreen>()->hidden);
        // If the release had opened one more screen, the length would be 4.
        QCOMPARE(frame.navigator()->length(), 3);
    }

    void slidingOffCancelsTheHold()
    {
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(Fixtures::demo("system.xml")));
        ScreenFrame frame;
        MenuView *menu = open(frame);
        MenuItemRenderer *service = menu->list()->rendererFor(MenuView::MENU_SERVICE);
        ScreenFrame::press(service);
        QVERIFY(service->holdTimer()->isActive());
        // 20 pixels to the left of the cell at half its height, so the pointer leaves sideways.
        // That must stop the timer and clear the selection while the button is still down.
        ScreenFrame::drag(service, QPoint(-20, service->height() / 2));
        QVERIFY(!service->holdTimer()->isActive());
        QCOMPARE(menu->list()->selectedIndex(), -1);
        ScreenFrame::release(service, QPoint(-20, service->height() / 2));
        QCOMPARE(frame.top(), menu);
    }

    void holdOnAnotherItemActsAsATap()
    {
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(Fixtures::demo("system.xml")));
        // registerStandIns() leaves the weather row alone, so its real screen is registered here.
        MySolvaneScreens::setFactory(MySolvaneScreens::WEATHER_VIEW, ViewNavigator::factory<WeatherView>());
        ScreenFrame frame;
        MenuView *menu = open(frame);
        MenuItemRenderer *weather = menu->list()->rendererFor(MenuView::MENU_WEATHER);
        ScreenFrame::press(weather);
        // The hold timer runs for this cell too, but its end opens nothing and does not use up the
        // press: the release still counts as a tap.
        fire(weather->holdTimer()); // 5 s pass: nothing for this item
        QCOMPARE(frame.top(), menu);
        ScreenFrame::release(weather); // released after 6 s
        QVERIFY(frame.top<WeatherView>());
    }

    void cellLooks()
    {
        // One cell goes through all the cases in turn, so a look left over from the case before
        // would show up.
        MenuItemRenderer cell;
        QSignalSpy taps(&cell, &MenuItemRenderer::regularFeatureActivated);
        // FAUX_DISABLED looks greyed yet stays enabled. It appears twice, to show that an empty
        // disabled icon falls back to the normal art.
        const struct {
            int state;
            QString disabledIcon;
            QString icon;
            bool enabled;
            quint32 normal;
            quint32 highlighted;
        } cases[] = {
            {MenuItem::ENABLED, "menu_about_disabled", "menu_about", true, MenuItemRenderer::NORMAL_COLOR,
             MenuItemRenderer::ACCENT_COLOR},
            {MenuItem::FAUX_DISABLED, "menu_about_disabled", "menu_about_disabled", true, 0x7B7E7F, 0x7B7E7F},
            {MenuItem::FAUX_DISABLED, "", "menu_about", true, 0x7B7E7F, 0x7B7E7F},
            {MenuItem::DISABLED, "menu_about_disabled", "menu_about_disabled", false,
             MenuItemRenderer::DISABLED_COLOR, MenuItemRenderer::DISABLED_COLOR},
        };
        for (const auto &c : cases) {
            const MenuItem item = MenuView::getMenuItem(17, "menu_about", c.disabledIcon, "About", c.state);
            // The state is a set of bits, and being disabled and looking disabled are tested
            // separately.
            QCOMPARE(item.disabled(), (c.state & MenuItem::IS_DISABLED) != 0);
            QCOMPARE(item.appearsDisabled(), (c.state & MenuItem::APPEARS_DISABLED) != 0);
            cell.setData(item);
            QCOMPARE(cell.icon()->source(), c.icon);
            QCOMPARE(cell.isEnabled(), c.enabled);
            QCOMPARE(cell.itemName()->text(), QStringLiteral("About"));
            cell.setSelected(false);
            // rgb() has the alpha in its top byte, so 0xFF7B7E7F has to be masked to 0x7B7E7F
            // before it can equal the colour in the table.
            QCOMPARE(cell.labelColor().rgb() & 0xFFFFFF, c.normal);
            cell.setSelected(true);
            QCOMPARE(cell.labelColor().rgb() & 0xFFFFFF, c.highlighted);
        }
        cell.setData(std::nullopt);
        QCOMPARE(cell.icon()->source(), QString());
        QCOMPARE(cell.itemName()->text(), QString());
        // Neither new data nor a selection set from code may count as a tap.
        QCOMPARE(taps.count(), 0);
    }

    void signOutInDemoModeKeepsTheStoredSignIn()
    {
        // The sign-in is stored before the demo data is loaded, so the test can show that neither
        // entering nor leaving demo mode touches it.
        Model::init();
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("someone@example.com"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        Model::initDemoData();
        ScreenFrame frame;
        MenuView *menu = open(frame);
        ScreenFrame::click(menu->list()->rendererFor(MenuView::MENU_LOGOUT));
        // Waits through the event loop, since the screen need not have changed by the time the
        // click returns.
        QTRY_VERIFY(frame.top<standin::LoginViewScrolling>());
        // Signing out leaves the login screen alone in the navigator; home and menu are gone from
        // below it.
        QCOMPARE(frame.navigator()->length(), 1);
        QVERIFY(frame.top()->data());
        QVERIFY(frame.top()->data()->preventAutoLogon());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QStringLiteral("someone@example.com"));
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        // The records stay until the next sign-in replaces them.
        QVERIFY(Model::systemData());
    }
};

QTEST_MAIN(tst_MenuView)
#include "tst_MenuView.moc"
