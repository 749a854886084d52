/*
 * Loads the live records from the service and decides when a load is finished. initData fetches
 * the locations, picks one and its system, and loadSystem then requests the status, energy,
 * utility events, unit status and weather from that system's answer. Each request remembers the
 * generation current when it was sent, and its answer is dropped or left unused if a newer load
 * has started since. Answers for the initial records end in checkDataInit, which completes the
 * load once the required ones are there. Sensor documents follow their own generation and
 * operations, so they can be refreshed apart from a system load.
 */
#include "data/Model.h"

#include "Seams.h"
#include "StatusCache.h"
#include "data/ModelOperations.h"
#include "data/ModelState.h"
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
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"
#include "utils/UriUtil.h"
#include "utils/VersionUtil.h"
#include "xml/XmlUtil.h"

#include <QPointer>
#include <algorithm>
#include <stdexcept>

namespace {
using Ops = ModelOperations;
using CallPtr = std::shared_ptr<MySolvaneCall>;

const QString GET = QStringLiteral("GET");

MySolvaneEvent errorOf(const CallPtr &call)
{
    return MySolvaneEvent(MySolvaneEvent::ERROR, call);
}

std::vector<pugi::xml_node> locationNodes()
{
    const auto locations = Model::locationsData();
    return locations ? XmlUtil::children(locations->root(), QStringLiteral("location"))
                     : std::vector<pugi::xml_node>{};
}

std::vector<pugi::xml_node> systemNodes(const pugi::xml_node &location)
{
    return XmlUtil::children(XmlUtil::child(location, QStringLiteral("systems")), QStringLiteral("system"));
}

QString firstLinkHref(const pugi::xml_node &element)
{
    return XmlUtil::attribute(XmlUtil::child(element, QStringLiteral("link"), XmlUtil::ATOM_NS),
                              QStringLiteral("href"));
}

pugi::xml_node selectedLocation()
{
    const auto locations = Model::locationsData();
    return locations
               ? XmlUtil::nthChild(locations->root(), QStringLiteral("location"), Model::locationIndex())
               : pugi::xml_node();
}

// Looked up anew from the current indexes on every call. changeLocation and changeSystem rely on
// this when they compare the link before and after moving an index.
pugi::xml_node selectedSystem()
{
    return XmlUtil::nthChild(XmlUtil::child(selectedLocation(), QStringLiteral("systems")),
                             QStringLiteral("system"), Model::systemIndex());
}

// Whether some "/<kind>/" in the link is followed by exactly this path segment.
bool linkNames(const QString &href, const QString &kind, const QString &value)
{
    // The slashes on both sides make the kind match a whole path segment and not the tail or start
    // of a longer one.
    const QString marker = QLatin1Char('/') + kind + QLatin1Char('/');
    // The search resumes one character on, not after the marker, because two markers may share a
    // slash. In "/systems/systems/5" the first match is followed by "systems", and the second,
    // which starts at the slash they share, by "5".
    for (qsizetype at = href.indexOf(marker); at >= 0; at = href.indexOf(marker, at + 1)) {
        const qsizetype start = at + marker.size();
        qsizetype end = start;
        while (end < href.size() && href[end] != QLatin1Char('/') && href[end] != QLatin1Char('?') &&
               href[end] != QLatin1Char('#'))
            ++end;
        // The whole segment must be equal: for "/systems/12/status" the value "12" matches and "1"
        // does not.
        if (href.mid(start, end - start) == value)
            return true;
    }
    return false;
}

// Gives 0 when no link matches, so an unknown id selects the first element. Callers cannot tell
// that apart from a match at 0.
int indexOfLink(const std::vector<pugi::xml_node> &elements, const QString &kind, const QString &value)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (linkNames(firstLinkHref(elements[i]), kind, value))
            return int(i);
    }
    return 0;
}

// The answer of a call, parsed once by the call: typed records take its document as it stands.
// A call without a record gives a record made without text.
MySolvaneData::Parsed parsedAnswer(const CallPtr &call)
{
    return call->data() ? call->data()->parsed() : MySolvaneData().parsed();
}

// Callbacks pass the generation they captured when the request was sent; a mismatch means another
// load has started and the answer must not touch the records.
bool isCurrent(quint64 generation)
{
    return generation == Ops::generation();
}

// A failure of a request whose outcome the load reports (locations, system, status, energy,
// utility events).
void loadFailed(const CallPtr &call)
{
    Ops::endLoad(errorOf(call));
}

ModelState::RequestFlags &requestFlags()
{
    return ModelState::get().requests;
}

QString selectedSystemLink()
{
    return firstLinkHref(selectedSystem());
}

// ---- Sensor documents ----

enum class SensorDocument { Status, Config, Profile };

QString sensorRel(SensorDocument document)
{
    switch (document) {
    case SensorDocument::Status:
        return QStringLiteral("sensorStatus");
    case SensorDocument::Config:
        return QStringLiteral("sensorConfig");
    case SensorDocument::Profile:
        break;
    }
    return QStringLiteral("sensorProfile");
}

// Returns a reference to the flag kept in ModelState, so callers both test and set it through this
// function.
bool &sensorRequesting(SensorDocument document)
{
    switch (document) {
    case SensorDocument::Status:
        return ModelState::get().sensors.isRequestingSensorStatus;
    case SensorDocument::Config:
        return ModelState::get().sensors.isRequestingSensorConfig;
    case SensorDocument::Profile:
        break;
    }
    return ModelState::get().sensors.isRequestingSensorProfile;
}

// A configuration answer never replaces edits that wait to be posted or are being posted.
bool mayReplaceSensorConfig()
{
    return !Model::sensorsHaveChanges() && !Ops::pendingPost(ModelOperations::PostKind::SensorConfiguration);
}

void storeSensorDocument(SensorDocument document, MySolvaneData::Parsed answer)
{
    switch (document) {
    case SensorDocument::Status:
        Model::setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(std::move(answer)));
        break;
    case SensorDocument::Config:
        // Asked again here although refreshSensorDocument asked before sending: edits may have
        // begun while the request was on its way, and the answer is then dropped.
        if (mayReplaceSensorConfig())
            Model::setSensorConfigData(std::make_shared<MySolvaneSensorConfigData>(std::move(answer)));
        break;
    case SensorDocument::Profile:
        Model::setSensorProfileData(std::make_shared<MySolvaneSensorProfileData>(std::move(answer)));
        break;
    }
}

void clearSensorDocument(SensorDocument document)
{
    switch (document) {
    case SensorDocument::Status:
        Model::setSensorStatusData(nullptr);
        break;
    case SensorDocument::Config:
        Model::setSensorConfigData(nullptr);
        break;
    case SensorDocument::Profile:
        Model::setSensorProfileData(nullptr);
        break;
    }
}

// GETs one sensor document of the selected system and installs it; `done` runs once when it has
// answered, with the failed call or null. An answer for a system no longer selected is dropped.
// False, and nothing sent, when the system document has no link for it.
bool fetchSensorDocument(SensorDocument document, const std::function<void(const CallPtr &)> &done)
{
    const auto system = Model::systemData();
    const QString link = system ? system->getLink(sensorRel(document)) : QString();
    if (link.isEmpty())
        return false;
    // Captured before sending, so that the answer can be matched with the system that was selected
    // at this point.
    const quint64 generation = Ops::sensorGeneration();
    // Set before the request goes out, because an answer known at once would otherwise clear the
    // flag first and leave it set.
    sensorRequesting(document) = true;
    // A late answer from an earlier generation leaves the flag alone, as it may by then belong to
    // a newer request for the same kind of document.
    const auto finished = [document, generation] {
        if (generation == Ops::sensorGeneration())
            sensorRequesting(document) = false;
    };
    Ops::send(
        MySolvaneCall::create(Model::fixAtomLink(link), GET),
        [document, generation, finished, done](const CallPtr &call) {
            finished();
            // Only the storing is skipped for an outdated answer. `done` still runs below, so a
            // caller that counts answers reaches its end.
            if (generation == Ops::sensorGeneration())
                storeSensorDocument(document, parsedAnswer(call));
            if (done)
                done(nullptr);
        },
        [finished, done](const CallPtr &call) {
            finished();
            if (done)
                done(call);
        });
    return true;
}

// The refresh of one sensor document, in the background: failures change nothing and tell no
// one, and one request of a kind at a time is enough.
void refreshSensorDocument(SensorDocument document)
{
    // The flag keeps a second request of the same kind from starting while one is out.
    if (Model::demoMode() || sensorRequesting(document))
        return;
    if (document == SensorDocument::Config && !mayReplaceSensorConfig())
        return;
    fetchSensorDocument(document, {});
}

// The GETs of a sensor load under its operation, which ends when every one has answered, in
// "error" with the first failed call if one failed. A document without a link stays null.
void fetchSensorDocuments(OperationId operation, const QList<SensorDocument> &documents)
{
    // Shared by the callbacks of all requests, and kept alive by them after this function has
    // returned.
    struct Pending {
        int remaining = 0;
        CallPtr failed;
    };
    auto pending = std::make_shared<Pending>();
    // Counts as one until every request is out, so an answer known at once cannot end it early.
    pending->remaining = 1;
    // Counts one document as finished. Only the first failure is kept, and the operation still
    // waits for the others, so it ends once, at the last answer.
    const auto finishOne = [operation, pending](const CallPtr &failed) {
        if (failed && !pending->failed)
            pending->failed = failed;
        if (--pending->remaining > 0)
            return;
        if (pending->failed)
            Ops::end(operation, errorOf(pending->failed));
        else
            Ops::endComplete(operation);
    };
    for (const SensorDocument document : documents) {
        // For three documents of which the last has no link, the count runs 1, 2, 3, 4 and back to
        // 3. The closing finishOne makes it 2, and the two answers bring it to 0.
        ++pending->remaining;
        if (!fetchSensorDocument(document, finishOne)) {
            clearSensorDocument(document);
            // Lowered directly and not through finishOne. It cannot reach 0 here, because the
            // extra one from the start is still held.
            --pending->remaining;
        }
    }
    finishOne(nullptr);
}
} // namespace

void Model::clearSensorRecords()
{
    // Makes fetchSensorDocument drop answers that are still on their way, so they cannot refill
    // the records cleared here.
    Ops::newSensorGeneration();
    ModelState::clearSensorRecords();
}

// ---- Waiting for an operation ----

void Model::listenOnce(OperationId operation, const QStringList &types, QObject *context, Listener handler)
{
    // An operation may have ended before its caller gets to listen, for example when no request
    // could be sent. The handler then runs at once, before this function returns. If the outcome
    // is not among the wanted types, nothing is registered, since no other outcome will follow.
    // Operation 0 goes straight to the dispatcher.
    if (operation != 0) {
        if (const std::optional<MySolvaneEvent> outcome = Ops::outcome(operation)) {
            if (types.contains(outcome->type) && handler) {
                // Copied so that setting the source does not alter the stored outcome.
                MySolvaneEvent event = *outcome;
                event.source = this;
                handler(event);
            }
            return;
        }
    }
    MySolvaneEventDispatcher::listenOnce(operation, types, context, std::move(handler));
}

// ---- Start of the live load ----

OperationId Model::initData()
{
    const OperationId operation = Ops::newOperation();
    setDemoMode(false);
    ModelState::clearRecords();
    // A new sign-in: the sensor edits of the last one are not this session's.
    clearSensorRecords();
    Ops::startLoad({operation, nullptr});
    Ops::newLocationGeneration();

    QString url;
    // If the address cannot be built, the load ends in an error before the operation is even
    // returned. listenOnce still delivers that outcome to a caller who starts listening
    // afterwards.
    try {
        url = UriUtil::build(MySolvaneSession::apiUrl(),
                             {QStringLiteral("users"),
                              UriUtil::encodePathSegment(MySolvaneSession::instance()->oauthToken()),
                              QStringLiteral("locations")});
    } catch (const std::invalid_argument &) {
        Ops::endLoad(MySolvaneEvent(MySolvaneEvent::ERROR, Ops::unsentCall(url, GET)));
        return operation;
    }
    loadLocations(url);
    return operation;
}

void Model::loadLocations(const QString &url)
{
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation](const CallPtr &call) {
            if (!isCurrent(generation))
                return;
            std::shared_ptr<MySolvaneData> record = call->data();
            // An empty record has no locations, so such an answer ends below as a location error
            // and not as a crash on null.
            if (!record)
                record = std::make_shared<MySolvaneData>();
            // Locations without a system are of no use to any screen.
            const std::vector<pugi::xml_node> all =
                XmlUtil::children(record->root(), QStringLiteral("location"));
            // The nodes were collected beforehand, so removing them from the document does not
            // disturb this walk.
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                if (!XmlUtil::child(XmlUtil::child(*it, QStringLiteral("systems")), QStringLiteral("system")))
                    it->parent().remove_child(*it);
            }
            setLocationsData(record);
            // Read again after the removal, so the indexes chosen below count only the locations
            // that are left.
            const std::vector<pugi::xml_node> locations = locationNodes();
            if (locations.empty()) {
                Ops::endLoad(MySolvaneEvent(MySolvaneEvent::LOCATION_ERROR));
                return;
            }

            const QMap<QString, QString> parameters = Seams::launchParameters();
            const QString location = parameters.value(QStringLiteral("location"));
            bool &firstRun = ModelState::get().process.isFirstRun;
            // The launch parameters choose the selection once per process. Without a location
            // parameter the flag stays set and the first entries are selected. A location or
            // system that is not found also falls back to index 0.
            if (firstRun && !location.isEmpty()) {
                firstRun = false;
                const int locationAt = indexOfLink(locations, QStringLiteral("locations"), location);
                setLocationIndex(locationAt);
                const QString system = parameters.value(QStringLiteral("system"));
                setSystemIndex(system.isEmpty() ? 0
                                                : indexOfLink(systemNodes(locations[locationAt]),
                                                              QStringLiteral("systems"), system));
            } else {
                setLocationIndex(0);
                setSystemIndex(0);
            }
            // Zones are numbered from 1, unlike the location and system indexes.
            setZoneIndex(1);

            const QString systemLink = firstLinkHref(selectedSystem());
            if (systemLink.isEmpty()) {
                Ops::endLoad(errorOf(Ops::unsentCall(systemLink, GET)));
                return;
            }
            // The two requests run side by side and may answer in either order; the weather is
            // requested by whichever answer first makes a postal code available with the system
            // present.
            loadSystem(fixAtomLink(systemLink));
            loadLocation(fixAtomLink(firstLinkHref(selectedLocation())));
        },
        [generation](const CallPtr &call) {
            if (isCurrent(generation))
                loadFailed(call);
        });
}

// ---- The system and its documents ----

void Model::loadSystem(const QString &url)
{
    ModelState::clearSystemRecords();
    const quint64 generation = Ops::generation();
    Ops::systemLoad().systemUrl = url;
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation, url](const CallPtr &call) {
            if (!isCurrent(generation))
                return;
            auto system = std::make_shared<MySolvaneSystemData>(parsedAnswer(call));
            // The request itself succeeded, so the failure has to be made here. The error keeps
            // the raw text and HTTP status of the answer, and it is put on the call before
            // loadFailed passes that call to the listeners.
            if (!system->root()) {
                // An answer without a document is no system: the load fails.
                auto error = std::make_shared<MySolvaneErrorData>(system->rawResult());
                error->setCode(call->HTTPStatus());
                error->setMessage(QStringLiteral("Invalid XML"));
                call->handleError(error);
                loadFailed(call);
                return;
            }
            ModelState::Synchronisation &sync = ModelState::get().sync;
            sync.lastSync = Seams::now();
            sync.lastSyncCall = call;
            // Null means that no change of units is waiting. The value is reset to null after the
            // conversion, so the set points are converted once and not again at the next reload.
            if (!Ops::systemLoad().unitsBeforeReload.isNull()) {
                // The set points shown follow the units the server's configuration brings back.
                statusCache().convertSetpoints(Ops::systemLoad().unitsBeforeReload, system->cfgem());
                Ops::systemLoad().unitsBeforeReload = QString();
            }
            setSystemData(system);
            // Tells loadLocation's answer that the system is in place, so it may request the
            // weather if that has not happened yet.
            Ops::systemLoad().systemAnswered = true;

            // The paths are appended to the system address, which works because fixAtomLink has
            // removed a trailing slash. Operation 0 means that a failure of the status counts as a
            // failure of the load.
            loadSystemStatus(url + QStringLiteral("/status"), 0);
            loadSystemEnergy(url + QStringLiteral("/energy"));
            loadSystemUtilityEvents(url + QStringLiteral("/utility_events"));
            // The unit status requests are not awaited: checkDataInit does not ask for their
            // records, and without an operation their failure is not reported.
            loadIduStatus(true);
            loadOduStatus(true);
            // The code may come from the configuration or from a location record that has already
            // arrived. If neither has one yet, the location's answer tries again.
            if (!demoMode() && !weatherPostalCode().isEmpty())
                loadWeather();
        },
        [generation](const CallPtr &call) {
            if (isCurrent(generation))
                loadFailed(call);
        });
}

void Model::loadLocation(const QString &url)
{
    ModelState::clearLocationRecords();
    // Locations have their own generation, so a newer location request outdates this one whatever
    // the load does. A failure is ignored, since the location record is not among those
    // checkDataInit waits for.
    const quint64 locationGeneration = Ops::newLocationGeneration();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [locationGeneration](const CallPtr &call) {
            if (locationGeneration != Ops::locationGeneration())
                return;
            setLocationData(call->data());
            // The configuration had no postal code when the system arrived: this one counts.
            if (Ops::systemLoad().systemAnswered && systemData() && !demoMode() &&
                !weatherPostalCode().isEmpty())
                loadWeather();
        },
        [](const CallPtr &) {});
}

void Model::loadSystemStatus(const QString &url, OperationId operation)
{
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation, operation](const CallPtr &call) {
            // The answer is of no use any more, but an operation waiting on it is still completed
            // so that its listeners are not left hanging.
            if (!isCurrent(generation)) {
                Ops::endComplete(operation);
                return;
            }
            auto status = std::make_shared<MySolvaneSystemStatusData>(parsedAnswer(call));
            status->setResponseTimestamp(call->timestamp());
            setSystemStatusData(status);
            statusCache().initialize();
            checkDataInit(operation);
        },
        [generation, operation](const CallPtr &call) {
            // A request with its own operation reports the failure there and leaves the load
            // alone. Only a request belonging to the current load may end that load in an error.
            if (operation != 0)
                Ops::end(operation, errorOf(call));
            else if (isCurrent(generation))
                loadFailed(call);
        });
}

void Model::loadSystemEnergy(const QString &url)
{
    loadInitialRecord(url, [](const MySolvaneData &answer) {
        setSystemEnergyData(std::make_shared<MySolvaneEnergyData>(answer.parsed()));
    });
}

void Model::loadSystemUtilityEvents(const QString &url)
{
    loadInitialRecord(url, [](const MySolvaneData &answer) {
        setSystemUtilityEventsData(std::make_shared<MySolvaneUtilityEventsData>(answer.parsed()));
    });
}

// A document of the initial data set: installed from the answer, then the initial-data check; a
// failure is the load's error. Answers of a superseded load are dropped.
void Model::loadInitialRecord(const QString &url, const std::function<void(const MySolvaneData &)> &install)
{
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation, install](const CallPtr &call) {
            if (!isCurrent(generation))
                return;
            // Without a record, the energy and utility event loaders install one that is empty but
            // not null. It counts as present in checkDataInit, so the load can still complete.
            if (call->data())
                install(*call->data());
            else
                install(MySolvaneData());
            checkDataInit();
        },
        [generation](const CallPtr &call) {
            if (isCurrent(generation))
                loadFailed(call);
        });
}

void Model::loadIduStatus(bool isInitialRequest, OperationId operation)
{
    loadUnitStatus(true, isInitialRequest, operation);
}

void Model::loadOduStatus(bool isInitialRequest, OperationId operation)
{
    loadUnitStatus(false, isInitialRequest, operation);
}

void Model::loadUnitStatus(bool idu, bool isInitialRequest, OperationId operation)
{
    ModelState::RequestFlags &flags = requestFlags();
    // One function serves both kinds of unit: `idu` picks the matching pair of flags here, and
    // later the link, the record and the flags to clear.
    bool &requesting = idu ? flags.isRequestingIduStatus : flags.isRequestingOduStatus;
    bool &initial = idu ? flags.isInitialIduStatusRequest : flags.isInitialOduStatusRequest;
    requesting = true;
    initial = isInitialRequest;
    const auto system = systemData();
    const QString link =
        system ? system->getLink(idu ? QStringLiteral("idu_status") : QStringLiteral("odu_status"))
               : QString();
    if (link.isEmpty()) {
        // No request goes out without a link. A waiting operation is told so, while a call without
        // one returns quietly.
        if (operation != 0)
            Ops::endUnsent(operation, link, GET);
        return;
    }
    const QString url = fixAtomLink(link);
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [idu, url, generation, operation](const CallPtr &call) {
            // The service expects every unit-status answer to be acknowledged, used or not.
            const auto acknowledge = [&url] { Ops::sendAndForget(url, QStringLiteral("DELETE")); };
            // An outdated answer installs nothing and leaves the flags to the newer load, but its
            // operation is still completed.
            if (!isCurrent(generation)) {
                Ops::endComplete(operation);
                acknowledge();
                return;
            }
            ModelState::RequestFlags &answered = requestFlags();
            bool &initialFlag = idu ? answered.isInitialIduStatusRequest : answered.isInitialOduStatusRequest;
            // Taken from the shared flag and not from the argument of this request, so a later
            // request made in the meantime can change how this answer is treated. The flag is
            // cleared at once, so the next answer does not count as initial unless a request sets
            // it again.
            const bool wasInitial = initialFlag;
            initialFlag = false;
            if (idu)
                setSystemIduStatusData(std::make_shared<MySolvaneIduStatusData>(parsedAnswer(call)));
            else
                setSystemOduStatusData(std::make_shared<MySolvaneOduStatusData>(parsedAnswer(call)));
            // An initial answer goes through the data check, which may end the load. A later one
            // completes its operation or, if it has none, announces completion in general.
            if (wasInitial)
                checkDataInit(operation);
            else if (operation != 0)
                Ops::endComplete(operation);
            else
                Ops::announce(MySolvaneEvent(MySolvaneEvent::COMPLETE));
            acknowledge();
        },
        [idu, url, generation, operation](const CallPtr &call) {
            // The flags are cleared only for the current generation, since after a new load they
            // describe its requests. The operation and the DELETE below are handled either way.
            if (isCurrent(generation)) {
                ModelState::RequestFlags &failed = requestFlags();
                (idu ? failed.isRequestingIduStatus : failed.isRequestingOduStatus) = false;
                (idu ? failed.isInitialIduStatusRequest : failed.isInitialOduStatusRequest) = false;
            }
            if (operation != 0)
                Ops::end(operation, errorOf(call));
            Ops::sendAndForget(url, QStringLiteral("DELETE"));
        });
}

void Model::loadWeather()
{
    // Both the system answer and the location answer may ask for the weather; the flag lets only
    // the first one through in each load.
    if (Ops::systemLoad().weatherRequested)
        return;
    const QString postal = weatherPostalCode();
    QString url;
    try {
        url = UriUtil::build(MySolvaneSession::apiUrl(),
                             {QStringLiteral("weather"), UriUtil::encodePathSegment(postal)});
    } catch (const std::invalid_argument &) {
        // The flag is not set yet at this point, so a later call with another postal code can
        // still succeed.
        return;
    }
    Ops::systemLoad().weatherRequested = true;
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation](const CallPtr &call) {
            if (isCurrent(generation))
                setWeatherData(std::make_shared<MySolvaneWeatherData>(parsedAnswer(call)));
        },
        [](const CallPtr &) {});
}

// ---- The initial-data check and the corrections for old firmware ----

void Model::checkDataInit(OperationId operation)
{
    // May be called after each answer in any order: it does nothing to the load until the last
    // required record is there. The location, unit status, weather and sensor records are not
    // required.
    const auto system = systemData();
    const auto status = systemStatusData();
    const bool present =
        locationsData() && system && status && systemEnergyData() && systemUtilityEventsData();
    // The load stays open for the answers still to come, but an operation passed in has had its
    // own answer and completes now.
    if (!present) {
        Ops::endComplete(operation);
        return;
    }
    // Once per system load, and never over edits that wait to be posted.
    if (!Ops::systemLoad().correctionsChecked) {
        // Set before the conditions are tested, so corrections skipped because of waiting edits
        // are not made later in the same load.
        Ops::systemLoad().correctionsChecked = true;
        if (!systemHasChanges() && VersionUtil::isZelLessThan(system->firmware(), Version(8, 0, 0))) {
            fixModeConfig();
            // An expired status no longer tells which holds are in force, so its values are not
            // copied into the configuration.
            if (!status->expired())
                fixHoldConfig();
        }
    }
    const MySolvaneEvent complete(MySolvaneEvent::COMPLETE);
    // The call that finds the load still open ends it. Afterwards a call completes just its own
    // operation, and one without an operation announces completion to general listeners.
    if (!Ops::loadEnded()) {
        Ops::endLoad(complete);
        Ops::endComplete(operation);
    } else if (operation != 0) {
        Ops::endComplete(operation);
    } else {
        Ops::announce(complete);
    }
}

// Replaces modes that the equipment type cannot run. With heating only, auto becomes heat and cool
// becomes off; with cooling only, auto becomes cool and heat becomes off. Other types and modes
// stay as they are.
void Model::fixModeConfig()
{
    const auto system = systemData();
    if (!system)
        return;
    const QString type = system->cfgtype();
    const QString mode = system->mode();
    if (type == MySolvaneSystemData::TYPE_HEAT) {
        if (mode == MySolvaneSystemData::MODE_AUTO)
            system->setMode(MySolvaneSystemData::MODE_HEAT);
        else if (mode == MySolvaneSystemData::MODE_COOL)
            system->setMode(MySolvaneSystemData::MODE_OFF);
    } else if (type == MySolvaneSystemData::TYPE_COOL) {
        if (mode == MySolvaneSystemData::MODE_AUTO)
            system->setMode(MySolvaneSystemData::MODE_COOL);
        else if (mode == MySolvaneSystemData::MODE_HEAT)
            system->setMode(MySolvaneSystemData::MODE_OFF);
    }
}

// For holds with an end time, takes the hold state, activity and end time from the status, so that
// the configuration shows what is really in force.
void Model::fixHoldConfig()
{
    const auto system = systemData();
    const auto status = systemStatusData();
    if (!system || !status)
        return;
    const pugi::xml_node zones = XmlUtil::child(status->root(), QStringLiteral("zones"));
    for (int n = 1; n <= ZONE_COUNT; ++n) {
        // Zones that are not held, or are held without an end time, keep their configured values.
        if (system->getZoneHold(n) != MySolvaneSystemData::HOLD_ON || system->getZoneHoldTime(n).isEmpty())
            continue;
        // Matched by the id attribute and not by position, so the order of the zones in the status
        // does not matter.
        const pugi::xml_node zone = XmlUtil::childWithAttribute(zones, QStringLiteral("zone"),
                                                                QStringLiteral("id"), QString::number(n));
        const pugi::xml_node hold = XmlUtil::child(zone, QStringLiteral("hold"));
        // A zone missing from the status, or one without a hold element, must not blank the
        // configured hold.
        if (!hold)
            continue;
        system->setZoneHold(n, XmlUtil::text(hold));
        system->setZoneHoldActivity(n, XmlUtil::childText(zone, QStringLiteral("currentActivity")));
        system->setZoneHoldTime(n, XmlUtil::childText(zone, QStringLiteral("otmr")));
    }
}

// ---- Links ----

QString Model::fixAtomLink(const QString &href)
{
    // Moves a link onto the API address in use: what the pattern finds before the path is dropped,
    // the path loses one slash at each end, and captures 7 and 8 are appended unchanged. A path
    // "/systems/5/" becomes the API address followed by "/systems/5". A link that does not match
    // is returned as it is.
    const QRegularExpressionMatch match = UriUtil::uriRegex().match(href);
    if (!match.hasMatch())
        return href;
    QString path = match.captured(6);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QString result = MySolvaneSession::apiUrl();
    // A path that was empty or just "/" adds nothing, so the result does not end in a stray slash.
    if (!path.isEmpty())
        result += QLatin1Char('/') + path;
    return result + match.captured(7) + match.captured(8);
}

// ---- Changing the selection ----

OperationId Model::changeLocation(int index)
{
    const OperationId operation = Ops::newOperation();
    // Must be read before the indexes move, because it is compared below with the link of the new
    // selection.
    const QString before = selectedSystemLink();
    const int count = int(locationNodes().size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 3 locations an index of 7 becomes 2; with none the result is 0.
    setLocationIndex(std::clamp(index, 0, std::max(0, count - 1)));
    setSystemIndex(0);
    setZoneIndex(1);
    // Sensor records belong to one system. Selecting the same system again keeps them, along with
    // edits not yet posted.
    if (!demoMode() && selectedSystemLink() != before)
        clearSensorRecords();
    reloadSelection(operation, true);
    return operation;
}

OperationId Model::changeSystem(int index)
{
    const OperationId operation = Ops::newOperation();
    const QString before = selectedSystemLink();
    // Counted in the location selected now, so the index is limited to the systems of that
    // location.
    const int count = int(systemNodes(selectedLocation()).size());
    setSystemIndex(std::clamp(index, 0, std::max(0, count - 1)));
    setZoneIndex(1);
    if (!demoMode() && selectedSystemLink() != before)
        clearSensorRecords();
    // The location stays the same, so its record is not fetched again.
    reloadSelection(operation, false);
    return operation;
}

// Loads the selected system (and, after a location change, the location) under the operation.
void Model::reloadSelection(OperationId operation, bool withLocation)
{
    Ops::startLoad({operation, nullptr});
    if (demoMode()) {
        // The demo records are already there, so the check normally ends the load at once. If one
        // is missing the load is ended below anyway, because no answer will come to do it.
        checkDataInit();
        if (!Ops::loadEnded())
            Ops::endLoad(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        return;
    }
    const QString systemLink = firstLinkHref(selectedSystem());
    // Without a link nothing can be requested, so the load ends here in an error and the operation
    // gets its outcome.
    if (systemLink.isEmpty()) {
        Ops::endLoad(errorOf(Ops::unsentCall(systemLink, GET)));
        return;
    }
    loadSystem(fixAtomLink(systemLink));
    if (withLocation)
        loadLocation(fixAtomLink(firstLinkHref(selectedLocation())));
}

// ---- Sensors ----

OperationId Model::loadSensors()
{
    const OperationId operation = Ops::newOperation();
    // Nothing is fetched in demo mode; checkDataInit completes the operation on each of its paths.
    if (demoMode()) {
        checkDataInit(operation);
        return operation;
    }
    const auto system = systemData();
    if (!system || system->getLink(sensorRel(SensorDocument::Config)).isEmpty()) {
        // Without the configuration there is nothing for a sensor screen to edit.
        Ops::endUnsent(operation, QString(), GET);
        return operation;
    }
    if (!sensorsHaveChanges()) {
        fetchSensorDocuments(operation,
                             {SensorDocument::Status, SensorDocument::Config, SensorDocument::Profile});
        return operation;
    }
    // Edits kept from a failed save go first; the configuration held is then the one the service
    // has, so only the status and the profile are fetched.
    const quint64 generation = Ops::sensorGeneration();
    // The operation of the save may already have ended when it is returned; listenOnce then calls
    // the handler at once.
    instance()->listenOnce(
        syncSensorsData(), {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, instance(),
        [operation, generation](const MySolvaneEvent &event) {
            // A failed save ends this operation with the same call and fetches nothing. If the
            // sensor generation changed during the save, the operation ends as unsent, since the
            // documents would now belong to another selection.
            if (event.type == MySolvaneEvent::ERROR)
                Ops::end(operation, errorOf(event.call));
            else if (generation != Ops::sensorGeneration())
                Ops::endUnsent(operation, QString(), GET);
            else
                fetchSensorDocuments(operation, {SensorDocument::Status, SensorDocument::Profile});
        });
    return operation;
}

void Model::requestSensorStatus()
{
    refreshSensorDocument(SensorDocument::Status);
}

void Model::requestSensorConfig()
{
    refreshSensorDocument(SensorDocument::Config);
}

void Model::requestSensorProfile()
{
    refreshSensorDocument(SensorDocument::Profile);
}

// ---- Zone and day steps ----

void Model::getNextZone()
{
    const auto system = systemData();
    const QList<int> enabled = system ? system->enabledZoneIndexes() : QList<int>();
    // One round at most: with no zone enabled the index comes back where it started.
    for (int step = 0; step < ZONE_COUNT; ++step) {
        setZoneIndex(zoneIndex() + 1);
        // Tests the index as read back from the model and not the sum passed in, since the setter
        // may have brought it into range. With zones 1 and 3 enabled, a step from 1 passes 2 and
        // stops at 3.
        if (enabled.contains(zoneIndex()))
            return;
    }
}

void Model::getPreviousZone()
{
    const auto system = systemData();
    const QList<int> enabled = system ? system->enabledZoneIndexes() : QList<int>();
    // Limited to one round like getNextZone, so it ends even when no zone is enabled. With zones 1
    // and 3 enabled, a step from 3 passes 2 and stops at 1.
    for (int step = 0; step < ZONE_COUNT; ++step) {
        setZoneIndex(zoneIndex() - 1);
        if (enabled.contains(zoneIndex()))
            return;
    }
}

void Model::getNextDay()
{
    // The sum is passed on without a range check; keeping the day within the week is left to
    // setScheduleDayIndex.
    setScheduleDayIndex(scheduleDayIndex() + 1);
}

void Model::getPreviousDay()
{
    setScheduleDayIndex(scheduleDayIndex() - 1);
}

// ---- Weather postal code ----

QString Model::weatherPostalCode()
{
    // The code in the system configuration wins over the one in the location record. With neither
    // record to ask, the result is an empty string.
    if (const auto system = systemData()) {
        QString configured = system->weatherPostalCode();
        if (!configured.isEmpty())
            return configured;
    }
    if (const auto location = locationData())
        return XmlUtil::childText(location->root(), QStringLiteral("postal"));
    return QStringLiteral("");
}

void Model::setWeatherPostalCode(const QString &value)
{
    // Written to the system configuration only, and dropped when no system is loaded. Setting an
    // empty value makes weatherPostalCode fall back to the location's code.
    if (const auto system = systemData())
        system->setWeatherPostalCode(value);
}
