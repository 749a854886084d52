#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The back-light screens: the level lists of the two stepping screens, the levels the activity
// screen shows, and what a step writes. Levels run from 0 (off) to 100 in steps of 10. Reads and
// writes Model::systemData(); null-safe throughout.
class BacklightLevels final {
public:
    struct Item {
        QString label;
        QString value;
        bool operator==(const Item &other) const = default;
    };
    // Whole-house screen of older wall controls: levels 1 to 10 ("10" to "100"), no off.
    static QList<Item> legacyItems();
    // One activity: off ("0"), then levels 1 to 10.
    static QList<Item> activityItems();

    // The activities with a level of their own, in the order their buttons stand.
    static const QStringList ACTIVITIES;

    // The level an activity button shows: the off text for 0, else the level / 10 truncated
    // ("7" for 70, "5" for 55); "--" without a configuration.
    static QString levelLabel(int level);
    static QString shownLevel(const QString &activity);

    // The value the stepper is set to on entry (the editor keeps its first item when no item
    // carries it, and nothing is written until a step); null without a configuration.
    static QString storedLegacyValue();
    static QString storedActivityValue(const QString &activity);

    // One step. The whole-house level is written as the item's text; an activity's level through
    // the record, which builds the five activities on its first write, and "home" also
    // writes "manual". A value that is no whole number writes nothing.
    static void writeLegacy(const QString &value);
    static void writeActivity(const QString &activity, const QString &value);

    // Title of one activity's screen: the format with the activity's name in capitals.
    static QString intensityTitle(const QString &activity);
    // The analytics parameter of an activity's screen: "Home" ... , "" for another id.
    static QString analyticsActivity(const QString &activity);
};
