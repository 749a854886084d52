/*
 * Checks the comfort-profiles menu by building system records with chosen equipment and firmware,
 * pushing the menu and reading the rows it renders. Rows are then clicked to see which screen
 * lands on top of the navigator. The screen factories in MySolvaneScreens are shared by the whole
 * process: init() swaps the two humidity screens for OpenedScreen before each test and cleanup()
 * restores them afterwards. A test that wants the real humidity screens must therefore reset the
 * factories itself first.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "IViewData.h"
#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ProfilesMenuItems.h"
#include "views/MySolvaneView.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/ProfilesMenuView.h"
#include "views/humidity/HumidityView.h"
#include "views/humidity/WindowProtectView.h"
#include "views/menu/MenuRows.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Stands in for the screens of the humidity features, which other work builds.
class OpenedScreen : public MySolvaneView {
    Q_OBJECT
public:
    // Carries the registry key it was registered under, so a test can tell which of the two
    // replaced screens a row opened although both have the same type.
    explicit OpenedScreen(QString name) : name(std::move(name)) {}
    const QString name;
};

// The name is captured by value because the factory runs later, when a row is tapped. Each run
// creates a new screen and hands the raw pointer to whoever called the factory.
ScreenFactory openedScreen(const QString &name)
{
    return [name] { return new OpenedScreen(name); };
}

using Row = QPair<QString, bool>;

// The rows shown: label and whether they can be chosen.
QList<Row> shownRows(ProfilesMenuView *menu)
{
    // Reads the rendered cells rather than the menu's row model, so label, order and enabled state
    // are checked as the user meets them.
    QList<Row> rows;
    for (int i = 0; i < menu->list()->count(); ++i) {
        ItemRenderer *cell = menu->list()->rendererAt(i);
        rows.append({cell->labelDisplay()->text(), cell->isEnabled()});
    }
    return rows;
}

const QString VARN = QStringLiteral("QTMX570391-01.21");
// The two ZEL versions sit on either side of the limit for window protection: 10.21.9 lacks the
// row and 10.22.0 has it.
const QString ZEL_OLD = QStringLiteral("QTMX570284-10.21.9");
const QString ZEL_NEW = QStringLiteral("QTMX570284-10.22.0");

} // namespace

// The comfort-profiles menu: which rows it offers for which equipment and firmware, and where
// they lead.
class tst_ProfilesMenuView : public QObject {
    Q_OBJECT

    static std::shared_ptr<MySolvaneSystemData> system(const QString &humidifier, const QString &ventilator,
                                                       const QString &odu, const QString &firmware)
    {
        // Null arguments are passed on as they are; the gates table uses them for equipment
        // without an outdoor unit type or without firmware.
        return SystemDocument()
            .config(QStringLiteral("cfghumid"), humidifier)
            .config(QStringLiteral("cfgvent"), ventilator)
            .profile(QStringLiteral("odutype"), odu)
            .profile(QStringLiteral("firmware"), firmware)
            .standardZones({1})
            .record();
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init()
    {
        // Must happen before a row is tapped. The activities screen is not replaced, so row 0
        // still opens the real ActivitiesView.
        MySolvaneScreens::setFactory(MySolvaneScreens::HUMIDITY_VIEW,
                                     openedScreen(MySolvaneScreens::HUMIDITY_VIEW));
        MySolvaneScreens::setFactory(MySolvaneScreens::WINDOW_PROTECT_VIEW,
                                     openedScreen(MySolvaneScreens::WINDOW_PROTECT_VIEW));
    }
    // Runs after each test, also after a failed one, so the replaced factories don't leak into the
    // next test.
    void cleanup() { MySolvaneScreens::resetFactories(); }

    // The humidity row needs something to set; window protection needs a humidifier and firmware
    // that knows it.
    void gates_data()
    {
        QTest::addColumn<QString>("humidifier");
        QTest::addColumn<QString>("ventilator");
        QTest::addColumn<QString>("odu");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("windowProtection");
        QTest::newRow("nothing") << "off"
                                 << "off"
                                 << "none" << VARN << false << false;
        // "unknown" counts like "none" and like a missing type: no outdoor unit, hence nothing
        // that would enable the humidity row.
        QTest::newRow("unknown outdoor unit") << "off"
                                              << "off"
                                              << "unknown" << VARN << false << false;
        QTest::newRow("no outdoor unit type") << "off"
                                              << "off" << QString() << VARN << false << false;
        QTest::newRow("ventilator alone") << "off"
                                          << "on"
                                          << "none" << VARN << true << false;
        QTest::newRow("outdoor unit alone") << "off"
                                            << "off"
                                            << "hp2stg" << VARN << true << false;
        QTest::newRow("humidifier, VARN") << "on"
                                          << "off"
                                          << "none" << VARN << true << true;
        QTest::newRow("humidifier, ZEL 10.22.0") << "on"
                                                 << "off"
                                                 << "none" << ZEL_NEW << true << true;
        // The minor number decides before the last one: 21 is below 22, so 10.21.9 is older than
        // 10.22.0 although 9 is greater than 0.
        QTest::newRow("humidifier, ZEL 10.21.9") << "on"
                                                 << "off"
                                                 << "none" << ZEL_OLD << true << false;
        // Without a firmware text the menu can't tell that window protection is known, so the row
        // stays away.
        QTest::newRow("humidifier, no firmware") << "on"
                                                 << "off"
                                                 << "none" << QString() << true << false;
        // The ventilator and outdoor unit enable the humidity row, but window protection depends
        // on the humidifier alone, even with suitable firmware.
        QTest::newRow("humidifier off, VARN") << "off"
                                              << "on"
                                              << "hp2stg" << VARN << true << false;
    }
    void gates()
    {
        QFETCH(QString, humidifier);
        QFETCH(QString, ventilator);
        QFETCH(QString, odu);
        QFETCH(QString, firmware);
        QFETCH(bool, humidity);
        QFETCH(bool, windowProtection);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(system(humidifier, ventilator, odu, firmware)));
        auto *menu = f.push<ProfilesMenuView>();
        QVERIFY(menu);
        // The humidity row is always listed and merely disabled, while window protection is left
        // out altogether. "nothing" expects two rows, the second disabled; "humidifier, VARN"
        // expects three enabled ones. Comparing whole lists also pins order and length.
        QList<Row> expected{{Texts::content(QStringLiteral("profilesItem1")), true},
                            {Texts::content(QStringLiteral("profilesItem2")), humidity}};
        if (windowProtection)
            expected.append({Texts::content(QStringLiteral("profilesItem3")), true});
        QCOMPARE(shownRows(menu), expected);
    }

    // With the registry's own screens the humidity rows open the humidity screens themselves.
    void rowsOpenTheRegisteredScreens()
    {
        // Undoes the replacement made by init(), so that the taps below reach HumidityView and
        // WindowProtectView.
        MySolvaneScreens::resetFactories();
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        auto *menu = f.push<ProfilesMenuView>();
        const QList<Row> rows = shownRows(menu);
        // A failed comparison leaves the test here, which keeps at(1) and at(2) below within
        // range.
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.at(1).second);
        QVERIFY(rows.at(2).second);
        ScreenFrame::click(menu->list()->rendererAt(1));
        QVERIFY(f.frame().top<HumidityView>());
        ScreenFrame::click(f.frame().top<HumidityView>()->backButton());
        QVERIFY(f.frame().top<ProfilesMenuView>());
        ScreenFrame::click(f.frame().top<ProfilesMenuView>()->list()->rendererAt(2));
        QVERIFY(f.frame().top<WindowProtectView>());
    }

    void rowsOpenTheirScreens()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        auto *menu = f.push<ProfilesMenuView>();
        QCOMPARE(menu->titleLabel()->text(), Texts::content(QStringLiteral("profilesTitle1")));
        QCOMPARE(menu->helpID(), QStringLiteral("ACCESSSETUP-ASU-13-0"));
        QVERIFY(menu->infoButton()->isVisible());
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Comfort Profiles Menu"));
        QVERIFY(menu->getAnalyticsData().parameters().isEmpty());
        Screenshots::save(f.window(), QStringLiteral("ProfilesMenuView_demo"));

        const struct {
            int row;
            QString screen;
        } taps[] = {{1, MySolvaneScreens::HUMIDITY_VIEW}, {2, MySolvaneScreens::WINDOW_PROTECT_VIEW}};
        for (const auto &tap : taps) {
            // The menu is fetched from the frame for each tap, so the loop doesn't depend on the
            // pointer returned by the push.
            ScreenFrame::click(f.frame().top<ProfilesMenuView>()->list()->rendererAt(tap.row));
            auto *opened = f.frame().top<OpenedScreen>();
            QVERIFY(opened);
            QCOMPARE(opened->name, tap.screen);
            // The menu opens these screens without handing them any view data.
            QVERIFY(!opened->data());
            ScreenFrame::click(opened->backButton());
            QVERIFY(f.frame().top<ProfilesMenuView>());
        }
        // Comes last because the activities screen is left open, with no way back to the menu
        // taken afterwards.
        ScreenFrame::click(f.frame().top<ProfilesMenuView>()->list()->rendererAt(0));
        QVERIFY(f.frame().top<ActivitiesView>());
        // Home, menu and activities: the two screens opened in the loop must have been removed
        // when they were left, or the stack would be longer.
        QCOMPARE(f.navigator()->length(), 3);
    }

    void disabledHumidityRowOpensNothing()
    {
        FeatureScreenFrame f;
        QVERIFY(
            f.startDemo(system(QStringLiteral("off"), QStringLiteral("off"), QStringLiteral("none"), VARN)));
        auto *menu = f.push<ProfilesMenuView>();
        ScreenFrame::click(menu->list()->rendererAt(1));
        QCOMPARE(f.frame().top(), menu);
        // Taps the row model directly, past the disabled list cell. The false result shows that
        // the model itself refuses the row, not just the widget.
        QVERIFY(!menu->rows()->tap(ProfilesMenuItems::HUMIDITY));
        Screenshots::save(f.window(), QStringLiteral("ProfilesMenuView_twoRows"));
    }
};

QTEST_MAIN(tst_ProfilesMenuView)
#include "tst_ProfilesMenuView.moc"
