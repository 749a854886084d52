/*
 * Scans the number at the start of a text by hand and ignores the rest. Both scanners share the
 * step over white space and sign, which moves their position forward and hands the sign back
 * separately. The real reader gathers the accepted characters into a plain ASCII string and
 * converts that, while the integer reader adds up digits directly. The truncating reader builds on
 * the real one.
 */
#include "utils/LeadingNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace {

int skipSpaceAndSign(const QString &text, int &i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    int sign = 1;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        sign = text.at(i) == QLatin1Char('-') ? -1 : 1;
        ++i;
    }
    return sign;
}

bool isDigit(const QString &text, int i)
{
    // False at the end of the text, so the digit loops stop there without a check of their own.
    return i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
}

} // namespace

double LeadingNumber::real(const QString &text)
{
    int i = 0;
    const int sign = skipSpaceAndSign(text, i);
    std::string number;
    bool digits = false;
    while (isDigit(text, i)) {
        number += char(text.at(i++).unicode());
        digits = true;
    }
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        number += '.';
        while (isDigit(text, i)) {
            number += char(text.at(i++).unicode());
            digits = true;
        }
    }
    // Catches an empty text, a lone sign and a lone "."; ".5" and "5." both pass.
    if (!digits)
        return std::nan("");
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            exponent += char(text.at(j++).unicode());
        // The exponent counts only when a digit follows, so "5em" reads 5 and "2e3" reads 2000.
        if (isDigit(text, j)) {
            while (isDigit(text, j))
                exponent += char(text.at(j++).unicode());
            number += exponent;
        }
    }
    // from_chars, not strtod: the C locale's decimal point must not matter.
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // On a range error from_chars leaves the value untouched, so it is set here: "1e999" gives
    // infinity and "1e-999" gives 0.
    if (error == std::errc::result_out_of_range)
        value = number.find('e') != std::string::npos && number[number.find('e') + 1] == '-' ? 0.0 : HUGE_VAL;
    (void)end;
    return sign * value;
}

std::optional<int> LeadingNumber::integer(const QString &text)
{
    int i = 0;
    const int sign = skipSpaceAndSign(text, i);
    if (!isDigit(text, i))
        return std::nullopt;
    long long value = 0;
    while (isDigit(text, i)) {
        // Stops growing once past INT_MAX, so a very long digit run cannot overflow the long long.
        if (value <= INT_MAX)
            value = value * 10 + (text.at(i).unicode() - '0');
        ++i;
    }
    // The sign goes on before the limits are applied, so -2147483648 is reached exactly.
    value *= sign;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

int LeadingNumber::truncated(const QString &text, int fallback)
{
    const double value = real(text);
    if (std::isnan(value))
        return fallback;
    // Infinities and large values must be caught before the cast, which is undefined for a double
    // outside the int range.
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(std::trunc(value));
}
