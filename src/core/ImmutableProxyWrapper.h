#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <climits>
#include <stdexcept>

// A read-only indexed collection over its own copy of the elements. Element access by name
// ("0", "1", ...) fails with a fixed message for an unknown name or an index out of range;
// writing or deleting an element always fails and leaves the collection as it was.
template <typename T> class ImmutableProxyWrapper {
public:
    virtual ~ImmutableProxyWrapper() = default;

    // A copy: changing it leaves the collection as it was.
    virtual QList<T> toArray() const { return data; }
    virtual int length() const { return int(data.size()); }

    // The element that a name selects.
    virtual const T &getPropertyExtended(const QString &name) const
    {
        const int i = index(localName(name));
        if (i == -1)
            throw std::invalid_argument((QStringLiteral("Unknown property ") + name).toStdString());
        if (!withinBounds(i))
            throw std::out_of_range((QStringLiteral("Out of bounds ") + name).toStdString());
        return data.at(i);
    }

    virtual QString localName(const QString &name) const
    {
        const qsizetype separator = name.lastIndexOf(QStringLiteral("::"));
        return separator < 0 ? name : name.mid(separator + 2);
    }

    // The zero-based index a name denotes (a leading integer, as a decimal parse reads it), or -1.
    virtual int index(const QString &name) const
    {
        if (name.contains(u'.'))
            return -1;
        qsizetype pos = 0;
        while (pos < name.size() && name.at(pos).isSpace())
            ++pos;
        bool negative = false;
        if (pos < name.size() && (name.at(pos) == u'+' || name.at(pos) == u'-')) {
            negative = name.at(pos) == u'-';
            ++pos;
        }
        qint64 value = 0;
        bool digits = false;
        while (pos < name.size() && name.at(pos) >= u'0' && name.at(pos) <= u'9') {
            value = std::min<qint64>(value * 10 + (name.at(pos).unicode() - u'0'), qint64(INT_MAX));
            digits = true;
            ++pos;
        }
        if (!digits || (negative && value != 0))
            return -1;
        return int(value);
    }

    virtual bool withinBounds(int i) const { return i >= 0 && i < data.size(); }

    virtual void initializeFromArray(const QList<T> &array) { data = array; }

    // Element-access requests of the users: read, write, delete, presence, enumeration.
    const T &get(const QString &name) const { return getPropertyExtended(name); }
    [[noreturn]] void set(const QString &name, const T &) const
    {
        throw std::logic_error(
            (QStringLiteral("The properties of an immutable collection canot be changed: ") + name)
                .toStdString());
    }
    [[noreturn]] void remove(const QString &name) const
    {
        throw std::logic_error(
            (QStringLiteral("The properties of an immutable collection canot be deleted: ") + name)
                .toStdString());
    }
    bool has(const QString &name) const { return withinBounds(index(localName(name))); }

    // Enumeration cursor: starts at 0; 0 again marks the end.
    int nextNameIndex(int cursor) const { return withinBounds(cursor) ? cursor + 1 : 0; }
    QString nextName(int cursor) const { return QString::number(cursor - 1); }
    const T &nextValue(int cursor) const
    {
        if (!withinBounds(cursor - 1))
            throw std::out_of_range(
                (QStringLiteral("Out of bounds ") + QString::number(cursor)).toStdString());
        return data.at(cursor - 1);
    }

    typename QList<T>::const_iterator begin() const { return data.cbegin(); }
    typename QList<T>::const_iterator end() const { return data.cend(); }

protected:
    QList<T> data;
};
