/*
 * Translates between schedule periods and short texts, so that a whole day can be compared or
 * written as a list. Reading works on a given record or on the model's current one. Writing goes
 * to the model's record only.
 */
#include "ScheduleDays.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

namespace ScheduleDays {

QStringList periods(const MySolvaneSystemData &system, int zone, const QString &day)
{
    QStringList texts;
    // Periods count from 1, and the result has five entries even when some are absent.
    for (int n = 1; n <= 5; ++n) {
        const XmlElementView period = system.getZoneScheduleDayPeriod(zone, day, n);
        if (!period) {
            texts << QStringLiteral("absent");
            continue;
        }
        const bool inUse = period.childText(QStringLiteral("enabled")) == MySolvaneSystemData::ON;
        // A period at 06:30 reads "06:30" when enabled and "-06:30" when not.
        texts << (inUse ? QString() : QStringLiteral("-")) + period.childText(QStringLiteral("time"));
    }
    return texts;
}

QStringList periods(int zone, const QString &day)
{
    const auto system = Model::systemData();
    // Without a record the list is empty, unlike five "absent" entries.
    return system ? periods(*system, zone, day) : QStringList();
}

void setPeriods(int zone, const QString &day, const QStringList &periods)
{
    const auto system = Model::systemData();
    for (int n = 1; n <= periods.size() && system; ++n) {
        // Entry 0 belongs to period 1; "-22:00" writes the time 22:00 and switches the period off.
        const QString &period = periods.at(n - 1);
        const bool inUse = !period.startsWith(QLatin1Char('-'));
        system->setZoneScheduleDayPeriodTime(zone, day, n, inUse ? period : period.mid(1));
        system->setZoneScheduleDayPeriodEnabled(zone, day, n, inUse);
    }
}

QString activity(int zone, const QString &day, int period)
{
    const auto system = Model::systemData();
    return system ? system->getZoneScheduleDayPeriod(zone, day, period).childText(QStringLiteral("activity"))
                  : QString();
}

} // namespace ScheduleDays
