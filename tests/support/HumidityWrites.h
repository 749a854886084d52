#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Tells what an edit wrote into the humidity settings of the configuration: taken before the
// edit, it compares the profile element ("humidityAway", "windowprotect") with its children as
// they were plus the expected writes, and every other humidity element with itself.
class HumidityWrites final {
public:
    explicit HumidityWrites(QString element);
    // Empty when exactly the writes ("name=text") happened; else what differs.
    QString differences(const QStringList &written) const;
    // Nothing of the humidity settings changed.
    QString differences() const { return differences({}); }

    // The profile element of an activity ("humidityHome" for "home").
    static QString profileOf(const QString &activity);

private:
    QString m_element;
    QMap<QString, QString> m_all;
    QMap<QString, QString> m_children;
};
