/*
 * Turns the answers given on successive wizard screens into a day program of five periods and
 * writes it to the chosen zones and days. The answers live in the ScheduleWizardData record that
 * the methods receive, so the class itself holds no state. begin() makes the record, the zone and
 * day choices fill it, and the time steps follow; chooseDays() has to come before them because it
 * empties the times. Each time step reads minTime as its earliest choice and chooseTime() moves it
 * on for the next step. At the end write() expands the record through plan(), and selectFirst()
 * points the model at the result.
 */
#include "ScheduleWizard.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/ScheduleWizardData.h"

namespace {

constexpr int TWO_HOURS = 2 * 60;

// Returns a reference so that chooseTime() can assign through it. Sleep leaves the switch for the
// last return, which gives the function a result on every path.
std::optional<int> &timeField(ScheduleWizard::TimeStep step, ScheduleWizardData &data)
{
    switch (step) {
    case ScheduleWizard::TimeStep::Wake:
        return data.wakeTime;
    case ScheduleWizard::TimeStep::Leave:
        return data.leaveTime;
    case ScheduleWizard::TimeStep::Return:
        return data.homeTime;
    case ScheduleWizard::TimeStep::Sleep:
        break;
    }
    return data.sleepTime;
}

// Read-only twin of timeField() for a const record. Both must map a step to the same field, or
// openingTime() would open on a different time than chooseTime() stored.
std::optional<int> storedTime(ScheduleWizard::TimeStep step, const ScheduleWizardData &data)
{
    switch (step) {
    case ScheduleWizard::TimeStep::Wake:
        return data.wakeTime;
    case ScheduleWizard::TimeStep::Leave:
        return data.leaveTime;
    case ScheduleWizard::TimeStep::Return:
        return data.homeTime;
    case ScheduleWizard::TimeStep::Sleep:
        break;
    }
    return data.sleepTime;
}

} // namespace

std::shared_ptr<ScheduleWizardData> ScheduleWizard::begin(int stackSize, bool zoningEnabled)
{
    auto data = std::make_shared<ScheduleWizardData>();
    // The introduction is not counted: a stack of 4 stores 3. The zone and day choices store their
    // stack size unreduced.
    data->schedulesViewIndex = stackSize - 1;
    // With zoning on the list stays empty until chooseZones() fills it, and write() has nothing to
    // loop over until then.
    if (!zoningEnabled)
        data->selectedZones = {1};
    return data;
}

bool ScheduleWizard::chooseZones(ScheduleWizardData &data, const QList<int> &zones, int stackSize)
{
    // Tested before any assignment, so a refused choice keeps the earlier zones and their stack
    // index.
    if (zones.isEmpty())
        return false;
    data.selectedZones = zones;
    data.zonesViewIndex = stackSize;
    return true;
}

bool ScheduleWizard::chooseDays(ScheduleWizardData &data, const ScheduleCopy::DayToggles &days, int stackSize)
{
    // Cleared ahead of the day test, so even a refused choice loses the times, while selectedDays
    // keeps its earlier value. isHome and isSleep are not touched.
    data.minTime.reset();
    data.wakeTime.reset();
    data.leaveTime.reset();
    data.homeTime.reset();
    data.sleepTime.reset();
    const QStringList ids = ScheduleCopy::dayIds(days);
    if (ids.isEmpty())
        return false;
    data.selectedDays = ids;
    data.daysViewIndex = stackSize;
    return true;
}

QList<ScheduleWizard::TimeItem> ScheduleWizard::timeList(std::optional<int> start)
{
    QList<TimeItem> items;
    // The steps count from the start, not from midnight. A start of 1410 (23:30) lists 1410 and
    // 1425; a start after LAST_TIME gives an empty list.
    for (int minutes = start.value_or(FIRST_TIME); minutes <= LAST_TIME; minutes += TIME_STEP)
        items.append({ScheduleUtil::shortTime(minutes), minutes});
    return items;
}

// Undoes the advance that chooseTime() made. After leaving at 08:00 was chosen over a 06:00 wake
// time, minTime is 08:00; going back to the leave step sets it to 06:00 again, else the earlier
// times would be missing from its list.
void ScheduleWizard::showAgain(TimeStep step, ScheduleWizardData &data)
{
    switch (step) {
    case TimeStep::Wake:
        data.minTime = FIRST_TIME;
        break;
    case TimeStep::Leave:
        data.minTime = data.wakeTime;
        break;
    case TimeStep::Return:
        data.minTime = data.leaveTime;
        break;
    // chooseTime() does not move minTime on this step, so the start is still the one the step
    // first had.
    case TimeStep::Sleep:
        break;
    }
}

int ScheduleWizard::defaultTime(TimeStep step)
{
    switch (step) {
    case TimeStep::Wake:
        return 6 * 60;
    case TimeStep::Leave:
        return 8 * 60;
    case TimeStep::Return:
        return 17 * 60;
    case TimeStep::Sleep:
        break;
    }
    return 23 * 60;
}

int ScheduleWizard::openingTime(TimeStep step, const ScheduleWizardData &data)
{
    const int start = data.minTime.value_or(FIRST_TIME);
    const int wanted = storedTime(step, data).value_or(defaultTime(step));
    // Mirrors timeList(): same start, step and end. With a start of 540 (09:00) the leave default
    // 480 lies before it, so 540 is returned; a stored 1020 passes, as 480 minutes divide by 15.
    // The lower bound is tested first, so the remainder is taken of a non-negative number.
    const bool listed = wanted >= start && wanted <= LAST_TIME && (wanted - start) % TIME_STEP == 0;
    return listed ? wanted : start;
}

void ScheduleWizard::chooseTime(TimeStep step, ScheduleWizardData &data, int minutes)
{
    timeField(step, data) = minutes;
    // The next step may begin at the same minute, not strictly later. Sleep is the last step and
    // leaves minTime alone so that showAgain() can rely on it.
    if (step != TimeStep::Sleep)
        data.minTime = minutes;
}

std::array<ScheduleWizard::PlannedPeriod, ScheduleWizard::PERIOD_COUNT>
ScheduleWizard::plan(const ScheduleWizardData &data)
{
    // The member defaults switch each period off, so a slot that no condition below fills stays
    // disabled.
    std::array<PlannedPeriod, PERIOD_COUNT> periods;
    // write() refuses a record without a wake time, so the fallback counts only for direct calls
    // of plan().
    const int wake = data.wakeTime.value_or(FIRST_TIME);
    periods[0] = {true, wake, MySolvaneSystemData::ACTIVITY_WAKE};

    // Clock arithmetic that never wraps: two hours after a late wake time fall past midnight,
    // which is later than any sleep time and outside the day.
    const int homeAfterWake = wake + TWO_HOURS;
    const bool beforeMidnight = homeAfterWake < ScheduleUtil::MINUTES_PER_DAY;
    // A sleep period without a time yet also keeps period 2 off. Equal times pass: waking at 06:00
    // and sleeping at 08:00 gives 480 <= 480, so both periods start at 08:00.
    const bool notAfterSleep = !data.isSleep || (data.sleepTime && homeAfterWake <= *data.sleepTime);
    if (data.isHome && beforeMidnight && notAfterSleep)
        periods[1] = {true, homeAfterWake, MySolvaneSystemData::ACTIVITY_HOME};

    // Period 2 needs isHome and periods 3 and 4 need its opposite, so they never occur together.
    // Leave and return times still in the record are ignored while isHome is set.
    if (!data.isHome && data.leaveTime)
        periods[2] = {true, *data.leaveTime, MySolvaneSystemData::ACTIVITY_AWAY};
    if (!data.isHome && data.homeTime)
        periods[3] = {true, *data.homeTime, MySolvaneSystemData::ACTIVITY_HOME};
    if (data.isSleep && data.sleepTime)
        periods[4] = {true, *data.sleepTime, MySolvaneSystemData::ACTIVITY_SLEEP};
    return periods;
}

void ScheduleWizard::write(const ScheduleWizardData &data)
{
    const auto system = Model::systemData();
    // Without this test plan() would place the wake period at 00:00 in each chosen day.
    if (!system || !data.wakeTime)
        return;
    const auto periods = plan(data);
    for (int zone : data.selectedZones) {
        for (const QString &day : data.selectedDays) {
            // Period numbers passed to the setters start at 1, array slots at 0.
            for (int n = 1; n <= PERIOD_COUNT; ++n) {
                const PlannedPeriod &period = periods[n - 1];
                if (period.enabled) {
                    system->setZoneScheduleDayPeriodTime(zone, day, n,
                                                         ScheduleUtil::militaryTime(period.time));
                    system->setZoneScheduleDayPeriodActivity(zone, day, n, period.activity);
                }
                // Written for disabled periods too, so one left on by an earlier program is
                // switched off.
                system->setZoneScheduleDayPeriodEnabled(zone, day, n, period.enabled);
            }
        }
    }
}

void ScheduleWizard::selectFirst(const ScheduleWizardData &data)
{
    if (!data.selectedZones.isEmpty())
        Model::setZoneIndex(data.selectedZones.first());
    if (!data.selectedDays.isEmpty()) {
        // indexOf() gives -1 for an id that is not in the list; the current day selection then
        // stays.
        const qsizetype day = Model::DAYS.indexOf(data.selectedDays.first());
        if (day >= 0)
            Model::setScheduleDayIndex(int(day));
    }
}

QString ScheduleWizard::introTitle()
{
    return Texts::content(QStringLiteral("scheduleWizardTitle1"));
}

QString ScheduleWizard::zonesTitle()
{
    return Texts::content(QStringLiteral("scheduleWizardTitle2"));
}

QString ScheduleWizard::daysTitle(bool zoningEnabled)
{
    return zoningEnabled ? Texts::content(QStringLiteral("scheduleWizardTitle3z"))
                         : Texts::content(QStringLiteral("scheduleWizardTitle3"));
}

QString ScheduleWizard::timeTitle(bool zoningEnabled)
{
    return zoningEnabled ? Texts::content(QStringLiteral("scheduleWizardTitle4z"))
                         : Texts::content(QStringLiteral("scheduleWizardTitle4"));
}

// The gaps in the key numbers belong to the questions asked between the steps: 6 is the
// home-all-day question and 9 the sleep question.
QString ScheduleWizard::timePrompt(TimeStep step)
{
    switch (step) {
    case TimeStep::Wake:
        return Texts::content(QStringLiteral("scheduleWizardTitle5"));
    case TimeStep::Leave:
        return Texts::content(QStringLiteral("scheduleWizardTitle7"));
    case TimeStep::Return:
        return Texts::content(QStringLiteral("scheduleWizardTitle8"));
    case TimeStep::Sleep:
        break;
    }
    return Texts::content(QStringLiteral("scheduleWizardTitle10"));
}

QString ScheduleWizard::homeAllDayQuestion()
{
    return Texts::content(QStringLiteral("scheduleWizardTitle6"));
}

QString ScheduleWizard::sleepQuestion()
{
    return Texts::content(QStringLiteral("scheduleWizardTitle9"));
}

QString ScheduleWizard::moreDaysQuestion(bool zoningEnabled)
{
    return zoningEnabled ? Texts::content(QStringLiteral("scheduleWizard15z"))
                         : Texts::content(QStringLiteral("scheduleWizard15"));
}

QString ScheduleWizard::moreZonesQuestion()
{
    return Texts::content(QStringLiteral("scheduleWizard16"));
}

QString ScheduleWizard::completeScheduleQuestion()
{
    return Texts::content(QStringLiteral("scheduleWizard17"));
}

QString ScheduleWizard::previewTitle()
{
    return Texts::content(QStringLiteral("scheduleWizard.previewTitle"));
}

QString ScheduleWizard::previewCaption(int zone, int dayIndex)
{
    const auto system = Model::systemData();
    QString day = Model::getDayLocalized(dayIndex);
    if (!system || !system->zoningEnabled())
        return day;
    // The arguments follow the order zone, then day, which the text's placeholders have to match.
    return Texts::format(Texts::content(QStringLiteral("scheduleWizard.previewZoneDay")),
                         {system->getZoneName(zone), day});
}

QStringList ScheduleWizard::summaryZoneNames(const ScheduleWizardData &data)
{
    QStringList names;
    const auto system = Model::systemData();
    // Without a system record each zone adds a null string, so the list stays as long as
    // selectedZones.
    for (int zone : data.selectedZones)
        names.append(system ? system->getZoneName(zone) : QString());
    return names;
}

QStringList ScheduleWizard::summaryDayNames(const ScheduleWizardData &data)
{
    QStringList names;
    // Walking the week instead of selectedDays gives week order, lists a repeated day once and
    // drops an id that names no day.
    for (int day = 0; day < ScheduleCopy::DAY_COUNT; ++day) {
        if (data.selectedDays.contains(Model::getDay(day)))
            names.append(Model::getDayLocalized(day));
    }
    return names;
}
