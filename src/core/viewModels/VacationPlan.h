#pragma once

#include <QString>

class MySolvaneSystemData;

// The vacation as the menu, the summary and the set-point screen show it.
class VacationPlan final {
public:
    // The summary's texts; "--" for what cannot be read.
    struct Summary {
        QString timezone;
        QString leaveDate;
        QString leaveTime;
        QString leaveZone;
        QString returnDate;
        QString returnTime;
        QString returnZone;
        QString heat;
        QString cool;
        QString fan;
    };

    // The configuration holds a planned vacation: vacat is exactly "on".
    static bool isPlanned(const MySolvaneSystemData *system);
    // Some zone 1..8 shows the activity "vacation" in the status cache. Not the same as
    // Model::isVacationRunning, which asks the live status.
    static bool isRunningVacation();

    // The summary of the model's configuration, dates in the wall control's zone when the status
    // gives it, else in the device's (each date with its own abbreviation).
    static Summary summary();

    // When either set point reads 0 both get the defaults of the units, heat first and each
    // through its dead-band setter; an empty fan becomes the default fan.
    static void applySetPointDefaults(MySolvaneSystemData &system);
};
