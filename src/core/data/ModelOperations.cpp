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

ModelOperations::Ids ModelOperations::s_ids;
ModelOperations::State ModelOperations::s_state;

OperationId ModelOperations::newOperation()
{
    const OperationId operation = ++s_ids.nextOperation;
    s_state.open.insert(operation);
    return operation;
}

void ModelOperations::end(OperationId operation, const MySolvaneEvent &event)
{
    auto &outcomes = s_state.outcomes;
    if (operation == 0 || outcomes.count(operation))
        return;
    s_state.open.erase(operation);
    MySolvaneEvent copy = event;
    copy.operation = operation;
    outcomes.emplace(operation, copy);
    while (outcomes.size() > KEPT_OUTCOMES)
        outcomes.erase(outcomes.begin());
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
    return s_state.outcomes.count(operation) > 0;
}

std::optional<MySolvaneEvent> ModelOperations::outcome(OperationId operation)
{
    const auto it = s_state.outcomes.find(operation);
    if (it == s_state.outcomes.end())
        return std::nullopt;
    return it->second;
}

void ModelOperations::send(const std::shared_ptr<MySolvaneCall> &call, CallHandler onComplete,
                           CallHandler onError)
{
    // The call owns its listeners, so they hold it by plain pointer; it is alive while it
    // dispatches.
    MySolvaneCall *raw = call.get();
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
    ++s_ids.generation;
    ++s_ids.locationGeneration;
    s_state.load = Load{};
    s_state.posts = Posts{};
    const std::set<OperationId> open = std::exchange(s_state.open, {});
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
    ++s_ids.generation;
    // The waiters of a superseded load carry over; everything else of it goes.
    Load next;
    next.waiters = std::move(s_state.load.waiters);
    next.ended = false;
    if (waiter.operation != 0)
        next.waiters.push_back(waiter);
    s_state.load = std::move(next);
}

void ModelOperations::endLoad(const MySolvaneEvent &event)
{
    if (s_state.load.ended) {
        announce(event);
        return;
    }
    s_state.load.ended = true;
    const std::vector<Waiter> waiters = std::exchange(s_state.load.waiters, {});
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
    const Posts &posts = s_state.posts;
    if (posts.running && posts.running->kind == kind)
        return &*posts.running;
    for (const Post &post : posts.queue) {
        if (post.kind == kind)
            return &post;
    }
    return nullptr;
}

void ModelOperations::setRunning(const Post &post)
{
    s_state.posts.running = post;
}

bool ModelOperations::finishRunning(OperationId operation)
{
    std::optional<Post> &running = s_state.posts.running;
    if (!running || running->operation != operation)
        return false;
    running.reset();
    return true;
}

std::optional<ModelOperations::Post> ModelOperations::takeQueued()
{
    std::deque<Post> &queue = s_state.posts.queue;
    if (queue.empty())
        return std::nullopt;
    Post post = queue.front();
    queue.pop_front();
    return post;
}

void ModelOperations::reset()
{
    s_state = State{};
}
