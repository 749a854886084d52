// The system document: every getter over any answer, a copy, edits the screens make (each must
// raise the revision), unit conversion both ways, and the configuration as it is posted.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "DateTimeOffset.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/ScheduleUtil.h"
#include "utils/TemperatureUtil.h"
#include "utils/VersionUtil.h"
#include "xml/XmlUtil.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// These names serve twice: the digest asks for each of them, and the edits take one as their
// value. The "x" is a name the getters and setters must cope with though it is no activity.
const QStringList ACTIVITIES = {QStringLiteral("home"), QStringLiteral("away"),     QStringLiteral("sleep"),
                                QStringLiteral("wake"), QStringLiteral("vacation"), QStringLiteral("manual"),
                                QStringLiteral("x")};
const QStringList DAYS = {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("x")};
const QStringList LINKS = {QStringLiteral("status"),         QStringLiteral("idu_status"),
                           QStringLiteral("odu_status"),     QStringLiteral("sensorStatus"),
                           QStringLiteral("sensorConfig"),   QStringLiteral("sensorProfile"),
                           QStringLiteral("utility_events"), QString()};
// Values for the text setters, valid or not for the field they land in: a time at the very end of
// the day, a negative number, characters that XML must escape and one outside ASCII. The entry is
// picked by remainder of the list's size, so adding or removing one changes what existing inputs
// pick.
const QStringList TEXTS = {QString(),
                           QStringLiteral(""),
                           QStringLiteral("on"),
                           QStringLiteral("off"),
                           QStringLiteral("12:30"),
                           QStringLiteral("24:00"),
                           QStringLiteral("-1"),
                           QStringLiteral("NaN"),
                           QStringLiteral("<&>\"'\u00fc"),
                           QStringLiteral("holdUntil"),
                           QStringLiteral("high"),
                           QStringLiteral("C")};
// Ordinary temperatures beside values that are hard to write or convert: 1e300 is far beyond an
// int, 0.1 + 0.2 is not exactly 0.3, and NaN, infinity and negative zero need handling of their
// own. Here too the size of the list decides which entry an input picks.
const QList<double> NUMBERS = {72, 21.5, -40, 1e300, std::nan(""), -0.0, 0.1 + 0.2, 1.0 / 0.0, 45, 99.99};

// Puts the answers of the record's getters into one text, so that a copy, a reread document or an
// edited record can be compared as a whole. A getter left out here is also left out of those
// comparisons, so a new one should be added.
QString digestOf(const MySolvaneSystemData &s)
{
    FuzzDigest d;
    for (const QString &l : LINKS)
        d.add(s.getLink(l));
    d.add(s.selfLink()).add(s.configLink()).add(s.config()).add(s.timestamp()).add(s.name()).add(s.brand());
    d.add(s.firmware()).add(s.iduType()).add(s.iduSource()).add(s.iduCapacity()).add(s.oduType());
    d.add(s.ewtSensorPresent()).add(s.getHeatSourceCount()).add(s.isSmallPackagedProduct());
    d.add(s.dealerName()).add(s.dealerPhone()).add(s.dealerURL());
    d.add(s.getWallControlModelData()).add(s.getIduModelData()).add(s.getOduModelData());
    d.add(s.getSamModelData()).add(s.getNimModelData());
    d.add(s.cfgem()).add(s.units()).add(s.tempMin()).add(s.tempMax()).add(s.deadband()).add(s.mode());
    d.add(s.cfgtype()).add(s.autoEnabled()).add(s.cfgfan()).add(s.fanEnabled()).add(s.programmingEnabled());
    d.add(s.zoningEnabled()).add(s.isMultiZone()).add(s.cfghumid()).add(s.cfgvent()).add(s.cfguv());
    d.add(s.enabledZones()).add(s.enabledZoneIndexes());
    // Zones out of range on both sides, and enough of the valid ones to see zones apart.
    for (int n : {0, 1, 2, 3, 8, 9}) {
        d.add(s.getZoneBoardModelData(n))
            .add(s.getZoneName(n))
            .add(s.getZoneHold(n))
            .add(s.getZoneHoldTime(n));
        d.add(s.getZoneHoldActivity(n)).add(s.getZoneSmartSetback(n)).add(s.getZoneOccupancyEnabled(n));
        d.add(s.getZoneHeatSetPoint(n)).add(s.getZoneCoolSetPoint(n)).add(s.getZoneSchedule(n));
        for (const QString &a : ACTIVITIES) {
            const double h = s.getZoneActivityHeatSetPoint(n, a);
            const double c = s.getZoneActivityCoolSetPoint(n, a);
            d.add(h).add(c).add(s.getZoneActivityFan(n, a));
            // Asks for the two moves that narrow the gap between the setpoints: heat up by one and
            // cool down by one. With 68 and 74 stored, the calls ask for 69 and for 73, and both
            // resulting pairs go into the digest.
            const auto heat = s.applyDeadBandHeat(h, c, h + 1);
            const auto cool = s.applyDeadBandCool(h, c, c - 1);
            d.add(heat.first).add(heat.second).add(cool.first).add(cool.second);
        }
        for (const QString &day : DAYS) {
            // The edits below address periods from 0 to 3, so -1 and 4 ask for one period before
            // and one after that range.
            for (int p = -1; p <= 4; ++p)
                d.add(s.getZoneScheduleDayPeriod(n, day, p));
        }
    }
    d.add(s.wholeHouseHoldActivity()).add(s.wholeHouseHold()).add(s.wholeHouseHoldTime());
    d.add(s.vacat()).add(s.vacstart()).add(s.vacend()).add(s.vacfan()).add(s.vacmint()).add(s.vacmaxt());
    d.add(s.vacationZones());
    d.add(s.humidifyHomeMode()).add(s.humidifyAwayMode()).add(s.humidifyHomeSetPoint());
    d.add(s.humidifyAwaySetPoint()).add(s.humidifyVacationSetPoint()).add(s.humidifyHomeHumidifier());
    d.add(s.humidifyAwayHumidifier()).add(s.humidifyVacationHumidifier()).add(s.dehumidifyHomeSetPoint());
    d.add(s.dehumidifyAwaySetPoint()).add(s.dehumidifyVacationSetPoint()).add(s.dehumidifyOvercoolHome());
    d.add(s.dehumidifyOvercoolAway()).add(s.dehumidifyOvercoolVacation()).add(s.humidifyVentilatorHome());
    d.add(s.humidifyVentilatorAway())
        .add(s.humidifyVentilatorVacation())
        .add(s.humidifyVentilatorSpeedHome());
    d.add(s.humidifyVentilatorSpeedAway()).add(s.humidifyVentilatorSpeedVacation());
    d.add(s.dehumidifyVentilatorHome())
        .add(s.dehumidifyVentilatorAway())
        .add(s.dehumidifyVentilatorVacation());
    d.add(s.dehumidifyVentilatorSpeedHome()).add(s.dehumidifyVentilatorSpeedAway());
    d.add(s.dehumidifyVentilatorSpeedVacation());
    d.add(s.windowProtectEnabled())
        .add(s.windowProtectHumidificationTarget())
        .add(s.windowProtectVentilator());
    d.add(s.sound()).add(s.screensaver()).add(s.blight());
    for (const QString &a : ACTIVITIES)
        d.add(s.getBacklight(a));
    d.add(s.filterReminder()).add(s.uvReminder()).add(s.humidifierReminder()).add(s.ventilatorReminder());
    d.add(s.erate())
        .add(s.grate())
        .add(s.erateCents())
        .add(s.grateCents())
        .add(s.fueltype())
        .add(s.gasunit());
    d.add(s.heatSource()).add(s.weatherPostalCode());
    d.add(s.utilityEventEnabled()).add(s.utilityEventPriceResp()).add(s.utilityEventDemandResp());
    d.add(s.utilityEventPriceLimit()).add(s.utilityEventPriceOffset()).add(s.utilityEventDemandOffset());
    d.add(s.utilityEventPriceHtAbs()).add(s.utilityEventPriceClAbs()).add(s.utilityEventDemandHtAbs());
    d.add(s.utilityEventDemandClAbs()).add(s.utilityEventMinLimit()).add(s.utilityEventMaxLimit());
    d.add(s.utilityEventRestoreDefaults());
    // Two known event types and one unknown one, each with the same pair of setpoints, 68 and 76,
    // to work from.
    for (const QString &type : {QStringLiteral("price"), QStringLiteral("demand"), QStringLiteral("x")})
        d.add(s.getUtilityEventTemperatures(type, 68, 76));
    const Firmware fw = s.firmware();
    d.add(VersionUtil::isZelLessThan(fw, Version(8, 0, 0))).add(VersionUtil::isPreQ4_2013Zel(fw));
    d.add(VersionUtil::isVarnOrPostQ4_2013Zel(fw));
    return d.text();
}

// A whole number below `bound` from any double (NaN and infinities give 0).
int whole(double t, int bound)
{
    // The remainder is taken before the conversion, because converting a double that does not fit
    // an int is undefined. The sign is kept: 99.99 with bound 4 gives 3, but -40 with bound 12
    // gives -4, so the setters can also receive negative numbers.
    return std::isfinite(t) ? int(std::fmod(t, bound)) : 0;
}

// The edits the screens make, picked and parameterised by the input.
using Edit = std::function<void(MySolvaneSystemData &, int, const QString &, const QString &, double)>;
// Gives all edits one signature, so that the loop below can call any of them by index: the record,
// a zone, an activity name, a text and a number. Each entry uses what it needs and leaves the
// other parameters unnamed.
const std::vector<Edit> &edits()
{
    // Built once per process. The index comes from the input by remainder, so adding, removing or
    // moving an entry changes which edits existing inputs make. Where an edit needs a second zone,
    // (n % 8) + 1 stays within 1 to 8 and differs from n for every zone the loop picks: 7 gives 8,
    // 8 gives 1 and 9 gives 2.
    static const std::vector<Edit> all = {
        [](auto &s, int n, auto &a, auto &, double t) { s.setZoneActivityHeatSetPoint(n, a, t); },
        [](auto &s, int n, auto &a, auto &, double t) { s.setZoneActivityCoolSetPoint(n, a, t); },
        [](auto &s, int n, auto &a, auto &v, double) { s.setZoneActivityFan(n, a, v); },
        [](auto &s, int n, auto &, auto &v, double) { s.setZoneName(n, v); },
        [](auto &s, int n, auto &, auto &v, double) { s.setZoneHold(n, v); },
        [](auto &s, int n, auto &, auto &v, double) { s.setZoneHoldTime(n, v); },
        [](auto &s, int n, auto &a, auto &, double) { s.setZoneHoldActivity(n, a); },
        [](auto &s, int n, auto &, auto &, double t) { s.setZoneOccupancyEnabled(n, t > 50); },
        [](auto &s, int n, auto &a, auto &, double) { s.copyZoneActivity(n, a, QStringLiteral("away")); },
        [](auto &s, int n, auto &, auto &, double) { s.copyZoneActivities(n, (n % 8) + 1); },
        [](auto &s, int n, auto &, auto &v, double t) {
            // The period comes from the number: 21.5 gives period 1 and 99.99 gives period 3. The
            // text may be no time at all, which the setter has to cope with.
            s.setZoneScheduleDayPeriodTime(n, QStringLiteral("Monday"), whole(t, 4), v);
        },
        [](auto &s, int n, auto &a, auto &, double t) {
            s.setZoneScheduleDayPeriodActivity(n, QStringLiteral("Sunday"), whole(t, 4), a);
        },
        [](auto &s, int n, auto &, auto &, double t) {
            // One number chooses both period and state: 99.99 switches period 3 on, while 45
            // switches period 1 off. NaN is not greater than 50, so it switches period 0 off.
            s.setZoneScheduleDayPeriodEnabled(n, QStringLiteral("Saturday"), whole(t, 4), t > 50);
        },
        [](auto &s, int n, auto &, auto &, double) { s.copyZoneSchedule(n, (n % 8) + 1); },
        [](auto &s, int n, auto &, auto &, double) {
            s.copyZoneScheduleDay(n, QStringLiteral("Monday"), QStringLiteral("Tuesday"));
        },
        [](auto &s, int, auto &, auto &v, double) { s.setMode(v); },
        [](auto &s, int, auto &, auto &v, double) { s.setCfgem(v); },
        [](auto &s, int, auto &a, auto &, double) { s.setWholeHouseHoldActivity(a); },
        [](auto &s, int, auto &, auto &, double t) { s.setWholeHouseHold(t > 50); },
        [](auto &s, int, auto &, auto &v, double) { s.setVacstart(v); },
        [](auto &s, int, auto &, auto &, double t) { s.setVacmint(t); },
        [](auto &s, int, auto &, auto &, double t) { s.setVacmaxt(t); },
        [](auto &s, int n, auto &a, auto &, double) { s.copyZoneVacationActivity(n, a); },
        [](auto &s, int, auto &, auto &v, double) { s.setHumidifyHomeSetPoint(v); },
        [](auto &s, int, auto &, auto &v, double) { s.setDehumidifyAwaySetPoint(v); },
        [](auto &s, int, auto &, auto &, double t) { s.setWindowProtectHumidificationTarget(whole(t, 12)); },
        [](auto &s, int, auto &a, auto &, double t) { s.setBacklight(a, whole(t, 120)); },
        [](auto &s, int, auto &, auto &, double t) { s.setErate(t); },
        [](auto &s, int, auto &, auto &, double t) { s.setGrateCents(whole(t * 100, 1000000)); },
        [](auto &s, int, auto &, auto &, double t) { s.setErateCents(s.erateCents() + (t > 50 ? 1 : -1)); },
        [](auto &s, int, auto &, auto &v, double) { s.setGasunit(v); },
        [](auto &s, int, auto &, auto &v, double) { s.setWeatherPostalCode(v); },
        [](auto &s, int, auto &, auto &, double t) { s.setUtilityEventPriceOffset(t); },
        [](auto &s, int, auto &, auto &, double t) { s.setUtilityEventPriceLimit(whole(t, 1000)); },
        [](auto &s, int, auto &, auto &v, double) { s.setFilterReminder(v); },
        [](auto &s, int, auto &, auto &, double) { s.clearVacation(); },
    };
    return all;
}

// Builds a new record on every call, so nothing a run does to the status can reach the next input.
std::shared_ptr<MySolvaneSystemStatusData> demoStatus()
{
    QFile file(QStringLiteral(":/demo/status.xml"));
    file.open(QIODevice::ReadOnly);
    return std::make_shared<MySolvaneSystemStatusData>(QString::fromUtf8(file.readAll()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString body = FuzzChecks::text(data, size);
    auto system = std::make_shared<MySolvaneSystemData>(body);
    // Taken before the test for a document, so that the getters are also run over a body that gave
    // none. It is then the reference for both the copy and the reread text.
    const QString before = digestOf(*system);
    if (!system->xml())
        return 0;

    // A deep copy is a complete copy; so is the document written out and read again.
    FuzzChecks::require(digestOf(*system->copy()) == before, "a copy of the record differs");
    const QString written = XmlUtil::toString(system->root());
    // Compares getter results, not texts, so a different but equivalent way of writing the same
    // document is no failure.
    FuzzChecks::requireRoundTrip(system->root(), digestOf(MySolvaneSystemData(written)) == before,
                                 "the record does not survive its text", written);

    // The model's views over it, with the demo status beside it.
    Model::setSystemData(system);
    // System and status both have to be in the model before the cache is initialized from it and
    // the zones are read.
    Model::setSystemStatusData(demoStatus());
    Model::statusCache().initialize();
    // A fixed instant with its own offset, a Tuesday morning, so the schedule lookups below do not
    // depend on the clock or time zone of the machine.
    const auto at = DateTimeOffset::parse(QStringLiteral("2023-11-14T07:30:00-05:00"));
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone) {
        Model::statusCache().getStatus(zone);
        // A setpoint change made through the cache while the record is in the model. The revision
        // checks below are not disturbed by it, as they take their own starting values before each
        // edit.
        Model::statusCache().setHeatSetpoint(zone, 70);
        ScheduleUtil::getCurrentScheduledActivity(*at, zone);
        ScheduleUtil::getCurrentSchedulePeriodEndTime(*at, zone);
    }
    Model::isVacationRunning();
    TemperatureUtil::convertToPreferred(Temperature(72, QStringLiteral("F")));

    // Edits: every change of the document raises the revision (else a post in flight would
    // count the edit as sent).
    quint32 pick = FuzzChecks::seed(data, size);
    const auto next = [&pick] {
        // A linear congruential generator whose unsigned arithmetic wraps at 32 bits by
        // definition. The low bits of such a generator repeat after very few steps, the lowest
        // merely alternating, so the shift drops eight of them before the callers take remainders.
        pick = pick * 1103515245u + 12345u;
        return pick >> 8;
    };
    // The ten edits build on one another in the same record, so later ones also meet the values
    // that earlier ones wrote.
    for (int i = 0; i < 10; ++i) {
        // Both are taken afresh for each edit, so an edit that changes the text without raising
        // the revision cannot hide behind an earlier one that did raise it.
        const quint64 revision = system->revision();
        const QString text = XmlUtil::toString(system->root());
        // Gives 0 to 9, so the setters also get the zones just outside 1 to 8.
        const int zone = int(next() % 10);
        edits()[next() % edits().size()](*system, zone, ACTIVITIES[next() % ACTIVITIES.size()],
                                         TEXTS[next() % TEXTS.size()], NUMBERS[next() % NUMBERS.size()]);
        // An edit may be refused or may write what is already there. The text then stays the same
        // and nothing is required of the revision.
        if (XmlUtil::toString(system->root()) != text)
            FuzzChecks::require(system->revision() > revision, "an edit did not raise the revision");
    }
    // The price steppers step from what the record reads, whatever the document holds.
    system->setErateCents(system->erateCents() + 1);
    // Steps down where the line before steps up, so both directions run on prices the edits may
    // just have changed.
    system->setGrateCents(system->grateCents() - 1);
    FuzzChecks::checkDocument(*system->xml());
    // Repeats the copy check on the edited record, because the first one saw only the document as
    // it arrived.
    const QString afterEdits = digestOf(*system);
    FuzzChecks::require(digestOf(*system->copy()) == afterEdits, "a copy of the edited record differs");

    // The configuration as a post carries it.
    if (const XmlElementView config = system->config()) {
        // The element is written on its own and parsed as a separate document, so it has to be
        // well formed without the system document around it.
        const auto posted = XmlUtil::parse(config.toString());
        FuzzChecks::require(posted &&
                                XmlUtil::localName(XmlUtil::rootElement(*posted)) == QLatin1String("config"),
                            "the posted configuration does not read back", config.toString());
    }

    // Unit conversion creates no element and writes no "NaN".
    const int elements = FuzzChecks::elementCount(system->root());
    // The edits can write "NaN" as a text and the input can contain it, so the baseline is counted
    // here, after the edits, and the loop only forbids an increase.
    const int nans = FuzzChecks::nanCount(system->root());
    // Whichever of the two units the document starts in, this order asks for a change to Celsius
    // and a change to Fahrenheit. The last step converts values that have already been through a
    // conversion.
    for (const QString &units : {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("C")}) {
        system->convertTemperatures(units);
        // Each count is compared with the one taken before the loop, so elements that were added
        // or lost in any of the three steps show up.
        FuzzChecks::require(FuzzChecks::elementCount(system->root()) == elements,
                            "conversion created elements");
        FuzzChecks::require(FuzzChecks::nanCount(system->root()) <= nans, "conversion wrote NaN");
    }
    // The result is dropped; the call makes sure the getters still cope with the record after all
    // edits and conversions.
    digestOf(*system);
    return 0;
}
