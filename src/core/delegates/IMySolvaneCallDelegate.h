#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <memory>

class MySolvaneCall;
class MySolvaneSession;

// Runs one call: signs it, sends it and reports its outcome on the call.
class IMySolvaneCallDelegate : public MySolvaneEventDispatcher {
    Q_OBJECT
public:
    using MySolvaneEventDispatcher::MySolvaneEventDispatcher;

    // Aborts the request in flight; the call then gets no outcome.
    virtual void close() = 0;

    virtual std::shared_ptr<MySolvaneCall> call() const = 0;
    virtual void setCall(std::shared_ptr<MySolvaneCall> call) = 0;
    virtual MySolvaneSession *session() const = 0;
    virtual void setSession(MySolvaneSession *session) = 0;
};
