#pragma once

#include "events/Operation.h"

#include <QString>
#include <memory>

class MySolvaneCall;
class MySolvaneEventDispatcher;

// The event of the cloud client and the model. Only "error" events carry the failed call.
class MySolvaneEvent {
public:
    inline static const QString CONNECT = QStringLiteral("connect");
    inline static const QString COMPLETE = QStringLiteral("complete");
    inline static const QString ERROR = QStringLiteral("error");
    inline static const QString SESSION_ERROR = QStringLiteral("sessionError");
    inline static const QString LOGIN_ERROR = QStringLiteral("loginError");
    inline static const QString AUTH_ERROR = QStringLiteral("authError");
    inline static const QString LOCATION_ERROR = QStringLiteral("locationError");

    MySolvaneEvent() = default;
    explicit MySolvaneEvent(QString eventType, std::shared_ptr<MySolvaneCall> eventCall = nullptr,
                            OperationId eventOperation = 0)
        : type(std::move(eventType)), call(std::move(eventCall)), operation(eventOperation)
    {
    }

    QString type;
    // The dispatcher that delivered this copy; set by dispatchEvent.
    MySolvaneEventDispatcher *source = nullptr;
    std::shared_ptr<MySolvaneCall> call;
    // The model operation this outcome belongs to, 0 for events of calls and the session.
    OperationId operation = 0;
};
