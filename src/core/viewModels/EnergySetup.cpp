/*
 * Handles the fuel, gas unit and gas price settings of the energy screens. The entry methods fill
 * in empty values and report whether they wrote, the repair and pick methods bring unit and price
 * in line with a choice, and gasStepper() derives the price control from the result. Units, limits
 * and default prices come from the tables in MySolvaneSystemData. No state is kept here: each
 * method works on the record it is given and does nothing without one.
 */
#include "EnergySetup.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"

using SD = MySolvaneSystemData;

bool EnergySetup::showsFuelRows(const MySolvaneSystemData *system)
{
    return system && SD::GAS_POWERED_IDUS.contains(system->iduType());
}

bool EnergySetup::unitRowOpensPropane(const MySolvaneSystemData *system)
{
    // An empty or unknown fuel counts as not propane, which agrees with natural gas being the
    // default below.
    return system && system->fueltype() == SD::FUEL_TYPE_PROPANE;
}

bool EnergySetup::ensureFuelTypeAndGasUnit(MySolvaneSystemData *system)
{
    if (!system)
        return false;
    bool wrote = false;
    const QString fuel = system->fueltype();
    if (fuel.isEmpty()) {
        system->setFueltype(SD::FUEL_TYPE_GAS);
        wrote = true;
    }
    // Fuel and unit are filled independently. A record with both empty ends as natural gas in
    // therms; one with propane and no unit keeps its fuel and gets gallons.
    if (system->gasunit().isEmpty()) {
        // Judged by the fuel as it was read: an empty one is natural gas.
        system->setGasunit(fuel == SD::FUEL_TYPE_PROPANE ? SD::GAS_UNIT_GALLON : SD::GAS_UNIT_THERM);
        wrote = true;
    }
    return wrote;
}

bool EnergySetup::enterFuelTypeScreen(MySolvaneSystemData *system)
{
    // Only an empty fuel is filled, and the gas unit is left as it is, unlike in
    // ensureFuelTypeAndGasUnit().
    if (!system || !system->fueltype().isEmpty())
        return false;
    system->setFueltype(SD::FUEL_TYPE_GAS);
    return true;
}

bool EnergySetup::repairGasUnitForFuel(MySolvaneSystemData *system, const QString &fuel)
{
    if (!system)
        return false;
    // The fuel passed in decides, not the one in the record, and it is not stored here. A fuel
    // that is neither of the two leaves the record unchanged.
    const QStringList *units = nullptr;
    QString first;
    if (fuel == SD::FUEL_TYPE_GAS) {
        units = &SD::NATURAL_GAS_UNITS;
        first = SD::GAS_UNIT_THERM;
    } else if (fuel == SD::FUEL_TYPE_PROPANE) {
        units = &SD::PROPANE_UNITS;
        first = SD::GAS_UNIT_GALLON;
    } else {
        return false;
    }
    QString unit = system->gasunit();
    // A unit that belongs to the fuel keeps its price. Any other is replaced by the fuel's first
    // unit, and the price is reset with it, since an amount per therm means nothing per gallon.
    const bool reset = !units->contains(unit);
    if (reset)
        unit = first;
    // The unit is set even when it was already right, so a false result means that nothing was
    // reset, not that no setter ran.
    system->setGasunit(unit);
    if (reset)
        system->setGrateCents(SD::GAS_UNIT_PRICE_MATRIX.value(unit).defCents);
    return reset;
}

QString EnergySetup::variantFuel(UnitVariant variant)
{
    return variant == UnitVariant::Propane ? SD::FUEL_TYPE_PROPANE : SD::FUEL_TYPE_GAS;
}

QString EnergySetup::variantDefaultUnit(UnitVariant variant)
{
    return variant == UnitVariant::Propane ? SD::GAS_UNIT_GALLON : SD::GAS_UNIT_THERM;
}

bool EnergySetup::enterUnitScreen(MySolvaneSystemData *system, UnitVariant variant)
{
    if (!system)
        return false;
    bool wrote = false;
    if (system->fueltype().isEmpty()) {
        system->setFueltype(variantFuel(variant));
        wrote = true;
    }
    // The variant alone picks the unit: with natural gas stored and the propane variant opened, an
    // empty unit still becomes gallons.
    if (system->gasunit().isEmpty()) {
        system->setGasunit(variantDefaultUnit(variant));
        wrote = true;
    }
    return wrote;
}

void EnergySetup::pickGasUnit(MySolvaneSystemData *system, const QString &unit)
{
    if (!system)
        return;
    system->setGasunit(unit);
    const auto row = SD::GAS_UNIT_PRICE_MATRIX.constFind(unit);
    // The unit is stored in any case, but the price moves to the unit's default only if the table
    // has a row for it and the firmware is recent enough. Otherwise the old price stays.
    if (row != SD::GAS_UNIT_PRICE_MATRIX.constEnd() &&
        VersionUtil::isVarnOrPostQ4_2013Zel(system->firmware()))
        system->setGrateCents(row->defCents);
}

std::optional<EnergySetup::GasStepper> EnergySetup::gasStepper(const MySolvaneSystemData *system)
{
    if (!system)
        return std::nullopt;
    // Older firmware gets the therm limits and texts whatever unit, fuel or indoor unit is stored,
    // so this must come before those are looked at.
    if (VersionUtil::isPreQ4_2013Zel(system->firmware()))
        return GasStepper{SD::GAS_UNIT_PRICE_MATRIX.value(SD::GAS_UNIT_THERM).maxCents,
                          SD::GAS_UNIT_PRICE_MATRIX.value(SD::GAS_UNIT_THERM).incrementCents,
                          Texts::content(QStringLiteral("ENERGY_PRICE_VIEW4")),
                          Texts::content(QStringLiteral("ENERGY_PRICE_VIEW5"))};
    const QString unit = system->gasunit();
    const auto row = SD::GAS_UNIT_PRICE_MATRIX.constFind(unit);
    // Newer firmware shows a stepper only for a gas-powered indoor unit whose gas unit has a table
    // row. The test also guards the use of row below, which must not be the end iterator.
    if (!SD::GAS_POWERED_IDUS.contains(system->iduType()) || row == SD::GAS_UNIT_PRICE_MATRIX.constEnd())
        return std::nullopt;
    return GasStepper{row->maxCents, row->incrementCents, getGasStepperLabel(system->fueltype()),
                      getGasStepperValueSuffix(unit)};
}

QString EnergySetup::getGasStepperLabel(const QString &fuel)
{
    // Anything but propane, an empty fuel included, is labelled natural gas.
    return fuel == SD::FUEL_TYPE_PROPANE ? Texts::content(QStringLiteral("propane"))
                                         : Texts::content(QStringLiteral("naturalGas"));
}

QString EnergySetup::getGasStepperValueSuffix(const QString &unit)
{
    if (unit == SD::GAS_UNIT_THERM)
        return Texts::content(QStringLiteral("ENERGY_PRICE_VIEW5"));
    if (unit == SD::GAS_UNIT_GJOULE)
        return Texts::content(QStringLiteral("ENERGY_PRICE_VIEW6"));
    if (unit == SD::GAS_UNIT_CUBIC_METER)
        return Texts::content(QStringLiteral("ENERGY_PRICE_VIEW7"));
    if (unit == SD::GAS_UNIT_GALLON)
        return Texts::content(QStringLiteral("ENERGY_PRICE_VIEW8"));
    if (unit == SD::GAS_UNIT_LITER)
        return Texts::content(QStringLiteral("ENERGY_PRICE_VIEW9"));
    // A unit without a text of its own gets no suffix.
    return QString();
}
