#pragma once

#include <QString>
#include <QStringList>

class MySolvaneSystemData;

// What the comfort-activity overview shows for a zone: the set points and fan of its four
// activities, which columns the equipment has, and the zone bar. Reads Model::systemData();
// without a record (before a load, while the system reloads) every value shows "--".
class ActivitiesOverview final {
public:
    inline static const QString ANALYTICS_TITLE =
        QStringLiteral("Temperature and Fan Comfort Profile Selection");
    // The rows in the order shown.
    static const QStringList ACTIVITIES;
    inline static const QString MISSING = QStringLiteral("--");

    // A set point in the system's units: Fahrenheit in its shortest form ("72°", "72.5°"),
    // Celsius with at least one decimal ("21.0°", "21.5°", "21.25°"); "--" for no number.
    static QString temperatureLabel(double value, const QString &units);
    // The fan label: the text of the mode upper-cased ("off" and "auto" both the "auto" text);
    // empty for a missing or unknown mode.
    static QString fanLabel(const QString &fan);

    struct Row {
        QString activity;
        QString heat;
        QString cool;
        QString fan;
        bool operator==(const Row &other) const = default;
    };
    // One activity of the zone. A set point the configuration lacks, or holds as no number,
    // shows "--" (never a zero or "NaN").
    static Row row(int zone, const QString &activity);

    struct Columns {
        bool heat;
        bool cool;
        bool fan;
        // The zone bar (previous, copy, next) shows only while zoning is on.
        bool zoneBar;
        bool operator==(const Columns &other) const = default;
    };
    // As the activity editor shows its editors: heat-only equipment has no cool column,
    // cool-only none for heat, and the fan column needs fan control ("cfgfan" on).
    static Columns columns(const MySolvaneSystemData *system);

    // The zone bar's caption: the zone's name as the configuration holds it.
    static QString zoneCaption(int zone);
    // The activity's name as a row caption ("Home").
    static QString activityCaption(const QString &activity);
    static QString title();
};
