/*
 * Turns a weekday number or an English day name into its short form through the model's two
 * parallel day lists.
 */
#include "DateUtil.h"

#include "data/Model.h"

#include <cmath>

QString DateUtil::getDayAbbreviation(int day)
{
    return day >= 0 && day < Model::DAYS_SHORT.size() ? Model::DAYS_SHORT.at(day) : QString();
}

QString DateUtil::getDayAbbreviation(double day)
{
    const double whole = std::trunc(day);
    // Written as a negated range test so that NaN, which fails both comparisons, also gives an
    // empty text.
    if (!(whole >= 0 && whole < double(Model::DAYS_SHORT.size())))
        return QString();
    return getDayAbbreviation(int(whole));
}

QString DateUtil::getDayAbbreviation(const QString &day)
{
    const qsizetype index = Model::DAYS.indexOf(day);
    return index < 0 ? QString() : Model::DAYS_SHORT.at(index);
}
