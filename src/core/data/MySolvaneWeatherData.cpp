#include "data/MySolvaneWeatherData.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "utils/BooleanUtil.h"
#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

namespace {

// The element's text; null when the element is absent.
QString textOf(const pugi::xml_node &parent, const QString &name)
{
    const pugi::xml_node element = XmlUtil::child(parent, name);
    return element ? XmlUtil::text(element) : QString();
}

int wholeNumber(const pugi::xml_node &parent, const QString &name)
{
    return LeadingNumber::integer(XmlUtil::childText(parent, name)).value_or(0);
}

std::optional<DateTimeOffset> dateTime(const pugi::xml_node &parent, const QString &name)
{
    const pugi::xml_node element = XmlUtil::child(parent, name);
    return element ? DateTimeOffset::parse(XmlUtil::text(element)) : std::nullopt;
}

Temperature temperature(const pugi::xml_node &parent, const QString &name)
{
    const pugi::xml_node element = XmlUtil::child(parent, name);
    return Temperature(LeadingNumber::real(XmlUtil::text(element)),
                       XmlUtil::attribute(element, QStringLiteral("units")));
}

QString fields(const QDate &date, const QTime &time)
{
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}

// "-hh:mm" west of UTC or at UTC, "+hh:mm" east of it.
QString designator(int secondsEastOfUtc)
{
    const int minutes = std::abs(secondsEastOfUtc) / 60;
    return QString::asprintf("%c%02d:%02d", secondsEastOfUtc > 0 ? '+' : '-', minutes / 60, minutes % 60);
}

} // namespace

MySolvaneWeatherData::MySolvaneWeatherData(const QString &text, const std::optional<QDateTime> &date)
    : MySolvaneData(text)
{
    if (date && date->isValid())
        rewriteDates(*date);
}

void MySolvaneWeatherData::rewriteDates(const QDateTime &date)
{
    const pugi::xml_node weather = root();
    if (!weather)
        return;
    const QTimeZone zone = Seams::deviceTimeZone();
    const QDateTime local = zone.isValid() ? date.toTimeZone(zone) : date.toLocalTime();
    // A local wall time on the device, written with the device's offset at that instant: across a
    // clock change the days after it carry the new offset, or each would name another instant.
    const auto localText = [&](int days, const QTime &time) {
        const QDate day = local.date().addDays(days);
        const QDateTime when = zone.isValid()
                                   ? DateTimeOffset::deviceWallTime(day, time.msecsSinceStartOfDay())
                                   : QDateTime(day, time, local.timeSpec());
        return fields(when.date(), when.time()) + designator(when.offsetFromUtc());
    };
    const QDateTime utc = date.toUTC();
    const QString utcText = fields(utc.date(), utc.time()) + QLatin1Char('Z');

    const pugi::xml_node status = XmlUtil::child(weather, QStringLiteral("weather_status"));
    if (status) {
        XmlUtil::setChildText(status, QStringLiteral("timestamp"), utcText);
        XmlUtil::setChildText(status, QStringLiteral("sunrise"), localText(0, QTime(6, 0)));
        XmlUtil::setChildText(status, QStringLiteral("sunset"), localText(0, QTime(18, 0)));
    }
    const pugi::xml_node forecast = XmlUtil::child(weather, QStringLiteral("weather_forecast"));
    if (!forecast)
        return;
    XmlUtil::setChildText(forecast, QStringLiteral("timestamp"), utcText);
    int k = 0;
    for (pugi::xml_node day : XmlUtil::children(forecast, QStringLiteral("day"))) {
        const std::string name = Model::DAYS.at(local.date().addDays(k).dayOfWeek() % 7).toStdString();
        pugi::xml_attribute id = day.attribute("id");
        if (!id)
            id = day.append_attribute("id");
        id.set_value(name.c_str());
        XmlUtil::setChildText(day, QStringLiteral("timestamp"), localText(k++, local.time()));
    }
}

std::optional<Status> MySolvaneWeatherData::getStatus() const
{
    const pugi::xml_node status = XmlUtil::child(root(), QStringLiteral("weather_status"));
    if (!status)
        return std::nullopt;
    return Status(
        dateTime(status, QStringLiteral("timestamp")), wholeNumber(status, QStringLiteral("status_id")),
        textOf(status, QStringLiteral("status_message")), temperature(status, QStringLiteral("temp")),
        dateTime(status, QStringLiteral("sunrise")), dateTime(status, QStringLiteral("sunset")),
        BooleanUtil::getBoolean(textOf(status, QStringLiteral("polar_day"))),
        BooleanUtil::getBoolean(textOf(status, QStringLiteral("polar_night"))));
}

std::optional<Forecast> MySolvaneWeatherData::getForecast() const
{
    const pugi::xml_node forecast = XmlUtil::child(root(), QStringLiteral("weather_forecast"));
    if (!forecast)
        return std::nullopt;
    QList<ForecastDay> days;
    for (const pugi::xml_node &day : XmlUtil::children(forecast, QStringLiteral("day"))) {
        days.append(ForecastDay(
            XmlUtil::attribute(day, QStringLiteral("id")), dateTime(day, QStringLiteral("timestamp")),
            temperature(day, QStringLiteral("min_temp")), temperature(day, QStringLiteral("max_temp")),
            wholeNumber(day, QStringLiteral("status_id")), textOf(day, QStringLiteral("status_message")),
            wholeNumber(day, QStringLiteral("pop"))));
    }
    return Forecast(dateTime(forecast, QStringLiteral("timestamp")), days);
}
