#include "data/MySolvaneWeatherData.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "utils/BooleanUtil.h"
#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <cstdio>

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

void putDigits(char *&out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    out += width;
}

// A date-time text as UTF-8 on the stack, written by hand: this runs for every date of the demo
// weather.
class Stamp {
public:
    // "yyyy-MM-ddThh:mm:ss".
    Stamp(const QDate &date, const QTime &time)
    {
        // One calendar conversion for all three fields.
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        if (year < 0 || year > 9999) {
            const int n = std::snprintf(m_text, sizeof m_text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month,
                                        day, time.hour(), time.minute(), time.second());
            m_size = std::clamp(n, 0, MAX_FIELDS);
            return;
        }
        char *out = m_text;
        putDigits(out, year, 4);
        *out++ = '-';
        putDigits(out, month, 2);
        *out++ = '-';
        putDigits(out, day, 2);
        *out++ = 'T';
        putDigits(out, time.hour(), 2);
        *out++ = ':';
        putDigits(out, time.minute(), 2);
        *out++ = ':';
        putDigits(out, time.second(), 2);
        m_size = int(out - m_text);
    }

    Stamp &utc()
    {
        m_text[m_size++] = 'Z';
        return *this;
    }

    // "-hh:mm" west of UTC or at UTC, "+hh:mm" east of it.
    Stamp &offset(int secondsEastOfUtc)
    {
        const int minutes = std::abs(secondsEastOfUtc) / 60;
        char *out = m_text + m_size;
        *out++ = secondsEastOfUtc > 0 ? '+' : '-';
        putDigits(out, (minutes / 60) % 100, 2);
        *out++ = ':';
        putDigits(out, minutes % 60, 2);
        m_size = int(out - m_text);
        return *this;
    }

    const char *text()
    {
        m_text[m_size] = '\0';
        return m_text;
    }

private:
    // Room after the fields for a designator and the end.
    static constexpr int MAX_FIELDS = 48;
    char m_text[MAX_FIELDS + 8];
    int m_size = 0;
};

constexpr qint64 MS_PER_DAY = qint64(24) * 3600 * 1000;

} // namespace

MySolvaneWeatherData::MySolvaneWeatherData(const QString &text, const std::optional<QDateTime> &date)
    : MySolvaneData(text)
{
    if (date && date->isValid())
        rewriteDates(*date);
}

MySolvaneWeatherData::MySolvaneWeatherData(const QByteArray &utf8, const std::optional<QDateTime> &date)
    : MySolvaneData(utf8)
{
    if (date && date->isValid())
        rewriteDates(*date);
}

MySolvaneWeatherData::MySolvaneWeatherData(Parsed parsed) : MySolvaneData(std::move(parsed)) {}

void MySolvaneWeatherData::rewriteDates(const QDateTime &date)
{
    const pugi::xml_node weather = root();
    if (!weather)
        return;
    const pugi::xml_node forecast = XmlUtil::child(weather, QStringLiteral("weather_forecast"));
    const std::vector<pugi::xml_node> days =
        forecast ? XmlUtil::children(forecast, QStringLiteral("day")) : std::vector<pugi::xml_node>();

    // One look-up of the device's zone and of the instant serves every date written.
    const QTimeZone zone = Seams::deviceTimeZone();
    const qint64 instant = date.toMSecsSinceEpoch();
    const QDateTime local =
        zone.isValid() ? QDateTime::fromMSecsSinceEpoch(instant, zone) : date.toLocalTime();
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
    Stamp utcStamp(utc.date(), utc.time());
    const char *utcText = utcStamp.utc().text();
    const QDate today = local.date();
    const QTime timeNow = local.time();

    // The wall times written lie between 06:00 of the first day and the last forecast day. When
    // the device's clock does not change within a day of them, every one has the same offset.
    std::optional<int> steadyOffset;
    if (zone.isValid()) {
        const qint64 from = QDateTime(today, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() - 2 * MS_PER_DAY;
        const qint64 to = from + (qint64(days.size()) + 5) * MS_PER_DAY;
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(from, Qt::UTC);
        const QTimeZone::OffsetData next = zone.nextTransition(start);
        if (!next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() > to)
            steadyOffset = zone.offsetFromUtc(start);
    }
    // A local wall time on the device, written with the device's offset at that instant: across a
    // clock change the days after it carry the new offset, or each would name another instant.
    const auto localText = [&](int dayOffset, const QTime &time) {
        const QDate day = today.addDays(dayOffset);
        if (steadyOffset)
            return Stamp(day, time).offset(*steadyOffset);
        const QDateTime when = zone.isValid()
                                   ? DateTimeOffset::deviceWallTime(day, time.msecsSinceStartOfDay(), zone)
                                   : QDateTime(day, time, local.timeSpec());
        return Stamp(when.date(), when.time()).offset(when.offsetFromUtc());
    };

    const pugi::xml_node status = XmlUtil::child(weather, QStringLiteral("weather_status"));
    if (status) {
        XmlUtil::setChildText(status, QStringLiteral("timestamp"), utcText);
        XmlUtil::setChildText(status, QStringLiteral("sunrise"), localText(0, QTime(6, 0)).text());
        XmlUtil::setChildText(status, QStringLiteral("sunset"), localText(0, QTime(18, 0)).text());
    }
    if (!forecast)
        return;
    XmlUtil::setChildText(forecast, QStringLiteral("timestamp"), utcText);
    int k = 0;
    for (pugi::xml_node day : days) {
        const QByteArray name = Model::DAYS.at(today.addDays(k).dayOfWeek() % 7).toUtf8();
        pugi::xml_attribute id = day.attribute("id");
        if (!id)
            id = day.append_attribute("id");
        id.set_value(name.constData());
        XmlUtil::setChildText(day, QStringLiteral("timestamp"), localText(k++, timeNow).text());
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
