#pragma once

#include <QList>
#include <QString>

class MySolvaneSystemData;

// The rules of the activity editor: one activity of one zone, its heat and cool set points and
// its fan, and for "away" the zone's smart setback. Steps write the configuration record at once
// (the dead band keeps heat and cool apart) and every value is read back after each, since a step
// of one set point can move the other, hidden or not. Reads and writes Model::systemData();
// without a record nothing is written and the values read back as none.
class ActivityEditing final {
public:
    inline static const QString ANALYTICS_TITLE = QStringLiteral("Temperature and Fan Comfort Profile");
    inline static const QString ANALYTICS_ACTIVITY = QStringLiteral("activity");
    // Which editor steps (setPointMode).
    inline static const QString EDITOR_HEAT = QStringLiteral("heat");
    inline static const QString EDITOR_COOL = QStringLiteral("cool");
    inline static const QString EDITOR_FAN = QStringLiteral("fanonly");

    struct FanItem {
        QString label;
        QString value;
        bool operator==(const FanItem &other) const = default;
    };
    // The fan modes in order ("off" is the automatic fan), captioned upper-cased.
    static QList<FanItem> fanList();
    // The heat and cool editors share HomeSetPoints::valueList(units); a stored value off its
    // steps shows as this label, as stored.
    static QString unlistedLabel(double value, const QString &units);

    struct Layout {
        bool heat;
        bool cool;
        bool fan;
        QString selected;
        bool operator==(const Layout &other) const = default;
    };
    // The editors the equipment has and the one selected at entry: the fan's with fan control
    // on, else cool's, or heat's on heat-only equipment.
    static Layout layout(const QString &cfgtype, const QString &cfgfan);

    // Only "away" carries the zone's smart-setback choice.
    static bool showsSetback(const QString &activity);
    struct SetbackChoice {
        QString value;
        QString label;
        bool operator==(const SetbackChoice &other) const = default;
    };
    // "on" and "off", in this order, under the group's caption.
    static QList<SetbackChoice> setbackChoices();
    static QString setbackCaption();
    struct Captions {
        QString heat;
        QString cool;
        bool operator==(const Captions &other) const = default;
    };
    // "away" with the setback on: both editors set limits; else "heat to" and "cool to".
    static Captions captions(const QString &activity, const QString &setback);
    static QString fanCaption();

    struct Look {
        QString labelStyle;
        QString helpId;
        QString analyticsActivity;
        bool operator==(const Look &other) const = default;
    };
    // The title's colour, the help page and the analytics value of an activity; the help page
    // ends in "-0" with zoning on and in "-1" with it off. Empty for another activity.
    static Look look(const QString &activity, bool zoning);
    // The zone's name (with zoning on), the activity and "profile", joined by single spaces.
    static QString title(int zone, const QString &activity);

    struct Values {
        double heat;
        double cool;
        // Null when the record holds no known mode.
        QString fan;
        QString setback;
    };
    static Values values(int zone, const QString &activity);
    // One arrow tap of an editor with the value it now shows; the values read back after it.
    static Values stepHeat(int zone, const QString &activity, double value);
    static Values stepCool(int zone, const QString &activity, double value);
    static Values stepFan(int zone, const QString &activity, const QString &fan);
    static Values chooseSetback(int zone, const QString &activity, const QString &setback);
};
