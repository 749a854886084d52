#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

class MySolvaneIduStatusData;
class MySolvaneOduStatusData;
class MySolvaneSystemData;
class MySolvaneSystemStatusData;

// What the equipment status screen shows: the system's function, the wall control's message,
// the equipment table (main source, backup heat, indoor fan) and the accessory table, from the
// status and unit-status records. The rules take lower-cased texts and never fail: a value no
// rule knows gives an empty text, which the screen shows as a blank row.
class EquipmentStatusMapping final {
public:
    enum GenericMode {
        GENERIC_MODE_DEFAULT = 0,
        GENERIC_MODE_COOLING = 1,
        GENERIC_MODE_HEATING = 2,
        GENERIC_MODE_DEHUMIDIFYING = 3,
        GENERIC_MODE_FANONLY = 4,
        GENERIC_MODE_OFF = 5
    };

    // The kind of a heat or cooling source. The rows carry its label text; the status rules
    // take the kind itself, so two kinds whose texts read alike are still told apart.
    enum class Source {
        None,
        AirConditioner,
        VariableSpeedAirConditioner,
        HeatPump,
        VariableSpeedHeatPump,
        ElectricHeat,
        HydronicHeat,
        GasHeat
    };

    // A row of either table. rightLabel is set only on enabled rows.
    struct Row {
        QString leftLabel;
        bool enabled = false;
        std::optional<QString> rightLabel;

        bool operator==(const Row &other) const = default;
        // The list item: "leftLabel", "enabled" and, when set, "rightLabel".
        QVariantMap toItem() const;
    };

    // ---- Function line ----
    static GenericMode getGenericMode(const QString &configMode, const QString &statusMode);
    // The text of one of the function keys.
    static QString getCurrentModeLabel(GenericMode mode, bool humidifierRunning, const QString &oduType,
                                       const QString &oduStatus);

    // ---- Sources of rows 1 and 2 ----
    static Source getEquipmentSource1(const QString &iduType, const QString &oduType, const QString &oduMode);
    static Source getEquipmentSource2(const QString &iduType, const QString &oduType, const QString &oduMode);
    // Label texts of the sources; empty for no source.
    static QString getEquipmentSource1Label(const QString &iduType, const QString &oduType,
                                            const QString &oduMode);
    static QString getEquipmentSource2Label(const QString &iduType, const QString &oduType,
                                            const QString &oduMode);
    static QString sourceLabel(Source source);

    // ---- Status texts of a source; empty for none ----
    static QString getEquipmentIduStatus(Source source, const QString &iduType, const QString &iduStatus);
    static QString getEquipmentOduStatus(Source source, const QString &oduType, const QString &oduStatus);
    static QString localizeIduStatus(const QString &status);
    static QString localizeOstrelStatus(const QString &status);
    static QString localizePercentageStatus(int number);
    // Leading white space, one sign, then the digits up to the first other character ("45%"
    // and "45.9" read 45); nullopt without digits.
    static std::optional<int> readWholeNumber(const QString &text);

    // ---- Rows ----
    static Row buildMenuItem(const QString &leftLabel, bool enabled, const QString &rightLabel);
    static Row buildBlankMenuItem();
    // The indoor-fan row; no airflow reading gives a disabled row without status.
    static Row buildFanMenuItem(std::optional<int> airflow);
    // Row 1 (a source with its indoor or else outdoor status), row 2 (the backup heat source
    // with its indoor status) and the indoor-fan row.
    static QList<Row> equipmentRows(const QString &iduType, const QString &iduStatus, const QString &oduType,
                                    const QString &oduStatus, const QString &oduMode,
                                    std::optional<int> airflow);
    // Humidifier (its state while configured) and ventilator (never a state).
    static QList<Row> accessoryRows(const MySolvaneSystemData &system,
                                    const MySolvaneSystemStatusData &status);

    // ---- One refresh of the screen ----
    struct Content {
        // "equipmentStatus.function.format" around the function text.
        QString function;
        // The wall control's own message, as received.
        QString operatingStatus;
        // Empty while a unit record is missing; the screen then shows its loading notice.
        QList<Row> equipment;
        bool showsLoadingNotice = false;
        QList<Row> accessories;
    };
    // Without a system or status record: nullopt, and the screen keeps what it shows. The unit
    // records may be null.
    static std::optional<Content> content(const MySolvaneSystemData *system,
                                          const MySolvaneSystemStatusData *status,
                                          const MySolvaneIduStatusData *idu,
                                          const MySolvaneOduStatusData *odu);
    // The same over the records the model holds now.
    static std::optional<Content> currentContent();
};
