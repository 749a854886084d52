/*
 * Converts vacation dates between the stored UTC text, an instant in device time and the clock
 * fields the steppers show. The shown zone is optional and is set at construction: with one, the
 * member conversions use its offset, without one they use the device's zone. A stored text goes
 * through parse() and then fieldsOf(); edited fields go back through instantOf() and then
 * storedText(). The static functions do not depend on the zone an object holds.
 */
#include "VacationDates.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "utils/TimeZoneUtil.h"

#include <QDate>
#include <algorithm>

namespace {
constexpr qint64 QUARTER_HOUR_MS = qint64(15) * 60 * 1000;
} // namespace

VacationDates::VacationDates() : m_wallControl(wallControlTimeZone()) {}

VacationDates::VacationDates(std::optional<TimeZoneData> wallControl) : m_wallControl(std::move(wallControl))
{
}

std::optional<TimeZoneData> VacationDates::wallControlTimeZone()
{
    const auto status = Model::systemStatusData();
    if (!status)
        return std::nullopt;
    const std::optional<DateTimeOffset> localTime = status->localTime();
    if (!localTime)
        return std::nullopt;
    return TimeZoneUtil::lookupTimeZoneData(localTime->timezoneOffset(), TimeZoneUtil::isObservingDst());
}

QString VacationDates::zoneLine() const
{
    if (m_wallControl) {
        return Texts::content(QStringLiteral("vacationTimezoneLabelKnownTargetFormat"),
                              {m_wallControl->abbr});
    }
    return Texts::content(QStringLiteral("vacationTimezoneLabelUnknownTargetFormat"),
                          {TimeZoneUtil::getTimeZoneData().abbr});
}

QDateTime VacationDates::leaveMinimum()
{
    const qint64 now = Seams::now().toMSecsSinceEpoch();
    // Integer division drops the started quarter, so 10:07 becomes 10:00 and the step below lifts
    // it to 10:15. Quarters are counted from the UTC epoch, which matches the wall clock where the
    // zone's offset is a multiple of 15 minutes.
    qint64 rounded = now / QUARTER_HOUR_MS * QUARTER_HOUR_MS;
    if (rounded < now)
        rounded += QUARTER_HOUR_MS;
    return QDateTime::fromMSecsSinceEpoch(rounded, Seams::deviceTimeZone());
}

QDateTime VacationDates::returnMinimum(const QString &vacstart)
{
    const QDateTime start = parse(vacstart).value_or(leaveMinimum());
    // A calendar day of the device's zone: 23 or 25 hours across its clock change.
    return start.toTimeZone(Seams::deviceTimeZone()).addDays(1);
}

QDateTime VacationDates::shownDate(const QDateTime &instant) const
{
    const DateTimeOffset held = DateTimeOffset::fromDateTime(instant);
    return m_wallControl ? held.toOffset(m_wallControl->offset) : held.toLocal();
}

VacationDates::Fields VacationDates::fieldsOf(const QDateTime &instant) const
{
    const QDateTime shown = shownDate(instant);
    const QDate date = shown.date();
    const QTime time = shown.time();
    // QDate counts months from 1 and Fields from 0, so March is 2 here.
    return {date.year(), date.month() - 1, date.day(), time.hour(), time.minute()};
}

QDateTime VacationDates::instantOf(const Fields &fields) const
{
    const std::optional<double> offset =
        m_wallControl ? std::optional<double>(m_wallControl->offset) : std::nullopt;
    // Fields end at the minute, so an instant taken through fieldsOf() and back loses its seconds.
    return DateTimeOffset::fromFields(fields.year, fields.month, fields.day, fields.hour, fields.minute, 0, 0,
                                      offset)
        .toLocal();
}

int VacationDates::daysInMonth(int year, int month)
{
    // The month must be 0 to 11, as in Fields: year 2024 with month 1 asks for February and gives
    // 29.
    return QDate(year, month + 1, 1).daysInMonth();
}

VacationDates::Fields VacationDates::clamped(Fields fields)
{
    // std::clamp needs an upper bound of at least 1, which holds when year and month name a real
    // month. Day 31 with month 1 of 2023 becomes 28.
    fields.day = std::clamp(fields.day, 1, daysInMonth(fields.year, fields.month));
    return fields;
}

std::optional<QDateTime> VacationDates::parse(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<DateTimeOffset> parsed = DateTimeOffset::parse(text);
    if (!parsed)
        return std::nullopt;
    return parsed->toLocal();
}

QString VacationDates::storedText(const QDateTime &instant)
{
    // The conversion to UTC has to come first, because the offset suffix is fixed text and not
    // taken from the value. The seconds are literal zeros too, so 10:15:42 is stored as 10:15:00.
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:00")) + QStringLiteral("-00:00");
}
