#pragma once

#include "Tuple.h"
#include "data/sensors/SensorSummaryEntry.h"

#include <QList>
#include <QVariant>
#include <map>

// Every room sensor of the selected system, from the model's sensor status and configuration
// records, grouped by zone: the wall control first, then smart, remote and wireless sensors,
// each kind by name.
class SensorSummary {
public:
    // Orders group keys: zone numbers (numerically) before the texts "homeConditions" and
    // "monitorOnly"; a zone number key is found by the same number whatever its integer type.
    struct KeyLess {
        bool operator()(const QVariant &a, const QVariant &b) const;
    };
    using Zones = std::map<QVariant, QList<SensorSummaryEntry>, KeyLess>;

    static Zones getZones();
    // The wall control's entry, then smart, remote and wireless sensors, each in document order.
    // A wireless reading without a configured sensor of the same id is left out.
    static Tuple<SensorSummaryEntry> getSensors();

    // The group of an entry: its zone, "monitorOnly" for a zone of 0, null or an empty text.
    static QVariant groupKey(const SensorSummaryEntry &entry);
    // Kind first (wall control, smart, remote, wireless, other), then the names.
    static int compare(const SensorSummaryEntry &a, const SensorSummaryEntry &b);
};
