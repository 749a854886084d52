/*
 * Runs the life of an operation from its id to one recorded, dispatched outcome. An id stays in
 * the open set until end() moves it to the kept outcomes and dispatches the event on the model. A
 * load gathers waiters through startLoad and settles them in endLoad, while posts pass through one
 * running slot fed from a queue. Generation counters let the holder of a late answer see that its
 * load has been superseded. All state is static and shared, so the order of changes around each
 * dispatch matters, because listeners may call back in.
 */
#include "data/ModelOperations.h"

#include "data/Model.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"

#include <utility>

namespace {
// Outcomes kept for listeners that come late; older ones are long settled.
constexpr std::size_t KEPT_OUTCOMES = 64;
} // namespace

OperationId ModelOperations::newOperation()
{
    // The increment comes first, so the first id is 1 and 0 stays free to mean "no operation".
    const OperationId operation = ++s_nextOperation;
    s_open.insert(operation);
    return operation;
}

void ModelOperations::end(OperationId operation, const MySolvaneEvent &event)
{
    // The kept outcome is what marks an operation as ended, so a repeated end finds it here and
    // dispatches nothing.
    if (operation == 0 || s_outcomes.count(operation))
        return;
    s_open.erase(operation);
    MySolvaneEvent copy = event;
    copy.operation = operation;
    // Recorded before the dispatch below, so a listener that asks hasEnded or outcome from inside
    // its handler already gets the answer.
    s_outcomes.emplace(operation, copy);
    // The map is sorted by id, so the entry dropped is the lowest id, not the one that ended
    // first. With ids 1 to 64 kept, storing 65 drops 1.
    while (s_outcomes.size() > KEPT_OUTCOMES)
        s_outcomes.erase(s_outcomes.begin());
    Model::instance()->dispatchEvent(copy);
}

void ModelOperations::endComplete(OperationId operation)
{
    end(operation, MySolvaneEvent(MySolvaneEvent::COMPLETE));
}

std::shared_ptr<MySolvaneCall> ModelOperations::unsentCall(const QString &url, const QString &method)
{
    auto call = MySolvaneCall::create(url, method);
    auto error = std::make_shared<MySolvaneErrorData>();
    error->setCode(0);
    error->setMessage(QStringLiteral("Not sent"));
    // Nobody listens to this call: handleError only records the failure on it.
    call->handleError(error);
    return call;
}

void ModelOperations::endUnsent(OperationId operation, const QString &url, const QString &method)
{
    end(operation, MySolvaneEvent(MySolvaneEvent::ERROR, unsentCall(url, method)));
}

bool ModelOperations::hasEnded(OperationId operation)
{
    return s_outcomes.count(operation) > 0;
}

std::optional<MySolvaneEvent> ModelOperations::outcome(OperationId operation)
{
    // Returns a copy. Empty means still open, never issued, already dropped from the kept
    // outcomes, or forgotten by a reset.
    const auto it = s_outcomes.find(operation);
    if (it == s_outcomes.end())
        return std::nullopt;
    return it->second;
}

void ModelOperations::send(const std::shared_ptr<MySolvaneCall> &call, CallHandler onComplete,
                           CallHandler onError)
{
    // The call owns its listeners, so they hold it by plain pointer; it is alive while it
    // dispatches.
    MySolvaneCall *raw = call.get();
    // Shared because the first listener is built before the second id exists; both closures read
    // the ids only when they run.
    auto ids = std::make_shared<
        std::pair<MySolvaneEventDispatcher::ListenerId, MySolvaneEventDispatcher::ListenerId>>();
    const auto detach = [raw, ids] {
        raw->removeEventListener(ids->first);
        raw->removeEventListener(ids->second);
    };
    ids->first =
        raw->addEventListener(MySolvaneEvent::COMPLETE, Model::instance(),
                              [raw, detach, onComplete = std::move(onComplete)](const MySolvaneEvent &) {
                                  detach();
                                  onComplete(raw->shared_from_this());
                              });
    ids->second = raw->addEventListener(MySolvaneEvent::ERROR, Model::instance(),
                                        [raw, detach, onError = std::move(onError)](const MySolvaneEvent &) {
                                            detach();
                                            onError(raw->shared_from_this());
                                        });
    // Checked after the listeners are attached, so the refusal reaches onError by the same route
    // as a failed request. onError can therefore run before send returns.
    if (!isSignedIn()) {
        // Nothing of a session goes out once its token is gone.
        auto error = std::make_shared<MySolvaneErrorData>();
        error->setCode(0);
        error->setMessage(QStringLiteral("Not sent"));
        raw->handleError(error);
        return;
    }
    MySolvaneSession::instance()->post(call);
}

void ModelOperations::sendAndForget(const QString &url, const QString &method)
{
    if (isSignedIn())
        MySolvaneSession::instance()->post(MySolvaneCall::create(url, method));
}

bool ModelOperations::isSignedIn()
{
    return !MySolvaneSession::instance()->oauthTokenSecret().isEmpty();
}

void ModelOperations::endSession()
{
    // Answers still on their way are of no load any more.
    ++s_generation;
    ++s_locationGeneration;
    // With the load marked as ended, a later endLoad only announces its event and settles nobody.
    s_loadEnded = true;
    s_loadWaiters.clear();
    s_running.reset();
    s_queue.clear();
    Model::isSyncing = false;
    systemUrl.clear();
    systemAnswered = false;
    weatherRequested = false;
    correctionsChecked = false;
    // The set is emptied before the loop because end() erases from s_open and listeners may start
    // new operations; iterating the live set would break. Operations started meanwhile stay open.
    const std::set<OperationId> open = std::exchange(s_open, {});
    for (const OperationId operation : open)
        endUnsent(operation, QString(), QString());
}

void ModelOperations::announce(const MySolvaneEvent &event)
{
    MySolvaneEvent copy = event;
    copy.operation = 0;
    Model::instance()->dispatchEvent(copy);
}

void ModelOperations::startLoad(const Waiter &waiter)
{
    ++s_generation;
    s_loadEnded = false;
    // Operation 0 starts a load that nobody waits for. Waiters already in the list stay and are
    // settled by this load.
    if (waiter.operation != 0)
        s_loadWaiters.push_back(waiter);
    systemUrl.clear();
    systemAnswered = false;
    weatherRequested = false;
    correctionsChecked = false;
    unitsBeforeReload = QString();
}

void ModelOperations::endLoad(const MySolvaneEvent &event)
{
    if (s_loadEnded) {
        announce(event);
        return;
    }
    // The flag and the list are settled before any dispatch, so a listener that starts another
    // load adds its waiter to a fresh list, not to the one being walked.
    s_loadEnded = true;
    const std::vector<Waiter> waiters = std::move(s_loadWaiters);
    s_loadWaiters.clear();
    // Only a plain waiter counts. With waiters 5 (plain) and 6 (with a postCall), 5 gets the event
    // and 6 its error, and nothing is announced; with 6 alone, the event is announced too.
    bool delivered = false;
    for (const Waiter &waiter : waiters) {
        if (waiter.postCall) {
            end(waiter.operation, MySolvaneEvent(MySolvaneEvent::ERROR, waiter.postCall));
        } else {
            end(waiter.operation, event);
            delivered = true;
        }
    }
    // Listeners that follow every outcome still hear of a load that no plain waiter owned.
    if (!delivered)
        announce(event);
}

const ModelOperations::Post *ModelOperations::pendingPost(PostKind kind)
{
    // The running post wins over queued ones, then the earliest queued. The pointer refers to the
    // stored post, so don't keep it once that post finishes or leaves the queue.
    if (s_running && s_running->kind == kind)
        return &*s_running;
    for (const Post &post : s_queue) {
        if (post.kind == kind)
            return &post;
    }
    return nullptr;
}

void ModelOperations::setRunning(const Post &post)
{
    s_running = post;
    Model::isSyncing = true;
}

bool ModelOperations::finishRunning(OperationId operation)
{
    // The id check keeps the late answer of a dropped post from ending a newer one that now runs.
    if (!s_running || s_running->operation != operation)
        return false;
    s_running.reset();
    Model::isSyncing = false;
    return true;
}

std::optional<ModelOperations::Post> ModelOperations::takeQueued()
{
    if (s_queue.empty())
        return std::nullopt;
    // Copied before the pop destroys the front element. The post is not running yet: that takes a
    // setRunning call.
    Post post = s_queue.front();
    s_queue.pop_front();
    return post;
}

// Unlike endSession, this dispatches nothing: open operations are forgotten without an outcome.
void ModelOperations::reset()
{
    // Ids and generations keep rising, so a listener or an answer left from before never
    // matches what comes after.
    s_outcomes.clear();
    s_open.clear();
    s_loadWaiters.clear();
    s_loadEnded = true;
    s_running.reset();
    s_queue.clear();
    systemUrl.clear();
    systemAnswered = false;
    weatherRequested = false;
    correctionsChecked = false;
    unitsBeforeReload = QString();
}
