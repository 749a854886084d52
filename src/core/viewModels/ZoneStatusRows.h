#pragma once

#include <QList>
#include <QString>
#include <optional>

class MySolvaneSystemData;
class MySolvaneSystemStatusData;
class XmlElementView;

// The rows of the zone status screen: each zone the status reports enabled (exactly "on"),
// with its set points, room temperature and the heating and cooling pictures of its
// conditioning.
class ZoneStatusRows final {
public:
    // Pictures of the heat and cool columns.
    inline static const QString ART_ACTIVE_HEAT = QStringLiteral("ZoneStatus_ActiveHeatMc");
    inline static const QString ART_PENDING_HEAT = QStringLiteral("ZoneStatus_PendingHeatMc");
    inline static const QString ART_ACTIVE_COOL = QStringLiteral("ZoneStatus_ActiveCoolMc");
    inline static const QString ART_PENDING_COOL = QStringLiteral("ZoneStatus_PendingCoolMc");
    inline static const QString ART_IDLE = QStringLiteral("ZoneStatus_IdleMc");

    struct Row {
        QString name;
        QString heatTo;
        QString actual;
        QString coolTo;
        bool isHeatAllowed = false;
        bool isCoolAllowed = false;
        bool isPreparingHeat = false;
        bool isPreparingCool = false;
        QString heatActivityIcon;
        QString coolActivityIcon;

        bool operator==(const Row &other) const = default;
    };

    // A decimal number (the whole text, white space around it allowed) with one decimal and
    // "°" ("68" shows 68.0°); anything else the bad-data text.
    static QString formatTemperature(const QString &text);
    // By the zone conditioning, in any letter case.
    static QString heatActivityIcon(const QString &conditioning);
    static QString coolActivityIcon(const QString &conditioning);
    static Row buildRow(const XmlElementView &zone, const QString &configMode);

    // Null while the system or status record is missing (the list keeps its rows); an empty
    // list when no zone is enabled (the screen shows its no-zones message).
    static std::optional<QList<Row>> build(const MySolvaneSystemData *system,
                                           const MySolvaneSystemStatusData *status);
    static std::optional<QList<Row>> current();
};
