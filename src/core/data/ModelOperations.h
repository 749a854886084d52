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
    static bool loadEnded() { return s_state.load.ended; }
    static quint64 generation() { return s_ids.generation; }
    // The location document has its own generation: a system switch keeps the location.
    static quint64 newLocationGeneration() { return ++s_ids.locationGeneration; }
    static quint64 locationGeneration() { return s_ids.locationGeneration; }
    // The sensor documents belong to the selected system, not to one load of it: a reload of the
    // same system keeps them, a switch to another drops them and the answers still on their way.
    static quint64 newSensorGeneration() { return ++s_ids.sensorGeneration; }
    static quint64 sensorGeneration() { return s_ids.sensorGeneration; }

    // State of the current system load; each new load starts from a fresh one.
    struct SystemLoad {
        QString systemUrl;
        bool systemAnswered = false;
        bool weatherRequested = false;
        bool correctionsChecked = false;
        // The units of the configuration that a reload after a 412 replaces: the status cache
        // follows the units the reload brings. Null for any other load.
        QString unitsBeforeReload;
    };
    static SystemLoad &systemLoad() { return s_state.load.system; }

    // ---- Posts ----
    static const Post *runningPost() { return s_state.posts.running ? &*s_state.posts.running : nullptr; }
    // The running or queued post of that kind.
    static const Post *pendingPost(PostKind kind);
    // Model::isSyncing() follows these two.
    static void setRunning(const Post &post);
    // Ends the running post if it is this operation's; false when it is not (a reset came between).
    static bool finishRunning(OperationId operation);
    static void enqueue(const Post &post) { s_state.posts.queue.push_back(post); }
    static std::optional<Post> takeQueued();

    // Forgets every operation, the load and the posts; ids and generations keep rising.
    static void reset();

private:
    // Rise for the life of the process, so a listener or an answer left from before never matches
    // what comes after.
    struct Ids {
        OperationId nextOperation = 0;
        quint64 generation = 0;
        quint64 locationGeneration = 0;
        quint64 sensorGeneration = 0;
    };
    // The load that owns the system's documents, and the operations waiting for it.
    struct Load {
        std::vector<Waiter> waiters;
        bool ended = true;
        SystemLoad system;
    };
    struct Posts {
        std::optional<Post> running;
        std::deque<Post> queue;
    };
    struct State {
        // Operations started and not yet ended, and the outcomes kept for late listeners.
        std::set<OperationId> open;
        std::map<OperationId, MySolvaneEvent> outcomes;
        Load load;
        Posts posts;
    };
    static Ids s_ids;
    static State s_state;
};
