/*
 * Answers questions that need the current system and status records, and converts the temperatures
 * of both; each function copes with a record that is not loaded yet.
 */
#include "data/Model.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"

void Model::convertTemperatures(const QString &units)
{
    if (const auto system = systemData())
        system->convertTemperatures(units);
    if (const auto status = systemStatusData())
        status->convertTemperatures(units);
}

QDateTime Model::getWallControlDisplayTime()
{
    QDateTime now = Seams::now();
    const auto status = systemStatusData();
    // Only the offset of the reported local time is used; the moment itself comes from now.
    // Without a status or a local time, now is returned unconverted.
    const std::optional<DateTimeOffset> localTime = status ? status->localTime() : std::nullopt;
    if (!localTime)
        return now;
    return DateTimeOffset::fromDateTime(now).toOffset(localTime->offset());
}

bool Model::isVacationRunning()
{
    const auto system = systemData();
    const auto status = systemStatusData();
    if (!system || !status)
        return false;
    // Both records must agree: a vacation set in the configuration does not count until the status
    // reports it running.
    return system->vacat() != MySolvaneSystemData::OFF && status->vacatRunning();
}
