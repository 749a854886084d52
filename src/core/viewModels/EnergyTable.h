#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <memory>

class MySolvaneEnergyData;
class MySolvaneSystemData;
class MySolvaneSystemStatusData;

// What the energy usage and cost table shows: which feature rows it has and whether they are
// greyed (decided once, when the screen opens), and, for a display mode and a period, the
// captions, the column headers and every cell. The left column is the older period (index 2),
// the right one the latest (index 1).
//
// A value that is not a number shows "--"; an empty or missing one counts as 0. Gas usage comes
// in thousands of BTU and is shown in the configured gas unit. The usage total is the electric
// total (gas has another unit); the cost total includes gas. Without an energy or system record
// (a reload) every cell shows "--".
class EnergyTable final {
public:
    enum class Mode { Usage, Cost };

    static constexpr quint32 DISABLED_COLOR = 0x999999;
    inline static const QString NOT_A_NUMBER = QStringLiteral("--");

    // Everything a fill reads besides the rows.
    struct Sources {
        std::shared_ptr<const MySolvaneEnergyData> energy;
        std::shared_ptr<const MySolvaneSystemData> system;
        std::shared_ptr<const MySolvaneSystemStatusData> status;
        bool demoMode = false;
        QDateTime now;
        QTimeZone deviceZone;
        QLocale locale; // of the currency amounts
        // The model's records and demo flag, the device clock and zone, currencyLocale().
        static Sources fromModel();
    };

    struct Row {
        QString feature; // empty for the total row
        QString caption;
        bool enabled = true; // false: caption in DISABLED_COLOR and empty cells
        QString left;
        QString right;
    };

    struct Table {
        QString periodCaption;
        QString leftHeader;
        QString rightHeader;
        QList<Row> rows; // the displayed features, in table order
        Row total;
    };

    // The screen's entry: the displayed features of this record and whether each is enabled.
    // No record: no feature rows.
    explicit EnergyTable(const MySolvaneEnergyData *energy);

    // The feature keys of the rows, in table order.
    QStringList features() const;

    Table fill(Mode mode, const QString &period, const Sources &sources) const;

    // The period after / before this one in PERIODS, round ("year" -> "day", "day" -> "year").
    static QString nextPeriod(const QString &period);
    static QString previousPeriod(const QString &period);

    // The moment the headers count back from: the current time in demo mode, else the status
    // document's timestamp, else (none, or unreadable) the current time.
    static QDateTime referenceDate(const Sources &sources);
    struct Headers {
        QString periodCaption;
        QString left;
        QString right;
    };
    // Weekday, month and year of the reference in the device's time zone.
    static Headers headers(const QString &period, const QDateTime &reference, const QTimeZone &zone);

    // Thousands of BTU in a gas unit; 0 for a unit not known.
    static double convertThermalUnit(double value, const QString &unit);
    // "day": exactly two decimals; "month" and "year": whole, halves upward (2.5 gives 3).
    static QString getFixedValue(double value, const QString &period);
    // The unit text of a gas unit; empty for a unit not known.
    static QString getThermalUnitSuffix(const QString &unit);
    // An amount in the locale's currency, two decimals for a day and none for a month or year;
    // a zero amount for 0, "--" for a value that is not a number.
    static QString getDollarValue(double value, const QString &period, const QLocale &locale);
    // The sum of decimal numbers as the shortest text, without the binary noise of the adding
    // (1.1 + 2.2 is "3.3").
    static QString sumText(const QList<double> &values);

    static QString featureCaption(const QString &feature);
    static QString modeLabel(Mode mode);
    static QString totalCaption(Mode mode);

    // The locale of the text bundles in force: the first of Model::localeChain that has its own
    // texts, else en_US.
    static QLocale currencyLocale();

private:
    struct Layout {
        QString feature;
        bool enabled;
    };
    QList<Layout> m_rows;
};
