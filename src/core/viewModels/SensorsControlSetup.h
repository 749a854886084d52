#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class MySolvaneSensorConfigData;
class MySolvaneSystemData;

// The temperature-control setup of a zone ("system", "average" or "favorite" with the sensor
// it follows) in the sensor configuration, and the favourite list of the zone's sensors.
class SensorsControlSetup final {
public:
    // Values of the setup group.
    inline static const QString SYSTEM = QStringLiteral("system");
    inline static const QString AVERAGE = QStringLiteral("average");
    inline static const QString FAVORITE = QStringLiteral("favorite");

    static QString title(const MySolvaneSystemData *system);
    // "Zone" or "Home", then " Temperature Control Setup" (resp. " ... Favorite Setup").
    static QString analyticsTitle(const MySolvaneSystemData *system);
    static QString favoriteAnalyticsTitle(const MySolvaneSystemData *system);

    // The group's value for the zone: the entry's setup; "average" for a zone without an entry;
    // null for an entry without a valid setup (no button selected) and without a record.
    static QString selectedSetup(const MySolvaneSensorConfigData *config, int zone);
    // A zone without an entry has nothing to write into: its group is shown disabled.
    static bool isEditable(const MySolvaneSensorConfigData *config, int zone);
    // A user's choice of "system" or "average": the entry is written with the new setup and its
    // favourite unchanged (one that is not valid is written empty). True when written, so the
    // screen counts a change. "favorite" writes nothing: the favourite list opens instead.
    static bool chooseSetup(MySolvaneSensorConfigData *config, int zone, const QString &setup);
    // The favourite list returned a choice: setup "favorite" with that sensor. True when written.
    static bool applyFavorite(MySolvaneSensorConfigData *config, int zone, const QString &sensorId);

    struct FavoriteItem {
        QString label;
        // "L", "S", "R" or the wireless id (int).
        QVariant value;
        QString image;

        bool operator==(const FavoriteItem &other) const = default;
        // The list item: "label", "value" and "image".
        QVariantMap toItem() const;
        // What the list returns as the chosen sensor.
        QString sensorId() const { return value.toString(); }
    };
    // The zone's sensors from the sensor summary of the model's records, in its order.
    static QList<FavoriteItem> favoriteItems(int zone);
};
