/*
 * Copies schedules within the configuration record and supplies the choices and titles for doing
 * so. Day toggles are indexed like Model::getDay(), so one index serves as toggle position and as
 * day number. The copy methods check their input, then ask the record for one copy per target;
 * their result says whether a copy was requested, which the caller uses to note changes.
 */
#include "ScheduleCopy.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlElementView.h"

ScheduleCopy::DayToggles ScheduleCopy::allDays()
{
    DayToggles toggles;
    toggles.fill(true);
    return toggles;
}

ScheduleCopy::DayToggles ScheduleCopy::weekdays()
{
    // Index 0 is Sunday and index 6 Saturday, so the two false entries sit at the ends.
    return {false, true, true, true, true, true, false};
}

QStringList ScheduleCopy::dayIds(const DayToggles &toggles)
{
    QStringList ids;
    for (int day = 0; day < DAY_COUNT; ++day) {
        if (toggles[day])
            ids.append(Model::getDay(day));
    }
    return ids;
}

QStringList ScheduleCopy::dayToggleLabels()
{
    const QStringList labels{Texts::content(QStringLiteral("Sun")), Texts::content(QStringLiteral("Mon")),
                             Texts::content(QStringLiteral("Tue")), Texts::content(QStringLiteral("Wed")),
                             Texts::content(QStringLiteral("Thu")), Texts::content(QStringLiteral("Fri")),
                             Texts::content(QStringLiteral("Sat"))};
    QStringList lower;
    for (const QString &label : labels)
        lower.append(label.toLower());
    return lower;
}

QList<QPair<QString, QString>> ScheduleCopy::zoneChoices()
{
    QList<QPair<QString, QString>> choices;
    const auto system = Model::systemData();
    if (!system)
        return choices;
    for (const XmlElementView &zone : system->enabledZones())
        choices.append({zone.attribute(QStringLiteral("id")), zone.childText(QStringLiteral("name"))});
    return choices;
}

bool ScheduleCopy::copyDay(int zone, int day, const DayToggles &targets)
{
    const auto system = Model::systemData();
    const QString source = Model::getDay(day);
    // A day without a name stops the copy before any target is touched.
    if (!system || source.isEmpty())
        return false;
    bool copied = false;
    for (int target = 0; target < DAY_COUNT; ++target) {
        if (!targets[target])
            continue;
        // Set for each toggle that is on, whatever the copy changes: Monday copied onto Monday
        // alone also returns true.
        copied = true;
        system->copyZoneScheduleDay(zone, source, Model::getDay(target));
    }
    return copied;
}

bool ScheduleCopy::copyZone(int zone, const QStringList &targetZoneIds)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    bool copied = false;
    for (const QString &id : targetZoneIds) {
        bool ok = false;
        const int target = id.toInt(&ok);
        // An id that is not a whole number, the empty text included, is skipped and the rest are
        // still copied. With {"2", "x", "3"} zones 2 and 3 are written and the result is true.
        if (!ok)
            continue;
        copied = true;
        system->copyZoneSchedule(zone, target);
    }
    return copied;
}

QString ScheduleCopy::copyDayTitle(int zone, int day)
{
    const auto system = Model::systemData();
    const QString name = system ? system->getZoneName(zone) : QString();
    // The order of the arguments counts: the zone's name first, then the day. Without a record the
    // name is empty and the title is still built.
    return Texts::content(QStringLiteral("schedule.copyDay.titleFormat"),
                          {name, Model::getDayLocalized(day)});
}

QString ScheduleCopy::copyZoneTitle(int zone)
{
    const auto system = Model::systemData();
    const QString name = system ? system->getZoneName(zone) : QString();
    // The zone's name stands first in every language, since the order is fixed here and not in a
    // text format as in copyDayTitle().
    return name + u' ' + Texts::content(QStringLiteral("schedule")) + u'\n' +
           Texts::content(QStringLiteral("copyzone"));
}
