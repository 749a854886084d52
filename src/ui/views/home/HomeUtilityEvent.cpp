/*
 * Decides whether a utility event shows on the home screen and composes the title and text of its
 * pop-up. The state comes from the model's events record, while the system configuration supplies
 * the permission to respond, the response type and its temperatures. message() brings the parts
 * together: it gets the end time from endTime(), picks the response sentence by equipment type and
 * joins them with the summary. Anything missing or unknown gives false or an empty text.
 */
#include "HomeUtilityEvent.h"

#include "DateTimeOffset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "text/Texts.h"
#include "utils/TimeZoneUtil.h"
#include "xml/XmlUtil.h"

#include <QLocale>
#include <optional>

namespace {

using Events = MySolvaneUtilityEventsData;

// A missing configuration counts as not enabled, so neither the button nor an event in force can
// show without one.
bool responseEnabled()
{
    const auto system = Model::systemData();
    return system && system->utilityEventEnabled();
}

// Any equipment other than cool or heat gets the combined sentence; message() has already turned
// unknown types away.
QString offsetText(const QString &equipment, const QStringList &params)
{
    if (equipment == MySolvaneSystemData::TYPE_COOL)
        return Texts::content(QStringLiteral("utilityEvent.popup.offset.cool"), params);
    if (equipment == MySolvaneSystemData::TYPE_HEAT)
        return Texts::content(QStringLiteral("utilityEvent.popup.offset.heat"), params);
    return Texts::content(QStringLiteral("utilityEvent.popup.offset.heatcool"), params);
}

QString absoluteText(const QString &equipment, const QStringList &params)
{
    if (equipment == MySolvaneSystemData::TYPE_COOL)
        return Texts::content(QStringLiteral("utilityEvent.popup.absolute.cool"), params);
    if (equipment == MySolvaneSystemData::TYPE_HEAT)
        return Texts::content(QStringLiteral("utilityEvent.popup.absolute.heat"), params);
    return Texts::content(QStringLiteral("utilityEvent.popup.absolute.heatcool"), params);
}

// The response sentence; none when the response is neither offset nor absolute.
std::optional<QString> responseText(const QString &response, const QString &equipment, double offset,
                                    double heat, double cool, const QString &units)
{
    if (response == MySolvaneSystemData::UE_OFFSET) {
        // The offset fills the first two parameters, so an offset of 3 passes {"3", "3", units}.
        // The absolute sentence uses the same two places for heat and cool.
        const QString n = XmlUtil::formatNumber(offset);
        return offsetText(equipment, {n, n, units});
    }
    if (response == MySolvaneSystemData::UE_ABSOLUTE)
        return absoluteText(equipment, {XmlUtil::formatNumber(heat), XmlUtil::formatNumber(cool), units});
    return std::nullopt;
}

} // namespace

// Any started event shows the button, message events included; isInForce() is the narrower test.
bool HomeUtilityEvent::isButtonShown()
{
    const auto events = Model::systemUtilityEventsData();
    return responseEnabled() && events && events->status() == Events::UTILITY_STATUS_STARTED;
}

// Only demand and price events count, as a message event carries no temperature response.
bool HomeUtilityEvent::isInForce()
{
    const auto events = Model::systemUtilityEventsData();
    if (!responseEnabled() || !events || events->status() != Events::UTILITY_STATUS_STARTED)
        return false;
    return events->type() == Events::UTILITY_TYPE_DEMAND || events->type() == Events::UTILITY_TYPE_PRICE;
}

// Without an events record the answer is true; only a message event rules an override out.
bool HomeUtilityEvent::canOverride()
{
    const auto events = Model::systemUtilityEventsData();
    return !events || events->type() != Events::UTILITY_TYPE_MESSAGE;
}

QString HomeUtilityEvent::title()
{
    const auto events = Model::systemUtilityEventsData();
    const QString type = events ? events->type() : QString();
    if (type == Events::UTILITY_TYPE_DEMAND)
        return Texts::content(QStringLiteral("utilityEvent.popup.demand.title"));
    if (type == Events::UTILITY_TYPE_PRICE)
        return Texts::content(QStringLiteral("utilityEvent.popup.price.title"));
    if (type == Events::UTILITY_TYPE_MESSAGE)
        return Texts::content(QStringLiteral("utilityEvent.popup.message.title"));
    return QString();
}

// Converts the end date to a clock time and a zone abbreviation. Both pointers must be valid. They
// are written only on success, so after false they hold what the caller put there.
bool HomeUtilityEvent::endTime(const QString &endDate, QString *time, QString *designation)
{
    const std::optional<DateTimeOffset> end = DateTimeOffset::parse(endDate);
    if (!end)
        return false;
    const auto status = Model::systemStatusData();
    const std::optional<DateTimeOffset> local = status ? status->localTime() : std::nullopt;
    QDateTime shown;
    // The offset of the status's local time is preferred, so the end time reads as on the system's
    // own clock even when this device is in another zone. Without it the device's zone serves for
    // both the time and the abbreviation.
    if (local) {
        const double offset = local->timezoneOffset();
        shown = end->toOffset(offset);
        *designation = TimeZoneUtil::lookupTimeZoneData(offset, TimeZoneUtil::isObservingDst()).abbr;
    } else {
        shown = end->toLocal();
        *designation = TimeZoneUtil::getTimeZoneData().abbr;
    }
    *time = QLocale::c().toString(shown, QStringLiteral("h:mm AP")).toLower();
    // The C locale keeps the format independent of the device's language: 13:05 has become "1:05
    // pm".
    return true;
}

// Composes the pop-up text, or an empty string as soon as a needed part is missing, so a
// half-filled sentence is never returned.
QString HomeUtilityEvent::message()
{
    const auto events = Model::systemUtilityEventsData();
    const auto system = Model::systemData();
    if (!events || !system)
        return QString();
    const QString type = events->type();
    const bool demand = type == Events::UTILITY_TYPE_DEMAND;
    if (!demand && type != Events::UTILITY_TYPE_PRICE && type != Events::UTILITY_TYPE_MESSAGE)
        return QString();
    QString time;
    QString designation;
    // Checked before the types part ways, so an end date that cannot be parsed empties the text of
    // message events too.
    if (!endTime(events->endDate(), &time, &designation))
        return QString();
    // Answered before the equipment check, because the event's own message needs neither equipment
    // type nor units.
    if (type == Events::UTILITY_TYPE_MESSAGE)
        return events->message() + QStringLiteral("\n\n") +
               Texts::content(QStringLiteral("utilityEvent.popup.message.endTime"), {time, designation});

    const QString equipment = system->cfgtype();
    if (equipment != MySolvaneSystemData::TYPE_COOL && equipment != MySolvaneSystemData::TYPE_HEAT &&
        equipment != MySolvaneSystemData::TYPE_HEAT_COOL)
        return QString();
    // Any unit setting other than C reads as F.
    const QString units = system->cfgem() == MySolvaneSystemData::UNITS_C
                              ? Texts::content(QStringLiteral("temperatureUnitsTitleUnitsC"))
                              : Texts::content(QStringLiteral("temperatureUnitsTitleUnitsF"));
    // Demand and price events have separate settings for response, offset and absolute
    // temperatures, so each branch must read its own set throughout.
    std::optional<QString> response;
    if (demand)
        response =
            responseText(system->utilityEventDemandResp(), equipment, system->utilityEventDemandOffset(),
                         system->utilityEventDemandHtAbs(), system->utilityEventDemandClAbs(), units);
    else
        response = responseText(system->utilityEventPriceResp(), equipment, system->utilityEventPriceOffset(),
                                system->utilityEventPriceHtAbs(), system->utilityEventPriceClAbs(), units);
    // A response that is neither offset nor absolute leaves nothing to say, and the summary is not
    // shown without it.
    if (!response)
        return QString();
    if (demand)
        return Texts::content(QStringLiteral("utilityEvent.popup.demand.summary")) + *response +
               Texts::content(QStringLiteral("utilityEvent.popup.demand.endTime"), {time, designation});
    return Texts::content(QStringLiteral("utilityEvent.popup.price.summary")) + *response +
           Texts::content(QStringLiteral("utilityEvent.popup.price.endTime"), {time, designation});
}
