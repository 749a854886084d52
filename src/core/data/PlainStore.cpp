#include "data/PlainStore.h"

#include <QSettings>

// The store is named by itself, whatever the application and organisation names are.

QString PlainStore::value(const QString &key)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, NAME);
    if (store.status() != QSettings::NoError || !store.contains(key))
        return QString();
    const QString text = store.value(key).toString();
    // A stored empty text is still a value, not an absent one.
    return text.isNull() ? QStringLiteral("") : text;
}

void PlainStore::setValue(const QString &key, const QString &value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, NAME);
    store.setValue(key, value);
    store.sync();
}

void PlainStore::clear()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, NAME);
    store.clear();
    store.sync();
}
