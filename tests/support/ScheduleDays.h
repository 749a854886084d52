#pragma once

#include <QString>
#include <QStringList>

class MySolvaneSystemData;

// A zone's schedule day in the short form the schedule tests compare: one text per period 1 to
// 5, its "HH:MM" time with "-" in front when the period is not in use, "absent" for a period
// element the day lacks.
namespace ScheduleDays {
QStringList periods(const MySolvaneSystemData &system, int zone, const QString &day);
// Of the model's configuration record.
QStringList periods(int zone, const QString &day);
// Writes the times and in-use flags of the first periods of the day (as many as given) into the
// model's configuration record.
void setPeriods(int zone, const QString &day, const QStringList &periods);
QString activity(int zone, const QString &day, int period);
} // namespace ScheduleDays
