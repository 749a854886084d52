/*
 * Keeps a heat and a cool value in order while they are edited, over one of three pairs of record
 * fields chosen by m_elements. enter() has to run first for a record: it works out the pair to
 * show and sets m_heatLowered, which later change() calls read. writeEntry() then fills in the
 * elements that held no number. The stored and write functions are where a pair is mapped to its
 * fields, so a new kind of pair needs a case in all four.
 */
#include "UtilityEventPairRule.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

#include <algorithm>
#include <cmath>

using SD = MySolvaneSystemData;

namespace {

// Missing, not a number, or 0: the editor shows its end of the list instead.
bool showsDefault(double stored)
{
    // An infinite value also counts as unusable for display, but writeEntry() tests for NaN only
    // and leaves it in the record.
    return !std::isfinite(stored) || stored == 0;
}

} // namespace

UtilityEventPairRule::Pair UtilityEventPairRule::enforceSetpointBounds(Side side, Pair shown)
{
    // With heat 75 and cool 72, the heat side gives 72 and 72, while the cool side gives 75 and
    // 75.
    if (side == Side::Heat)
        shown.heat = std::min(shown.heat, shown.cool);
    else
        shown.cool = std::max(shown.cool, shown.heat);
    return shown;
}

UtilityEventPairRule::Entry UtilityEventPairRule::enter(const MySolvaneSystemData *system)
{
    // Cleared before the early return, so a result from an earlier record cannot survive into an
    // entry without one.
    m_heatLowered = false;
    if (!system)
        return {{double(SD::TEMP_MIN_F), double(SD::TEMP_MAX_F)}, false};
    const double heat = storedHeat(*system);
    const double cool = storedCool(*system);
    const Pair unbound{showsDefault(heat) ? double(system->tempMin()) : heat,
                       showsDefault(cool) ? double(system->tempMax()) : cool};
    // Heat is the side that yields on entry. Stored values of 78 and 74 are shown as 74 and 74 and
    // set m_heatLowered, yet needsWrite is false because both are numbers, so the record keeps 78
    // until a change.
    const Pair shown = enforceSetpointBounds(Side::Heat, unbound);
    m_heatLowered = shown.heat < unbound.heat;
    return {shown, std::isnan(heat) || std::isnan(cool)};
}

void UtilityEventPairRule::writeEntry(MySolvaneSystemData *system, Pair shown) const
{
    if (!system)
        return;
    // Each element is tested on its own. A stored 0 is shown as an end of the range but stays 0 in
    // the record.
    if (std::isnan(storedHeat(*system)))
        writeHeat(*system, shown.heat);
    if (std::isnan(storedCool(*system)))
        writeCool(*system, shown.cool);
}

UtilityEventPairRule::Pair UtilityEventPairRule::change(MySolvaneSystemData *system, Side side,
                                                        Pair shown) const
{
    const Pair after = enforceSetpointBounds(side, shown);
    if (!system)
        return after;
    // Continuing with 78 stored and 74 shown, raising cool to 76 writes heat 74 as well as cool
    // 76. The flag is not cleared here, so each later cool change writes heat too, until the next
    // enter().
    if (side == Side::Heat || m_heatLowered)
        writeHeat(*system, after.heat);
    if (side == Side::Cool)
        writeCool(*system, after.cool);
    return after;
}

double UtilityEventPairRule::storedHeat(const MySolvaneSystemData &system) const
{
    switch (m_elements) {
    case Elements::PriceSetPoints:
        return system.utilityEventPriceHtAbs();
    case Elements::DemandSetPoints:
        return system.utilityEventDemandHtAbs();
    case Elements::ResponseLimits:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path; storedCool() does the same.
        break;
    }
    return system.utilityEventMinLimit();
}

double UtilityEventPairRule::storedCool(const MySolvaneSystemData &system) const
{
    switch (m_elements) {
    case Elements::PriceSetPoints:
        return system.utilityEventPriceClAbs();
    case Elements::DemandSetPoints:
        return system.utilityEventDemandClAbs();
    case Elements::ResponseLimits:
        break;
    }
    return system.utilityEventMaxLimit();
}

void UtilityEventPairRule::writeHeat(MySolvaneSystemData &system, double value) const
{
    switch (m_elements) {
    case Elements::PriceSetPoints:
        system.setUtilityEventPriceHtAbs(value);
        return;
    case Elements::DemandSetPoints:
        system.setUtilityEventDemandHtAbs(value);
        return;
    case Elements::ResponseLimits:
        system.setUtilityEventMinLimit(value);
        return;
    }
}

void UtilityEventPairRule::writeCool(MySolvaneSystemData &system, double value) const
{
    switch (m_elements) {
    case Elements::PriceSetPoints:
        system.setUtilityEventPriceClAbs(value);
        return;
    case Elements::DemandSetPoints:
        system.setUtilityEventDemandClAbs(value);
        return;
    case Elements::ResponseLimits:
        system.setUtilityEventMaxLimit(value);
        return;
    }
}

QString UtilityEventPairRule::heatCaption() const
{
    if (m_elements == Elements::ResponseLimits)
        return Texts::content(QStringLiteral("utilityEventSetupResponseLimitsHeatLabel"));
    // The price and demand pairs share this text in upper case, while the response limit labels
    // are used as they come.
    return Texts::content(QStringLiteral("heatto")).toUpper();
}

QString UtilityEventPairRule::coolCaption() const
{
    if (m_elements == Elements::ResponseLimits)
        return Texts::content(QStringLiteral("utilityEventSetupResponseLimitsCoolLabel"));
    return Texts::content(QStringLiteral("coolto")).toUpper();
}
