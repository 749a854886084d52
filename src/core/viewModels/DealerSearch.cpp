/*
 * Checks what is typed into the dealer search and supplies its radius values and pop-up texts. The
 * form of the postal code alone decides the country, so there is no separate country choice here.
 */
#include "DealerSearch.h"

#include "net/MySolvaneDealerLocator.h"
#include "text/Texts.h"

#include <QRegularExpression>
#include <cmath>

std::optional<QString> DealerSearch::countryFor(const QString &postalCode)
{
    // Letters spelt out in both cases: a caseless match would also take look-alike letters
    // such as the Kelvin sign for a K.
    static const QRegularExpression us(QStringLiteral("^[0-9]{5}$"));
    // "K1A 0B1" and "k1a0b1" both match; "D1A 0B1" does not, as D is not among the first letters.
    static const QRegularExpression canada(
        QStringLiteral("^[ABCEGHJKLMNPRSTVXYabceghjklmnprstvxy][0-9][A-Za-z]"
                       "\\s?[0-9][A-Za-z][0-9]$"));
    if (us.match(postalCode).hasMatch())
        return MySolvaneDealerLocator::COUNTRY_US;
    if (canada.match(postalCode).hasMatch())
        return MySolvaneDealerLocator::COUNTRY_CA;
    return std::nullopt;
}

QList<int> DealerSearch::radiusChoices()
{
    return {10, 25, 50};
}

QString DealerSearch::radiusLabel(int miles)
{
    return Texts::content(QStringLiteral("dealerExport.search.radiusFormat"), {QString::number(miles)});
}

int DealerSearch::radiusToSend(const QString &value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    // The bound keeps the cast within the range of int, and the finite test is needed because NaN
    // passes the comparison. "25.9" gives 25, "-3.7" gives -3 and "1e10" gives 0.
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9)
        return 0;
    return int(std::trunc(number));
}

QString DealerSearch::invalidPostalText()
{
    return Texts::content(QStringLiteral("dealerExport.search.error.invalidPostal"));
}

QString DealerSearch::noDealersText()
{
    return Texts::content(QStringLiteral("dealerExport.search.error.noDealers"));
}

QString DealerSearch::connectionText()
{
    return Texts::content(QStringLiteral("dealerExport.search.error.connection"));
}
