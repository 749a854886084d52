/*
 * Turns the shared model's system, status and weather data into the texts, colours and flags that
 * the home screen shows. Each function reads the model afresh and stores nothing, so they can be
 * called in any order. Where a function has two overloads, the one with arguments does the
 * formatting and the one without feeds it from the model. Missing data leads to an empty text, a
 * placeholder or a default value rather than an error.
 */
#include "HomeStatusDisplay.h"

#include "Firmware.h"
#include "Seams.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneWeatherData.h"
#include "dom/Temperature.h"
#include "text/Texts.h"
#include "utils/TemperatureUtil.h"
#include "utils/TimeZoneUtil.h"
#include "utils/WeatherUtil.h"
#include "xml/XmlUtil.h"

#include <QLocale>
#include <cmath>

namespace {

// Also compared against in indoorTemp, so a zone temperature of "--" counts as no reading there.
const QString PLACEHOLDER = QStringLiteral("--");

bool isNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

} // namespace

QString HomeStatusDisplay::statusText()
{
    const auto status = Model::systemStatusData();
    return status ? Model::getSystemStatusModeString(status->mode()) : QString();
}

quint32 HomeStatusDisplay::statusColor()
{
    const auto status = Model::systemStatusData();
    return status ? Model::getSystemStatusModeColor(status->mode()) : 0;
}

// Celsius readings get one decimal and a tighter gap: "21" becomes "21.0" with gap -20. In
// Fahrenheit "70" stays "70" with gap -5, and the placeholder keeps -5 in either unit. Celsius
// text that is not a number is shown as it came.
HomeStatusDisplay::IndoorTemp HomeStatusDisplay::indoorTemp(const QString &roomTemp, const QString &units)
{
    IndoorTemp shown{roomTemp, -5};
    const bool celsius = units == MySolvaneSystemData::UNITS_C;
    double value = 0;
    if (celsius && isNumber(roomTemp, &value))
        shown.text = QString::number(value, 'f', 1);
    if (celsius && shown.text != PLACEHOLDER)
        shown.gap = -20;
    return shown;
}

HomeStatusDisplay::IndoorTemp HomeStatusDisplay::indoorTemp()
{
    const auto status = Model::systemStatusData();
    const auto system = Model::systemData();
    const QString text = status ? status->getZoneTemp(Model::zoneIndex()) : PLACEHOLDER;
    return indoorTemp(text, system ? system->cfgem() : QString());
}

// Everything below ten shares one caption: 9 gives "<10%", 10 gives "10%".
QString HomeStatusDisplay::formatPrecipitation(int percent)
{
    if (percent < 10)
        return QStringLiteral("<10%");
    return QString::number(percent) + u'%';
}

// Combines two independent sources: the weather data supplies icon, message and chance of
// precipitation, the system status supplies the outdoor temperature. Either part can appear
// without the other.
HomeStatusDisplay::Weather HomeStatusDisplay::weather()
{
    Weather shown;
    const auto weather = Model::weatherData();
    const std::optional<Status> current = weather ? weather->getStatus() : std::nullopt;
    const std::optional<Forecast> forecast = weather ? weather->getForecast() : std::nullopt;
    // All conditions must hold before any weather is shown; the check on the number of days also
    // protects the read of day 0 below.
    const bool summary = current && current->iconId() != MySolvaneWeatherData::ICON_UNKNOWN && forecast &&
                         forecast->days().length() > 0;
    if (summary) {
        shown.icon = WeatherUtil::getWeatherIcon(current->iconId(), WeatherUtil::isDay());
        shown.message = current->message();
        shown.messageVisible = true;
        shown.outdoorTempCentered = false;
        const ForecastDay first = forecast->days().getItemAt(0);
        shown.pop = formatPrecipitation(first.pop());
        // The text is filled in regardless; only first-day icon ids 1 to 10 make it visible.
        shown.popVisible = first.iconId() >= 1 && first.iconId() <= 10;
    }
    const auto status = Model::systemStatusData();
    // The reading is in Fahrenheit whatever the display units, and NaN means there is none.
    const double oat = status ? status->oat() : std::nan("");
    if (!std::isnan(oat)) {
        const Temperature shownTemp =
            TemperatureUtil::convertToPreferred(Temperature(oat, Temperature::UNITS_F));
        // A value beyond the conversion tables shows the placeholder, never "NaN".
        shown.outdoorTemp = std::isnan(shownTemp.magnitude())
                                ? PLACEHOLDER
                                : XmlUtil::formatNumber(shownTemp.magnitude()) + QStringLiteral("°");
        shown.outdoorTempVisible = true;
        // Without a weather summary the message line is free, so it labels the temperature
        // instead.
        if (!summary) {
            shown.message = Texts::content(QStringLiteral("home.outsideTemp"));
            shown.messageVisible = true;
        }
    }
    return shown;
}

// Returns the name of the picture for the selected zone, or an empty string for none. Platform,
// brand and the zone's own setting must all allow it.
QString HomeStatusDisplay::occupancyArt()
{
    const auto system = Model::systemData();
    if (!system || system->firmware().platform() != Firmware::PLATFORM_VARN)
        return QString();
    const QString brand = system->brand();
    if (brand != Model::BRAND_HALVERN && brand != Model::BRAND_TOLMEK)
        return QString();
    const int zone = Model::zoneIndex();
    if (!system->getZoneOccupancyEnabled(zone))
        return QString();
    const auto status = Model::systemStatusData();
    const QString occupancy = status ? status->getOccupancyStatus(zone) : QString();
    if (occupancy == MySolvaneSystemStatusData::OCCUPANCY_STATUS_OCCUPIED)
        return QStringLiteral("occ_status_occupied");
    if (occupancy == MySolvaneSystemStatusData::OCCUPANCY_STATUS_MOTION)
        return QStringLiteral("occ_status_motion");
    // Any other status, including a missing status record, ends up here.
    return QStringLiteral("occ_status_unoccupied");
}

HomeStatusDisplay::FanTile HomeStatusDisplay::fanTile()
{
    FanTile tile;
    const auto system = Model::systemData();
    if (!system)
        return tile;
    const ZoneStatus zone = Model::statusCache().getStatus(Model::zoneIndex());
    // On vacation the fan setting comes from the system-wide vacation value instead of the zone,
    // and the tile is disabled.
    const bool vacation = zone.currentActivity == MySolvaneSystemData::ACTIVITY_VACATION;
    QString fan = (vacation ? system->vacfan() : zone.fan).toLower();
    // Auto is captioned as off. A value outside FAN_MODES leaves the caption at its default.
    if (fan == MySolvaneSystemData::FAN_MODE_AUTO)
        fan = MySolvaneSystemData::FAN_MODE_OFF;
    if (MySolvaneSystemData::FAN_MODES.contains(fan))
        tile.caption = Model::getFanDisplayValue(fan).toUpper();
    tile.enabled = system->fanEnabled() && !vacation && system->mode() != MySolvaneSystemData::MODE_OFF;
    return tile;
}

QString HomeStatusDisplay::humidityCaption()
{
    const auto status = Model::systemStatusData();
    return (status ? status->getZoneHumidity(Model::zoneIndex()) : PLACEHOLDER) + u'%';
}

// Formats in the device's time zone with a 12-hour clock: 00:05 gives "12:05a", 12:30 gives
// "12:30p" and 13:05 gives "1:05p", followed by the zone abbreviation. The C locale keeps month
// names in English.
QString HomeStatusDisplay::statusTimeCaption(const QDateTime &timestamp)
{
    if (!timestamp.isValid())
        return QString();
    const QDateTime local = timestamp.toTimeZone(Seams::deviceTimeZone());
    const int hour = local.time().hour();
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QLocale::c().toString(local, QStringLiteral("MMM d, ")) + QString::number(twelve) + u':' +
           QLocale::c().toString(local, QStringLiteral("mm")) +
           (hour < 12 ? QStringLiteral("a") : QStringLiteral("p")) + u' ' +
           TimeZoneUtil::getTimeZoneData(timestamp).abbr;
}

QString HomeStatusDisplay::statusTimeCaption()
{
    const auto status = Model::systemStatusData();
    return status ? statusTimeCaption(status->timestamp()) : QString();
}

// Without a status record the system does not count as disconnected.
bool HomeStatusDisplay::isDisconnected()
{
    const auto status = Model::systemStatusData();
    return status && status->isDisconnected();
}
