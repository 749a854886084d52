/*
 * Turns one energy record into the texts of a usage or cost table. The constructor fixes which
 * rows exist and which are enabled; fill() is const and can then be called again for another mode,
 * period or Sources without changing that layout. Within a fill, headers() counts back from
 * referenceDate(), and each enabled row takes its two cells from the record in Sources, which need
 * not be the one that laid out the rows. The totals are added from the record's own values, not
 * from the rounded cell texts. A value that cannot be read travels as an empty optional and ends
 * as "--".
 */
#include "EnergyTable.h"

#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "xml/XmlUtil.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <optional>

using ED = MySolvaneEnergyData;
using SD = MySolvaneSystemData;

namespace {

// Electric features first; gas, in another unit, closes the list above the total.
const QStringList TABLE_ORDER = {ED::FEATURE_COOLING,  ED::FEATURE_HPHEAT, ED::FEATURE_FAN,
                                 ED::FEATURE_EHEAT,    ED::FEATURE_REHEAT, ED::FEATURE_FANGAS,
                                 ED::FEATURE_LOOPPUMP, ED::FEATURE_GAS};

// The number a value text stands for: an empty text counts as 0; a text that is not a finite
// number is none.
std::optional<double> readValue(const QString &text)
{
    // Trimming comes first, so a text of blanks counts as empty and gives 0 instead of going to
    // the number parser.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    const double v = XmlUtil::parseNumber(trimmed);
    // NaN and infinity are both stopped here, so one bad text cannot spread through a sum.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Counts the digits after the point in the number's text form: 0.25 gives 2 and 12 gives 0.
// sumText() uses it to decide how far a sum may be printed.
int placesOf(double value)
{
    const QString text = XmlUtil::formatNumber(value);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(text.size() - dot - 1);
}

QString energyUnit()
{
    return Texts::content(QStringLiteral("ENERGY_VIEW13"));
}

} // namespace

// Gathers everything once, so both columns and the total of a fill use the same records, clock and
// zone. The shared pointers keep those records alive even if the model replaces them meanwhile.
EnergyTable::Sources EnergyTable::Sources::fromModel()
{
    Sources s;
    s.energy = Model::systemEnergyData;
    s.system = Model::systemData();
    s.status = Model::systemStatusData();
    s.demoMode = Model::demoMode();
    s.now = Seams::now();
    s.deviceZone = Seams::deviceTimeZone();
    s.locale = currencyLocale();
    return s;
}

// The record is read here and not kept. A feature that is displayed but not enabled still gets its
// row, which fill() leaves without values.
EnergyTable::EnergyTable(const MySolvaneEnergyData *energy)
{
    if (!energy)
        return;
    for (const QString &feature : TABLE_ORDER) {
        if (energy->getFeatureDisplayed(feature))
            m_rows.append({feature, energy->getFeatureEnabled(feature)});
    }
}

QStringList EnergyTable::features() const
{
    QStringList list;
    for (const Layout &row : m_rows)
        list.append(row.feature);
    return list;
}

EnergyTable::Table EnergyTable::fill(Mode mode, const QString &period, const Sources &sources) const
{
    Table table;
    const Headers h = headers(period, referenceDate(sources), sources.deviceZone);
    table.periodCaption = h.periodCaption;
    table.leftHeader = h.left;
    table.rightHeader = h.right;

    // Both records are needed in both modes, although the system record supplies just the gas
    // unit.
    const bool loaded = sources.energy && sources.system;
    const QString metric = mode == Mode::Cost ? ED::METRIC_COST : ED::METRIC_ENERGY;
    QString gasUnit = loaded ? sources.system->gasunit() : QString();
    // A configuration without a gas unit is shown in therms, matching the factor and the suffix
    // chosen below.
    if (gasUnit.isEmpty())
        gasUnit = SD::GAS_UNIT_THERM;

    // Index 1 is the latest period and 2 the one before it, as the record counts them.
    auto cell = [&](const QString &feature, int index) -> QString {
        if (!loaded)
            return NOT_A_NUMBER;
        const QString text =
            sources.energy->getFeatureMetricForPeriod(feature, metric, period, index).trimmed();
        // The text is checked even where electric usage later prints it unchanged, so an
        // unreadable one shows "--" and not its raw content.
        const std::optional<double> value = readValue(text);
        if (!value)
            return NOT_A_NUMBER;
        if (mode == Mode::Cost)
            return getDollarValue(*value, period, sources.locale);
        // Gas is converted before it is rounded: 2500 in therms is 2500 * 0.01 = 25, shown as
        // "25.00" for a day and "25" for a month.
        if (feature == ED::FEATURE_GAS)
            return getFixedValue(convertThermalUnit(*value, gasUnit), period) + QLatin1Char(' ') +
                   getThermalUnitSuffix(gasUnit);
        // Electric usage as the document writes it; a missing value is 0, as in the total.
        return (text.isEmpty() ? QStringLiteral("0") : text) + QLatin1Char(' ') + energyUnit();
    };

    auto total = [&](int index) -> QString {
        if (!loaded)
            return NOT_A_NUMBER;
        QList<double> values;
        // Summed in the order of FEATURES, over the rows shown enabled.
        for (const QString &feature : ED::FEATURES) {
            // Gas is in another unit than the electric features, so it can join the cost sum but
            // not the usage sum.
            if (mode == Mode::Usage && feature == ED::FEATURE_GAS)
                continue;
            // A feature without a row, or with a disabled one, is left out, so the total covers
            // the same features as the filled cells.
            const bool counted = std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Layout &row) {
                return row.feature == feature && row.enabled;
            });
            if (!counted)
                continue;
            const std::optional<double> value =
                readValue(sources.energy->getFeatureMetricForPeriod(feature, metric, period, index));
            // One unreadable value makes the whole total "--"; skipping it would show a sum that
            // is too low.
            if (!value)
                return NOT_A_NUMBER;
            values.append(*value);
        }
        if (mode == Mode::Cost) {
            // Rounding happens once, after adding. For a month, two costs of 1.4 show as 1 each
            // while the total of 2.8 shows as 3.
            double sum = 0;
            for (double v : values)
                sum += v;
            return getDollarValue(sum, period, sources.locale);
        }
        return sumText(values) + QLatin1Char(' ') + energyUnit();
    };

    for (const Layout &layout : m_rows) {
        Row row{layout.feature, featureCaption(layout.feature), layout.enabled, QString(), QString()};
        // A disabled row goes in with its caption and two empty cells, so the row count does not
        // depend on the enabled flags.
        if (layout.enabled) {
            row.left = cell(layout.feature, 2);
            row.right = cell(layout.feature, 1);
        }
        table.rows.append(row);
    }
    table.total = Row{QString(), totalCaption(mode), true, total(2), total(1)};
    return table;
}

QString EnergyTable::nextPeriod(const QString &period)
{
    // indexOf() gives -1 for a period not in the list, which then starts over at the first one.
    const qsizetype i = ED::PERIODS.indexOf(period);
    return ED::PERIODS.at(i < 0 ? 0 : (i + 1) % ED::PERIODS.size());
}

QString EnergyTable::previousPeriod(const QString &period)
{
    const qsizetype i = ED::PERIODS.indexOf(period);
    const qsizetype n = ED::PERIODS.size();
    // Adding n before taking 1 away keeps the remainder from going negative: with three periods,
    // index 0 gives (0 + 3 - 1) % 3 = 2, the last.
    return ED::PERIODS.at(i < 0 ? 0 : (i + n - 1) % n);
}

QDateTime EnergyTable::referenceDate(const Sources &sources)
{
    if (!sources.demoMode && sources.status) {
        QDateTime stamp = sources.status->timestamp();
        if (stamp.isValid())
            return stamp;
    }
    return sources.now;
}

EnergyTable::Headers EnergyTable::headers(const QString &period, const QDateTime &reference,
                                          const QTimeZone &zone)
{
    // The zone is applied before the date is taken, because near midnight the same moment falls on
    // different days in different zones. An invalid zone falls back to the local time of the
    // system.
    const QDateTime local = zone.isValid() ? reference.toTimeZone(zone) : reference.toLocalTime();
    const QDate date = local.date();
    Headers h;
    if (period == ED::PERIOD_MONTH) {
        const int month = date.month() - 1; // 0..11
        h.periodCaption = Texts::content(QStringLiteral("ENERGY_VIEW2"));
        // Adding 11 and 10 steps back one and two months without a negative index. In January (0)
        // the right column is 11, December, and the left is 10, November.
        h.right = Model::MONTHS.at((month + 11) % 12);
        h.left = Model::MONTHS.at((month + 10) % 12);
    } else if (period == ED::PERIOD_YEAR) {
        h.periodCaption = Texts::content(QStringLiteral("ENERGY_VIEW3"));
        // Unlike days and months, the right column here is the running year, marked by an extra
        // text, and the left one is the year before.
        h.left = QString::number(date.year() - 1);
        h.right =
            QString::number(date.year()) + QLatin1Char(' ') + Texts::content(QStringLiteral("ENERGY_VIEW12"));
    } else {
        // Qt numbers Monday 1 to Sunday 7, and the remainder moves Sunday to 0. On a Sunday the
        // right column is (0 + 6) % 7 = 6, Saturday, and the left is 5, Friday. Any period other
        // than month and year lands in this branch.
        const int weekday = date.dayOfWeek() % 7; // Sunday 0
        h.periodCaption = Texts::content(QStringLiteral("ENERGY_VIEW1"));
        h.right = Model::DAYS_SHORT.at((weekday + 6) % 7);
        h.left = Model::DAYS_SHORT.at((weekday + 5) % 7);
    }
    return h;
}

// The units tested here and in getThermalUnitSuffix() must stay the same set, or a converted
// amount would appear without its unit. As an example, 500 gives 5 therms or 0.5275 gigajoules.
double EnergyTable::convertThermalUnit(double value, const QString &unit)
{
    if (unit == SD::GAS_UNIT_THERM)
        return value * 0.01;
    if (unit == SD::GAS_UNIT_GJOULE)
        return value * 0.001055;
    if (unit == SD::GAS_UNIT_CUBIC_METER)
        return value * 0.02832;
    if (unit == SD::GAS_UNIT_GALLON)
        return value * 0.010906;
    if (unit == SD::GAS_UNIT_LITER)
        return value * 0.041284;
    return 0;
}

QString EnergyTable::getFixedValue(double value, const QString &period)
{
    if (!std::isfinite(value))
        return NOT_A_NUMBER;
    // Negative zero compares equal to 0 and is replaced by plain 0.0, which keeps a minus sign off
    // the text.
    if (period == ED::PERIOD_DAY)
        return QString::number(value == 0 ? 0.0 : value, 'f', 2);
    // Adding a half and flooring sends halves upward for negative values too: 2.5 gives 3 and -2.5
    // gives -2.
    const double whole = std::floor(value + 0.5);
    return XmlUtil::formatNumber(whole == 0 ? 0.0 : whole);
}

QString EnergyTable::getThermalUnitSuffix(const QString &unit)
{
    if (unit == SD::GAS_UNIT_THERM)
        return Texts::content(QStringLiteral("ENERGY_VIEW17"));
    if (unit == SD::GAS_UNIT_GJOULE)
        return Texts::content(QStringLiteral("ENERGY_VIEW18"));
    if (unit == SD::GAS_UNIT_CUBIC_METER)
        return Texts::content(QStringLiteral("ENERGY_VIEW19"));
    if (unit == SD::GAS_UNIT_GALLON)
        return Texts::content(QStringLiteral("ENERGY_VIEW20"));
    if (unit == SD::GAS_UNIT_LITER)
        return Texts::content(QStringLiteral("ENERGY_VIEW21"));
    return QString();
}

QString EnergyTable::getDollarValue(double value, const QString &period, const QLocale &locale)
{
    if (!std::isfinite(value))
        return NOT_A_NUMBER;
    const int decimals = period == ED::PERIOD_DAY ? 2 : 0;
    // Halves upward; an amount that rounds to nothing is the zero amount, never a negative one.
    const double scale = decimals == 2 ? 100.0 : 1.0;
    // The amount is rounded before the locale formats it, so the rule for halves is the one here
    // and not the formatter's: 0.125 for a day becomes floor(12.5 + 0.5) / 100 = 0.13.
    value = std::floor(value * scale + 0.5) / scale;
    if (value == 0)
        value = 0;
    return locale.toCurrencyString(value, locale.currencySymbol(), decimals);
}

QString EnergyTable::sumText(const QList<double> &values)
{
    double sum = 0;
    int places = 0;
    for (double v : values) {
        sum += v;
        places = std::max(places, placesOf(v));
    }
    // Decimals with at most `places` places add up to one with as many; the rest is noise.
    QString text = QString::number(sum, 'f', std::min(places, 15));
    // Zeros are cut just behind a decimal point, so "10" keeps its zero while 1.25 + 0.75, printed
    // as "2.00", becomes "2". An empty list gives "0".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A sum a hair below zero, as 0.3 - 0.1 - 0.2 gives in binary, could otherwise be left as "-0"
    // once its zeros are cut.
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

QString EnergyTable::featureCaption(const QString &feature)
{
    if (feature == ED::FEATURE_COOLING)
        return Texts::content(QStringLiteral("energy.feature.cooling"));
    if (feature == ED::FEATURE_HPHEAT)
        return Texts::content(QStringLiteral("energy.feature.hpheat"));
    if (feature == ED::FEATURE_FAN)
        return Texts::content(QStringLiteral("energy.feature.fan"));
    if (feature == ED::FEATURE_EHEAT)
        return Texts::content(QStringLiteral("energy.feature.eheat"));
    if (feature == ED::FEATURE_REHEAT)
        return Texts::content(QStringLiteral("energy.feature.reheat"));
    if (feature == ED::FEATURE_FANGAS)
        return Texts::content(QStringLiteral("energy.feature.fangas"));
    if (feature == ED::FEATURE_GAS)
        return Texts::content(QStringLiteral("energy.feature.gas"));
    if (feature == ED::FEATURE_LOOPPUMP)
        return Texts::content(QStringLiteral("energy.feature.looppump"));
    return QString();
}

QString EnergyTable::modeLabel(Mode mode)
{
    return mode == Mode::Cost ? Texts::content(QStringLiteral("energy.mode.cost"))
                              : Texts::content(QStringLiteral("energy.mode.usage"));
}

// The usage caption names an electric total because fill() leaves gas out of that sum.
QString EnergyTable::totalCaption(Mode mode)
{
    return mode == Mode::Cost ? Texts::content(QStringLiteral("energy.total"))
                              : Texts::content(QStringLiteral("energy.electricTotal"));
}

// The order of the chain decides, and a locale counts if its bundle file exists in the resources.
// Amounts are thus formatted for the language of the texts, not for the system's own locale.
QLocale EnergyTable::currencyLocale()
{
    for (const QString &name : Model::localeChain) {
        if (QFile::exists(QStringLiteral(":/bundles/%1/content.properties").arg(name)))
            return QLocale(name);
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
