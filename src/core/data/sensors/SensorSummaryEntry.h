#pragma once

#include <QString>
#include <QVariant>

// One room sensor in the summary. sensorIndex is the favourite key: "L", "S" or "R", or a
// wireless sensor's id (int). zoneIndex is a zone number (int), or for a wireless sensor
// whose assignment holds no number the assignment text or null.
class SensorSummaryEntry {
public:
    SensorSummaryEntry() = default;
    SensorSummaryEntry(QVariant sensorIndex, QString name, QString type, QVariant zoneIndex);

    const QVariant &sensorIndex() const { return m_sensorIndex; }
    const QString &name() const { return m_name; }
    const QString &type() const { return m_type; }
    const QVariant &zoneIndex() const { return m_zoneIndex; }

private:
    QVariant m_sensorIndex;
    QString m_name;
    QString m_type;
    QVariant m_zoneIndex;
};
