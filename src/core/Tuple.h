#pragma once

#include "ImmutableProxyWrapper.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

namespace TupleText {
// Text form of one element: texts as they are, numbers in shortest form, values with a
// toString() through it, and "null" for an absent value.
template <typename T> QString of(const T &value)
{
    if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_integral_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value))
            return QStringLiteral("NaN");
        return QString::number(double(value), 'g', QLocale::FloatingPointShortest);
    } else if constexpr (
        requires {
            value.get();
            *value;
        } ||
        requires {
            value.has_value();
            *value;
        }) {
        // Smart pointers and optionals: the value they hold, or null.
        return value ? of(*value) : QStringLiteral("null");
    } else if constexpr (requires { value.toString(); }) {
        return of(QString(value.toString()));
    } else {
        return QStringLiteral("[object]");
    }
}
} // namespace TupleText

// The read-only sequence in which records hand out their lists. Adds one-based names
// "_1" .. "_n" to the zero-based ones of the base.
template <typename T> class Tuple : public ImmutableProxyWrapper<T> {
public:
    Tuple() = default;
    Tuple(std::initializer_list<T> values) { this->initializeFromArray(QList<T>(values)); }

    static Tuple fromArray(const QList<T> &array)
    {
        Tuple tuple;
        tuple.initializeFromArray(array);
        return tuple;
    }

    // Zero-based element; fails with "Out of bounds i" outside the tuple.
    const T &getItemAt(int i) const { return this->getPropertyExtended(QString::number(i)); }

    QString toString() const
    {
        QStringList parts;
        for (const T &value : this->data)
            parts << TupleText::of(value);
        return u'[' + parts.join(u',') + u']';
    }

    const T &getPropertyExtended(const QString &name) const override
    {
        const QString local = this->localName(name);
        if (local.startsWith(u'_')) {
            const int k = this->index(local.mid(1));
            if (k >= 1)
                return ImmutableProxyWrapper<T>::getPropertyExtended(QString::number(k - 1));
            throw std::invalid_argument("_ parameters must be in range 1 .. tuple.length");
        }
        return ImmutableProxyWrapper<T>::getPropertyExtended(name);
    }
};
