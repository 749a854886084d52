#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

class MySolvaneSystemData;
class MySolvaneSystemStatusData;

// The rows of the accessory status screen: how much of the air filter, humidifier, UV lights
// and ventilator is used, as the status reports it, greyed for accessories the configuration
// lacks (the filter is always there).
class AccessoryStatusRows final {
public:
    struct Row {
        QString label;
        // The level text unchanged, then "% " and the text of "used".
        QString value;
        bool enabled = false;

        bool operator==(const Row &other) const = default;
        // The list item: "label", "value" and "enabled".
        QVariantMap toItem() const;
    };

    // "% " followed by the text of "used".
    static QString suffix();
    // Without a status record every level shows "--"; without a system record only the filter
    // is enabled.
    static QList<Row> build(const MySolvaneSystemData *system, const MySolvaneSystemStatusData *status);
    static QList<Row> current();
};
