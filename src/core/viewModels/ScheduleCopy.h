#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

// Copying a zone's schedule inside the configuration: one day onto other days of the zone, or
// the zone's whole week onto other zones. Also the day toggles' rules, which the schedule wizard's
// day choice shares. Reads and writes Model::systemData(); null-safe (no record: nothing copied).
class ScheduleCopy final {
public:
    static constexpr int DAY_COUNT = 7;
    // Day toggles in week order, Sunday (0) to Saturday (6).
    using DayToggles = std::array<bool, DAY_COUNT>;

    // The all-days control: every day on.
    static DayToggles allDays();
    // The weekdays control: Monday to Friday on, Saturday and Sunday off, whatever was on before.
    static DayToggles weekdays();
    // The day ids ("Sunday" .. "Saturday") of the toggles that are on, in week order.
    static QStringList dayIds(const DayToggles &toggles);
    // The captions of the seven toggles: the texts of "Sun" .. "Sat" in lower case.
    static QStringList dayToggleLabels();

    // The enabled zones as {id, name}, in document order (the zone toggles 1 to n).
    static QList<QPair<QString, QString>> zoneChoices();

    // The zone's day (0 = Sunday) onto every day whose toggle is on, Sunday to Saturday; the day
    // itself may be among them. True when a copy was made (the caller's viewHasChanges).
    static bool copyDay(int zone, int day, const DayToggles &targets);
    // The zone's week onto every zone of the ids (the zone itself may be among them). True when a
    // copy was made.
    static bool copyZone(int zone, const QStringList &targetZoneIds);

    // The text of "schedule.copyDay.titleFormat" with the zone's name and the day's text.
    static QString copyDayTitle(int zone, int day);
    // The zone's name, a space, the text of "schedule", a line break and the text of "copyzone".
    static QString copyZoneTitle(int zone);
};
