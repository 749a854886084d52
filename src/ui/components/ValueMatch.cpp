/*
 * Loose equality between two variants. matches() settles absent values first, then text against
 * text, then sends pairs of numbers and texts through numberOf(), and leaves the remaining types
 * to QVariant's own comparison.
 */
#include "ValueMatch.h"

#include <cmath>

bool ValueMatch::isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool ValueMatch::isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString;
}

std::optional<double> ValueMatch::numberOf(const QVariant &value)
{
    if (isNumber(value)) {
        const double number = value.toDouble();
        if (std::isnan(number))
            return std::nullopt;
        return number;
    }
    if (isText(value)) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        const double number = text.toDouble(&ok);
        // Qt reads the text "nan" successfully, so ok alone would let it through.
        if (!ok || std::isnan(number))
            return std::nullopt;
        return number;
    }
    return std::nullopt;
}

bool ValueMatch::matches(const QVariant &wanted, const QVariant &field)
{
    if (!wanted.isValid() || !field.isValid())
        return !wanted.isValid() && !field.isValid();
    // Must come before the numeric step: "72" and "72.0" are different texts, though each equals
    // the number 72.
    if (isText(wanted) && isText(field))
        return wanted.toString() == field.toString();
    if ((isNumber(wanted) || isText(wanted)) && (isNumber(field) || isText(field))) {
        // A side without a number gives false, so "abc" equals no number, while an empty text
        // equals 0.
        const auto a = numberOf(wanted);
        const auto b = numberOf(field);
        return a && b && *a == *b;
    }
    return wanted == field;
}
