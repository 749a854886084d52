#pragma once

#include <QList>
#include <QString>

class MySolvaneSystemData;

// The rows of the comfort-profiles menu and the rules that offer them. A row's value names the
// screen it opens. Judged from the configuration as it is when the menu is made; without a
// record the menu offers the activities row only enabled (nothing else can be judged).
class ProfilesMenuItems final {
public:
    static constexpr int ACTIVITIES = 0;
    static constexpr int HUMIDITY = 1;
    static constexpr int WINDOW_PROTECTION = 2;

    inline static const QString HELP_ID = QStringLiteral("ACCESSSETUP-ASU-13-0");
    inline static const QString ANALYTICS_TITLE = QStringLiteral("Comfort Profiles Menu");

    struct Item {
        QString label;
        int value;
        bool enabled;
        bool operator==(const Item &other) const = default;
    };

    // Humidity profiles: a humidifier, a ventilator or an outdoor unit to set them for.
    static bool humidityEnabled(const MySolvaneSystemData *system);
    // Window protection needs a humidifier and firmware that knows it.
    static bool showsWindowProtection(const MySolvaneSystemData *system);
    // The rows in order: activities, humidity, then window protection when shown.
    static QList<Item> items(const MySolvaneSystemData *system);
    // The menu's title.
    static QString title();
};
