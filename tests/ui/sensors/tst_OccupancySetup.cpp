#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "viewModels/SensorsMenuItems.h"
#include "views/menu/MenuRows.h"
#include "views/sensors/SensorsMenuView.h"
#include "views/sensors/SensorsSetupView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The sensors menu and the occupancy setup over the demo documents: the menu's one row and its
// routes, and the setup's on/off choice per zone, written at once, undone by Cancel, kept by Save.
namespace {

// Aborts the run on a missing text, so that a comparison can't pass merely because both the label
// and the expected text are empty.
QString content(const QString &key)
{
    const QString text = Texts::content(key);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// The text of a zone's occEnabled; null when the element is missing.
QString occEnabled(int zone)
{
    // The zone number goes into the path as it is, so zones count from 1 here, just as in
    // Model::zoneIndex().
    return DocumentEdit::systemText(QStringLiteral("config/zones/zone[%1]/occEnabled").arg(zone))
        .value_or(QString());
}

} // namespace

// QtTest runs init() and cleanup() around each test and around each row of a _data slot. A test
// may therefore change the model freely without affecting the next one.
class tst_OccupancySetup : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // Pushes T above the home view and returns it through top(), which yields null when a
    // different kind of view is on top.
    template <typename T> T *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>());
        return frame.top<T>();
    }

    // Zoning on or off in the demo configuration (zones 1 to 4 enabled).
    static void demo(bool zoning)
    {
        // The demo documents have to be loaded first, since the zoning flag is an edit inside the
        // system document.
        Model::initDemoData();
        DocumentEdit::setSystemText(QStringLiteral("config/cfgzoning"),
                                    zoning ? QStringLiteral("on") : QStringLiteral("off"));
    }

private slots:
    // The style sheet belongs to the application, so setting it once before the first test covers
    // the views of them all.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        // make_unique builds the new clock before the assignment would drop an old one. cleanup()
        // empties the pointer so that two clocks never overlap.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // One label serves two checks: the menu row and the title of the setup it opens have to agree.
    // The analytics title is compared as fixed English and doesn't come from the text files.
    void menuListsTheSetupLabelledByZoning_data()
    {
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("analytics");
        // The row names also end up in the picture names, for example SensorsMenuView_zoned, so
        // they have to stay distinct.
        QTest::newRow("zoned") << true << content(QStringLiteral("sensors.menu.item.zoneSetup"))
                               << "Zone Occupancy Setup";
        QTest::newRow("home") << false << content(QStringLiteral("sensors.menu.item.systemSetup"))
                              << "Home Occupancy Setup";
    }
    void menuListsTheSetupLabelledByZoning()
    {
        QFETCH(bool, zoning);
        QFETCH(QString, label);
        QFETCH(QString, analytics);
        demo(zoning);
        ScreenFrame frame;
        SensorsMenuView *menu = open<SensorsMenuView>(frame);
        QCOMPARE(menu->titleLabel()->text(), content(QStringLiteral("sensors.title")));
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Sensors Menu"));
        // No help page: no info button.
        QVERIFY(!menu->infoButton()->isVisible());
        QCOMPARE(menu->list()->count(), 1);
        QCOMPARE(menu->list()->rendererAt(0)->labelDisplay()->text(), label);
        // The row carries the route number as its value, which keeps the route independent of the
        // label that changes with zoning.
        QCOMPARE(menu->rows()->shownRows().at(0).rowValue().toInt(), SensorsMenuItems::OCCUPANCY_SETUP);
        Screenshots::save(frame.window(), QStringLiteral("SensorsMenuView_") + QTest::currentDataTag());

        ScreenFrame::click(menu->list()->rendererAt(0));
        auto *setup = frame.top<SensorsSetupView>();
        QVERIFY(setup);
        QCOMPARE(setup->titleLabel()->text(), label);
        QCOMPARE(setup->getAnalyticsData().title(), analytics);
        QVERIFY(!setup->infoButton()->isVisible());
        QCOMPARE(setup->backButton()->text(), content(QStringLiteral("cancel")));
        QCOMPARE(setup->doneButton()->text(), content(QStringLiteral("save")));
        // Without zoning the setup works on the selected zone alone.
        QCOMPARE(setup->zoneControls()->isVisible(), zoning);
        Screenshots::save(frame.window(), QStringLiteral("SensorsSetupView_") + QTest::currentDataTag());
    }

    // Every route has its screen, though the menu lists only the occupancy setup.
    void menuHoldsTheUnlistedRoutes()
    {
        for (int route : {SensorsMenuItems::SENSORS_STATUS, SensorsMenuItems::BATTERY_OPTIMIZATION,
                          SensorsMenuItems::CONTROL_SETUP, SensorsMenuItems::OCCUPANCY_SETUP})
            QVERIFY(SensorsMenuView::routeFactory(route));
        // A number without a route gives a null factory, which a caller has to check before
        // pushing.
        QVERIFY(SensorsMenuView::routeFactory(7) == nullptr);
    }

    void menuWaitsForTheSystemRecord()
    {
        Model::initDemoData();
        // Kept here so that the same record can be handed back once the menu has been opened
        // without one.
        const auto system = Model::systemData();
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        SensorsMenuView *menu = open<SensorsMenuView>(frame);
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(!menu->list()->isVisible());
        // Back stays usable while loading, so the user isn't held on a screen whose data may not
        // come.
        QVERIFY(menu->backButton()->isEnabled());
        // Setting the record is enough to move the open menu out of its loading state; the test
        // doesn't reopen it.
        Model::setSystemData(system);
        QCOMPARE(menu->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(menu->list()->count(), 1);
    }

    // A choice is written at once ("on" or "off", the element made when missing); stepping shows
    // each zone as the configuration holds it; Cancel puts every zone back but leaves the zone
    // selected where it was stepped to.
    void choicesAreWrittenAtOnceAndCancelPutsEveryZoneBack()
    {
        demo(true);
        // A null text leaves zone 2 without the element, the case where a later choice has to
        // create it.
        DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[2]/occEnabled"), QString());
        // The unusual spelling serves two checks: it has to read as on, and Cancel has to bring
        // back exactly "TRUE", not a normalised "on".
        DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[3]/occEnabled"),
                                    QStringLiteral("TRUE"));
        Model::setZoneIndex(1);
        ScreenFrame frame;
        SensorsSetupView *view = open<SensorsSetupView>(frame);
        QCOMPARE(view->zoneControls()->caption(), Model::systemData()->getZoneName(1));
        QCOMPARE(view->occupancyGroup()->selectedValue().toString(), QStringLiteral("on"));
        QCOMPARE(view->occupancyGroup()->label(), content(QStringLiteral("sensors.setup.caption")));

        ScreenFrame::click(view->zoneControls()->nextButton());
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(view->zoneControls()->caption(), Model::systemData()->getZoneName(2));
        // No element reads as off; showing it wrote nothing.
        QCOMPARE(view->occupancyGroup()->selectedValue().toString(), QStringLiteral("off"));
        // Null, not "off", proves that stepping to the zone only displayed the default.
        QVERIFY(occEnabled(2).isNull());
        ScreenFrame::click(view->onButton());
        QCOMPARE(occEnabled(2), QStringLiteral("on"));

        ScreenFrame::click(view->zoneControls()->nextButton());
        QCOMPARE(view->occupancyGroup()->selectedValue().toString(), QStringLiteral("on"));
        ScreenFrame::click(view->offButton());
        QCOMPARE(occEnabled(3), QStringLiteral("off"));
        // Zone 2 was set to on and zone 3 to off, so going back has to show on again. A group that
        // merely kept its last selection would show off.
        ScreenFrame::click(view->zoneControls()->previousButton());
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(view->occupancyGroup()->selectedValue().toString(), QStringLiteral("on"));
        Screenshots::save(frame.window(), QStringLiteral("SensorsSetupView_changed"));

        // Cancel is pressed on zone 2 although zone 3 was changed too, so undoing just the visible
        // zone wouldn't be enough. The element made for zone 2 has to disappear again as well.
        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QVERIFY(occEnabled(2).isNull());
        QCOMPARE(occEnabled(3), QStringLiteral("TRUE"));
        QCOMPARE(Model::zoneIndex(), 2);
        QVERIFY(!Model::systemHasChanges());
    }

    // The device's back key has to undo like the Cancel button, otherwise leaving that way would
    // keep a choice nobody saved.
    void deviceBackKeyPutsTheEntryStateBack()
    {
        demo(true);
        Model::setZoneIndex(4);
        ScreenFrame frame;
        SensorsSetupView *view = open<SensorsSetupView>(frame);
        // Zone 4 starts as off in the demo, so choosing on is a real change and its undoing can be
        // seen.
        QCOMPARE(view->occupancyGroup()->selectedValue().toString(), QStringLiteral("off"));
        ScreenFrame::click(view->onButton());
        QCOMPARE(occEnabled(4), QStringLiteral("on"));
        QVERIFY(frame.navigator()->handleBackKey());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(occEnabled(4), QStringLiteral("off"));
    }

    void saveKeepsTheChoicesAndSaveWithoutChangesJustCloses()
    {
        demo(true);
        Model::setZoneIndex(4);
        {
            // The inner scope destroys the first frame with its views before the second one is
            // built over the same model.
            ScreenFrame frame;
            SensorsSetupView *view = open<SensorsSetupView>(frame);
            ScreenFrame::click(view->doneButton());
            QVERIFY(frame.top<standin::HomeView>());
            QVERIFY(!Model::systemHasChanges());
        }
        ScreenFrame frame;
        SensorsSetupView *view = open<SensorsSetupView>(frame);
        ScreenFrame::click(view->onButton());
        // Previous leads from zone 4 to 3, so Save is pressed with changes in two zones and has to
        // keep the one no longer shown as well.
        ScreenFrame::click(view->zoneControls()->previousButton());
        ScreenFrame::click(view->offButton());
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(occEnabled(4), QStringLiteral("on"));
        QCOMPARE(occEnabled(3), QStringLiteral("off"));
        // Demo mode: the synchronisation completes at once and clears the flag.
        QVERIFY(!Model::systemHasChanges());
    }

    // With no zone enabled the zone bar comes back to where it started after one round.
    void zoneBarStopsAfterOneRoundWithoutEnabledZones()
    {
        demo(true);
        // Stepping normally skips disabled zones. With all of them off, a search without a limit
        // would never end.
        for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone)
            DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[%1]/enabled").arg(zone),
                                        QStringLiteral("off"));
        Model::setZoneIndex(3);
        ScreenFrame frame;
        SensorsSetupView *view = open<SensorsSetupView>(frame);
        // Starting at 3, each direction has to end at 3 again; both are tried because each could
        // fail by itself.
        ScreenFrame::click(view->zoneControls()->nextButton());
        ScreenFrame::click(view->zoneControls()->previousButton());
        QCOMPARE(Model::zoneIndex(), 3);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc code is included below, after the
// complete class.
QTEST_MAIN(tst_OccupancySetup)
#include "tst_OccupancySetup.moc"
