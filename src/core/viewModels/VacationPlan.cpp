/*
 * Turns the configuration record into the texts of the vacation summary, tells whether a vacation
 * is planned or showing, and fills in unset set points. summary() builds one VacationDates and
 * formats both dates with it, so leave and return follow the same choice of zone. isPlanned() and
 * summary() accept an absent record; applySetPointDefaults() needs one and is the only function
 * here that writes.
 */
#include "VacationPlan.h"

#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/TimeZoneUtil.h"
#include "viewModels/VacationDates.h"
#include "xml/XmlUtil.h"

#include <cmath>
#include <optional>

using SD = MySolvaneSystemData;

namespace {
const QString MISSING = QStringLiteral("--");

QString numberText(double value)
{
    return std::isfinite(value) ? XmlUtil::formatNumber(value) : MISSING;
}

struct DateTexts {
    QString date = MISSING;
    QString time = MISSING;
    QString zone;
};

DateTexts dateTexts(const QString &text, const VacationDates &dates)
{
    const std::optional<QDateTime> instant = VacationDates::parse(text);
    // The empty result keeps "--" for date and time and no zone, so no abbreviation stands beside
    // a missing date.
    if (!instant)
        return {};
    const VacationDates::Fields fields = dates.fieldsOf(*instant);
    DateTexts texts;
    // The month counts from 0 and serves directly as the index into MONTHS.
    texts.date = Model::MONTHS.value(fields.month) + QLatin1Char(' ') + QString::number(fields.day);
    texts.time = Model::getFormattedTime(dates.shownDate(*instant));
    // Without a wall control zone the abbreviation is looked up for this instant, so a leave and a
    // return on either side of a clock change can carry different ones.
    texts.zone =
        dates.wallControl() ? dates.wallControl()->abbr : TimeZoneUtil::getTimeZoneData(*instant).abbr;
    return texts;
}
} // namespace

bool VacationPlan::isPlanned(const MySolvaneSystemData *system)
{
    return system && system->vacat() == SD::VACATION_MODE_ON;
}

bool VacationPlan::isRunningVacation()
{
    StatusCache &cache = Model::statusCache();
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone) {
        if (cache.getStatus(zone).currentActivity == SD::ACTIVITY_VACATION)
            return true;
    }
    return false;
}

VacationPlan::Summary VacationPlan::summary()
{
    const VacationDates dates;
    Summary summary;
    summary.timezone =
        Texts::content(dates.wallControl() ? QStringLiteral("vacationTimezoneLabelKnownTarget")
                                           : QStringLiteral("vacationTimezoneLabelUnknownTarget"));
    const auto system = Model::systemData();
    // Without a record the empty text does not parse, so both dates get their placeholders by the
    // ordinary path.
    const DateTexts leave = dateTexts(system ? system->vacstart() : QString(), dates);
    const DateTexts back = dateTexts(system ? system->vacend() : QString(), dates);
    summary.leaveDate = leave.date;
    summary.leaveTime = leave.time;
    summary.leaveZone = leave.zone;
    summary.returnDate = back.date;
    summary.returnTime = back.time;
    summary.returnZone = back.zone;
    summary.heat = system ? numberText(system->vacmint()) : MISSING;
    summary.cool = system ? numberText(system->vacmaxt()) : MISSING;
    summary.fan = system ? Model::getFanDisplayValue(system->vacfan()).toUpper() : MISSING;
    return summary;
}

void VacationPlan::applySetPointDefaults(MySolvaneSystemData &system)
{
    // The fan is settled first because the early return below would otherwise skip it.
    if (system.vacfan().isEmpty())
        system.setVacfan(SD::DEFAULT_FAN_SET_POINT);
    // One zero is enough to replace both values: heat 0 with cool 80 loses the 80.
    if (system.vacmint() != 0 && system.vacmaxt() != 0)
        return;
    // Units of exactly UNITS_F get the Fahrenheit defaults; an empty or unknown text gets the
    // Celsius ones.
    if (system.cfgem() == SD::UNITS_F) {
        system.setVacmint(SD::DEFAULT_HEAT_SET_POINT);
        system.setVacmaxt(SD::DEFAULT_COOL_SET_POINT);
    } else {
        system.setVacmint(SD::DEFAULT_HEAT_SET_POINT_C);
        system.setVacmaxt(SD::DEFAULT_COOL_SET_POINT_C);
    }
}
