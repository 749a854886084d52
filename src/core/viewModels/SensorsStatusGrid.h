#pragma once

#include "dom/Temperature.h"
#include "viewModels/WirelessSensorConfigMenuViewModel.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class MySolvaneSensorConfigData;
class MySolvaneSensorStatusData;
class MySolvaneSystemData;

// The lines of the sensor status grid: every room sensor under group lines, by zone with
// zoning, by home conditions and monitor only without; each group sorted by kind, then name.
// Cell texts, pictures and the row colour (red for an auxiliary alert, else yellow for a low
// battery, else white) come from the line itself.
class SensorsStatusGrid final {
public:
    static constexpr int REFRESH_INTERVAL = 10000;
    // With zoning, the group of the wall control and of wireless sensors in home conditions.
    static constexpr int DEFAULT_GROUP = 1;

    static constexpr quint32 COLOR_ALERT = 0xFF0000;
    static constexpr quint32 COLOR_LOW_BATTERY = 0xFFFF00;
    static constexpr quint32 COLOR_NORMAL = 0xFFFFFF;

    // The favourite mark of the name cell.
    inline static const QString ART_FAVORITE = QStringLiteral("sensors_favorite");

    enum class Column { Name, Temperature, Humidity, Occupancy, Auxiliary, Battery };

    struct Row {
        // A zone number (int), "homeConditions" or "monitorOnly"; invalid on group lines.
        QVariant group;
        QString name;
        // "wallControl", "smart", "remote" or "wireless"; null on group lines.
        QString sensorType;
        std::optional<Temperature> temperature;
        // NaN when missing; wall control and wireless sensors only.
        std::optional<double> humidity;
        QString occupancyStatus;
        bool isFavorite = false;
        // Wireless sensors only.
        QString batteryStatus;
        QString auxiliary;
        // What a tap on a wireless sensor's line hands to its settings screen.
        std::optional<WirelessSensorConfigMenuViewModel> configViewModel;

        bool isGroupRow() const { return sensorType.isNull(); }
        quint32 color() const;
        // The text of a column; the name column gives the name. Readings that are missing or
        // not numbers, and states no rule knows, give the blank text; group lines are empty.
        QString text(Column column) const;
        // The kind's icon; empty on group lines.
        QString nameArt() const;
        // The occupancy picture of a wall control or wireless line; empty for a state without
        // one (the cell then shows the blank text) and on other lines.
        QString occupancyArt() const;
        // The occupancy cell shows the blank text instead of a picture.
        bool showsOccupancyBlank() const;
    };

    // The icon of a sensor kind ("wallControl", "smart", "remote", "wireless"); empty for others.
    static QString kindArt(const QString &sensorType);
    // With zoning the zone-name header, else the system-name header.
    static QString nameHeader(const MySolvaneSystemData *system);
    // ".f" or ".c" by the units the temperatures are read in.
    static QString temperatureHeader(const MySolvaneSystemData *system);

    // Without a status record: one group line saying there is no data. A status without a
    // configuration record reads as a configuration without entries (wireless sensors under
    // monitor only, no favourite); without a system record, as a system without zoning.
    static QList<Row> build(const MySolvaneSensorStatusData *status, const MySolvaneSensorConfigData *config,
                            const MySolvaneSystemData *system);
    static QList<Row> current();
};
