#pragma once

#include <QList>
#include <QString>
#include <optional>

// The item lists of the humidity steppers: each item is a code of the profile and the text the
// stepper shows for it, in the order the stepper steps through them.
class HumidityCodeList final {
public:
    struct Item {
        int code;
        QString label;
        bool operator==(const Item &other) const = default;
    };
    using Items = QList<Item>;

    // Humidification targets 5% to 45% (codes 1 to 9).
    static Items humidifyPercentages();
    // Window-protection levels 1 to 9, captioned "Level 4" and so on.
    static Items humidifyProtectLevels();
    // The older away screen's targets: none (code 0), 10%, 15%, 20%.
    static Items humidifyLegacyAway();
    // Dehumidification at home, 46% to 58% (codes 1 to 7); the older screen labels them from the
    // full code table, the newer one from the home table (the same percentages).
    static Items dehumidifyHome();
    static Items dehumidifyLegacyHome();
    // Away and vacation: 50%, 55%, 60%, 65% and none (codes 3, 12, 13, 14, 15).
    static Items dehumidifyAwayVacation();
    // The older away screen: 55%, 60%, 65% and none (no 50%).
    static Items dehumidifyLegacyAway();

    // The item a stored text selects, as the stepper picks it: the first item whose code equals
    // the text read as a number (white space around it ignored, an empty text as 0), else the
    // first whose label equals the text; none when neither matches.
    static std::optional<qsizetype> indexOf(const Items &items, const QString &stored);
    static bool contains(const Items &items, int code);

    // The "none" item of the older screens: the text of "none" in capitals.
    static QString noneInCapitals();
};
