/*
 * Builds the stepper lists that pair a stored humidity code with its label, and finds a stored
 * text in such a list. The percentage lists take their labels from tables in MySolvaneSystemData,
 * while the entries for no humidity control take theirs from the text resources. Callers keep the
 * position returned by indexOf() as their selection.
 */
#include "HumidityCodeList.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using SD = MySolvaneSystemData;

namespace {

QString percent(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

HumidityCodeList::Items fromTable(const QList<int> &codes, const QList<std::optional<int>> &table)
{
    HumidityCodeList::Items items;
    // The code is itself the position in the table, so code 4 in the humidify table gives "20%". A
    // code beyond the table's end, or one with an empty entry, is labelled "0%".
    for (int code : codes)
        items.append({code, percent(table.value(code).value_or(0))});
    return items;
}

// Wraps a table without gaps so that fromTable() can serve both kinds.
QList<std::optional<int>> optionalTable(const QList<int> &table)
{
    QList<std::optional<int>> out;
    for (int value : table)
        out.append(value);
    return out;
}

} // namespace

HumidityCodeList::Items HumidityCodeList::humidifyPercentages()
{
    return fromTable({1, 2, 3, 4, 5, 6, 7, 8, 9}, optionalTable(SD::HUMIDIFY_SET_POINTS));
}

HumidityCodeList::Items HumidityCodeList::humidifyProtectLevels()
{
    Items items;
    const QString caption = Texts::content(QStringLiteral("humidity23"));
    // A level missing from the table shows its own code as the number.
    for (int code = 1; code <= 9; ++code)
        items.append({code, caption + QLatin1Char(' ') +
                                QString::number(SD::WINDOW_PROTECT_SET_POINTS.value(code).value_or(code))});
    return items;
}

HumidityCodeList::Items HumidityCodeList::humidifyLegacyAway()
{
    // Code 0 gets a word for a label, so it is put in by hand ahead of the table's 10%, 15% and
    // 20%.
    Items items{{0, noneInCapitals()}};
    items += fromTable({2, 3, 4}, optionalTable(SD::HUMIDIFY_SET_POINTS));
    return items;
}

HumidityCodeList::Items HumidityCodeList::dehumidifyHome()
{
    return fromTable({1, 2, 3, 4, 5, 6, 7}, optionalTable(SD::DEHUMIDIFY_HOME_SET_POINTS));
}

HumidityCodeList::Items HumidityCodeList::dehumidifyLegacyHome()
{
    return fromTable({1, 2, 3, 4, 5, 6, 7}, SD::DEHUMIDIFY_SET_POINTS);
}

HumidityCodeList::Items HumidityCodeList::dehumidifyAwayVacation()
{
    Items items = fromTable({3, 12, 13, 14}, SD::DEHUMIDIFY_SET_POINTS);
    items.append({15, Texts::content(QStringLiteral("dehumidificationNone"))});
    return items;
}

HumidityCodeList::Items HumidityCodeList::dehumidifyLegacyAway()
{
    Items items = fromTable({12, 13, 14}, SD::DEHUMIDIFY_SET_POINTS);
    items.append({15, noneInCapitals()});
    return items;
}

std::optional<qsizetype> HumidityCodeList::indexOf(const Items &items, const QString &stored)
{
    const QString trimmed = stored.trimmed();
    bool isNumber = true;
    double number = 0;
    // Empty or blank text skips parsing and stays 0, which matches only a list that has code 0.
    if (!trimmed.isEmpty())
        number = trimmed.toDouble(&isNumber);
    if (isNumber && !std::isnan(number)) {
        // Compared as numbers, so "4" and " 4.0 " both find code 4, while 4.5 finds nothing.
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items.at(i).code == number)
                return i;
    }
    // Text such as "20%" does not parse as a number and is matched by label instead. This uses the
    // untrimmed text, so surrounding spaces prevent a match.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).label == stored)
            return i;
    return std::nullopt;
}

bool HumidityCodeList::contains(const Items &items, int code)
{
    return std::any_of(items.cbegin(), items.cend(), [code](const Item &item) { return item.code == code; });
}

QString HumidityCodeList::noneInCapitals()
{
    // Upper-casing follows the system locale's rules, so the label can vary with the device's
    // language settings.
    return QLocale::system().toUpper(Texts::content(QStringLiteral("none")));
}
