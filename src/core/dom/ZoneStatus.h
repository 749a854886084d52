#pragma once

#include <QString>
#include <cmath>

// What the screens show for one zone while the documents catch up with the user's edits.
// A null fan or activity text means "absent".
class ZoneStatus {
public:
    ZoneStatus() = default;
    ZoneStatus(bool pending, QString activity, bool held, QString heldActivity, QString heldUntil,
               double heatSetPoint, double coolSetPoint, QString fanMode);

    static ZoneStatus clone(const ZoneStatus &status) { return status; }

    // True when the seven data fields agree (the pending flag is not compared; two unknown
    // set points count as equal, an absent text differs from an empty one).
    bool sameData(const ZoneStatus &other) const;
    // Copies the seven data fields, keeping this record's pending flag.
    void copyDataFrom(const ZoneStatus &other);

    bool hasPendingChanges = false;
    QString currentActivity;
    bool hold = false;
    QString holdActivity;
    QString holdTime;
    double htsp = std::nan("");
    double clsp = std::nan("");
    QString fan;
};
