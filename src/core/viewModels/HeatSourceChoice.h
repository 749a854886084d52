#pragma once

#include <QList>
#include <QString>

class MySolvaneSystemData;

// The rules of the heat-source choice: which equipment heats the house. The indoor unit's
// caption and the help page follow the profile's indoor heat source, compared exactly ("Gas" is
// not "gas"). Reads and writes Model::systemData().
class HeatSourceChoice final {
public:
    inline static const QString ANALYTICS_TITLE = QStringLiteral("Heat Source");

    struct Choice {
        QString value;
        QString label;
        bool operator==(const Choice &other) const = default;
    };
    // Whole system, indoor unit, outdoor unit, in this order. The indoor unit's caption names its
    // source when the source is one of the three known, else it is the plain indoor-unit caption.
    static QList<Choice> choices(const QString &iduSource);
    // The indoor unit's caption for its source; null for any other source (the button keeps its
    // own caption).
    static QString indoorCaption(const QString &iduSource);
    // The help page of the source; empty for any other source (no help page is set).
    static QString helpId(const QString &iduSource);
    // The choice the configuration holds: "system" when it has none; null for a value that is
    // none of the three (nothing is selected); null without a record.
    static QString selectedValue(const MySolvaneSystemData *system);
    // The user's choice, written at once. False (nothing written) without a record.
    static bool choose(const QString &value);
    static QString title();
    // The caption of the choices.
    static QString prompt();
};
