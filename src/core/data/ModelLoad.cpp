#include "data/Model.h"

#include "Seams.h"
#include "StatusCache.h"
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
    const auto locations = locationNodes();
    const int index = Model::locationIndex();
    return index >= 0 && index < int(locations.size()) ? locations[index] : pugi::xml_node();
}

pugi::xml_node selectedSystem()
{
    const auto systems = systemNodes(selectedLocation());
    const int index = Model::systemIndex();
    return index >= 0 && index < int(systems.size()) ? systems[index] : pugi::xml_node();
}

// Whether some "/<kind>/" in the link is followed by exactly this path segment.
bool linkNames(const QString &href, const QString &kind, const QString &value)
{
    const QString marker = QLatin1Char('/') + kind + QLatin1Char('/');
    for (qsizetype at = href.indexOf(marker); at >= 0; at = href.indexOf(marker, at + 1)) {
        const qsizetype start = at + marker.size();
        qsizetype end = start;
        while (end < href.size() && href[end] != QLatin1Char('/') && href[end] != QLatin1Char('?') &&
               href[end] != QLatin1Char('#'))
            ++end;
        if (href.mid(start, end - start) == value)
            return true;
    }
    return false;
}

int indexOfLink(const std::vector<pugi::xml_node> &elements, const QString &kind, const QString &value)
{
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (linkNames(firstLinkHref(elements[i]), kind, value))
            return int(i);
    }
    return 0;
}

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

void clearSystemRecords()
{
    Model::setSystemData(nullptr);
    Model::setSystemStatusData(nullptr);
    Model::systemEnergyData.reset();
    Model::systemUtilityEventsData.reset();
    Model::systemIduStatusData.reset();
    Model::systemOduStatusData.reset();
    Model::sensorStatusData.reset();
    Model::sensorConfigData.reset();
    Model::sensorProfileData.reset();
}
} // namespace

// ---- Waiting for an operation ----

void Model::listenOnce(OperationId operation, const QStringList &types, QObject *context, Listener handler)
{
    if (operation != 0) {
        if (const std::optional<MySolvaneEvent> outcome = Ops::outcome(operation)) {
            if (types.contains(outcome->type) && handler) {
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
    setLocationsData(nullptr);
    locationData.reset();
    setWeatherData(nullptr);
    clearSystemRecords();
    Ops::startLoad({operation, nullptr});
    Ops::newLocationGeneration();

    QString url;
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
            if (!record)
                record = std::make_shared<MySolvaneData>();
            // Locations without a system are of no use to any screen.
            const std::vector<pugi::xml_node> all =
                XmlUtil::children(record->root(), QStringLiteral("location"));
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                if (systemNodes(*it).empty())
                    it->parent().remove_child(*it);
            }
            setLocationsData(record);
            const std::vector<pugi::xml_node> locations = locationNodes();
            if (locations.empty()) {
                Ops::endLoad(MySolvaneEvent(MySolvaneEvent::LOCATION_ERROR));
                return;
            }

            const QMap<QString, QString> parameters = Seams::launchParameters();
            const QString location = parameters.value(QStringLiteral("location"));
            if (isFirstRun && !location.isEmpty()) {
                isFirstRun = false;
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
            setZoneIndex(1);

            const QString systemLink = firstLinkHref(selectedSystem());
            if (systemLink.isEmpty()) {
                Ops::endLoad(errorOf(Ops::unsentCall(systemLink, GET)));
                return;
            }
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
    clearSystemRecords();
    const quint64 generation = Ops::generation();
    Ops::systemUrl = url;
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation, url](const CallPtr &call) {
            if (!isCurrent(generation))
                return;
            const QString raw = call->data() ? call->data()->rawResult() : QString();
            auto system = std::make_shared<MySolvaneSystemData>(raw);
            if (!system->root()) {
                // An answer without a document is no system: the load fails.
                auto error = std::make_shared<MySolvaneErrorData>(raw);
                error->setCode(call->HTTPStatus());
                error->setMessage(QStringLiteral("Invalid XML"));
                call->handleError(error);
                loadFailed(call);
                return;
            }
            lastSync = Seams::now();
            lastSyncCall = call;
            if (!Ops::unitsBeforeReload.isNull()) {
                // The set points shown follow the units the server's configuration brings back.
                statusCache().convertSetpoints(Ops::unitsBeforeReload, system->cfgem());
                Ops::unitsBeforeReload = QString();
            }
            setSystemData(system);
            Ops::systemAnswered = true;

            loadSystemStatus(url + QStringLiteral("/status"), 0);
            loadSystemEnergy(url + QStringLiteral("/energy"));
            loadSystemUtilityEvents(url + QStringLiteral("/utility_events"));
            loadIduStatus(true);
            loadOduStatus(true);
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
    locationData.reset();
    setWeatherData(nullptr);
    const quint64 locationGeneration = Ops::newLocationGeneration();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [locationGeneration](const CallPtr &call) {
            if (locationGeneration != Ops::locationGeneration())
                return;
            locationData = call->data();
            // The configuration had no postal code when the system arrived: this one counts.
            if (Ops::systemAnswered && systemData() && !demoMode() && !weatherPostalCode().isEmpty())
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
            if (!isCurrent(generation)) {
                Ops::endComplete(operation);
                return;
            }
            auto status = std::make_shared<MySolvaneSystemStatusData>(call->data() ? call->data()->rawResult()
                                                                                   : QString());
            status->setResponseTimestamp(call->timestamp());
            setSystemStatusData(status);
            statusCache().initialize();
            checkDataInit(operation);
        },
        [generation, operation](const CallPtr &call) {
            if (operation != 0)
                Ops::end(operation, errorOf(call));
            else if (isCurrent(generation))
                loadFailed(call);
        });
}

void Model::loadSystemEnergy(const QString &url)
{
    loadInitialRecord(
        url, [](const QString &text) { systemEnergyData = std::make_shared<MySolvaneEnergyData>(text); });
}

void Model::loadSystemUtilityEvents(const QString &url)
{
    loadInitialRecord(url, [](const QString &text) {
        systemUtilityEventsData = std::make_shared<MySolvaneUtilityEventsData>(text);
    });
}

// A document of the initial data set: installed from the answer's text, then the initial-data
// check; a failure is the load's error. Answers of a superseded load are dropped.
void Model::loadInitialRecord(const QString &url, const std::function<void(const QString &)> &install)
{
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation, install](const CallPtr &call) {
            if (!isCurrent(generation))
                return;
            install(call->data() ? call->data()->rawResult() : QString());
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
    bool &requesting = idu ? isRequestingIduStatus : isRequestingOduStatus;
    bool &initial = idu ? isInitialIduStatusRequest : isInitialOduStatusRequest;
    requesting = true;
    initial = isInitialRequest;
    const auto system = systemData();
    const QString link =
        system ? system->getLink(idu ? QStringLiteral("idu_status") : QStringLiteral("odu_status"))
               : QString();
    if (link.isEmpty()) {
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
            if (!isCurrent(generation)) {
                Ops::endComplete(operation);
                acknowledge();
                return;
            }
            bool &initialFlag = idu ? isInitialIduStatusRequest : isInitialOduStatusRequest;
            const bool wasInitial = initialFlag;
            initialFlag = false;
            const QString raw = call->data() ? call->data()->rawResult() : QString();
            if (idu)
                systemIduStatusData = std::make_shared<MySolvaneIduStatusData>(raw);
            else
                systemOduStatusData = std::make_shared<MySolvaneOduStatusData>(raw);
            if (wasInitial)
                checkDataInit(operation);
            else if (operation != 0)
                Ops::endComplete(operation);
            else
                Ops::announce(MySolvaneEvent(MySolvaneEvent::COMPLETE));
            acknowledge();
        },
        [idu, url, generation, operation](const CallPtr &call) {
            if (isCurrent(generation)) {
                (idu ? isRequestingIduStatus : isRequestingOduStatus) = false;
                (idu ? isInitialIduStatusRequest : isInitialOduStatusRequest) = false;
            }
            if (operation != 0)
                Ops::end(operation, errorOf(call));
            Ops::sendAndForget(url, QStringLiteral("DELETE"));
        });
}

void Model::loadWeather()
{
    if (Ops::weatherRequested)
        return;
    const QString postal = weatherPostalCode();
    QString url;
    try {
        url = UriUtil::build(MySolvaneSession::apiUrl(),
                             {QStringLiteral("weather"), UriUtil::encodePathSegment(postal)});
    } catch (const std::invalid_argument &) {
        return;
    }
    Ops::weatherRequested = true;
    const quint64 generation = Ops::generation();
    Ops::send(
        MySolvaneCall::create(url, GET),
        [generation](const CallPtr &call) {
            if (isCurrent(generation))
                setWeatherData(std::make_shared<MySolvaneWeatherData>(call->data() ? call->data()->rawResult()
                                                                                   : QString()));
        },
        [](const CallPtr &) {});
}

// ---- The initial-data check and the corrections for old firmware ----

void Model::checkDataInit(OperationId operation)
{
    const auto system = systemData();
    const auto status = systemStatusData();
    const bool present = locationsData() && system && status && systemEnergyData && systemUtilityEventsData;
    if (!present) {
        Ops::endComplete(operation);
        return;
    }
    // Once per system load, and never over edits that wait to be posted.
    if (!Ops::correctionsChecked) {
        Ops::correctionsChecked = true;
        if (!systemHasChanges && VersionUtil::isZelLessThan(system->firmware(), Version(8, 0, 0))) {
            fixModeConfig();
            if (!status->expired())
                fixHoldConfig();
        }
    }
    const MySolvaneEvent complete(MySolvaneEvent::COMPLETE);
    if (!Ops::loadEnded()) {
        Ops::endLoad(complete);
        Ops::endComplete(operation);
    } else if (operation != 0) {
        Ops::endComplete(operation);
    } else {
        Ops::announce(complete);
    }
}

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

void Model::fixHoldConfig()
{
    const auto system = systemData();
    const auto status = systemStatusData();
    if (!system || !status)
        return;
    const pugi::xml_node zones = XmlUtil::child(status->root(), QStringLiteral("zones"));
    for (int n = 1; n <= ZONE_COUNT; ++n) {
        if (system->getZoneHold(n) != MySolvaneSystemData::HOLD_ON || system->getZoneHoldTime(n).isEmpty())
            continue;
        const pugi::xml_node zone = XmlUtil::childWithAttribute(zones, QStringLiteral("zone"),
                                                                QStringLiteral("id"), QString::number(n));
        const pugi::xml_node hold = XmlUtil::child(zone, QStringLiteral("hold"));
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
    const QRegularExpressionMatch match = UriUtil::uriRegex().match(href);
    if (!match.hasMatch())
        return href;
    QString path = match.captured(6);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    QString result = MySolvaneSession::apiUrl();
    if (!path.isEmpty())
        result += QLatin1Char('/') + path;
    return result + match.captured(7) + match.captured(8);
}

// ---- Changing the selection ----

OperationId Model::changeLocation(int index)
{
    const OperationId operation = Ops::newOperation();
    const int count = int(locationNodes().size());
    setLocationIndex(std::clamp(index, 0, std::max(0, count - 1)));
    setSystemIndex(0);
    setZoneIndex(1);
    reloadSelection(operation, true);
    return operation;
}

OperationId Model::changeSystem(int index)
{
    const OperationId operation = Ops::newOperation();
    const int count = int(systemNodes(selectedLocation()).size());
    setSystemIndex(std::clamp(index, 0, std::max(0, count - 1)));
    setZoneIndex(1);
    reloadSelection(operation, false);
    return operation;
}

// Loads the selected system (and, after a location change, the location) under the operation.
void Model::reloadSelection(OperationId operation, bool withLocation)
{
    Ops::startLoad({operation, nullptr});
    if (demoMode()) {
        checkDataInit();
        if (!Ops::loadEnded())
            Ops::endLoad(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        return;
    }
    const QString systemLink = firstLinkHref(selectedSystem());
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
    if (demoMode()) {
        checkDataInit(operation);
        return operation;
    }
    const auto system = systemData();
    if (!system) {
        Ops::endUnsent(operation, QString(), GET);
        return operation;
    }
    struct Pending {
        int remaining = 0;
        CallPtr failed;
    };
    auto pending = std::make_shared<Pending>();
    const quint64 generation = Ops::generation();
    const auto finishOne = [operation, pending] {
        if (--pending->remaining > 0)
            return;
        if (pending->failed)
            Ops::end(operation, errorOf(pending->failed));
        else
            Ops::endComplete(operation);
    };

    struct Kind {
        QString rel;
        bool *requesting;
        bool *initial;
        std::function<void(const QString &)> store;
    };
    const Kind kinds[] = {
        {QStringLiteral("sensorStatus"), &isRequestingSensorStatus, &isInitialSensorStatusRequest,
         [](const QString &raw) { sensorStatusData = std::make_shared<MySolvaneSensorStatusData>(raw); }},
        {QStringLiteral("sensorConfig"), &isRequestingSensorConfig, &isInitialSensorConfigRequest,
         [](const QString &raw) { sensorConfigData = std::make_shared<MySolvaneSensorConfigData>(raw); }},
        {QStringLiteral("sensorProfile"), &isRequestingSensorProfile, &isInitialSensorProfileRequest,
         [](const QString &raw) { sensorProfileData = std::make_shared<MySolvaneSensorProfileData>(raw); }},
    };
    std::vector<std::pair<Kind, QString>> toSend;
    for (const Kind &kind : kinds) {
        *kind.requesting = true;
        *kind.initial = false;
        const QString link = system->getLink(kind.rel);
        if (!link.isEmpty())
            toSend.emplace_back(kind, fixAtomLink(link));
    }
    if (toSend.empty()) {
        Ops::endUnsent(operation, QString(), GET);
        return operation;
    }
    pending->remaining = int(toSend.size());
    for (const auto &entry : toSend) {
        const Kind &kind = entry.first;
        Ops::send(
            MySolvaneCall::create(entry.second, GET),
            [kind, generation, finishOne](const CallPtr &call) {
                if (isCurrent(generation)) {
                    *kind.initial = false;
                    kind.store(call->data() ? call->data()->rawResult() : QString());
                }
                finishOne();
            },
            [kind, generation, pending, finishOne](const CallPtr &call) {
                if (isCurrent(generation)) {
                    *kind.requesting = false;
                    *kind.initial = false;
                }
                if (!pending->failed)
                    pending->failed = call;
                finishOne();
            });
    }
    return operation;
}

// ---- Zone and day steps ----

void Model::getNextZone()
{
    const auto system = systemData();
    const QList<int> enabled = system ? system->enabledZoneIndexes() : QList<int>();
    // One round at most: with no zone enabled the index comes back where it started.
    for (int step = 0; step < ZONE_COUNT; ++step) {
        setZoneIndex(zoneIndex() + 1);
        if (enabled.contains(zoneIndex()))
            return;
    }
}

void Model::getPreviousZone()
{
    const auto system = systemData();
    const QList<int> enabled = system ? system->enabledZoneIndexes() : QList<int>();
    for (int step = 0; step < ZONE_COUNT; ++step) {
        setZoneIndex(zoneIndex() - 1);
        if (enabled.contains(zoneIndex()))
            return;
    }
}

void Model::getNextDay()
{
    setScheduleDayIndex(scheduleDayIndex() + 1);
}

void Model::getPreviousDay()
{
    setScheduleDayIndex(scheduleDayIndex() - 1);
}

// ---- Weather postal code ----

QString Model::weatherPostalCode()
{
    if (const auto system = systemData()) {
        QString configured = system->weatherPostalCode();
        if (!configured.isEmpty())
            return configured;
    }
    if (locationData)
        return XmlUtil::childText(locationData->root(), QStringLiteral("postal"));
    return QStringLiteral("");
}

void Model::setWeatherPostalCode(const QString &value)
{
    if (const auto system = systemData())
        system->setWeatherPostalCode(value);
}
