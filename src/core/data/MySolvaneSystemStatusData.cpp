/*
 * Answers questions about a system's live state by looking up elements in its XML status document
 * and turning their texts into strings, numbers, flags and times. Root-level values go through
 * rootText and zone values through zoneNode and zoneText, and nothing is cached here, so a write
 * shows in the next read. The staleness check compares the document's own timestamp with the time
 * of the answer that carried it. Unit conversion rewrites the zone temperatures in place and then
 * records the new unit, which keeps repeated calls harmless.
 */
#include "data/MySolvaneSystemStatusData.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/BooleanUtil.h"
#include "utils/XmlValueParsing.h"
#include "xml/XmlUtil.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// ISO 8601 date-time as a whole: year, optional calendar/week/ordinal date, optional time,
// optional zone designator (captured).
const QRegularExpression &isoDateTime()
{
    // Built on the first call and reused after that. The anchored pattern must match the whole
    // text, so trailing characters make it fail. For "2024-05-01T10:00:00-05:00" group 1 holds
    // "-05:00"; with no designator the group is empty.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "[+-]?\\d{4}"
        "(?:-?(?:(?:0[1-9]|1[0-2])(?:-?(?:0[1-9]|[12]\\d|3[01]))?"
        "|W(?:[0-4]\\d|5[0-2])(?:-?[1-7])?"
        "|(?:00[1-9]|0[1-9]\\d|[12]\\d\\d|3[0-5]\\d|36[0-6])))?"
        "(?:[T\\s](?:(?:[01]\\d|2[0-3])(?::?[0-5]\\d)?|24:?00)(?:[.,]\\d+)?(?::?[0-5]\\d(?:[.,]\\d+)?)?)?"
        "(Z|[+-](?:[01]\\d|2[0-3]):?(?:[0-5]\\d)?)?")));
    return re;
}

} // namespace

MySolvaneSystemStatusData::MySolvaneSystemStatusData(const QString &text) : MySolvaneData(text) {}

QString MySolvaneSystemStatusData::rootText(const char *name) const
{
    return XmlUtil::childText(root(), QString::fromLatin1(name));
}

// Finds the zone by comparing its "id" attribute with the number as text, not by position, so
// zones may stand in any order and an id written "01" does not match zone 1.
pugi::xml_node MySolvaneSystemStatusData::zoneNode(int zone) const
{
    return XmlUtil::childWithAttribute(XmlUtil::child(root(), QStringLiteral("zones")),
                                       QStringLiteral("zone"), QStringLiteral("id"), QString::number(zone));
}

QString MySolvaneSystemStatusData::zoneText(int zone, const char *name) const
{
    return XmlUtil::childText(zoneNode(zone), QString::fromLatin1(name));
}

bool MySolvaneSystemStatusData::configHasChanges() const
{
    return BooleanUtil::getBoolean(rootText("configHasChanges"));
}

QString MySolvaneSystemStatusData::getZoneCurrentActivity(int zone) const
{
    // A zone without an activity text counts as being in the home activity, so callers do not get
    // an empty name.
    const QString activity = zoneText(zone, "currentActivity");
    return activity.isEmpty() ? MySolvaneSystemData::ACTIVITY_HOME : activity;
}

QString MySolvaneSystemStatusData::getZoneHoldTime(int zone) const
{
    return zoneText(zone, "otmr");
}

QString MySolvaneSystemStatusData::getZoneHold(int zone) const
{
    return zoneText(zone, "hold");
}

// Returns text for display, not a number: a missing or empty reading becomes "--", so don't feed
// the result to a number parser without checking for that.
QString MySolvaneSystemStatusData::getZoneTemp(int zone) const
{
    const QString value = zoneText(zone, "rt");
    return value.isEmpty() ? QStringLiteral("--") : value;
}

QString MySolvaneSystemStatusData::getZoneHumidity(int zone) const
{
    const QString value = zoneText(zone, "rh");
    return value.isEmpty() ? QStringLiteral("--") : value;
}

// In the unit that cfgem names, so the number changes after convertTemperatures. NaN stands for an
// unreadable text; test with std::isnan, since comparisons with NaN are false.
double MySolvaneSystemStatusData::getZoneHeatSetpoint(int zone) const
{
    return XmlUtil::parseNumber(zoneText(zone, "htsp"));
}

double MySolvaneSystemStatusData::getZoneCoolSetpoint(int zone) const
{
    return XmlUtil::parseNumber(zoneText(zone, "clsp"));
}

QString MySolvaneSystemStatusData::getZoneFan(int zone) const
{
    return MySolvaneSystemData::sanitizeFanMode(zoneText(zone, "fan"));
}

QString MySolvaneSystemStatusData::getOccupancyStatus(int zone) const
{
    // The detailed element wins when it holds one of the three known words in any letter case, so
    // "Motion" gives "motion". Anything else, including an empty text, falls back to the plain
    // "occupied" flag, which can only tell occupied from unoccupied.
    QString value = zoneText(zone, "occupancy").toLower();
    if (value == OCCUPANCY_STATUS_OCCUPIED || value == OCCUPANCY_STATUS_MOTION ||
        value == OCCUPANCY_STATUS_UNOCCUPIED)
        return value;
    return BooleanUtil::getBoolean(zoneText(zone, "occupied")) ? OCCUPANCY_STATUS_OCCUPIED
                                                               : OCCUPANCY_STATUS_UNOCCUPIED;
}

bool MySolvaneSystemStatusData::getOccupancyOverride(int zone) const
{
    return BooleanUtil::getBoolean(zoneText(zone, "occupancyOverride"));
}

QList<XmlElementView> MySolvaneSystemStatusData::enabledZones() const
{
    QList<XmlElementView> result;
    for (const pugi::xml_node &zone :
         XmlUtil::children(XmlUtil::child(root(), QStringLiteral("zones")), QStringLiteral("zone"))) {
        // The view gets the document along with the node, because a pugixml node is only a handle
        // into a tree owned elsewhere.
        if (XmlUtil::childText(zone, QStringLiteral("enabled")) == QLatin1String("on"))
            result.append(XmlElementView(xmlDocument(), zone));
    }
    return result;
}

double MySolvaneSystemStatusData::oat() const
{
    return XmlUtil::parseNumber(rootText("oat"));
}

QString MySolvaneSystemStatusData::mode() const
{
    return rootText("mode");
}

bool MySolvaneSystemStatusData::vacatRunning() const
{
    // An exact comparison, so "ON" or "true" counts as not running.
    return rootText("vacatrunning") == QLatin1String("on");
}

QString MySolvaneSystemStatusData::humidifierState() const
{
    const QString value = rootText("humid");
    return value.isEmpty() ? HUMIDIFIER_STATUS_OFF : value;
}

QString MySolvaneSystemStatusData::operatingStatusMessage() const
{
    return rootText("oprstsmsg");
}

QString MySolvaneSystemStatusData::filterLevel() const
{
    return rootText("filtrlvl");
}

QString MySolvaneSystemStatusData::uvLevel() const
{
    return rootText("uvlvl");
}

QString MySolvaneSystemStatusData::ventLevel() const
{
    return rootText("ventlvl");
}

QString MySolvaneSystemStatusData::humLevel() const
{
    return rootText("humlvl");
}

bool MySolvaneSystemStatusData::isDisconnected() const
{
    return XmlValueParsing::getBoolean(rootText("isDisconnected"));
}

std::optional<DateTimeOffset> MySolvaneSystemStatusData::localTime() const
{
    const pugi::xml_node element = XmlUtil::child(root(), QStringLiteral("localTime"));
    if (!element)
        return std::nullopt;
    const QString text = XmlUtil::text(element);
    const QRegularExpressionMatch match = isoDateTime().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString designator = match.captured(1);
    // A text ending in "Z" or without a designator is turned away even though it is a valid
    // date-time, because neither tells the offset of the control's clock.
    if (!designator.startsWith(QLatin1Char('+')) && !designator.startsWith(QLatin1Char('-')))
        return std::nullopt;
    return DateTimeOffset::parse(text);
}

// Turns a failed parse into an invalid QDateTime, which expired() tests for.
QDateTime MySolvaneSystemStatusData::timestamp() const
{
    const std::optional<DateTimeOffset> value = DateTimeOffset::parse(rootText("timestamp"));
    return value ? value->toDateTime() : QDateTime();
}

void MySolvaneSystemStatusData::setTimestamp(const QDateTime &date)
{
    // Converting to UTC first makes Qt end the text in "Z". Milliseconds are written only when
    // they are not zero: 12:00:00.250 ends in "00.250Z", a whole second in "00Z".
    const QDateTime utc = (date.isValid() ? date : Seams::now()).toUTC();
    const QString text = utc.toString(utc.time().msec() > 0 ? Qt::ISODateWithMs : Qt::ISODate);
    XmlUtil::setChildText(root(), QStringLiteral("timestamp"), text);
}

bool MySolvaneSystemStatusData::expired() const
{
    // Without both times there is nothing to compare, and the status then counts as current.
    if (!responseTimestamp().isValid())
        return false;
    const QDateTime stamp = timestamp();
    if (!stamp.isValid())
        return false;
    // Both times come with the answer, so the device's own clock plays no part. A stamp of
    // 12:00:00 in an answer of 12:02:00 differs by exactly 120000 ms and is still current; one
    // second more expires it. A stamp later than the answer gives a negative difference and is
    // current too.
    return responseTimestamp().toMSecsSinceEpoch() - stamp.toMSecsSinceEpoch() > VALID_DURATION;
}

void MySolvaneSystemStatusData::convertTemperatures(const QString &units)
{
    pugi::xml_node top = root();
    // Values already in the wanted unit must not be converted again.
    if (!top || rootText("cfgem") == units)
        return;
    // Any unit other than "C" selects the conversion to Fahrenheit, and a missing marker does not
    // stop the conversion.
    double (*convert)(double) = units == QLatin1String("C") ? &Model::convertFToC : &Model::convertCToF;
    // Empty or unreadable values stay as they are; a value off the table is written empty.
    auto rewrite = [convert](pugi::xml_node element) {
        if (!element)
            return;
        const double value = XmlUtil::parseNumber(XmlUtil::text(element));
        if (std::isnan(value))
            return;
        XmlUtil::setText(element, XmlUtil::formatNumber(convert(value)));
    };
    for (const pugi::xml_node &zone :
         XmlUtil::children(XmlUtil::child(top, QStringLiteral("zones")), QStringLiteral("zone"))) {
        // The room temperature is converted only in enabled zones, the two set points in each
        // zone.
        if (XmlValueParsing::getBoolean(XmlUtil::childText(zone, QStringLiteral("enabled"))))
            rewrite(XmlUtil::child(zone, QStringLiteral("rt")));
        rewrite(XmlUtil::child(zone, QStringLiteral("htsp")));
        rewrite(XmlUtil::child(zone, QStringLiteral("clsp")));
    }
    // The unit marker is written even when it was missing, so a second call cannot convert twice.
    XmlUtil::setChildText(top, QStringLiteral("cfgem"), units);
}
