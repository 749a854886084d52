/*
 * Answers which period of a zone's weekly program is in force at a given instant and when the next
 * one starts. Both lookups fetch the program, turn the instant into a weekday and minute at its
 * own offset, and search that day's sorted list of enabled periods. If that day has no match, they
 * look at one neighbouring day: the one before for the current activity, the one after for the
 * next start. The formatters wrap their minutes first, so they accept values outside the day.
 */
#include "utils/ScheduleUtil.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "xml/XmlElementView.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

struct WallTime {
    int day = 0; // 0 = Sunday
    int minutes = 0;
};

// The fields of the instant as a clock at the value's own offset shows them.
WallTime wallTimeOf(const DateTimeOffset &time)
{
    // The offset counts minutes west of UTC, so it is subtracted. With an offset of 300, Monday
    // 02:00 UTC shows as Sunday 21:00.
    const qint64 shifted = time.toMSecsSinceEpoch() - qint64(time.offset()) * 60000;
    const QDateTime fields = QDateTime::fromMSecsSinceEpoch(shifted, Qt::UTC);
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves the other days
    // as they are.
    return {fields.date().dayOfWeek() % 7, fields.time().hour() * 60 + fields.time().minute()};
}

std::vector<ScheduleUtil::Period> periodsOf(const XmlElementView &program, int day)
{
    return ScheduleUtil::periodsOfDay(program, Model::DAYS[day]);
}

} // namespace

std::optional<int> ScheduleUtil::minutesOfDay(const QString &time)
{
    // The whole text must match with two-digit hours: "07:05" gives 425, "7:05" gives none.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):([0-5][0-9])")));
    const QRegularExpressionMatch match = re.match(time);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

int ScheduleUtil::wrappedMinutes(int minutes)
{
    // The second remainder handles negative input: -15 gives 1425, and 1440 gives 0.
    return ((minutes % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
}

static QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

static QString twelveHourTime(int minutes)
{
    const int hour = ScheduleUtil::wrappedMinutes(minutes) / 60;
    // Hours 0 and 12 both show as 12: 0 gives "12:00" and 785 gives "1:05".
    return QString::number(hour % 12 == 0 ? 12 : hour % 12) + u':' +
           twoDigits(ScheduleUtil::wrappedMinutes(minutes) % 60);
}

QString ScheduleUtil::militaryTime(int minutes)
{
    const int wrapped = wrappedMinutes(minutes);
    return twoDigits(wrapped / 60) + u':' + twoDigits(wrapped % 60);
}

QString ScheduleUtil::formattedTime(int minutes)
{
    return twelveHourTime(minutes) +
           (wrappedMinutes(minutes) < 12 * 60 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString ScheduleUtil::shortTime(int minutes)
{
    return twelveHourTime(minutes) + (wrappedMinutes(minutes) < 12 * 60 ? u'a' : u'p');
}

std::vector<ScheduleUtil::Period> ScheduleUtil::periodsOfDay(const XmlElementView &program,
                                                             const QString &day)
{
    std::vector<Period> periods;
    XmlElementView dayNode;
    for (const XmlElementView &candidate : program.children(QStringLiteral("day"))) {
        // The first day node with a matching id wins; later ones with the same id are ignored.
        if (candidate.attribute(QStringLiteral("id")) == day) {
            dayNode = candidate;
            break;
        }
    }
    for (const XmlElementView &period : dayNode.children(QStringLiteral("period"))) {
        if (period.childText(QStringLiteral("enabled")) != QLatin1String("on"))
            continue;
        const std::optional<int> start = minutesOfDay(period.childText(QStringLiteral("time")));
        // A period with an unreadable time is kept with start 0 and marked, so it still counts for
        // the activity lookup but cannot supply an end time.
        periods.push_back(
            {start.value_or(0), start.has_value(), period.childText(QStringLiteral("activity"))});
    }
    // A stable sort keeps document order among equal starts, so of two periods starting together
    // the later one in the document ends up in force.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const Period &a, const Period &b) { return a.start < b.start; });
    return periods;
}

static XmlElementView programOf(std::optional<int> zone)
{
    const auto system = Model::systemData();
    if (!system)
        return XmlElementView();
    return system->getZoneSchedule(zone.value_or(Model::zoneIndex()));
}

std::optional<QString> ScheduleUtil::getCurrentScheduledActivity(const DateTimeOffset &time,
                                                                 std::optional<int> zone)
{
    const XmlElementView program = programOf(zone);
    if (!program)
        return std::nullopt;
    const WallTime now = wallTimeOf(time);

    const Period *inForce = nullptr;
    const std::vector<Period> today = periodsOf(program, now.day);
    for (const Period &period : today) {
        // No break here: the list is sorted, so the last period that passes is the latest one
        // already started.
        if (period.start <= now.minutes)
            inForce = &period;
    }
    // Before the day's first period the previous day's last one still runs; one day back only.
    const std::vector<Period> yesterday =
        inForce ? std::vector<Period>() : periodsOf(program, (now.day + 6) % 7);
    // The pointer refers into one of the two lists, so both must stay alive until the activity is
    // read below.
    if (!inForce && !yesterday.empty())
        inForce = &yesterday.back();
    if (!inForce)
        return std::nullopt;
    return MySolvaneSystemData::sanitizeActivity(inForce->activity);
}

std::optional<DateTimeOffset> ScheduleUtil::getCurrentSchedulePeriodEndTime(const DateTimeOffset &time,
                                                                            std::optional<int> zone)
{
    const XmlElementView program = programOf(zone);
    if (!program)
        return std::nullopt;
    const WallTime now = wallTimeOf(time);

    std::optional<Period> next;
    for (const Period &period : periodsOf(program, now.day)) {
        // Strictly later, so a period starting this very minute is in force and not its own end.
        if (period.start > now.minutes) {
            // Copied, because the list being looped over is gone after the loop.
            next = period;
            break;
        }
    }
    if (!next) {
        // With starts at 360 and 1320 on each day and the time at 1380, today has no match and
        // tomorrow's 360 is taken.
        const std::vector<Period> tomorrow = periodsOf(program, (now.day + 1) % 7);
        if (!tomorrow.empty())
            next = tomorrow.front();
    }
    // An unreadable time sorts first in tomorrow's list, so it gives no result even if a valid
    // period follows it.
    if (!next || !next->validTime)
        return std::nullopt;
    // Dated today even when the period belongs to tomorrow: callers read only its clock time.
    // A start inside the device's spring-forward gap moves past it, as the device's clock does.
    const QDate today = Seams::now().toTimeZone(Seams::deviceTimeZone()).date();
    return DateTimeOffset::fromDateTime(DateTimeOffset::deviceWallTime(today, qint64(next->start) * 60000));
}
