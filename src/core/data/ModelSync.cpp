/*
 * Sends locally edited data to the server and reloads what has gone stale, handing the caller an
 * operation id that ends in completion or error. A sync call ends at once when there is nothing to
 * do, joins a post of the same kind that is pending, or builds a new one; one post runs at a time
 * and others wait in a queue. The post methods recheck flags and records before sending, because
 * both may have changed during the wait. When an answer arrives, finishRunning must free the slot
 * before a repost or startQueuedPost can use it.
 */
#include "data/Model.h"

#include "Seams.h"
#include "data/ModelOperations.h"
#include "data/ModelState.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "xml/XmlUtil.h"

namespace {
using Ops = ModelOperations;
using CallPtr = std::shared_ptr<MySolvaneCall>;
using Kind = ModelOperations::PostKind;

const QString GET = QStringLiteral("GET");
const QString POST = QStringLiteral("POST");

MySolvaneEvent errorOf(const CallPtr &call)
{
    return MySolvaneEvent(MySolvaneEvent::ERROR, call);
}

// The error's own code comes first and the HTTP status stands in when the call carries no error,
// so the 412 test below works either way.
int errorCode(const CallPtr &call)
{
    return call->error() ? call->error()->code() : call->HTTPStatus();
}

// The running or queued post of that kind, else a new one: queued behind a post under way.
// Returns the operation and whether the caller has to send it now.
std::pair<OperationId, bool> admit(Kind kind, const std::shared_ptr<MySolvaneData> &record)
{
    // Joining a running post is enough for a configuration or sensor edit made meanwhile: the
    // success handler compares revisions and posts again under the same operation.
    if (const ModelOperations::Post *pending = Ops::pendingPost(kind))
        return {pending->operation, false};
    ModelOperations::Post post;
    post.kind = kind;
    post.operation = Ops::newOperation();
    post.record = record;
    // The slot is taken by setRunning in the post methods, not here, so a caller told to send must
    // do so straight away.
    if (Ops::runningPost()) {
        Ops::enqueue(post);
        return {post.operation, false};
    }
    return {post.operation, true};
}

QString sensorConfigLink(const MySolvaneSensorConfigData &record)
{
    return XmlUtil::attribute(XmlUtil::child(record.root(), QStringLiteral("link"), XmlUtil::ATOM_NS),
                              QStringLiteral("href"));
}
} // namespace

// ---- The configuration ----

OperationId Model::syncData(bool handOver)
{
    // Raising the flag forces the post path below even when no edit was recorded. In demo mode
    // syncData clears it again and nothing is sent.
    if (handOver)
        setSystemHasChanges(true);
    return syncData();
}

OperationId Model::syncData()
{
    if (demoMode()) {
        setSystemHasChanges(false);
        const OperationId operation = Ops::newOperation();
        Ops::endComplete(operation);
        return operation;
    }
    // Without local changes a sync turns into a reload of the system through its self link. With
    // no system held there is nothing to load either, and the operation completes at once.
    if (!systemHasChanges()) {
        const OperationId operation = Ops::newOperation();
        const auto system = systemData();
        if (!system) {
            Ops::endComplete(operation);
            return operation;
        }
        const QString link = system->selfLink();
        // The load is registered before the link is checked, so that endLoad has a load to end
        // when the link is empty.
        Ops::startLoad({operation, nullptr});
        if (link.isEmpty()) {
            Ops::endLoad(errorOf(Ops::unsentCall(link, GET)));
            return operation;
        }
        loadSystem(fixAtomLink(link));
        return operation;
    }
    // The record is left out here because postConfiguration reads the current one when it sends.
    // Edits made while the post waits in the queue therefore go along with it.
    const auto [operation, sendNow] = admit(Kind::Configuration, nullptr);
    if (sendNow)
        postConfiguration(operation);
    return operation;
}

// Runs for a fresh post, for one taken from the queue and for a repost from the success handler.
// An exit that sends nothing must end the operation and start the next queued post, or the queue
// would stall.
void Model::postConfiguration(OperationId operation)
{
    const auto system = systemData();
    if (!systemHasChanges()) {
        // Posted or dropped while this one waited.
        Ops::endComplete(operation);
        startQueuedPost();
        return;
    }
    // A missing system gives an empty link too, so the check below also guards the uses of system
    // further down.
    const QString link = system ? system->configLink() : QString();
    if (link.isEmpty()) {
        Ops::endUnsent(operation, link, POST);
        startQueuedPost();
        return;
    }
    ModelOperations::Post post;
    post.kind = Kind::Configuration;
    post.operation = operation;
    post.record = system;
    // Revision and generation are captured as they stand at sending. The answer compares them to
    // tell an edit made meanwhile (revision) from another load having replaced the record
    // (generation).
    post.revision = system->revision();
    post.generation = Ops::generation();
    // The slot is taken before the call goes out, so a sync requested from here on joins this post
    // or queues behind it.
    Ops::setRunning(post);

    auto call = MySolvaneCall::create(fixAtomLink(link), POST);
    call->setRequestArgument(QStringLiteral("data"), system->config().toString());
    // The ETag of the last sync makes the post conditional: the server answers 412 if its
    // configuration has changed since. Without a known ETag the post goes unconditionally.
    if (const auto last = lastSyncCall(); last && !last->etag().isEmpty())
        call->setRequestHeader(QStringLiteral("If-Match"), last->etag());

    Ops::send(
        call,
        [post](const CallPtr &answered) {
            // When finishRunning declines, this operation no longer holds the slot, and the late
            // answer must not touch flags, records or the queue.
            if (!Ops::finishRunning(post.operation))
                return;
            if (post.generation != Ops::generation()) {
                // Another load replaced the record meanwhile: its ETag and edits are its own.
                Ops::endComplete(post.operation);
                startQueuedPost();
                return;
            }
            ModelState::Synchronisation &sync = ModelState::get().sync;
            // Stored before the revision check, because a repost reads its If-Match value from
            // lastSyncCall. With the old ETag it would be refused with 412.
            sync.lastSync = Seams::now();
            sync.lastSyncCall = answered;
            const auto current = systemData();
            // A different object means the record was replaced, a different revision that it was
            // edited in place. Clearing the flag in either case would lose the newer changes.
            if (current && (current != post.record || current->revision() != post.revision)) {
                // Edited (or restored) while the post was under way: the newer configuration
                // goes at once, with the ETag just received, under the same operation.
                postConfiguration(post.operation);
                return;
            }
            setSystemHasChanges(false);
            Ops::endComplete(post.operation);
            startQueuedPost();
        },
        [post](const CallPtr &failed) {
            // The slot is freed first; otherwise startQueuedPost at the end would return without
            // sending.
            if (!Ops::finishRunning(post.operation))
                return;
            // Reloading needs a record of the same generation with a self link. Otherwise a 412
            // ends the operation as an ordinary error. The change flag stays set on that path, so
            // a later sync posts again.
            const auto current = systemData();
            if (errorCode(failed) == 412 && post.generation == Ops::generation() && current &&
                !current->selfLink().isEmpty()) {
                // The server's configuration wins; the operation ends once the reload has
                // answered, in "error" carrying this call, so the screen does not close as saved.
                setSystemHasChanges(false);
                // The load takes over the post's operation id, so the operation is not ended here.
                Ops::startLoad({post.operation, failed});
                // Read now, because the reload replaces the record that holds the value.
                Ops::systemLoad().unitsBeforeReload = current->cfgem();
                loadSystem(fixAtomLink(current->selfLink()));
            } else {
                Ops::end(post.operation, errorOf(failed));
            }
            startQueuedPost();
        });
}

// ---- The utility event ----

OperationId Model::syncUtilityEventsData()
{
    // Demo mode drops the change flag without sending. With no changes there is nothing to post,
    // and unlike syncData this does not turn into a reload.
    if (demoMode() || !systemUtilityEventsHasChanges()) {
        if (demoMode())
            setSystemUtilityEventsHasChanges(false);
        const OperationId operation = Ops::newOperation();
        Ops::endComplete(operation);
        return operation;
    }
    // The record is stored with the post, so that one leaving the queue can be matched against the
    // record held by then.
    const auto [operation, sendNow] = admit(Kind::UtilityEvent, systemUtilityEventsData());
    if (sendNow)
        postUtilityEvent(operation, systemUtilityEventsData());
    return operation;
}

void Model::postUtilityEvent(OperationId operation,
                             const std::shared_ptr<MySolvaneUtilityEventsData> &requested)
{
    // Compared by pointer: an override belongs to the very record it was made on, so a reloaded
    // record with equal content does not count as the same.
    const auto record = systemUtilityEventsData();
    if (!record || record != requested) {
        // Replaced (a reload, a switch) while the override waited: it no longer applies.
        Ops::endUnsent(operation, QString(), POST);
        startQueuedPost();
        return;
    }
    if (!systemUtilityEventsHasChanges()) {
        Ops::endComplete(operation);
        startQueuedPost();
        return;
    }
    const QString link = record->eventLink();
    if (link.isEmpty()) {
        Ops::endUnsent(operation, link, POST);
        startQueuedPost();
        return;
    }
    ModelOperations::Post post;
    post.kind = Kind::UtilityEvent;
    post.operation = operation;
    post.record = record;
    post.generation = Ops::generation();
    Ops::setRunning(post);

    auto call = MySolvaneCall::create(fixAtomLink(link), POST);
    call->setRequestArgument(QStringLiteral("data"), record->overrideDocument());
    Ops::send(
        call,
        [operation](const CallPtr &) {
            // The same guard as for the configuration: an answer whose post no longer holds the
            // slot changes nothing.
            if (!Ops::finishRunning(operation))
                return;
            setSystemUtilityEventsHasChanges(false);
            Ops::endComplete(operation);
            startQueuedPost();
        },
        [operation](const CallPtr &failed) {
            if (!Ops::finishRunning(operation))
                return;
            // The change flag stays set after a failure, so the next sync tries the override
            // again.
            Ops::end(operation, errorOf(failed));
            startQueuedPost();
        });
}

// ---- The sensor configuration ----

OperationId Model::syncSensorsData()
{
    if (demoMode() || !sensorsHaveChanges()) {
        if (demoMode())
            setSensorsHaveChanges(false);
        const OperationId operation = Ops::newOperation();
        Ops::endComplete(operation);
        return operation;
    }
    // No record is stored, as for the configuration: the settings current at sending time are the
    // ones posted.
    const auto [operation, sendNow] = admit(Kind::SensorConfiguration, nullptr);
    if (sendNow)
        postSensorConfiguration(operation);
    return operation;
}

void Model::postSensorConfiguration(OperationId operation)
{
    const auto record = sensorConfigData();
    if (!sensorsHaveChanges()) {
        Ops::endComplete(operation);
        startQueuedPost();
        return;
    }
    // A missing record gives an empty link, so the exit below covers both cases and record can be
    // dereferenced after it.
    const QString link = record ? sensorConfigLink(*record) : QString();
    if (link.isEmpty()) {
        Ops::endUnsent(operation, link, POST);
        startQueuedPost();
        return;
    }
    ModelOperations::Post post;
    post.kind = Kind::SensorConfiguration;
    post.operation = operation;
    post.record = record;
    post.revision = record->revision();
    // Sensor settings have a generation counter of their own, separate from the one the system's
    // posts use. The answer must be compared with this same counter.
    post.generation = Ops::sensorGeneration();
    Ops::setRunning(post);

    auto call = MySolvaneCall::create(fixAtomLink(link), POST);
    call->setRequestArgument(QStringLiteral("data"), XmlUtil::subtreeToString(record->root()));
    Ops::send(
        call,
        [post](const CallPtr &) {
            if (!Ops::finishRunning(post.operation))
                return;
            if (post.generation != Ops::sensorGeneration()) {
                // Another system's settings are held now; their flag is their own.
                Ops::endComplete(post.operation);
                startQueuedPost();
                return;
            }
            const auto current = sensorConfigData();
            // The slot is already free here, so the repost can take it at once, ahead of the
            // queued posts.
            if (current && (current != post.record || current->revision() != post.revision)) {
                // Changed while under way: the newer settings go at once, as for the configuration.
                postSensorConfiguration(post.operation);
                return;
            }
            setSensorsHaveChanges(false);
            Ops::endComplete(post.operation);
            startQueuedPost();
        },
        [operation](const CallPtr &failed) {
            if (!Ops::finishRunning(operation))
                return;
            Ops::end(operation, errorOf(failed));
            startQueuedPost();
        });
}

// Called wherever a post ends. A post method that finds nothing to send calls back into this one,
// so the queue drains until a post is under way or none is left.
void Model::startQueuedPost()
{
    if (Ops::runningPost())
        return;
    const std::optional<ModelOperations::Post> next = Ops::takeQueued();
    if (!next)
        return;
    switch (next->kind) {
    case Kind::Configuration:
        postConfiguration(next->operation);
        break;
    case Kind::UtilityEvent:
        // The cast relies on the record of a UtilityEvent post coming from syncUtilityEventsData,
        // which stores that type.
        postUtilityEvent(next->operation, std::static_pointer_cast<MySolvaneUtilityEventsData>(next->record));
        break;
    case Kind::SensorConfiguration:
        postSensorConfiguration(next->operation);
        break;
    }
}

// ---- Freshness and status reloads ----

bool Model::isDataExpired()
{
    // Data that has not been synchronised yet has no valid time and does not count as expired. An
    // age of exactly DATA_EXPIRATION is still fresh.
    const QDateTime last = lastSync();
    return last.isValid() && last.msecsTo(Seams::now()) > DATA_EXPIRATION;
}

OperationId Model::requestSystemStatus()
{
    // The id is created before the checks, so the caller gets an operation to follow even when it
    // ends at once.
    const OperationId operation = Ops::newOperation();
    const auto system = systemData();
    if (demoMode() || !system) {
        Ops::endComplete(operation);
        return operation;
    }
    const QString link = system->getLink(QStringLiteral("status"));
    if (link.isEmpty()) {
        Ops::endUnsent(operation, link, GET);
        return operation;
    }
    // From here the operation belongs to the load, which is handed the id.
    loadSystemStatus(fixAtomLink(link), operation);
    return operation;
}

OperationId Model::requestIduStatus()
{
    const OperationId operation = Ops::newOperation();
    if (demoMode() || !systemData()) {
        Ops::endComplete(operation);
        return operation;
    }
    loadIduStatus(false, operation);
    return operation;
}

OperationId Model::requestOduStatus()
{
    const OperationId operation = Ops::newOperation();
    if (demoMode() || !systemData()) {
        Ops::endComplete(operation);
        return operation;
    }
    loadOduStatus(false, operation);
    return operation;
}

// ---- End of a session ----

void Model::endSession()
{
    ModelState::clearPendingChanges();
    Ops::endSession();
    clearSensorRecords();
}

// ---- Restore points ----

void Model::createSystemDataResorePoint()
{
    const auto system = systemData();
    // Without a system the restore point is cleared, so a later restore cannot bring back an
    // earlier system's data.
    ModelState::get().sync.systemDataRestorePoint = system ? system->copy() : nullptr;
}

void Model::restoreSystemData()
{
    // A copy goes in, so edits after the restore leave the restore point as it was taken.
    if (const auto point = systemDataRestorePoint())
        setSystemData(point->copy());
}

void Model::createSensorConfigDataRestorePoint()
{
    // Unlike the system's, an existing restore point stays in place when there is no sensor
    // configuration to copy.
    if (const auto config = sensorConfigData())
        ModelState::get().sensors.sensorConfigDataRestorePoint = config->copy();
}

void Model::restoreSensorConfigData()
{
    if (const auto point = sensorConfigDataRestorePoint())
        setSensorConfigData(point->copy());
}
