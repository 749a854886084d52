// The whole road of outside input through the model: sign-in, the load chain with the locations,
// location, system and every live document, a location and a system switch, the three posts,
// the status and sensor reloads, refresh, sign-out and a dealer search, all answered in turn by
// the sections of the input (see FuzzNetwork). Every operation must end, and whatever arrived,
// what the model posts back must be a well-formed document.
#include "FuzzChecks.h"
#include "FuzzNetwork.h"

#include "Seams.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/ModelOperations.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "data/sensors/SensorSummary.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"
#include "xml/XmlUtil.h"

#include <QCoreApplication>
#include <QUrl>
#include <cstdio>

namespace {

FuzzNetwork *network = nullptr;

// Takes the place of a running event loop: passes repeat until three in a row end with no request
// pending. The limit of 400 passes makes it return even when the work never settles, so that the
// requireEnded after it reports a named failure and the run does not hang.
void drain()
{
    int quiet = 0;
    for (int i = 0; i < 400 && quiet < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents does not deliver deferred deletes while no event loop is running, so they
        // are sent by hand. Without this, objects released with deleteLater would pile up from run
        // to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A single busy pass starts the count again, because handling one answer may send the next
        // request. Pending counts of 0, 0, 1, 0, 0, 0 therefore end the loop after the sixth pass,
        // not the third.
        quiet = network->pending() == 0 ? quiet + 1 : 0;
    }
}

// To be called after drain, when nothing is left that could still finish the operation. An id of 0
// passes at once, as a call that started no operation has nothing to end.
void requireEnded(OperationId operation, const char *what)
{
    FuzzChecks::require(operation == 0 || ModelOperations::hasEnded(operation), what);
    if (qEnvironmentVariableIsSet("FUZZ_TRACE")) {
        const auto outcome = ModelOperations::outcome(operation);
        std::fprintf(stderr, "-- %s: %s\n", what, outcome ? qPrintable(outcome->type) : "none");
    }
}

// The body of the last POST, "data=" + the encoded element, read back.
void requirePosted(qsizetype sentBefore, const QString &rootName)
{
    const auto &sent = network->sent();
    // Goes from the newest request back to the mark the caller took before its post, so an earlier
    // post cannot stand in for this one. Only the newest POST is checked, and if none was sent
    // after the mark nothing fails.
    for (qsizetype i = sent.size() - 1; i >= sentBefore; --i) {
        if (sent[i].method != QLatin1String("POST"))
            continue;
        const QByteArray &body = sent[i].body;
        FuzzChecks::require(body.startsWith("data="), "a post without its data field",
                            QString::fromLatin1(body));
        // Skips the five characters of "data=" and undoes the percent encoding, so
        // "data=%3Cconfig%3E" gives "<config>". A plus sign stays a plus sign here and is not
        // turned into a space.
        const QString xml = QUrl::fromPercentEncoding(body.mid(5));
        const auto doc = XmlUtil::parse(xml);
        FuzzChecks::require(doc && XmlUtil::localName(XmlUtil::rootElement(*doc)) == rootName,
                            "the model posts a document that does not read back", xml);
        return;
    }
}

} // namespace

// Called once by libFuzzer before any input. The application object must exist before the network
// object and the event handling in drain, and it is static because it has to outlive every run.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    network = new FuzzNetwork(&app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    // The session is a process-wide instance, so what the previous input left in it has to go
    // before this one starts. Network and URLs are then put in place before the sign-in sends its
    // first request.
    MySolvaneSession::resetForTests();
    network->setInput(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Seams::setNetworkAccessManager(network);
    MySolvaneSession::setApiUrl(QStringLiteral("http://127.0.0.1:9"));
    MySolvaneDealerLocator::setDealerLocatorUrl(QStringLiteral("http://127.0.0.1:9/dealers"));
    MySolvaneSession *session = MySolvaneSession::instance();

    // The password holds a space, angle brackets and a plus sign, which need escaping in XML and
    // in an encoded form body.
    session->initDesktopSession(QStringLiteral("user@example.com"), QStringLiteral("pass <word>+1"));
    drain();
    // The input may answer the sign-in with anything, and then no token secret is set. A fixed one
    // lets the later operations run with a secret in either case.
    if (session->oauthTokenSecret().isEmpty())
        session->setOauthTokenSecret(QStringLiteral("token"));

    const OperationId load = Model::initData();
    drain();
    requireEnded(load, "the load never ended");
    // The results of these readers are dropped: they only have to cope with whatever the load left
    // behind, including a load that failed.
    Model::weatherPostalCode();
    Model::isVacationRunning();
    Model::getWallControlDisplayTime();
    for (int zone = 1; zone <= Model::ZONE_COUNT; ++zone)
        Model::statusCache().getStatus(zone);
    Model::getNextZone();
    Model::getPreviousDay();

    const OperationId location = Model::changeLocation(1);
    drain();
    requireEnded(location, "a location change never ended");
    const OperationId system = Model::changeSystem(1);
    drain();
    requireEnded(system, "a system change never ended");

    // The configuration post, with an edit; the utility-event override; the sensor post.
    qsizetype before = network->sent().size();
    // After a failed load there may be no system record. The edit is then left out, but syncData
    // is still called and must still end.
    if (const auto config = Model::systemData()) {
        config->setZoneName(1, QStringLiteral("Den & <Study>"));
        Model::setSystemHasChanges(true);
    }
    const OperationId post = Model::syncData();
    drain();
    requireEnded(post, "a configuration post never ended");
    // The record is asked for again after the drain, and a post is looked for only when it has a
    // configuration link to post to.
    if (Model::systemData() && !Model::systemData()->configLink().isEmpty())
        requirePosted(before, QStringLiteral("config"));

    // The mark moves forward so that the configuration post above cannot satisfy the check of the
    // utility-event post.
    before = network->sent().size();
    if (const auto events = Model::systemUtilityEventsData()) {
        events->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
        Model::setSystemUtilityEventsHasChanges(true);
    }
    const OperationId override = Model::syncUtilityEventsData();
    drain();
    requireEnded(override, "an override never ended");
    if (Model::systemUtilityEventsData() && !Model::systemUtilityEventsData()->eventLink().isEmpty())
        requirePosted(before, QStringLiteral("utility_event"));

    const OperationId sensors = Model::loadSensors();
    drain();
    requireEnded(sensors, "the sensor load never ended");
    SensorSummary::getZones();
    SensorSummary::getSensors();
    before = network->sent().size();
    if (const auto sensorConfig = Model::sensorConfigData()) {
        sensorConfig->setBatteryOptimization(1);
        Model::setSensorsHaveChanges(true);
    }
    const OperationId sensorPost = Model::syncSensorsData();
    drain();
    requireEnded(sensorPost, "a sensor post never ended");

    // All three reloads are started before a single drain, so they are under way together and each
    // must still end by its own id.
    const OperationId status = Model::requestSystemStatus();
    const OperationId idu = Model::requestIduStatus();
    const OperationId odu = Model::requestOduStatus();
    drain();
    requireEnded(status, "a status reload never ended");
    requireEnded(idu, "an indoor-unit reload never ended");
    requireEnded(odu, "an outdoor-unit reload never ended");

    // Nothing pending: the reload path of syncData.
    Model::setSystemHasChanges(false);
    const OperationId reload = Model::syncData();
    drain();
    requireEnded(reload, "a reload never ended");

    session->refreshSession();
    drain();
    session->logout();
    drain();
    // The search is drained while the locator is still in scope, so its answer arrives before
    // loaderData reads the result and before the object is destroyed.
    MySolvaneDealerLocator dealers;
    dealers.search(QStringLiteral("12345"));
    drain();
    dealers.loaderData();
    // FUZZ_TRACE=1 shows what went out, to line up the sections of a new seed.
    if (qEnvironmentVariableIsSet("FUZZ_TRACE")) {
        for (const auto &sent : network->sent())
            std::fprintf(stderr, "%s %s\n", qPrintable(sent.method), qPrintable(sent.url));
    }
    return 0;
}
