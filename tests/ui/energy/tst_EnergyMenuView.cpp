/*
 * Drives the energy menu through a real navigator with Qt Test and checks which rows it offers and
 * which screen a tapped row puts on top. A test shapes the shared Model, opens the menu over a
 * home screen, taps a row by its value and then inspects the view now on top. Model is global
 * state, so init() rebuilds it before a test, under a fixed clock, and cleanup() clears it
 * afterwards. Tests that vary the rows put their system record into Model before they call open().
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyMenuView.h"
#include "views/energy/EnergyPriceView.h"
#include "views/energy/EnergyPropaneUnitTypeView.h"
#include "views/energy/EnergyView.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRows.h"
#include "views/menu/MenuView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The energy menu in demo mode: its rows by indoor unit, where each row leads, and the main
// menu's energy row that opens it.
class tst_EnergyMenuView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // Replaces the whole system record with the demo document, changed in the named elements.
    // Elements a test does not name keep their demo values.
    static void useSystem(const QMap<QString, QString> &elements)
    {
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(
            Fixtures::demoWith(QStringLiteral("system.xml"), elements)));
    }

    // The home screen goes in first, so the menu is the second view on the stack. Tests rely on
    // that depth, and on Done having a home screen to return to.
    static EnergyMenuView *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::ENERGY_MENU_VIEW));
        return frame.top<EnergyMenuView>();
    }

    // Reads the labels from the list's data in display order, not from the drawn rows. An item
    // without a label would give an empty string and still count as a row.
    static QStringList rowLabels(EnergyMenuView *view)
    {
        QStringList labels;
        for (int i = 0; i < view->list()->count(); ++i)
            labels << view->list()->items().at(i).toMap().value(QStringLiteral("label")).toString();
        return labels;
    }

    // Finds the row by its value because positions depend on which rows are offered; a row that is
    // not offered fails the check. A failed QVERIFY returns from this helper only, and the calling
    // test goes on.
    static void tapRow(EnergyMenuView *view, int value)
    {
        const int index = view->rows()->indexOf(value);
        QVERIFY(index >= 0);
        ScreenFrame::click(view->list()->rendererAt(index));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Clears what an earlier test may have left, then fixes the clock and loads the demo
    // documents. Tests change the demo state from here.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // The unit type is matched letter for letter: "furnace" gives four rows, while "Furnace",
    // "fancoil" and a missing element give the two common ones.
    void rowsFollowTheIndoorUnit_data()
    {
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<bool>("fuelRows");
        QTest::newRow("furnace") << "furnace" << true;
        QTest::newRow("another letter case") << "Furnace" << false;
        QTest::newRow("fan coil") << "fancoil" << false;
        QTest::newRow("none") << Fixtures::ABSENT << false;
    }
    void rowsFollowTheIndoorUnit()
    {
        QFETCH(QString, iduType);
        QFETCH(bool, fuelRows);
        useSystem({{QStringLiteral("idutype"), iduType}});
        ScreenFrame frame;
        EnergyMenuView *view = open(frame);
        QVERIFY(view);
        QStringList expected{Texts::content(QStringLiteral("ENERGY_MENU_VIEW2")),
                             Texts::content(QStringLiteral("ENERGY_MENU_VIEW3"))};
        // The fuel and units rows come after the common ones, so the comparison below checks their
        // order as well as their presence.
        if (fuelRows)
            expected << Texts::content(QStringLiteral("ENERGY_MENU_VIEW4"))
                     << Texts::content(QStringLiteral("ENERGY_MENU_VIEW5"));
        QCOMPARE(rowLabels(view), expected);
        for (int i = 0; i < view->list()->count(); ++i)
            QVERIFY(view->list()->rendererAt(i)->isEnabled());
        // The box holds exactly its rows.
        QCOMPARE(view->list()->height(), view->list()->count() * ItemRenderer::ROW_HEIGHT + 2);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("ENERGY_MENU_VIEW1")));
        QCOMPARE(view->helpID(), QStringLiteral("ENERGYTRACKING-ENT-0-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Energy Usage Menu"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        // Two of the four cases save a picture, one for each set of rows, since the other two
        // would look like the fan coil.
        if (iduType == QStringLiteral("furnace"))
            Screenshots::save(frame.window(), QStringLiteral("EnergyMenuView_gasRows"));
        if (iduType == QStringLiteral("fancoil"))
            Screenshots::save(frame.window(), QStringLiteral("EnergyMenuView_noGasRows"));
    }

    // Uses the demo system unchanged. Its indoor unit has to be a furnace, or the fuel and units
    // rows would be missing and tapRow() would fail.
    void rowsOpenTheirScreens()
    {
        ScreenFrame frame;
        EnergyMenuView *view = open(frame);
        const QList<std::pair<int, const QMetaObject *>> rows = {
            {EnergyMenuView::ROW_USAGE, &EnergyView::staticMetaObject},
            {EnergyMenuView::ROW_PRICES, &EnergyPriceView::staticMetaObject},
            {EnergyMenuView::ROW_FUEL_TYPE, &EnergyFuelTypeView::staticMetaObject},
            {EnergyMenuView::ROW_UNITS, &EnergyGasUnitTypeView::staticMetaObject}};
        for (const auto &[row, screen] : rows) {
            tapRow(view, row);
            NavigatorScreen *top = frame.top();
            QVERIFY(top);
            // Comparing meta objects asks for the exact class; a cast would also accept a
            // subclass.
            QCOMPARE(top->metaObject(), screen);
            // Home, menu and the opened screen make 3. If leaving a screen did not pop it, the
            // second round would already find a deeper stack.
            QCOMPARE(frame.navigator()->length(), 3);
            // Back (or Cancel) returns to the menu, rebuilt.
            ScreenFrame::click(qobject_cast<MySolvaneView *>(top)->backButton());
            // The menu is a new object after the return, so the old pointer must not be used for
            // the next tap.
            view = frame.top<EnergyMenuView>();
            QVERIFY(view);
        }
        QVERIFY(!Model::systemHasChanges);
    }

    // The units row reads the fuel when it is tapped, not when the menu was built.
    void unitsRowFollowsTheFuelStoredAtTheTap_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<bool>("propane");
        QTest::newRow("propane") << "propane" << true;
        QTest::newRow("gas") << "gas" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("another letter case") << "Propane" << false;
    }
    void unitsRowFollowsTheFuelStoredAtTheTap()
    {
        QFETCH(QString, fuel);
        QFETCH(bool, propane);
        ScreenFrame frame;
        EnergyMenuView *view = open(frame);
        // Changed while the menu is already open, so a target chosen when the menu was built would
        // miss it.
        Model::systemData()->setFueltype(fuel);
        tapRow(view, EnergyMenuView::ROW_UNITS);
        if (propane) {
            QVERIFY(frame.top<EnergyPropaneUnitTypeView>());
        } else {
            QVERIFY(frame.top<EnergyGasUnitTypeView>());
            // The natural-gas units write "gas" for an empty fuel, and leave any other alone.
            QCOMPARE(Model::systemData()->fueltype(), fuel.isEmpty() ? QStringLiteral("gas") : fuel);
        }
    }

    // Without a record there is no unit type to read, and the menu falls back to the same two rows
    // a fan coil gets.
    void withoutASystemRecordOnlyUsageAndPrices()
    {
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        EnergyMenuView *view = open(frame);
        QVERIFY(view);
        QCOMPARE(view->list()->count(), 2);
    }

    void mainMenuEnergyRowOpensTheEnergyMenu()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::MENU_VIEW));
        auto *menu = frame.top<MenuView>();
        QVERIFY(menu);
        MenuItemRenderer *energy = menu->list()->rendererFor(MenuView::MENU_ENERGY);
        QVERIFY(energy && energy->isEnabled());
        ScreenFrame::click(energy);
        EnergyMenuView *view = frame.top<EnergyMenuView>();
        QVERIFY(view);
        // The main menu opens the energy menu without handing it any data.
        QVERIFY(!view->data());
        // Back returns to the main menu, Done to the home screen.
        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<MenuView>());
        ScreenFrame::click(frame.top<MenuView>()->list()->rendererFor(MenuView::MENU_ENERGY));
        // Done leaves from two levels deep: the stack is home, main menu, energy menu, and one tap
        // must land on home, not on the main menu.
        ScreenFrame::click(frame.top<EnergyMenuView>()->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
    }
};

QTEST_MAIN(tst_EnergyMenuView)
#include "tst_EnergyMenuView.moc"
