/*
 * Supplies the choices and entry values for setting up utility events: the response, the degree
 * offset and lists of whole degrees. Entering a screen can change the record as well as read it,
 * because a missing response or offset is filled with a default at that point. Price and demand
 * share the same code and are told apart by an enum argument.
 */
#include "UtilityEventSetup.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlUtil.h"

#include <cmath>

using SD = MySolvaneSystemData;

bool UtilityEventSetup::opensSetPoints(const QString &response)
{
    return response == SD::UE_ABSOLUTE;
}

UtilityEventSetup::ResponseEntry UtilityEventSetup::responseEntry(const QString &stored)
{
    // Only an empty text is replaced. Any other stored response is returned unchanged, even if it
    // is unknown here, and is not overwritten.
    if (stored.isEmpty())
        return {SD::UE_OFFSET, true};
    return {stored, false};
}

QString UtilityEventSetup::enterResponseScreen(MySolvaneSystemData *system, Response response)
{
    if (!system)
        return QString();
    const QString stored =
        response == Response::Price ? system->utilityEventPriceResp() : system->utilityEventDemandResp();
    const ResponseEntry entry = responseEntry(stored);
    if (entry.writesOffset) {
        if (response == Response::Price)
            system->setUtilityEventPriceResp(SD::UE_OFFSET);
        else
            system->setUtilityEventDemandResp(SD::UE_OFFSET);
    }
    return entry.selected;
}

QList<UtilityEventSetup::Item> UtilityEventSetup::offsetItems(const QString &units)
{
    // The last value is included, so there are ten items in Fahrenheit and six for any other units
    // text. offsetEntryIndex() repeats these limits and must change together with them.
    const int last = units == SD::UNITS_F ? 9 : 5;
    QList<Item> items;
    for (int n = 0; n <= last; ++n)
        items.append({degreeLabel(n), n});
    return items;
}

int UtilityEventSetup::offsetEntryIndex(double stored, const QString &units)
{
    // Tested before the cast, since converting NaN or an infinity to int is undefined.
    if (!std::isfinite(stored))
        return 0;
    const double whole = std::trunc(stored);
    const int last = units == SD::UNITS_F ? 9 : 5;
    // Value and list index are the same because the items start at 0 in steps of one. In
    // Fahrenheit 3.7 selects index 3, while 10 is off the list and selects 0.
    if (whole < 0 || whole > last)
        return 0;
    return int(whole);
}

double UtilityEventSetup::storedOffset(const MySolvaneSystemData &system, Offset offset)
{
    return offset == Offset::Price ? system.utilityEventPriceOffset() : system.utilityEventDemandOffset();
}

void UtilityEventSetup::writeOffset(MySolvaneSystemData &system, Offset offset, int value)
{
    if (offset == Offset::Price)
        system.setUtilityEventPriceOffset(value);
    else
        system.setUtilityEventDemandOffset(value);
}

bool UtilityEventSetup::enterOffset(MySolvaneSystemData *system, Offset offset)
{
    // Only NaN counts as missing. A stored offset outside the list stays in the record, although
    // offsetEntryIndex() shows it as 0.
    if (!system || !std::isnan(storedOffset(*system, offset)))
        return false;
    // The list starts at 0 for every unit, so first() always exists and 0 is what gets written.
    writeOffset(*system, offset, offsetItems(system->cfgem()).first().value);
    return true;
}

QList<UtilityEventSetup::Item> UtilityEventSetup::pairItems(int tempMin, int tempMax)
{
    QList<Item> items;
    // Both ends are included, so 60 to 62 gives three items; a minimum above the maximum gives an
    // empty list.
    for (int t = tempMin; t <= tempMax; ++t)
        items.append({degreeLabel(t), t});
    return items;
}

QString UtilityEventSetup::degreeLabel(double value)
{
    return XmlUtil::formatNumber(value) + Texts::content(QStringLiteral("degreeMark"));
}
