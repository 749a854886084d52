#pragma once

#include <QString>
#include <QVariant>

// The plain key-value store "mySolvane" (a settings file of the user). It holds the
// analytics client id and, where there is no encrypted store, the other local items.
// Every write reaches the disk at once.
class PlainStore {
public:
    inline static const QString NAME = QStringLiteral("mySolvane");

    // Null when the key is absent or the store cannot be read.
    static QString value(const QString &key);
    static void setValue(const QString &key, const QString &value);
    static void clear();
};
