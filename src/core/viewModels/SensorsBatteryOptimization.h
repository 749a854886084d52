#pragma once

#include <QList>
#include <QString>
#include <optional>

class MySolvaneSensorConfigData;

// The battery optimisation level of the wireless sensors, a whole number from 1 to 9 in the
// sensor configuration's batteryOpt.
class SensorsBatteryOptimization final {
public:
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 9;
    inline static const QString HELP_ID =
        QStringLiteral("NEW_ARCHITECTURE-NEW-WIRELESS_SENSOR_BATTERY_SETUP-0");
    inline static const QString ANALYTICS_TITLE = QStringLiteral("Wireless Sensor Battery Optimization");

    struct Item {
        QString label;
        int value = 0;
        bool operator==(const Item &other) const = default;
    };
    // The stepper's items: 1 to 9, each labelled with its number.
    static QList<Item> levels();

    // The level to show: the stored level when it is one of the items, else `current` (the
    // stepper's selection, 1 on entry), so a stored 0, 12 or 4.5 is shown as 1 and not written.
    // Null without a record: the stepper keeps its selection and no segment is selected.
    static std::optional<int> shownLevel(const MySolvaneSensorConfigData *config, int current = MIN_LEVEL);
    // An arrow tap: the stepper's level is written, also when a stop at an end left it as it was.
    static void write(MySolvaneSensorConfigData *config, int level);
};
