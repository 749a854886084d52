#pragma once

#include <QString>
#include <optional>

// Readers of the number at the start of a document text; whatever follows it is ignored
// ("12abc" reads 12). Leading white space and one sign are allowed.
class LeadingNumber {
public:
    // A decimal number with optional fraction and exponent; NaN when the text does not begin with one.
    static double real(const QString &text);
    // A decimal integer (digits only: "3.7" reads 3); nullopt when there are no digits.
    // Values beyond the int range saturate.
    static std::optional<int> integer(const QString &text);
    // The leading real cut toward zero; `fallback` when there is none.
    static int truncated(const QString &text, int fallback = 0);
};
