/*
 * Opens the humidity tiles and the menu behind them in demo mode, and checks what they show, which
 * rows can be tapped and where each tap leads. The firmware text decides about the vacation tile
 * and the legacy screens, the equipment texts about which rows are enabled. Control runs from tile
 * to menu to edit screen, with a data object that carries the activity and a flag deciding how far
 * done goes back. Several checks count the screens on the navigator and rely on the home screen
 * that push() places at the bottom.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"
#include "text/Texts.h"
#include "views/humidity/DehumidificationLegacyAwayView.h"
#include "views/humidity/DehumidificationLegacyHomeView.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/FreshAirData.h"
#include "views/humidity/FreshAirView.h"
#include "views/humidity/HumidificationLegacyAwayView.h"
#include "views/humidity/HumidificationLegacyHomeView.h"
#include "views/humidity/HumidificationView.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/humidity/HumidityTile.h"
#include "views/humidity/HumidityView.h"
#include "views/humidity/WindowProtectView.h"
#include "views/menu/MenuRows.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The tests expect the first and third to count as current and the second as older. The number
// after the dash is not enough to tell: 01.21 is lower than 10.21.3 and still counts as current,
// so the part before the dash matters too. Where that part is the same, 10.21.3 is older and
// 10.22.0 is current.
const QString CURRENT_FIRMWARE = QStringLiteral("QTMX570391-01.21");
const QString LEGACY_FIRMWARE = QStringLiteral("QTMX570284-10.21.3");
const QString ZEL_CURRENT_FIRMWARE = QStringLiteral("QTMX570284-10.22.0");
} // namespace

// The humidity profiles' tiles and the humidity menu of each activity, in demo mode: what they
// show, which rows they offer, and which screen each row opens on current and older firmware.
class tst_HumidityMenus : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    static void setFirmware(const QString &firmware)
    {
        // This edits the loaded demo document, so it has to run after init(), and the value lasts
        // until the model is reset after the row.
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), firmware);
    }

    template <typename T> static T *push(ScreenFrame &frame, ViewData data = nullptr)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return frame.top<T>();
    }

    static MySolvaneList *menuList(HumidityMenuView *menu) { return menu->list(); }

    // The shown row of that value, tapped as the user taps it.
    static void tapRow(HumidityMenuView *menu, int value)
    {
        // A row's value is not taken for its place in the list, so it is looked up first. A row
        // that is not shown gives a negative index and fails the check, which ends this helper but
        // not the test that called it.
        const int index = menu->rows()->indexOf(value);
        QVERIFY(index >= 0);
        ScreenFrame::click(menu->list()->rendererAt(index));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        // Screens that gave way are deleted later: delete them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The old screens are gone by now, so none of them is left to use the clock or the model
        // while these are taken away.
        m_clock.reset();
        TestSupport::resetModel();
    }

    // Each factory is checked before it is called, so an unregistered name fails as a test and not
    // as a bad call. The screens made here are not handed to a navigator, so the unique_ptr owns
    // and deletes them.
    void registeredForTheProfilesMenuAndTheHomeScreen()
    {
        QVERIFY(MySolvaneScreens::factory(MySolvaneScreens::HUMIDITY_VIEW));
        QVERIFY(MySolvaneScreens::factory(MySolvaneScreens::WINDOW_PROTECT_VIEW));
        std::unique_ptr<NavigatorScreen> humidity(
            MySolvaneScreens::factory(MySolvaneScreens::HUMIDITY_VIEW)());
        QVERIFY(qobject_cast<HumidityView *>(humidity.get()));
        std::unique_ptr<NavigatorScreen> window(
            MySolvaneScreens::factory(MySolvaneScreens::WINDOW_PROTECT_VIEW)());
        QVERIFY(qobject_cast<WindowProtectView *>(window.get()));
    }

    void tilesByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("vacation");
        QTest::newRow("VARN") << CURRENT_FIRMWARE << true;
        QTest::newRow("ZEL 10.22.0") << ZEL_CURRENT_FIRMWARE << true;
        QTest::newRow("ZEL 10.21") << LEGACY_FIRMWARE << false;
    }
    void tilesByFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, vacation);
        setFirmware(firmware);
        ScreenFrame frame;
        auto *view = push<HumidityView>(frame);
        QVERIFY(view);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("profilesTitle2")));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("MySolvaneView"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->helpID(), QStringLiteral("ACCESSSETUP-ASU-14-0"));
        QVERIFY(view->homeGroup()->isVisible());
        QVERIFY(view->awayGroup()->isVisible());
        // On older firmware the vacation tile is not just hidden but not made: the accessor gives
        // nullptr and the object tree holds two tiles. Code that uses vacationGroup() has to allow
        // for that.
        QCOMPARE(view->vacationGroup() != nullptr, vacation);
        QCOMPARE(view->findChildren<HumidityTile *>().size(), vacation ? 3 : 2);
        QCOMPARE(view->homeGroup()->label()->text(), QStringLiteral("Home"));
        // The tiles share the row equally: thirds, or halves without the vacation tile.
        const int tiles = vacation ? 3 : 2;
        // Integer division gives each tile's share of the row. In a row 900 pixels wide three
        // tiles get 300 each, and a width from 271 to 300 passes, which leaves room for spacing;
        // two tiles get 450 and pass from 421.
        const int share = view->hGroup()->width() / tiles;
        QVERIFY2(qAbs(view->homeGroup()->width() - view->awayGroup()->width()) <= 1,
                 qPrintable(QString::number(view->homeGroup()->width())));
        QVERIFY(view->homeGroup()->width() > share - 30 && view->homeGroup()->width() <= share);
        Screenshots::save(frame.window(), vacation ? QStringLiteral("HumidityView_threeTiles")
                                                   : QStringLiteral("HumidityView_twoTiles"));
    }

    void tilesOpenTheMenuOfTheirActivity()
    {
        // No firmware is set here, so the demo data's own must be one that offers the vacation
        // tile; otherwise the last pass would have no tile to click.
        for (const QString &activity :
             {QStringLiteral("home"), QStringLiteral("away"), QStringLiteral("vacation")}) {
            ScreenFrame frame;
            auto *view = push<HumidityView>(frame);
            HumidityTile *tile = activity == QLatin1String("home")   ? view->homeGroup()
                                 : activity == QLatin1String("away") ? view->awayGroup()
                                                                     : view->vacationGroup();
            ScreenFrame::click(tile);
            auto *menu = frame.top<HumidityMenuView>();
            QVERIFY2(menu, qPrintable(activity));
            const auto data = std::dynamic_pointer_cast<HumidityMenuData>(menu->data());
            QVERIFY(data);
            QCOMPARE(data->activity(), activity);
            QVERIFY(!data->avoidPopToFirst());
        }
    }

    void backAndDoneOfTheTiles()
    {
        ScreenFrame frame;
        push<HumidityView>(frame);
        ScreenFrame::click(frame.top<HumidityView>()->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(frame.navigator()->length(), 1);
        // A second home screen goes between the first one and the tiles, so done has to drop two
        // screens. If it closed the tiles alone, the top would be a home screen as well, and only
        // the length, 2 instead of 1, would show the difference.
        frame.navigator()->pushView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<HumidityView>());
        ScreenFrame::click(frame.top<HumidityView>()->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(frame.navigator()->length(), 1);
    }

    void menuByActivity_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("helpId");
        QTest::addColumn<QString>("analytics");
        QTest::newRow("home") << "home"
                              << "homeProfilesTitle1"
                              << "ACCESSSETUP-ASU-15-0"
                              << "Home";
        QTest::newRow("away") << "away"
                              << "awayProfilesTitle1"
                              << "ACCESSSETUP-ASU-16-0"
                              << "Away";
        QTest::newRow("vacation") << "vacation"
                                  << "vacationProfilesTitle1"
                                  << "ACCESSSETUP-ASU-16-1"
                                  << "Vacation";
    }
    // One menu class serves the three activities: title, help ID and analytics parameter follow
    // the activity in its data, while the analytics title and the four row labels stay the same.
    void menuByActivity()
    {
        QFETCH(QString, activity);
        QFETCH(QString, titleKey);
        QFETCH(QString, helpId);
        QFETCH(QString, analytics);
        ScreenFrame frame;
        auto *menu = push<HumidityMenuView>(frame, std::make_shared<HumidityMenuData>(activity));
        QCOMPARE(menu->titleLabel()->text(), Texts::content(titleKey));
        QCOMPARE(menu->helpID(), helpId);
        QVERIFY(menu->infoButton()->isVisible());
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Comfort Profiles Menu"));
        QCOMPARE(menu->getAnalyticsData().parameters().value(QStringLiteral("activity")).toString(),
                 analytics);
        QCOMPARE(menu->list()->count(), 4);
        const QStringList keys = {"humidityItem1", "humidityItem2", "humidityItem3", "humidityItem4"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(menu->rows()->shownRows().at(i).label(), Texts::content(keys.at(i)));
        Screenshots::save(frame.window(), QStringLiteral("HumidityMenuView_") + activity);
    }

    // The flags follow the row order: humidifying, dehumidifying and the two fresh air rows. In
    // these cases the first row needs a humidifier or a ventilator, the last two need the
    // ventilator, and dehumidifying is disabled where the system only heats. So humidifier on,
    // ventilator off and type heat leave just the first row.
    void rowsEnabledByEquipment_data()
    {
        QTest::addColumn<QString>("humidifier");
        QTest::addColumn<QString>("ventilator");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("everything") << "on"
                                    << "on"
                                    << "heatcool" << QList<bool>{true, true, true, true};
        QTest::newRow("ventilator only, cooling") << "off"
                                                  << "on"
                                                  << "cool" << QList<bool>{true, true, true, true};
        QTest::newRow("humidifier only, heating") << "on"
                                                  << "off"
                                                  << "heat" << QList<bool>{true, false, false, false};
        QTest::newRow("neither") << "off"
                                 << "off"
                                 << "heatcool" << QList<bool>{false, true, false, false};
    }
    void rowsEnabledByEquipment()
    {
        QFETCH(QString, humidifier);
        QFETCH(QString, ventilator);
        QFETCH(QString, type);
        QFETCH(QList<bool>, enabled);
        DocumentEdit::setSystemTexts(QStringLiteral("config"), {QStringLiteral("cfghumid=") + humidifier,
                                                                QStringLiteral("cfgvent=") + ventilator,
                                                                QStringLiteral("cfgtype=") + type});
        ScreenFrame frame;
        auto *menu =
            push<HumidityMenuView>(frame, std::make_shared<HumidityMenuData>(QStringLiteral("home")));
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(menu->list()->rendererAt(row)->isEnabled(), enabled.at(row));
            // A disabled row opens nothing.
            ScreenFrame::click(menu->list()->rendererAt(row));
            // Home and menu make 2, and an opened screen makes 3, so a tap on a disabled row must
            // leave the length at 2. An opened screen is popped again so that the next row starts
            // from the menu.
            QCOMPARE(frame.navigator()->length(), enabled.at(row) ? 3 : 2);
            if (frame.navigator()->length() == 3)
                frame.navigator()->popView();
            QVERIFY(frame.top<HumidityMenuView>());
            // The menu is fetched again on each turn, so the next row does not depend on the same
            // object coming back after a pop.
            menu = frame.top<HumidityMenuView>();
        }
        if (QTest::currentDataTag() == QLatin1String("neither"))
            Screenshots::save(frame.window(), QStringLiteral("HumidityMenuView_rowsDisabled"));
    }

    void rowsOpenTheScreenOfTheFirmware_data()
    {
        // Older firmware has no vacation row here, matching HumidityView, which offers no vacation
        // tile there. The legacy classes differ between home and away, while the current ones are
        // the same for each activity.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("screens");
        const QStringList current = {"HumidificationView", "DehumidificationView", "FreshAirView",
                                     "FreshAirView"};
        QTest::newRow("VARN home") << CURRENT_FIRMWARE << "home" << current;
        QTest::newRow("VARN vacation") << CURRENT_FIRMWARE << "vacation" << current;
        QTest::newRow("ZEL 10.22.0 away") << ZEL_CURRENT_FIRMWARE << "away" << current;
        QTest::newRow("ZEL 10.21 home")
            << LEGACY_FIRMWARE << "home"
            << QStringList{"HumidificationLegacyHomeView", "DehumidificationLegacyHomeView", "FreshAirView",
                           "FreshAirView"};
        QTest::newRow("ZEL 10.21 away")
            << LEGACY_FIRMWARE << "away"
            << QStringList{"HumidificationLegacyAwayView", "DehumidificationLegacyAwayView", "FreshAirView",
                           "FreshAirView"};
    }
    void rowsOpenTheScreenOfTheFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, activity);
        QFETCH(QStringList, screens);
        ScreenFrame frame;
        auto *menu = push<HumidityMenuView>(frame, std::make_shared<HumidityMenuData>(activity));
        // Decided at the tap, not when the menu was made.
        setFirmware(firmware);
        for (int row = 0; row < 4; ++row) {
            tapRow(frame.top<HumidityMenuView>(), row);
            NavigatorScreen *opened = frame.top();
            QVERIFY(opened);
            QCOMPARE(opened->metaObject()->className(), screens.at(row).toLatin1());
            const bool legacy = screens.at(row).contains(QLatin1String("Legacy"));
            // A legacy screen stands for one activity by its class and is opened without data. The
            // current screens serve several, so their data must name the activity the menu was
            // opened for.
            if (legacy) {
                QVERIFY(!opened->data());
            } else if (row < 2) {
                const auto data = std::dynamic_pointer_cast<HumidityActivityData>(opened->data());
                QVERIFY(data);
                QCOMPARE(data->activity(), activity);
                QVERIFY(!data->avoidPopToFirst());
            } else {
                const auto data = std::dynamic_pointer_cast<FreshAirData>(opened->data());
                QVERIFY(data);
                QCOMPARE(data->activity(), activity);
                // Both fresh air rows open the same class, so this flag is what tells them apart:
                // true for the heating row and false for the other.
                QCOMPARE(data->isHumidification(), row == HumidityMenuView::FRESH_AIR_HEATING);
                QVERIFY(!data->avoidPopToFirst());
            }
            frame.navigator()->popView();
            QVERIFY(frame.top<HumidityMenuView>());
        }
        Q_UNUSED(menu);
    }

    void doneReturnsHomeUnlessOpenedFromTheVacationFlow()
    {
        // From the tiles: done goes to the first screen, back to the tiles.
        {
            // Home, tiles and menu make three screens, and done must go back to the first. A
            // length of 2 would mean that it had closed the menu alone.
            ScreenFrame frame;
            push<HumidityView>(frame);
            ScreenFrame::click(frame.top<HumidityView>()->awayGroup());
            ScreenFrame::click(frame.top<HumidityMenuView>()->doneButton());
            QVERIFY(frame.top<standin::HomeView>());
            QCOMPARE(frame.navigator()->length(), 1);
        }
        {
            ScreenFrame frame;
            push<HumidityView>(frame);
            ScreenFrame::click(frame.top<HumidityView>()->awayGroup());
            ScreenFrame::click(frame.top<HumidityMenuView>()->backButton());
            QVERIFY(frame.top<HumidityView>());
        }
        // From the vacation flow: done and back both close the menu alone, and the opener gets
        // its data object back, unchanged.
        for (const bool done : {true, false}) {
            ScreenFrame frame;
            // The second argument sets avoidPopToFirst, which turns done into a plain close. From
            // home, opener and menu either button must leave 2 screens; without the flag done
            // would go to the first screen and skip the opener.
            const auto data = std::make_shared<HumidityMenuData>(QStringLiteral("vacation"), true);
            frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
            frame.navigator()->pushView(ViewNavigator::factory<standin::ZoneNameEditView>());
            frame.navigator()->pushView(ViewNavigator::factory<HumidityMenuView>(), data);
            auto *menu = frame.top<HumidityMenuView>();
            QCOMPARE(menu->titleLabel()->text(), Texts::content(QStringLiteral("vacationProfilesTitle1")));
            ScreenFrame::click(done ? menu->doneButton() : menu->backButton());
            QVERIFY(frame.top<standin::ZoneNameEditView>());
            QCOMPARE(frame.navigator()->length(), 2);
            // The pointers are compared, not the contents: the opener must get back the very
            // object it passed. It must also report no changes, so that a visit to the menu does
            // not look like an edit.
            const auto returned = frame.navigator()->poppedViewReturnedObject();
            QVERIFY(returned && *returned == data);
            QVERIFY(!(*returned)->viewHasChanges());
        }
    }

    void vacationFlowPassesTheFlagToTheEditScreens()
    {
        // The flag has to travel through the menu to each of the four edit screens, or done there
        // could leave the vacation flow. The demo firmware must open the current screens for this,
        // since the legacy ones get no data to carry the flag.
        ScreenFrame frame;
        push<HumidityMenuView>(frame, std::make_shared<HumidityMenuData>(QStringLiteral("vacation"), true));
        for (int row = 0; row < 4; ++row) {
            tapRow(frame.top<HumidityMenuView>(), row);
            NavigatorScreen *opened = frame.top();
            QVERIFY(opened && opened->data());
            QVERIFY2(opened->data()->avoidPopToFirst(), opened->metaObject()->className());
            frame.navigator()->popView();
        }
    }
    // While the system reloads there are no records: every screen opens, shows its defaults and
    // takes a change without writing anything.
    void everyScreenOpensWithoutRecords()
    {
        // Both records are removed after init() has loaded them and before any screen is made, so
        // building a screen and handling its taps both meet null records. The next init() loads
        // the demo data again.
        Model::setSystemData(nullptr);
        Model::setSystemStatusData(nullptr);
        // Each screen is paired with the data it is opened with, or nullptr where it takes none,
        // so one loop can handle them all. A new screen is covered once it is added to this list.
        const QList<std::pair<ScreenFactory, ViewData>> screens = {
            {ViewNavigator::factory<HumidityView>(), nullptr},
            {ViewNavigator::factory<HumidityMenuView>(),
             std::make_shared<HumidityMenuData>(QStringLiteral("home"))},
            {ViewNavigator::factory<HumidificationView>(),
             std::make_shared<HumidityActivityData>(QStringLiteral("home"))},
            {ViewNavigator::factory<HumidificationLegacyHomeView>(), nullptr},
            {ViewNavigator::factory<HumidificationLegacyAwayView>(), nullptr},
            {ViewNavigator::factory<DehumidificationView>(),
             std::make_shared<HumidityActivityData>(QStringLiteral("away"))},
            {ViewNavigator::factory<DehumidificationLegacyHomeView>(), nullptr},
            {ViewNavigator::factory<DehumidificationLegacyAwayView>(), nullptr},
            {ViewNavigator::factory<FreshAirView>(),
             std::make_shared<FreshAirData>(true, QStringLiteral("vacation"))},
            {ViewNavigator::factory<WindowProtectView>(), nullptr},
        };
        for (const auto &[factory, data] : screens) {
            ScreenFrame frame;
            frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
            frame.navigator()->pushView(factory, data);
            auto *view = qobject_cast<MySolvaneView *>(frame.top());
            QVERIFY(view);
            // Hidden steppers are passed over, because a user could not tap them either; a screen
            // that opens in its off state may have one.
            for (auto *editor : view->findChildren<SetPointEditor *>()) {
                if (editor->isVisible())
                    ScreenFrame::click(editor->setPointUpButton());
            }
            // Without records no equipment is known, so no row may be enabled, not even the
            // dehumidifying row that stays enabled in the "neither" case above.
            if (auto *menu = qobject_cast<HumidityMenuView *>(view)) {
                for (int row = 0; row < menu->list()->count(); ++row)
                    QVERIFY(!menu->list()->rendererAt(row)->isEnabled());
            }
            QVERIFY(!Model::systemData());
            ScreenFrame::click(view->backButton());
            QVERIFY(frame.top<standin::HomeView>());
        }
    }
};

// The main function made here creates a QApplication, which the widgets and qApp->setStyleSheet()
// need. The moc file is included at the end because the Q_OBJECT class is declared in a source
// file, not a header.
QTEST_MAIN(tst_HumidityMenus)
#include "tst_HumidityMenus.moc"
