#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class MySolvaneSystemData;

// The rules of copying one zone's comfort activities to other zones. The zone grid's toggles
// follow the enabled zones in document order, not the zone numbers: with zones 1, 3 and 5
// enabled, the second toggle stands for zone 3. Reads and writes Model::systemData().
class ZoneActivityCopy final {
public:
    inline static const QString HELP_ID = QStringLiteral("SCHEDULING-SCS-8-1");
    inline static const QString ANALYTICS_TITLE = QStringLiteral("Copy Temperature and Fan Profiles");
    inline static const QString ANALYTICS_ZONE = QStringLiteral("zoneIndex");

    // The zones offered, as the grid takes them: toggle k is the k-th pair (zone id, name).
    static QList<QPair<QString, QString>> zones(const MySolvaneSystemData *system);
    // The source zone's name and "activity settings", then on a second line "copy to".
    static QString title(int sourceZone);
    // Copies the source zone's activities (every one, "manual" too) and its setback onto each
    // zone of the ids, in order; name, enabled flag, hold and schedule stay. A copy onto the
    // source zone changes nothing but still counts. True when there was any id, so the
    // configuration is to be posted; false when nothing was chosen (nothing written).
    static bool copy(int sourceZone, const QStringList &targetIds);
};
