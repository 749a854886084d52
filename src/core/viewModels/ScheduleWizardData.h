#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

// The answers the schedule wizard carries from screen to screen. One record per run, made by the
// introduction's Next and handed by reference as the data of every later wizard screen, so a
// screen shown again sees what the screens after it wrote. Times are minutes of the day (quarter
// hours from 00:00 to 23:45); none while not chosen.
class ScheduleWizardData final : public QObject {
    Q_OBJECT
public:
    explicit ScheduleWizardData(QObject *parent = nullptr) : QObject(parent) {}

    // Stack sizes that the further passes cut back to: the wizard's opener (the schedule menu),
    // the zone choice (zoning on only) and the day choice.
    int schedulesViewIndex = 0;
    int zonesViewIndex = 0;
    int daysViewIndex = 0;

    // Zone numbers in the zone grid's order; with zoning off, zone 1 alone.
    QList<int> selectedZones;
    // Day ids "Sunday" .. "Saturday" in week order.
    QStringList selectedDays;

    // The earliest time the next time step offers.
    std::optional<int> minTime;
    std::optional<int> wakeTime;
    std::optional<int> leaveTime;
    std::optional<int> homeTime;
    std::optional<int> sleepTime;

    // Nobody leaves the house: no leave and return times.
    bool isHome = false;
    // The day ends with a sleep period.
    bool isSleep = false;
};
