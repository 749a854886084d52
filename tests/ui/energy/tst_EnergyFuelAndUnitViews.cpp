/*
 * Exercises the fuel-type screen and the two gas-unit screens against the demo configuration,
 * comparing the stored fueltype, gasunit and grate texts after entry, picks, Save and Cancel. Each
 * test first swaps in a prepared record with useSystem(), then calls open(), because entering a
 * screen can already write defaults into that record. Views, clicks and configText() all work on
 * the one record held by Model, which init() and cleanup() reset around each test. Stored prices
 * are compared as texts, so their exact spelling matters.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/BusyIndicatorContainer.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyChoice.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyPropaneUnitTypeView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The two ZEL versions lie on either side of the firmware limit for unit prices: a unit pick
// changes the price on 10.22.0 but not on 10.21.0. VARN behaves like the newer one.
const QString ZEL_10_21 = QStringLiteral("QTMX570284-10.21.0");
const QString ZEL_10_22 = QStringLiteral("QTMX570284-10.22.0");
const QString VARN = QStringLiteral("QTMX570391-01.21");

// A missing element comes back as Fixtures::ABSENT, the same marker useSystem() takes to remove
// one. The tables can therefore use a single notation for input and expected result, and keep
// "missing" apart from "empty".
QString configText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/") + name).value_or(Fixtures::ABSENT);
}

// The demo system with some of its elements given new texts or taken out.
void useSystem(const QMap<QString, QString> &elements)
{
    // Replaces the whole record, so edits made earlier in a test are gone. Call it before open():
    // a screen that is already showing has done its entry on the previous record.
    Model::setSystemData(
        std::make_shared<MySolvaneSystemData>(Fixtures::demoWith(QStringLiteral("system.xml"), elements)));
}

// Puts a home screen underneath first, so that Save and Cancel have somewhere to return to. The
// result is null if the view on top is not a T.
template <typename T> T *open(ScreenFrame &frame)
{
    frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    frame.navigator()->pushView(ViewNavigator::factory<T>());
    return frame.top<T>();
}

// Looks the button up by object name, such as "litersButton", which need not match the stored
// value: "litersButton" writes "liter". An unknown name gives nullptr.
RadioButton *button(EnergyChoice *choice, const QString &name)
{
    return choice->radioButtonGroup()->findChild<RadioButton *>(name);
}
} // namespace

// The fuel-type and gas-unit screens in demo mode: what entry writes and selects, what picks and
// Save write, Cancel, and waiting for a configuration that is being reloaded.
class tst_EnergyFuelAndUnitViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // The fake clock is in place before the demo data is loaded, and the member keeps it alive for
    // the whole test. The reset comes first so that nothing from an earlier test remains.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    // Runs after failed tests too, so neither the fake clock nor an edited record reaches the next
    // test.
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void fuelScreenEntry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("fuelAfterEntry");
        QTest::addColumn<bool>("changed");
        QTest::newRow("gas") << "gas"
                             << "gas"
                             << "gas" << false;
        QTest::newRow("propane") << "propane"
                                 << "propane"
                                 << "propane" << false;
        QTest::newRow("missing: gas written") << Fixtures::ABSENT << "gas"
                                              << "gas" << true;
        QTest::newRow("empty: gas written") << ""
                                            << "gas"
                                            << "gas" << true;
        // Just a missing or empty fuel is replaced by "gas". Any other text is kept as it stands,
        // shows no selection and doesn't count as a change.
        QTest::newRow("neither: nothing picked") << "Diesel"
                                                 << ""
                                                 << "Diesel" << false;
    }
    void fuelScreenEntry()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QString, fuelAfterEntry);
        QFETCH(bool, changed);
        useSystem({{QStringLiteral("fueltype"), stored}});
        ScreenFrame frame;
        auto *view = open<EnergyFuelTypeView>(frame);
        QVERIFY(view);
        QCOMPARE(view->choice()->selectedValue(), selected);
        QCOMPARE(configText(QStringLiteral("fueltype")), fuelAfterEntry);
        // A default written on entry already counts as a change. For the missing row fueltype goes
        // from ABSENT to "gas", so the view reports changes before any click.
        QCOMPARE(view->viewHasChanges(), changed);
        QCOMPARE(view->choice()->titleLabel()->text(),
                 Texts::content(QStringLiteral("energy.fuelType.title")));
        QCOMPARE(view->choice()->radioButtonGroup()->label(),
                 Texts::content(QStringLiteral("energy.fuelType.label")));
        QVERIFY(!view->infoButton()->isVisible());
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Select Fuel Type"));
        // Keyed on the stored text, so the missing and empty rows, which also end up showing gas,
        // don't take the same picture again.
        if (stored == QStringLiteral("gas"))
            Screenshots::save(frame.window(), QStringLiteral("EnergyFuelTypeView"));
        if (stored == QStringLiteral("Diesel"))
            Screenshots::save(frame.window(), QStringLiteral("EnergyFuelTypeView_noneSelected"));
    }

    // Save gives the configuration a unit of the chosen fuel; a unit that had to change takes its
    // default price, on every firmware.
    void fuelSaveRepairsTheUnit_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("pick"); // "" = no pick
        QTest::addColumn<QString>("savedFuel");
        QTest::addColumn<QString>("savedUnit");
        QTest::addColumn<QString>("savedPrice");
        // The pick stores "propane" but leaves "therm". Save finds that therm is no propane unit,
        // and writes "gallon" with its default price 2.5.
        QTest::newRow("gas to propane with therms") << VARN << "gas"
                                                    << "therm"
                                                    << "propane"
                                                    << "propane"
                                                    << "gallon"
                                                    << "2.5";
        // Save sets the price even on this older firmware, whereas a pick on the unit screen
        // leaves the price alone there, as unitPickPriceByFirmware shows.
        QTest::newRow("the same on ZEL 10.21.0") << ZEL_10_21 << "gas"
                                                 << "therm"
                                                 << "propane"
                                                 << "propane"
                                                 << "gallon"
                                                 << "2.5";
        // The reverse case: "liter" is no unit for gas, so Save falls back to "therm" at 1.1.
        QTest::newRow("propane to gas with litres") << VARN << "propane"
                                                    << "liter"
                                                    << "gas"
                                                    << "gas"
                                                    << "therm"
                                                    << "1.1";
        // Litres are valid for propane, so nothing needs repair. The price stays at the demo's 1.1
        // rather than becoming 0.66, which is what picking litres would set.
        QTest::newRow("to propane keeps litres and the price") << VARN << "gas"
                                                               << "liter"
                                                               << "propane"
                                                               << "propane"
                                                               << "liter"
                                                               << "1.1";
        QTest::newRow("untouched gas without a unit") << VARN << "gas" << Fixtures::ABSENT << ""
                                                      << "gas"
                                                      << "therm"
                                                      << "1.1";
        // "ccf" is not among the units known for gas and is treated like a missing one. Save
        // repairs it even though the fuel was never touched.
        QTest::newRow("untouched gas with an unknown unit") << ZEL_10_21 << "gas"
                                                            << "ccf"
                                                            << ""
                                                            << "gas"
                                                            << "therm"
                                                            << "1.1";
    }
    void fuelSaveRepairsTheUnit()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(QString, pick);
        QFETCH(QString, savedFuel);
        QFETCH(QString, savedUnit);
        QFETCH(QString, savedPrice);
        useSystem({{QStringLiteral("firmware"), firmware},
                   {QStringLiteral("fueltype"), fuel},
                   {QStringLiteral("gasunit"), unit}});
        ScreenFrame frame;
        auto *view = open<EnergyFuelTypeView>(frame);
        // Rows with an empty pick go straight to Save and so check the repair by itself.
        if (!pick.isEmpty()) {
            // Button names are built from the stored fuel, so "propane" leads to "propaneButton".
            ScreenFrame::click(button(view->choice(), pick + QStringLiteral("Button")));
            // The pick is written at once; the unit waits for Save.
            QCOMPARE(configText(QStringLiteral("fueltype")), pick);
            QCOMPARE(configText(QStringLiteral("gasunit")), unit);
            QVERIFY(view->viewHasChanges());
        }
        ScreenFrame::click(view->doneButton());
        // Checked without waiting: in demo mode the screen has to close during the click itself.
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(configText(QStringLiteral("fueltype")), savedFuel);
        QCOMPARE(configText(QStringLiteral("gasunit")), savedUnit);
        QCOMPARE(configText(QStringLiteral("grate")), savedPrice);
    }

    // A stored fuel of neither kind picks nothing; Save repairs and writes nothing and closes.
    void fuelSaveWithNothingPickedWritesNothing()
    {
        // The unit is missing as well, so there would be something to repair. With fuel "gas" the
        // same gap is filled with "therm", as the row "untouched gas without a unit" shows; with
        // "Diesel" it has to stay.
        useSystem({{QStringLiteral("fueltype"), QStringLiteral("Diesel")},
                   {QStringLiteral("gasunit"), Fixtures::ABSENT}});
        const QString before = Model::systemData()->copy()->config().toString();
        ScreenFrame frame;
        auto *view = open<EnergyFuelTypeView>(frame);
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(configText(QStringLiteral("gasunit")), Fixtures::ABSENT);
        QCOMPARE(configText(QStringLiteral("grate")), QStringLiteral("1.1"));
        QVERIFY(!Model::systemHasChanges);
    }

    void unitScreenEntry_data()
    {
        QTest::addColumn<bool>("propaneScreen");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("fuelAfter");
        QTest::addColumn<QString>("unitAfter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("changed");
        const QString absent = Fixtures::ABSENT;
        // With both elements missing the gas screen writes "gas" and "therm". The propane screen
        // in the next row writes "propane" and "gallon", so each screen brings its own pair of
        // defaults.
        QTest::newRow("gas: both written") << false << absent << absent << "gas"
                                           << "therm"
                                           << "therm" << true;
        QTest::newRow("propane: both written") << true << absent << absent << "propane"
                                               << "gallon"
                                               << "gallon" << true;
        QTest::newRow("gas: stored unit selected") << false << "gas"
                                                   << "cubicmeter"
                                                   << "gas"
                                                   << "cubicmeter"
                                                   << "cubicmeter" << false;
        // "liter" is not offered on the gas screen, so no button is selected. The stored pair is
        // kept instead of being forced to gas, and nothing counts as changed.
        QTest::newRow("gas: a propane configuration keeps its fuel") << false << "propane"
                                                                     << "liter"
                                                                     << "propane"
                                                                     << "liter"
                                                                     << "" << false;
        // The default unit follows the screen and not the stored fuel: the propane screen fills in
        // "gallon" while "gas" stays in place.
        QTest::newRow("propane: unit written for a gas fuel") << true << "gas" << absent << "gas"
                                                              << "gallon"
                                                              << "gallon" << true;
    }
    void unitScreenEntry()
    {
        QFETCH(bool, propaneScreen);
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(QString, fuelAfter);
        QFETCH(QString, unitAfter);
        QFETCH(QString, selected);
        QFETCH(bool, changed);
        useSystem({{QStringLiteral("fueltype"), fuel}, {QStringLiteral("gasunit"), unit}});
        ScreenFrame frame;
        // The two views are different classes, so the conditional needs one branch cast to the
        // shared base; the other then converts by itself.
        EnergyUnitTypeView *view =
            propaneScreen ? static_cast<EnergyUnitTypeView *>(open<EnergyPropaneUnitTypeView>(frame))
                          : open<EnergyGasUnitTypeView>(frame);
        QVERIFY(view);
        QCOMPARE(configText(QStringLiteral("fueltype")), fuelAfter);
        QCOMPARE(configText(QStringLiteral("gasunit")), unitAfter);
        QCOMPARE(view->choice()->selectedValue(), selected);
        QCOMPARE(view->viewHasChanges(), changed);
        QCOMPARE(view->choice()->radioButtonGroup()->label(), propaneScreen
                                                                  ? QStringLiteral("Units for propane")
                                                                  : QStringLiteral("Units for natural gas"));
        // Propane can be shown in two units, gas in three, which is why a unit stored for one fuel
        // may have no button on the other screen.
        QCOMPARE(view->choice()->radioButtonGroup()->numRadioButtons(), propaneScreen ? 2 : 3);
        QVERIFY(!view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), propaneScreen
                                                       ? QStringLiteral("Propane Energy Units Display")
                                                       : QStringLiteral("Gas Energy Units Display"));
        // Limits the pictures to the two rows where both elements were missing, one per screen.
        // The last row also writes a unit, but its stored fuel excludes it.
        if (changed && unit == Fixtures::ABSENT && fuel == Fixtures::ABSENT)
            Screenshots::save(frame.window(), propaneScreen ? QStringLiteral("EnergyPropaneUnitTypeView")
                                                            : QStringLiteral("EnergyGasUnitTypeView"));
    }

    // A pick sets the unit's default price only on wall controls that know unit prices.
    void unitPickPriceByFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("priceAfterPicks"); // gjoule, then cubicmeter
        QTest::newRow("VARN") << VARN << QStringList{"10.4", "0.39"};
        QTest::newRow("ZEL 10.22.0") << ZEL_10_22 << QStringList{"10.4", "0.39"};
        // Without unit prices in the firmware both picks leave the demo's 1.1 standing. A missing
        // firmware text is handled the same way in the next row.
        QTest::newRow("ZEL 10.21.0") << ZEL_10_21 << QStringList{"1.1", "1.1"};
        QTest::newRow("no firmware") << Fixtures::ABSENT << QStringList{"1.1", "1.1"};
    }
    void unitPickPriceByFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, priceAfterPicks);
        // Just the firmware differs from the demo; fuel, unit and price keep their demo values, so
        // the price starts at 1.1.
        useSystem({{QStringLiteral("firmware"), firmware}});
        ScreenFrame frame;
        auto *view = open<EnergyGasUnitTypeView>(frame);
        // Shows that entry wrote no default here, so the change reported after the first click
        // comes from the pick.
        QVERIFY(!view->viewHasChanges());
        ScreenFrame::click(button(view->choice(), QStringLiteral("gigajoulesButton")));
        // The unit is stored whatever the firmware; just the price depends on it.
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("gjoule"));
        QCOMPARE(configText(QStringLiteral("grate")), priceAfterPicks.at(0));
        QVERIFY(view->viewHasChanges());
        // A second pick has to replace the price set by the first, so on VARN it goes from 1.1 to
        // 10.4 and then to 0.39.
        ScreenFrame::click(button(view->choice(), QStringLiteral("cubicMetersButton")));
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("cubicmeter"));
        QCOMPARE(configText(QStringLiteral("grate")), priceAfterPicks.at(1));
    }

    void cancelPutsBackUnitPriceAndDefaults()
    {
        // Set once, before the loop: the back-key pass starts from whatever the Cancel pass put
        // back into the record.
        useSystem({{QStringLiteral("fueltype"), Fixtures::ABSENT}});
        for (const bool backKey : {false, true}) {
            ScreenFrame frame;
            auto *view = open<EnergyPropaneUnitTypeView>(frame);
            // Entry has already written its default fuel, so Cancel has more to undo than the pick
            // that follows.
            QCOMPARE(configText(QStringLiteral("fueltype")), QStringLiteral("propane"));
            ScreenFrame::click(button(view->choice(), QStringLiteral("litersButton")));
            // The pick moved the price from 1.1 to 0.66. Together with the fuel and unit, three
            // elements now have to be put back.
            QCOMPARE(configText(QStringLiteral("grate")), QStringLiteral("0.66"));
            if (backKey)
                QVERIFY(frame.navigator()->handleBackKey());
            else
                ScreenFrame::click(view->backButton());
            QVERIFY(frame.top<standin::HomeView>());
            // The element must be gone again, not left holding "propane": the state to return to
            // is the one before entry wrote its default.
            QCOMPARE(configText(QStringLiteral("fueltype")), Fixtures::ABSENT);
            QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("therm"));
            QCOMPARE(configText(QStringLiteral("grate")), QStringLiteral("1.1"));
            QVERIFY(!Model::systemHasChanges);
        }
    }

    // While the configuration reloads there is nothing to edit: the screen waits for it, a tap on
    // the background keeps it waiting, Cancel still closes; the entry runs once it is back.
    void waitsForAConfigurationBeingReloaded()
    {
        // Kept in a local pointer because the same record is handed to Model twice: once to end
        // the first wait and again at the end to inspect it.
        const std::shared_ptr<MySolvaneSystemData> reloaded =
            std::make_shared<MySolvaneSystemData>(Fixtures::demoWith(
                QStringLiteral("system.xml"), {{QStringLiteral("fueltype"), Fixtures::ABSENT}}));
        // A null record is what the screens see during a reload. It has to be set before the view
        // opens, so that entry finds nothing to work on.
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        auto *view = open<EnergyFuelTypeView>(frame);
        QVERIFY(view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(view->isBusyIndicatorShown());
        // Save is blocked because there is no record to write to, while Cancel stays usable so the
        // user is not held on the screen.
        QVERIFY(!view->doneButton()->isEnabled());
        QVERIFY(view->backButton()->isEnabled());
        QCOMPARE(view->choice()->selectedValue(), QString());
        Screenshots::save(frame.window(), QStringLiteral("EnergyFuelTypeView_waitingForTheConfiguration"));
        // A point 4 pixels in from the bottom left corner, meant to hit the background rather than
        // a control.
        ScreenFrame::click(view, QPoint(4, view->height() - 4));
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);

        Model::setSystemData(reloaded);
        // Checked right after the record is set, with no event loop in between, so the view has to
        // react within setSystemData().
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(!view->isBusyIndicatorShown());
        QVERIFY(view->doneButton()->isEnabled());
        // The entry that was held back runs now: the missing fuel becomes "gas", is selected and
        // counts as a change, just as in the "missing: gas written" row.
        QCOMPARE(view->choice()->selectedValue(), QStringLiteral("gas"));
        QCOMPARE(configText(QStringLiteral("fueltype")), QStringLiteral("gas"));
        QVERIFY(view->viewHasChanges());
        // The restore point is the configuration as it came back.
        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        // ABSENT rather than "gas" shows that the restore point was taken before the delayed entry
        // wrote its default.
        QCOMPARE(configText(QStringLiteral("fueltype")), Fixtures::ABSENT);

        // Cancel while it still waits closes the screen and leaves the record alone.
        Model::setSystemData(nullptr);
        // Pushed directly instead of through open(), because the frame already has its home screen
        // on top after the Cancel above.
        frame.navigator()->pushView(ViewNavigator::factory<EnergyGasUnitTypeView>());
        auto *units = frame.top<EnergyGasUnitTypeView>();
        QCOMPARE(units->currentState(), MySolvaneView::STATE_LOADING);
        ScreenFrame::click(units->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        // Cancelling during the wait has no restore point to go back to, so it must not put any
        // record into Model.
        QVERIFY(!Model::systemData());
        // The record has to be back before configText() can read from it. "therm" is the demo's
        // unit, so the cancelled unit screen left no trace.
        Model::setSystemData(reloaded);
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("therm"));
    }
};

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc include after
// it is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_EnergyFuelAndUnitViews)
#include "tst_EnergyFuelAndUnitViews.moc"
