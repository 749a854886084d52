#pragma once

#include "events/MySolvaneEvent.h"

#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class MySolvaneCall;
class MySolvaneData;

// The bookkeeping behind the model's operations: their ids and outcomes, the generation of the
// load that owns the system's documents, the operations waiting for that load, and the posts
// (one under way, the others queued). Shared by the load chain, the synchronisation and demo
// mode; nothing outside the model uses it.
class ModelOperations {
public:
    // An operation waiting for the current load. With postCall set it is a configuration post
    // whose 412 started the load: it ends in "error" carrying that call whatever the load brings.
    struct Waiter {
        OperationId operation = 0;
        std::shared_ptr<MySolvaneCall> postCall;
    };

    enum class PostKind { Configuration, UtilityEvent, SensorConfiguration };

    struct Post {
        PostKind kind = PostKind::Configuration;
        OperationId operation = 0;
        // The record the request was made for (utility events) or that is being posted.
        std::shared_ptr<MySolvaneData> record;
        quint64 revision = 0;
        quint64 generation = 0;
    };

    static OperationId newOperation();

    // Ends the operation: dispatches the event with its id on Model::instance() and remembers
    // it, so that a listener added afterwards still learns the outcome. A second end of the
    // same operation, or an end of operation 0, does nothing.
    static void end(OperationId operation, const MySolvaneEvent &event);
    static void endComplete(OperationId operation);
    // Ends it in "error" carrying a call that was never sent (status 0, error code 0).
    static void endUnsent(OperationId operation, const QString &url, const QString &method);
    static std::shared_ptr<MySolvaneCall> unsentCall(const QString &url, const QString &method);
    static bool hasEnded(OperationId operation);
    static std::optional<MySolvaneEvent> outcome(OperationId operation);

    // Sends the call through the session. Each handler first removes both from the call. Without a
    // signed-in session (no token secret) nothing is sent: the call fails at once, unsent.
    using CallHandler = std::function<void(const std::shared_ptr<MySolvaneCall> &)>;
    static void send(const std::shared_ptr<MySolvaneCall> &call, CallHandler onComplete, CallHandler onError);
    // A signed request whose answer nobody reads (the acknowledgement of a unit status); nothing
    // without a signed-in session.
    static void sendAndForget(const QString &url, const QString &method);
    static bool isSignedIn();

    // The session is over: every operation not yet ended ends now in "error", unsent; the load
    // and the posts under way are dropped, so their late answers apply nothing and send nothing.
    static void endSession();

    // Announces an event of the model that no waiting operation owns (operation 0).
    static void announce(const MySolvaneEvent &event);

    // ---- The load of the selected system ----
    // A new load supersedes the current one: the generation rises, so answers of the old one
    // are dropped, and its waiters carry over to the new one.
    static void startLoad(const Waiter &waiter);
    // The current load's first outcome ends its waiters; later outcomes go out as operation 0.
    static void endLoad(const MySolvaneEvent &event);
    static bool loadEnded() { return s_loadEnded; }
    static quint64 generation() { return s_generation; }
    // The location document has its own generation: a system switch keeps the location.
    static quint64 newLocationGeneration() { return ++s_locationGeneration; }
    static quint64 locationGeneration() { return s_locationGeneration; }

    // State of the current system load.
    inline static QString systemUrl;
    inline static bool systemAnswered = false;
    inline static bool weatherRequested = false;
    inline static bool correctionsChecked = false;
    // The units of the configuration that a reload after a 412 replaces: the status cache
    // follows the units the reload brings. Null for any other load.
    inline static QString unitsBeforeReload;

    // ---- Posts ----
    static const Post *runningPost() { return s_running ? &*s_running : nullptr; }
    // The running or queued post of that kind.
    static const Post *pendingPost(PostKind kind);
    // Model::isSyncing follows these two.
    static void setRunning(const Post &post);
    // Ends the running post if it is this operation's; false when it is not (a reset came between).
    static bool finishRunning(OperationId operation);
    static void enqueue(const Post &post) { s_queue.push_back(post); }
    static std::optional<Post> takeQueued();

    static void reset();

private:
    inline static OperationId s_nextOperation = 0;
    // Operations started and not yet ended.
    inline static std::set<OperationId> s_open;
    inline static std::map<OperationId, MySolvaneEvent> s_outcomes;
    inline static quint64 s_generation = 0;
    inline static quint64 s_locationGeneration = 0;
    inline static std::vector<Waiter> s_loadWaiters;
    inline static bool s_loadEnded = true;
    inline static std::optional<Post> s_running;
    inline static std::deque<Post> s_queue;
};
