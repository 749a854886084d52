/*
 * Fills a FakeCloud with a demo account by running XML templates through placeholder replacement.
 * installDefault walks the location table, then the system table, and registers each filled
 * template under a path built from the same row, so paths and documents agree on their ids. The
 * path helpers and id lists keep no state, so a caller can ask for the same paths without a
 * FakeCloud at hand.
 */
#include "FakeCloudScenario.h"

#include "FakeCloud.h"

#include <QFile>

namespace {

struct SystemSpec {
    const char *id;
    const char *name;
    const char *location;
    const char *firmware;
};

struct LocationSpec {
    const char *id;
    const char *name;
    const char *city;
    const char *state;
    const char *postal;
};

// The third column must be an id from LOCATIONS; nothing checks this, and a mismatch would put a
// dangling location into the system's documents.
const SystemSpec SYSTEMS[] = {
    {"1001", "Main Floor", "101", "QTMX570391-11.02"},
    {"1002", "Upstairs", "101", "QTMX570284-11.40"},
    {"2001", "Cabin", "102", "QTMX570284-07.90"},
};

const LocationSpec LOCATIONS[] = {
    {"101", "Home", "Atlanta", "GA", "30301"},
    {"102", "Cabin", "Breckenridge", "CO", "80424"},
    {"103", "Workshop", "Atlanta", "GA", "30302"},
};

// Documents of a system below its path, by template.
const struct {
    // Appended to systemPath(id), so "/status" gives "/systems/1001/status". The empty suffix
    // stands for the system document itself, and installDefault relies on it to decide which
    // document gets an ETag.
    const char *suffix;
    const char *file;
} SYSTEM_DOCUMENTS[] = {
    {"", "system"},
    {"/status", "status"},
    {"/energy", "energy"},
    {"/utility_events", "utility_events"},
    {"/idu_status", "idu_status"},
    {"/odu_status", "odu_status"},
    {"/status/sensor", "sensor_status"},
    {"/config/sensor", "sensor_config"},
    {"/profile/sensor", "sensor_profile"},
};

QString user()
{
    return QString::fromUtf8(FakeCloud::DEMO_USER);
}

} // namespace

// Returns a null string when the resource cannot be opened. Host and user are replaced first, then
// the values in list order: {"CITY", "Atlanta"} turns every @CITY@ into Atlanta. Each pass scans
// the whole text again, so a value that itself holds a later placeholder is expanded too. Values
// go in verbatim and must already be valid as XML text.
QString FakeCloudScenario::fromTemplate(const QString &file, const QList<QPair<QString, QString>> &values)
{
    QFile f(QStringLiteral(":/fakecloud/scenarios/%1.xml").arg(file));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1String("@HOST@"), QLatin1String(DEMO_HOST));
    text.replace(QLatin1String("@USER@"), user());
    for (const auto &v : values)
        text.replace(QLatin1Char('@') + v.first + QLatin1Char('@'), v.second);
    return text;
}

QString FakeCloudScenario::threeDealersAnswer()
{
    return fromTemplate(QStringLiteral("dealers_three"), {});
}

QString FakeCloudScenario::userPath()
{
    return QStringLiteral("/users/") + user();
}

QString FakeCloudScenario::locationsPath()
{
    return userPath() + QStringLiteral("/locations");
}

QString FakeCloudScenario::locationPath(const QString &locationId)
{
    return QStringLiteral("/locations/") + locationId;
}

QString FakeCloudScenario::systemPath(const QString &systemId)
{
    return QStringLiteral("/systems/") + systemId;
}

QString FakeCloudScenario::configPath(const QString &systemId)
{
    return systemPath(systemId) + QStringLiteral("/config");
}

QString FakeCloudScenario::utilityEventPath(const QString &systemId)
{
    return QStringLiteral("/utility_events/") + systemId;
}

QString FakeCloudScenario::weatherPath(const QString &postal)
{
    return QStringLiteral("/weather/") + postal;
}

QStringList FakeCloudScenario::systemIds()
{
    QStringList out;
    for (const auto &s : SYSTEMS)
        out << QString::fromLatin1(s.id);
    return out;
}

QStringList FakeCloudScenario::locationIds()
{
    QStringList out;
    for (const auto &l : LOCATIONS)
        out << QString::fromLatin1(l.id);
    return out;
}

void FakeCloudScenario::installDefault(FakeCloud &cloud)
{
    cloud.setDocument(userPath(), fromTemplate(QStringLiteral("user"), {}));
    cloud.setDocument(locationsPath(), fromTemplate(QStringLiteral("locations"), {}));
    for (const auto &l : LOCATIONS) {
        // One set of values serves both the location and the weather template; a placeholder that
        // a template lacks is simply not replaced.
        const QList<QPair<QString, QString>> values = {
            {QStringLiteral("LOCATION"), QString::fromUtf8(l.id)},
            {QStringLiteral("LOCATION_NAME"), QString::fromUtf8(l.name)},
            {QStringLiteral("CITY"), QString::fromUtf8(l.city)},
            {QStringLiteral("STATE"), QString::fromUtf8(l.state)},
            {QStringLiteral("POSTAL"), QString::fromUtf8(l.postal)},
        };
        cloud.setDocument(locationPath(QString::fromUtf8(l.id)),
                          fromTemplate(QStringLiteral("location"), values));
        // Weather is keyed by postal code, not by location id, so each row of LOCATIONS needs its
        // own postal code to get its own document.
        cloud.setDocument(weatherPath(QString::fromUtf8(l.postal)),
                          fromTemplate(QStringLiteral("weather"), values));
    }
    int etag = 0;
    for (const auto &s : SYSTEMS) {
        const QString id = QString::fromUtf8(s.id);
        const QList<QPair<QString, QString>> values = {
            {QStringLiteral("SYSTEM"), id},
            {QStringLiteral("SYSTEM_NAME"), QString::fromUtf8(s.name)},
            {QStringLiteral("LOCATION"), QString::fromUtf8(s.location)},
            {QStringLiteral("FIRMWARE"), QString::fromUtf8(s.firmware)},
        };
        for (const auto &d : SYSTEM_DOCUMENTS) {
            const QString path = systemPath(id) + QLatin1String(d.suffix);
            // The counter advances just for the empty suffix, because the other branch never
            // evaluates ++etag. It runs on across systems, giving "sys-1001-1", "sys-1002-2" and
            // "sys-2001-3", with the quotes as part of the tag.
            const QString tag = *d.suffix ? QString() : QStringLiteral("\"sys-%1-%2\"").arg(id).arg(++etag);
            cloud.setDocument(path, fromTemplate(QString::fromLatin1(d.file), values), tag);
        }
        cloud.setConfigRoute(configPath(id), systemPath(id));
        cloud.addPostRoute(utilityEventPath(id));
        // The loop above has already set the sensor_config document at this same path, so the path
        // has both a document and a post route.
        cloud.addReplacingPostRoute(systemPath(id) + QStringLiteral("/config/sensor"));
    }
    cloud.setDealerLocatorAnswer(fromTemplate(QStringLiteral("dealers"), {}));
}
