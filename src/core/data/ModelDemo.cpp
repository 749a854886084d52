/*
 * Fills the model with built-in demo documents in place of a live session and formats the current
 * time for demo screens. Document bytes are read from the resources under :/demo/ and kept in a
 * cache in demoBytes, which feeds both the typed records and the text functions made by the macro.
 * initDemoData first cuts off any live load, then installs the records, then corrects the
 * selection indexes, and checks the complete set last. The time functions take their clock from
 * Seams::now().
 */
#include "data/Model.h"

#include "Seams.h"
#include "data/ModelOperations.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "data/MySolvaneWeatherData.h"
#include "xml/XmlUtil.h"

#include <QFile>
#include <QHash>

namespace {
// The demo document's UTF-8 bytes, read once: the records parse them as they stand.
const QByteArray &demoBytes(const char *name)
{
    static QHash<QByteArray, QByteArray> documents;
    const QByteArray key(name);
    auto it = documents.find(key);
    // A resource that cannot be opened is stored as an empty, non-null array. It therefore counts
    // as found on the next call, and the file is not tried again.
    if (it == documents.end()) {
        QFile file(QStringLiteral(":/demo/") + QLatin1String(name));
        it = documents.insert(key, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(""));
    }
    return *it;
}

MySolvaneData::Parsed builtIn(const char *name)
{
    return MySolvaneData::builtIn(demoBytes(name));
}

// Hours 0 and 12 both show as 12, and minutes are padded to two digits: 00:05 gives "12:05a",
// 12:30 gives "12:30p" and 13:07 gives "1:07p".
QString twelveHourClock(const QTime &time)
{
    const int hour = time.hour();
    const int shown = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    return QString::number(shown) + QLatin1Char(':') +
           QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')) +
           (hour < 12 ? QLatin1Char('a') : QLatin1Char('p'));
}
} // namespace

// Each use defines one Model function. The text is converted from UTF-8 on the first call and then
// held in a static, so the returned reference stays valid for later callers.
#define MYSOLVANE_DEMO_DOCUMENT(function, file)                                                              \
    const QString &Model::function()                                                                         \
    {                                                                                                        \
        static const QString text = QString::fromUtf8(demoBytes(file));                                      \
        return text;                                                                                         \
    }

MYSOLVANE_DEMO_DOCUMENT(LocationsXMLData, "locations.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemXMLData, "system.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemXMLTolmekData, "system_tolmek.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemStatusXMLData, "status.xml")
MYSOLVANE_DEMO_DOCUMENT(WeatherXMLData, "weather.xml")
MYSOLVANE_DEMO_DOCUMENT(EnergyXMLData, "energy.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemUtilityEventsXMLData, "utility_events.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemIduStatusXMLData, "idu_status.xml")
MYSOLVANE_DEMO_DOCUMENT(SystemOduStatusXMLData, "odu_status.xml")
MYSOLVANE_DEMO_DOCUMENT(SensorStatusXmlData, "sensor_status.xml")
MYSOLVANE_DEMO_DOCUMENT(SensorConfigXmlData, "sensor_config.xml")
MYSOLVANE_DEMO_DOCUMENT(SensorProfileXmlData, "sensor_profile.xml")
MYSOLVANE_DEMO_DOCUMENT(DealerXMLData, "dealer.xml")

#undef MYSOLVANE_DEMO_DOCUMENT

void Model::initDemoData()
{
    // Answers of a live load still on their way belong to nothing now.
    ModelOperations::startLoad({});
    // loadLocation checks its answers against a counter of their own, so this one has to advance
    // too. Otherwise a late live location could replace the demo state.
    ModelOperations::newLocationGeneration();

    setDemoMode(true);
    setLocationsData(std::make_shared<MySolvaneData>(builtIn("locations.xml")));
    // The brand decides only which system document is used; the other records come from the same
    // files for either brand.
    setSystemData(std::make_shared<MySolvaneSystemData>(
        builtIn(Seams::buildBrand() == BRAND_HALVERN ? "system.xml" : "system_tolmek.xml")));
    // Read once, so that the weather and the status timestamp below refer to the same moment.
    const QDateTime now = Seams::now();
    auto status = std::make_shared<MySolvaneSystemStatusData>(builtIn("status.xml"));
    setWeatherData(MySolvaneWeatherData::builtIn(demoBytes("weather.xml"), now));
    status->setTimestamp(now);
    setSystemStatusData(status);
    setSystemEnergyData(std::make_shared<MySolvaneEnergyData>(builtIn("energy.xml")));
    setSystemUtilityEventsData(std::make_shared<MySolvaneUtilityEventsData>(builtIn("utility_events.xml")));
    setSystemIduStatusData(std::make_shared<MySolvaneIduStatusData>(builtIn("idu_status.xml")));
    setSystemOduStatusData(std::make_shared<MySolvaneOduStatusData>(builtIn("odu_status.xml")));
    setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(builtIn("sensor_status.xml")));
    setSensorConfigData(std::make_shared<MySolvaneSensorConfigData>(builtIn("sensor_config.xml")));
    setSensorProfileData(std::make_shared<MySolvaneSensorProfileData>(builtIn("sensor_profile.xml")));
    // The demo has one location with one system: an index left from a live session goes to 0.
    const std::vector<pugi::xml_node> locations =
        XmlUtil::children(locationsData()->root(), QStringLiteral("location"));
    // Must come before the systems are counted, because that count uses locationIndex() as a
    // subscript into the vector.
    if (locationIndex() < 0 || locationIndex() >= int(locations.size()))
        setLocationIndex(0);
    const std::size_t systems =
        locations.empty() ? 0
                          : XmlUtil::children(XmlUtil::child(locations[std::size_t(locationIndex())],
                                                             QStringLiteral("systems")),
                                              QStringLiteral("system"))
                                .size();
    // With no location or no system the count is 0, so whatever index was left over fails this
    // test and becomes 0.
    if (systemIndex() < 0 || systemIndex() >= int(systems))
        setSystemIndex(0);
    // Comes last because the check reports completion only once the locations, system, status,
    // energy and utility events are all set.
    checkDataInit();
}

QString Model::getFullDemoTime()
{
    return getLongFormatDateString(Seams::now());
}

QString Model::getShortDemoTime()
{
    // Moved to the device's zone before the day and the hour are read, since both can differ from
    // those in another zone. Qt numbers Sunday as 7, and the remainder turns that into entry 0 of
    // DAYS_SHORT: Sunday 15:04 gives that entry followed by " 3:04p".
    const QDateTime local = Seams::now().toTimeZone(Seams::deviceTimeZone());
    return DAYS_SHORT.value(local.date().dayOfWeek() % 7) + QLatin1Char(' ') + twelveHourClock(local.time());
}
