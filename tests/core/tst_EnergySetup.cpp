/*
 * Checks which fuel, gas unit and gas price the energy setup screens write into a system
 * configuration, and what its menu rows and price stepper offer. Each test makes its own record
 * from the demo configuration, calls one EnergySetup rule on it, and reads the configuration back.
 * Three kinds of write are kept apart: entering a screen fills empty values, saving a fuel repairs
 * a unit that doesn't fit it, and picking a unit sets its price on newer firmware. The revision of
 * the record shows whether anything was written at all.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/EnergySetup.h"

#include <QtTest>
#include <memory>

// The fuel, gas-unit and price rules over the demo configuration (a VARN furnace on gas in
// therms, erate 0.12, grate 1.1) with single elements changed or taken out.
namespace {

using SD = MySolvaneSystemData;
using Record = std::shared_ptr<SD>;

// These two lie on either side of the firmware limit: up to here a unit pick leaves the price
// alone and the legacy stepper is used; with the next one the newer rules hold.
const QString ZEL_10_21 = QStringLiteral("QTMX570284-10.21.0");
const QString ZEL_10_22 = QStringLiteral("QTMX570284-10.22.0");
// Its version 01.21 is lower than 10.21, yet it follows the newer rules. The part before the dash
// therefore matters, and comparing bare version numbers would give the wrong answer.
const QString VARN = QStringLiteral("QTMX570391-01.21");
const QString ABSENT = Fixtures::ABSENT;

// Makes a fresh record on each call, so changes to one don't show in another. An element given as
// ABSENT is taken out, which is not the same as one with empty text.
Record demoWith(const QMap<QString, QString> &elements)
{
    return std::make_shared<SD>(Fixtures::demoWith(QStringLiteral("system.xml"), elements));
}

// Reads the text in the configuration itself, so the checks see what was stored and not what an
// accessor might make of it.
QString configText(const Record &r, const QString &name)
{
    return r->config().childText(name);
}

// Tells a missing element from an empty one, which configText can't do.
bool hasConfig(const Record &r, const QString &name)
{
    return !r->config().child(name).isNull();
}

} // namespace

class tst_EnergySetup : public QObject {
    Q_OBJECT
private slots:
    // The model is reset before and after each test and data row, so neither an earlier test nor a
    // failed one leaves state behind.
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void defaultsFillOnlyWhatIsEmpty_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("fuelAfter");
        QTest::addColumn<QString>("unitAfter");
        QTest::addColumn<bool>("wrote");
        QTest::newRow("neither element") << ABSENT << ABSENT << "gas"
                                         << "therm" << true;
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "gas"
                                    << "therm" << true;
        // The default unit follows the fuel that is there: gallon for propane, therm otherwise.
        QTest::newRow("propane without a unit") << "propane" << ABSENT << "propane"
                                                << "gallon" << true;
        // Filling looks at emptiness and not at whether the unit fits the fuel. A unit that
        // doesn't fit is the business of repairGasUnitForFuel, tested below.
        QTest::newRow("a unit of the other fuel stays") << "gas"
                                                        << "liter"
                                                        << "gas"
                                                        << "liter" << false;
        QTest::newRow("fuel only") << ABSENT << "gjoule"
                                   << "gas"
                                   << "gjoule" << true;
        // The comparison with "propane" is exact, so "Propane" gets the gas default therm, while
        // the fuel text itself isn't corrected.
        QTest::newRow("fuel in another case is not propane") << "Propane"
                                                             << ""
                                                             << "Propane"
                                                             << "therm" << true;
        QTest::newRow("all there") << "propane"
                                   << "liter"
                                   << "propane"
                                   << "liter" << false;
    }
    void defaultsFillOnlyWhatIsEmpty()
    {
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(QString, fuelAfter);
        QFETCH(QString, unitAfter);
        QFETCH(bool, wrote);
        const Record r = demoWith({{QStringLiteral("fueltype"), fuel}, {QStringLiteral("gasunit"), unit}});
        const quint64 before = r->revision();
        // The result says whether anything was written, so it must agree with the change of the
        // revision checked below.
        QCOMPARE(EnergySetup::ensureFuelTypeAndGasUnit(r.get()), wrote);
        QCOMPARE(r->fueltype(), fuelAfter);
        QCOMPARE(r->gasunit(), unitAfter);
        QCOMPARE(r->revision() != before, wrote);
        // Filling in a unit doesn't touch the price, unlike the repair on saving a fuel.
        QCOMPARE(configText(r, QStringLiteral("grate")), QStringLiteral("1.1"));
        // A null record is accepted and counts as nothing written.
        QVERIFY(!EnergySetup::ensureFuelTypeAndGasUnit(nullptr));
    }

    // Save on the fuel screen: a unit of the other fuel is reset, with its default price, on
    // every firmware.
    void fuelSaveRepairsTheUnit_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("unitAfter");
        QTest::addColumn<QString>("grateAfter");
        QTest::addColumn<bool>("reset");
        // The price starts at 3.05 in each row, which is no default, so a reset shows: therm
        // doesn't belong to propane, and unit and price become gallon and 2.5 together.
        QTest::newRow("gas to propane with therm") << VARN << "propane"
                                                   << "therm"
                                                   << "gallon"
                                                   << "2.5" << true;
        // On this firmware a unit pick leaves the price alone, but a repair sets it nevertheless:
        // 3.05 was a price per therm and means nothing per gallon.
        QTest::newRow("also on ZEL 10.21.0") << ZEL_10_21 << "propane"
                                             << "therm"
                                             << "gallon"
                                             << "2.5" << true;
        // Liter is a unit of propane, so both the unit and the user's price stay.
        QTest::newRow("propane keeping liter") << VARN << "propane"
                                               << "liter"
                                               << "liter"
                                               << "3.05" << false;
        // A missing unit is treated like one that doesn't fit: it becomes therm, and the price is
        // reset to 1.1.
        QTest::newRow("gas without a unit") << VARN << "gas" << ABSENT << "therm"
                                            << "1.1" << true;
        QTest::newRow("propane unit under gas") << ZEL_10_22 << "gas"
                                                << "gallon"
                                                << "therm"
                                                << "1.1" << true;
        QTest::newRow("gas keeping gjoule") << ZEL_10_21 << "gas"
                                            << "gjoule"
                                            << "gjoule"
                                            << "3.05" << false;
    }
    void fuelSaveRepairsTheUnit()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(QString, unitAfter);
        QFETCH(QString, grateAfter);
        QFETCH(bool, reset);
        const Record r = demoWith({{QStringLiteral("firmware"), firmware},
                                   {QStringLiteral("gasunit"), unit},
                                   {QStringLiteral("grate"), QStringLiteral("3.05")}});
        r->setFueltype(fuel); // the pick writes the fuel at once
        // The fuel is written before the repair, in the order in which the screen does it.
        QCOMPARE(EnergySetup::repairGasUnitForFuel(r.get(), fuel), reset);
        QCOMPARE(configText(r, QStringLiteral("gasunit")), unitAfter);
        QCOMPARE(configText(r, QStringLiteral("grate")), grateAfter);
    }

    void fuelScreenWithoutAKnownFuelWritesNothing()
    {
        // "oil" is neither gas nor propane, so there is no default unit to choose. Entering and
        // saving both leave the record as it was, and the missing gasunit isn't created.
        const Record r = demoWith(
            {{QStringLiteral("fueltype"), QStringLiteral("oil")}, {QStringLiteral("gasunit"), ABSENT}});
        const quint64 before = r->revision();
        QVERIFY(!EnergySetup::enterFuelTypeScreen(r.get()));
        QVERIFY(!EnergySetup::repairGasUnitForFuel(r.get(), r->fueltype()));
        QCOMPARE(r->revision(), before);
        QVERIFY(!hasConfig(r, QStringLiteral("gasunit")));
        // An empty fuel is written "gas" on entry.
        const Record empty = demoWith({{QStringLiteral("fueltype"), ABSENT}});
        QVERIFY(EnergySetup::enterFuelTypeScreen(empty.get()));
        QCOMPARE(empty->fueltype(), SD::FUEL_TYPE_GAS);
        // The second entry finds the fuel written by the first and has nothing left to do.
        QVERIFY(!EnergySetup::enterFuelTypeScreen(empty.get()));
    }

    void unitScreensWriteTheirDefaultsOnlyWhenEmpty()
    {
        using V = EnergySetup::UnitVariant;
        // With neither fuel nor unit there, the variant of the screen decides both: natural gas
        // gives gas and therm, propane gives propane and gallon.
        const Record none =
            demoWith({{QStringLiteral("fueltype"), ABSENT}, {QStringLiteral("gasunit"), ABSENT}});
        QVERIFY(EnergySetup::enterUnitScreen(none.get(), V::NaturalGas));
        QCOMPARE(none->fueltype(), QStringLiteral("gas"));
        QCOMPARE(none->gasunit(), QStringLiteral("therm"));
        const Record propane =
            demoWith({{QStringLiteral("fueltype"), ABSENT}, {QStringLiteral("gasunit"), ABSENT}});
        QVERIFY(EnergySetup::enterUnitScreen(propane.get(), V::Propane));
        QCOMPARE(propane->fueltype(), QStringLiteral("propane"));
        QCOMPARE(propane->gasunit(), QStringLiteral("gallon"));
        // A configuration with a fuel keeps it, also under the other variant.
        const Record gas = demoWith({});
        // The demo has gas and therm. Opening the propane screen must not turn it into a propane
        // system, so nothing is written.
        QVERIFY(!EnergySetup::enterUnitScreen(gas.get(), V::Propane));
        QCOMPARE(gas->fueltype(), QStringLiteral("gas"));
        QCOMPARE(gas->gasunit(), QStringLiteral("therm"));
    }

    void aUnitPickSetsItsPriceOnlyOnNewerFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("grateAfterEachPick"); // gjoule, then cubicmeter
        // The demo price is 1.1. Picking gjoule makes it 10.4, and picking cubicmeter then makes
        // it 0.39, so each pick replaces the price of the one before.
        QTest::newRow("VARN") << VARN << QStringList{"10.4", "0.39"};
        QTest::newRow("ZEL 10.22.0") << ZEL_10_22 << QStringList{"10.4", "0.39"};
        // On older firmware the unit changes but the price stays at the demo's 1.1 through both
        // picks.
        QTest::newRow("ZEL 10.21.0") << ZEL_10_21 << QStringList{"1.1", "1.1"};
        QTest::newRow("no firmware") << QString() << QStringList{"1.1", "1.1"};
        // A firmware text that can't be read counts as older, so the price is left alone, as it is
        // when there is none.
        QTest::newRow("firmware not read") << QStringLiteral("unknown") << QStringList{"1.1", "1.1"};
    }
    void aUnitPickSetsItsPriceOnlyOnNewerFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(QStringList, grateAfterEachPick);
        const Record r = demoWith({{QStringLiteral("firmware"), firmware}});
        QStringList seen;
        // Both picks go to the same record, one after the other; the order must match that of the
        // expected prices.
        for (const QString &unit : {SD::GAS_UNIT_GJOULE, SD::GAS_UNIT_CUBIC_METER}) {
            EnergySetup::pickGasUnit(r.get(), unit);
            // The unit is stored on every firmware; just the price depends on it.
            QCOMPARE(r->gasunit(), unit);
            seen << configText(r, QStringLiteral("grate"));
        }
        QCOMPARE(seen, grateAfterEachPick);
    }

    void gasStepperByFirmwareIndoorUnitAndGasUnit_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("idu");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("maxCents");
        QTest::addColumn<qint64>("incrementCents");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("suffix");
        // Amounts are in cents: the stepper goes up to 99.99 in steps of 0.01. For therms in the
        // next row it goes up to 99.90 in steps of 0.10, so the maximum is itself a multiple of
        // the step.
        QTest::newRow("furnace, cubic meters")
            << VARN << "furnace"
            << "gas"
            << "cubicmeter" << true << qint64(9999) << qint64(1) << "Natural gas"
            << "per m³";
        QTest::newRow("furnace, therms") << ZEL_10_22 << "furnace"
                                         << "gas"
                                         << "therm" << true << qint64(9990) << qint64(10) << "Natural gas"
                                         << "per therm";
        QTest::newRow("furnace, propane in liters")
            << VARN << "furnace"
            << "propane"
            << "liter" << true << qint64(9999) << qint64(1) << "Propane"
            << "per liter";
        // On newer firmware an indoor unit other than a furnace gets no gas stepper. The zeros and
        // empty texts are fillers that aren't compared.
        QTest::newRow("fan coil on VARN") << VARN << "fancoil"
                                          << "gas"
                                          << "therm" << false << qint64(0) << qint64(0) << ""
                                          << "";
        // The older firmware gets one fixed stepper whatever is configured: a fan coil with
        // propane in liters still shows "Gas" per therm.
        QTest::newRow("fan coil on ZEL 10.21.0: the legacy stepper")
            << ZEL_10_21 << "fancoil"
            << "propane"
            << "liter" << true << qint64(9990) << qint64(10) << "Gas"
            << "per therm";
        QTest::newRow("fan coil on ZEL 10.22.0") << ZEL_10_22 << "fancoil"
                                                 << "gas"
                                                 << "therm" << false << qint64(0) << qint64(0) << ""
                                                 << "";
        // Without a price row for the unit there is no stepper at all, rather than one with a
        // guessed maximum and step.
        QTest::newRow("furnace, unit without a price row") << VARN << "furnace"
                                                           << "gas"
                                                           << "ccf" << false << qint64(0) << qint64(0) << ""
                                                           << "";
        QTest::newRow("Furnace in another case") << VARN << "Furnace"
                                                 << "gas"
                                                 << "therm" << false << qint64(0) << qint64(0) << ""
                                                 << "";
    }
    void gasStepperByFirmwareIndoorUnitAndGasUnit()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, idu);
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(bool, present);
        QFETCH(qint64, maxCents);
        QFETCH(qint64, incrementCents);
        QFETCH(QString, label);
        QFETCH(QString, suffix);
        const Record r = demoWith({{QStringLiteral("firmware"), firmware},
                                   {QStringLiteral("idutype"), idu},
                                   {QStringLiteral("fueltype"), fuel},
                                   {QStringLiteral("gasunit"), unit}});
        const auto stepper = EnergySetup::gasStepper(r.get());
        // Presence is checked first. Rows that expect no stepper end at the return below, because
        // there is nothing to read the other columns from.
        QCOMPARE(stepper.has_value(), present);
        if (!stepper)
            return;
        QCOMPARE(stepper->maxCents, maxCents);
        QCOMPARE(stepper->incrementCents, incrementCents);
        QCOMPARE(stepper->label, label);
        QCOMPARE(stepper->valueSuffix, suffix);
    }

    void menuRows()
    {
        QVERIFY(EnergySetup::showsFuelRows(demoWith({}).get()));
        // The indoor unit must be exactly "furnace": another case, another type and an empty text
        // all hide the fuel rows.
        for (const QString &idu : {QStringLiteral("Furnace"), QStringLiteral("fancoil"), QString()})
            QVERIFY(!EnergySetup::showsFuelRows(demoWith({{QStringLiteral("idutype"), idu}}).get()));
        QVERIFY(!EnergySetup::showsFuelRows(nullptr));
        QVERIFY(EnergySetup::unitRowOpensPropane(
            demoWith({{QStringLiteral("fueltype"), QStringLiteral("propane")}}).get()));
        QVERIFY(!EnergySetup::unitRowOpensPropane(demoWith({}).get()));
        // With no fuel set the unit row opens the natural gas screen, which fits the default "gas"
        // that is filled in elsewhere.
        QVERIFY(!EnergySetup::unitRowOpensPropane(demoWith({{QStringLiteral("fueltype"), ABSENT}}).get()));
        QVERIFY(!EnergySetup::unitRowOpensPropane(nullptr));
    }
};

// Unlike QTEST_GUILESS_MAIN, this creates a GUI application when the test is built with Qt's GUI
// modules, and may then need a display or an offscreen platform.
QTEST_MAIN(tst_EnergySetup)
#include "tst_EnergySetup.moc"
