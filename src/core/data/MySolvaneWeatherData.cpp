#include "data/MySolvaneWeatherData.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "utils/BooleanUtil.h"
#include "utils/LeadingNumber.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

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
    Stamp() = default;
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
            m_text[m_size] = '\0';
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
        m_text[m_size] = '\0';
    }

    Stamp &utc()
    {
        m_text[m_size++] = 'Z';
        m_text[m_size] = '\0';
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
        m_text[m_size] = '\0';
        return *this;
    }

    const char *text() const { return m_text; }
    std::string_view view() const { return {m_text, std::size_t(m_size)}; }

private:
    // Room after the fields for a designator and the end.
    static constexpr int MAX_FIELDS = 48;
    char m_text[MAX_FIELDS + 8] = {};
    int m_size = 0;
};

constexpr qint64 MS_PER_DAY = qint64(24) * 3600 * 1000;

// The stamp of a wall time given as milliseconds of a clock without offset, without designator.
Stamp stampAt(qint64 wallMs)
{
    const QDate day = DateTimeOffset::wallClockDate(wallMs);
    return Stamp(day, QTime::fromMSecsSinceStartOfDay(int(wallMs - DateTimeOffset::wallClockMs(day, 0))));
}

// The weekday names a forecast day's "id" takes, Sunday first.
const std::array<QByteArray, 7> &dayNames()
{
    static const std::array<QByteArray, 7> names = [] {
        std::array<QByteArray, 7> list;
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i] = Model::DAYS.at(qsizetype(i)).toUtf8();
        return list;
    }();
    return names;
}

// A zone's offset from UTC (seconds east) over the stretch [from, until) between two of its
// clock changes. The demo's dates fall in the same stretch build after build: the zone's rules are
// asked again only for an instant outside it or for another zone.
struct OffsetStretch {
    QByteArray zone;
    qint64 from = 0;
    qint64 until = 0;
    int offset = 0;

    static const OffsetStretch &around(const QTimeZone &zone, qint64 instant)
    {
        thread_local OffsetStretch known;
        const QByteArray id = zone.id();
        if (known.until > known.from && known.zone == id && instant >= known.from && instant < known.until)
            return known;
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(instant, Qt::UTC);
        // The last change at or before the instant, and the first after it.
        const QTimeZone::OffsetData previous =
            zone.previousTransition(QDateTime::fromMSecsSinceEpoch(instant + 1, Qt::UTC));
        const QTimeZone::OffsetData next = zone.nextTransition(at);
        known.zone = id;
        known.offset = zone.offsetFromUtc(at);
        known.from = previous.atUtc.isValid() ? std::min(previous.atUtc.toMSecsSinceEpoch(), instant)
                                              : std::numeric_limits<qint64>::min();
        known.until = next.atUtc.isValid() ? std::max(next.atUtc.toMSecsSinceEpoch(), instant + 1)
                                           : std::numeric_limits<qint64>::max();
        return known;
    }
};

// The dates the demo's weather shows at an instant, worked out once for writing into its tree or
// into its text.
class DemoDates {
public:
    DemoDates(const QDateTime &date, std::size_t dayCount)
    {
        // One look-up of the device's zone and of its offset now serves every date; days and
        // times follow from the instant by arithmetic.
        const QTimeZone zone = Seams::deviceTimeZone();
        const qint64 instant = date.toMSecsSinceEpoch();
        m_utc = stampAt(instant);
        m_utc.utc();
        QDate today;
        QTime timeNow;
        const OffsetStretch *stretch = zone.isValid() ? &OffsetStretch::around(zone, instant) : nullptr;
        if (stretch) {
            const qint64 wall = instant + qint64(stretch->offset) * 1000;
            today = DateTimeOffset::wallClockDate(wall);
            timeNow = QTime::fromMSecsSinceStartOfDay(int(wall - DateTimeOffset::wallClockMs(today, 0)));
        } else {
            const QDateTime local = date.toLocalTime();
            today = local.date();
            timeNow = local.time();
        }

        // The wall times written lie between 06:00 of the first day and the last forecast day.
        // When the device's clock does not change within a day of them, every one has the
        // offset of now.
        std::optional<int> steadyOffset;
        if (stretch) {
            const qint64 from = DateTimeOffset::wallClockMs(today, 0) - 2 * MS_PER_DAY;
            const qint64 to = from + (qint64(dayCount) + 5) * MS_PER_DAY;
            if (from >= stretch->from && to < stretch->until)
                steadyOffset = stretch->offset;
        }
        // A local wall time on the device, written with the device's offset at that instant:
        // across a clock change the days after it carry the new offset, or each would name
        // another instant.
        const auto localStamp = [&](int dayOffset, const QTime &time) {
            const QDate day = today.addDays(dayOffset);
            if (steadyOffset) {
                Stamp stamp(day, time);
                stamp.offset(*steadyOffset);
                return stamp;
            }
            const QDateTime when =
                zone.isValid() ? DateTimeOffset::deviceWallTime(day, time.msecsSinceStartOfDay(), zone)
                               : QDateTime(day, time, Qt::LocalTime);
            Stamp stamp(when.date(), when.time());
            stamp.offset(when.offsetFromUtc());
            return stamp;
        };
        m_sunrise = localStamp(0, QTime(6, 0));
        m_sunset = localStamp(0, QTime(18, 0));
        m_days.reserve(dayCount);
        m_names.reserve(dayCount);
        const int firstDay = today.dayOfWeek();
        for (std::size_t k = 0; k < dayCount; ++k) {
            m_days.push_back(localStamp(int(k), timeNow));
            m_names.push_back(&dayNames()[std::size_t((firstDay + int(k)) % 7)]);
        }
    }

    const Stamp &utc() const { return m_utc; }
    const Stamp &sunrise() const { return m_sunrise; }
    const Stamp &sunset() const { return m_sunset; }
    const Stamp &day(std::size_t k) const { return m_days[k]; }
    const QByteArray &dayName(std::size_t k) const { return *m_names[k]; }

private:
    Stamp m_utc;
    Stamp m_sunrise;
    Stamp m_sunset;
    std::vector<Stamp> m_days;
    std::vector<const QByteArray *> m_names;
};

// The element's one text, as its start in the text and its length, when it has exactly one
// child and that is a text: what the tree rewrite replaces whole.
std::optional<std::pair<qsizetype, qsizetype>> textSpan(const QByteArray &utf8, const pugi::xml_node &element)
{
    const pugi::xml_node text = element.first_child();
    if (!text || text.next_sibling() || text.type() != pugi::node_pcdata)
        return std::nullopt;
    const std::ptrdiff_t at = text.offset_debug();
    if (at < 0 || at >= utf8.size())
        return std::nullopt;
    const void *end = std::memchr(utf8.constData() + at, '<', std::size_t(utf8.size() - at));
    if (!end)
        return std::nullopt;
    return std::make_pair(qsizetype(at), qsizetype(static_cast<const char *>(end) - utf8.constData() - at));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of the element's first attribute of that name, as its start in the text and its
// length, read from its start tag (which the parse has accepted).
std::optional<std::pair<qsizetype, qsizetype>>
attributeSpan(const QByteArray &utf8, const pugi::xml_node &element, std::string_view name)
{
    const std::ptrdiff_t tag = element.offset_debug();
    if (tag < 0)
        return std::nullopt;
    const char *p = utf8.constData() + tag;
    const char *end = utf8.constData() + utf8.size();
    while (p < end && !isSpace(*p) && *p != '/' && *p != '>')
        ++p;
    while (p < end) {
        while (p < end && isSpace(*p))
            ++p;
        if (p == end || *p == '/' || *p == '>')
            return std::nullopt;
        const char *nameStart = p;
        while (p < end && *p != '=' && !isSpace(*p))
            ++p;
        const std::string_view attribute(nameStart, std::size_t(p - nameStart));
        while (p < end && (isSpace(*p) || *p == '='))
            ++p;
        if (p == end || (*p != '"' && *p != '\''))
            return std::nullopt;
        const char quote = *p++;
        const char *value = p;
        while (p < end && *p != quote)
            ++p;
        if (p == end)
            return std::nullopt;
        if (attribute == name)
            return std::make_pair(qsizetype(value - utf8.constData()), qsizetype(p - value));
        ++p;
    }
    return std::nullopt;
}

// Where a built-in weather document's dates stand in its text, so that the demo writes them in
// one pass over the bytes and parses once. The places are found through the look-ups of the tree
// rewrite, so both give the same document. A document where some date has no text of its own to
// replace (an element without one, a day without "id") has no template: its tree is rewritten.
class DateTemplate {
public:
    static std::optional<DateTemplate> find(const QByteArray &utf8)
    {
        // pugixml counts its offsets after a byte-order mark.
        if (utf8.startsWith("\xEF\xBB\xBF"))
            return std::nullopt;
        for (const QByteArray &name : dayNames()) {
            if (name.contains('<') || name.contains('&') || name.contains('"') || name.contains('\''))
                return std::nullopt;
        }
        const auto doc = XmlUtil::parseBuiltIn(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        const pugi::xml_node weather = doc ? XmlUtil::rootElement(*doc) : pugi::xml_node();
        if (!weather)
            return std::nullopt;
        DateTemplate found;
        bool whole = true;
        const auto text = [&](const pugi::xml_node &parent, const QString &name, Field field,
                              std::size_t day = 0) {
            // The element that setChildText writes.
            const auto span =
                textSpan(utf8, XmlUtil::child(parent, name, XmlUtil::lookupNamespace(parent, QString())));
            if (span)
                found.m_slots.push_back({span->first, span->second, field, day});
            whole = whole && span;
        };
        const pugi::xml_node status = XmlUtil::child(weather, QStringLiteral("weather_status"));
        if (status) {
            text(status, QStringLiteral("timestamp"), Field::Utc);
            text(status, QStringLiteral("sunrise"), Field::Sunrise);
            text(status, QStringLiteral("sunset"), Field::Sunset);
        }
        if (const pugi::xml_node forecast = XmlUtil::child(weather, QStringLiteral("weather_forecast"))) {
            text(forecast, QStringLiteral("timestamp"), Field::Utc);
            for (const pugi::xml_node &day : XmlUtil::children(forecast, QStringLiteral("day"))) {
                const std::size_t k = found.m_dayCount++;
                const auto id = attributeSpan(utf8, day, "id");
                if (id)
                    found.m_slots.push_back({id->first, id->second, Field::DayName, k});
                whole = whole && id;
                text(day, QStringLiteral("timestamp"), Field::DayStamp, k);
            }
        }
        if (!whole)
            return std::nullopt;
        std::sort(found.m_slots.begin(), found.m_slots.end(),
                  [](const Slot &a, const Slot &b) { return a.at < b.at; });
        return found;
    }

    std::size_t dayCount() const { return m_dayCount; }

    QByteArray fill(const QByteArray &utf8, const DemoDates &dates) const
    {
        qsizetype size = utf8.size();
        for (const Slot &slot : m_slots)
            size += qsizetype(valueOf(slot, dates).size()) - slot.size;
        QByteArray out(size, Qt::Uninitialized);
        char *to = out.data();
        qsizetype from = 0;
        const auto put = [&to](const char *bytes, std::size_t count) {
            std::memcpy(to, bytes, count);
            to += count;
        };
        for (const Slot &slot : m_slots) {
            put(utf8.constData() + from, std::size_t(slot.at - from));
            const std::string_view value = valueOf(slot, dates);
            put(value.data(), value.size());
            from = slot.at + slot.size;
        }
        put(utf8.constData() + from, std::size_t(utf8.size() - from));
        return out;
    }

private:
    enum class Field { Utc, Sunrise, Sunset, DayName, DayStamp };
    struct Slot {
        qsizetype at;
        qsizetype size;
        Field field;
        std::size_t day;
    };

    static std::string_view valueOf(const Slot &slot, const DemoDates &dates)
    {
        switch (slot.field) {
        case Field::Utc:
            return dates.utc().view();
        case Field::Sunrise:
            return dates.sunrise().view();
        case Field::Sunset:
            return dates.sunset().view();
        case Field::DayName: {
            const QByteArray &name = dates.dayName(slot.day);
            return {name.constData(), std::size_t(name.size())};
        }
        case Field::DayStamp:
            return dates.day(slot.day).view();
        }
        return {};
    }

    std::vector<Slot> m_slots;
    std::size_t m_dayCount = 0;
};

} // namespace

MySolvaneWeatherData::MySolvaneWeatherData(const QString &text, const std::optional<QDateTime> &date)
    : MySolvaneData(text)
{
    if (date && date->isValid())
        rewriteDates(*date);
}

MySolvaneWeatherData::MySolvaneWeatherData(Parsed parsed) : MySolvaneData(std::move(parsed)) {}

std::shared_ptr<MySolvaneWeatherData> MySolvaneWeatherData::builtIn(const QByteArray &utf8,
                                                                    const QDateTime &date)
{
    if (!date.isValid())
        return std::make_shared<MySolvaneWeatherData>(MySolvaneData::builtIn(utf8));
    // The demo builds from one document: its template is found once.
    thread_local QByteArray source;
    thread_local std::optional<DateTemplate> found;
    thread_local bool known = false;
    if (!known || source.size() != utf8.size() ||
        (source.constData() != utf8.constData() && source != utf8)) {
        source = utf8;
        found = DateTemplate::find(utf8);
        known = true;
    }
    if (!found) {
        auto record = std::make_shared<MySolvaneWeatherData>(MySolvaneData::builtIn(utf8));
        record->rewriteDates(date);
        return record;
    }
    // The record keeps the document's own text, as one rewritten in its tree does.
    Parsed parsed = MySolvaneData::builtIn(found->fill(utf8, DemoDates(date, found->dayCount())));
    parsed.utf8 = utf8;
    return std::make_shared<MySolvaneWeatherData>(std::move(parsed));
}

void MySolvaneWeatherData::rewriteDates(const QDateTime &date)
{
    const pugi::xml_node weather = root();
    if (!weather)
        return;
    const pugi::xml_node forecast = XmlUtil::child(weather, QStringLiteral("weather_forecast"));
    const std::vector<pugi::xml_node> days =
        forecast ? XmlUtil::children(forecast, QStringLiteral("day")) : std::vector<pugi::xml_node>();
    const DemoDates dates(date, days.size());

    const pugi::xml_node status = XmlUtil::child(weather, QStringLiteral("weather_status"));
    if (status) {
        XmlUtil::setChildText(status, QStringLiteral("timestamp"), dates.utc().text());
        XmlUtil::setChildText(status, QStringLiteral("sunrise"), dates.sunrise().text());
        XmlUtil::setChildText(status, QStringLiteral("sunset"), dates.sunset().text());
    }
    if (!forecast)
        return;
    XmlUtil::setChildText(forecast, QStringLiteral("timestamp"), dates.utc().text());
    for (std::size_t k = 0; k < days.size(); ++k) {
        pugi::xml_node day = days[k];
        pugi::xml_attribute id = day.attribute("id");
        if (!id)
            id = day.append_attribute("id");
        id.set_value(dates.dayName(k).constData());
        XmlUtil::setChildText(day, QStringLiteral("timestamp"), dates.day(k).text());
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
