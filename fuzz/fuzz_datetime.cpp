// The lenient W3C date-time reader and the other readers of times in documents: what it reads
// writes back as the same instant and offset, and the wall time at that offset reads back too.
#include "FuzzChecks.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/DateUtil.h"
#include "utils/ScheduleUtil.h"
#include "utils/TimeZoneUtil.h"

#include <QTimeZone>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString text = FuzzChecks::text(data, size);

    DateTimeOffset::hasNumericOffset(text);
    ScheduleUtil::minutesOfDay(text);
    DateUtil::getDayAbbreviation(text);
    MySolvaneSystemData::sanitizeHoldTime(text);
    Model::getDateFromMilitaryTime(text);

    const auto value = DateTimeOffset::parse(text);
    if (!value)
        return 0;
    // Offsets are written in whole minutes; only the device's local mean time of centuries ago
    // (New York's -04:56:02) has seconds.
    if (value->offset() != std::floor(value->offset()))
        return 0;
    const QString written = value->toString();
    const auto back = DateTimeOffset::parse(written);
    FuzzChecks::require(bool(back), "a date-time does not read its own text",
                        text + QStringLiteral(" -> ") + written);
    FuzzChecks::require(back->toMSecsSinceEpoch() == value->toMSecsSinceEpoch() &&
                            back->offset() == value->offset() && back->isUtcForm() == value->isUtcForm(),
                        "a date-time changes through its text", text + QStringLiteral(" -> ") + written);
    FuzzChecks::require(back->toString() == written, "a date-time writes two texts", written);

    // What the screens do with it.
    value->toLocal();
    value->toUtc();
    value->compare(back);
    value->compare(QDateTime());
    const QDateTime shown = value->toOriginal();
    Model::getFormattedTime(shown);
    Model::getMilitaryTime(shown);
    Model::getLongFormatDateString(shown);
    TimeZoneUtil::getTimeZoneData(value->toLocal());
    TimeZoneUtil::lookupTimeZoneData(value->offset(), false);
    DateUtil::getDayAbbreviation(shown.date().dayOfWeek() % 7);

    // A wall time the device's clock shows comes back as itself (the first of two, after the clock
    // went back, shows the same fields).
    const QDateTime wall = DateTimeOffset::deviceWallTime(shown.date(), shown.time().msecsSinceStartOfDay());
    FuzzChecks::require(wall.isValid() && wall.date() == shown.date() && wall.time() == shown.time(),
                        "a wall time of the device comes back as another",
                        shown.toString(Qt::ISODateWithMs) + QStringLiteral(" -> ") +
                            wall.toString(Qt::ISODateWithMs));

    // On a device at UTC every wall time exists: its fields taken at the offset are the instant.
    Seams::setDeviceTimeZone([] { return QTimeZone::utc(); });
    const DateTimeOffset again = DateTimeOffset::fromDateTime(value->toOriginal(), value->offset());
    FuzzChecks::require(again.toMSecsSinceEpoch() == value->toMSecsSinceEpoch(),
                        "the wall time at its offset is another instant", written);
    return 0;
}
