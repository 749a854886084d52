#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

class MySolvaneSystemData;

// The rules of the energy menu and of the fuel, gas-unit and price screens, over the system
// configuration. Every function takes the record it works on and is null-safe: without a record
// nothing is written and nothing is offered. Prices are in whole cents.
class EnergySetup final {
public:
    EnergySetup() = delete;

    // ---- Energy menu ----
    // The fuel and unit rows are there for a gas-powered indoor unit (exactly "furnace").
    static bool showsFuelRows(const MySolvaneSystemData *system);
    // The unit row opens the propane units while the stored fuel is "propane", else natural gas.
    static bool unitRowOpensPropane(const MySolvaneSystemData *system);

    // ---- Defaults ----
    // An empty fuel becomes "gas"; an empty gas unit "gallon" for propane, else "therm".
    // True when it wrote anything.
    static bool ensureFuelTypeAndGasUnit(MySolvaneSystemData *system);

    // ---- Fuel-type screen ----
    // Entry: an empty fuel becomes "gas". True when it wrote it.
    static bool enterFuelTypeScreen(MySolvaneSystemData *system);
    // Save: a unit that does not belong to the chosen fuel is reset to the fuel's first unit
    // and the gas price to that unit's default (on every firmware). The unit is written in any
    // case. A fuel that is neither "gas" nor "propane" repairs and writes nothing. True on a reset.
    static bool repairGasUnitForFuel(MySolvaneSystemData *system, const QString &fuel);

    // ---- Gas- and propane-unit screens ----
    enum class UnitVariant { NaturalGas, Propane };
    static QString variantFuel(UnitVariant variant);
    static QString variantDefaultUnit(UnitVariant variant);
    // Entry: the variant's fuel and unit written where the configuration has none. True when
    // it wrote anything.
    static bool enterUnitScreen(MySolvaneSystemData *system, UnitVariant variant);
    // A pick: the unit is written, and on firmware that knows unit prices (VARN, or 10.22.0 and
    // later) the gas price becomes the unit's default at once.
    static void pickGasUnit(MySolvaneSystemData *system, const QString &unit);

    // ---- Price screen ----
    static constexpr qint64 ELECTRICITY_MAX_CENTS = 9999;
    static constexpr qint64 ELECTRICITY_INCREMENT_CENTS = 1;
    struct GasStepper {
        qint64 maxCents;
        qint64 incrementCents;
        QString label;
        QString valueSuffix;
    };
    // The gas stepper's bounds and texts, or none when the screen has no gas stepper: older
    // wall controls (before 10.22.0) always get one in therms; else a furnace whose unit has a
    // price row gets one for its fuel and unit.
    static std::optional<GasStepper> gasStepper(const MySolvaneSystemData *system);
    // The caption of the gas stepper: propane, else natural gas.
    static QString getGasStepperLabel(const QString &fuel);
    // The stepper's unit text of a gas unit; empty for any other unit.
    static QString getGasStepperValueSuffix(const QString &unit);
};
