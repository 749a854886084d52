#pragma once

#include <QVariant>
#include <optional>

// Compares values the way the screens need: the model often holds numbers as texts, so the text
// "72" matches the number 72. Two texts match when identical, two numbers when numerically equal
// (not-a-number matches nothing); an absent value matches only an absent one.
class ValueMatch {
public:
    static bool matches(const QVariant &wanted, const QVariant &field);
    static bool isNumber(const QVariant &value);
    static bool isText(const QVariant &value);
    // The number a value stands for: a number itself, or a text read as a decimal number (white
    // space around it ignored, an empty text as 0); nullopt for anything else.
    static std::optional<double> numberOf(const QVariant &value);
};
