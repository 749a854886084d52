#pragma once

#include "dom/ZoneStatus.h"

#include <QHash>
#include <QString>

// Per system and zone, what the screens show while an edit travels to the wall control: the
// status document's state, the state the configuration implies, or the user's pending edits.
// One cache for the whole process (Model::statusCache()); entries outlive location and system
// changes and sign-outs. Every operation works on the selected system's entry for the zone.
class StatusCache {
public:
    // Re-derives (or creates) the entries of zones 1 to 8 by the source rule.
    void initialize();
    // A copy of the zone's entry, created first when there is none.
    ZoneStatus getStatus(int zone);

    void setCurrentActivity(int zone, const QString &activity);
    void setHold(int zone, bool hold);
    void setHoldActivity(int zone, const QString &activity);
    void setHoldTime(int zone, const QString &time);
    void setFan(int zone, const QString &fan);
    // Stored as given: no limits, no dead band.
    void setSetpoints(int zone, double heat, double cool);
    // Kept within the system's limits and at least the dead band from the other set point.
    void setHeatSetpoint(int zone, double heat);
    void setCoolSetpoint(int zone, double cool);

    // The selected system's entries follow a change of the configuration's units: their set
    // points go through the model's conversion tables (a value off the tables becomes unknown),
    // pending flags stay. Same units, or no entries yet: nothing changes, nothing is created.
    // Conversion is to "C" when toUnits is "C", else to "F", as for the documents.
    void convertSetpoints(const QString &fromUnits, const QString &toUnits);

    // Back to what the configuration implies; the pending flag is then recomputed.
    void revertCurrentActivity(int zone);
    void revertSetpoints(int zone);

    // Drops every entry. Only Model::resetForTests calls it.
    void clear();

    // The derivations, for the zone of the selected system (pending flag false).
    static ZoneStatus fromStatus(int zone);
    static ZoneStatus fromConfiguration(int zone);

private:
    static QString key(int zone);
    ZoneStatus &entry(int zone);
    static ZoneStatus created(int zone);
    enum class Revert { CurrentActivity, Setpoints };
    void revert(int zone, Revert what);

    QHash<QString, ZoneStatus> m_entries;
};
