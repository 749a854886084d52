#pragma once

#include "events/MySolvaneEvent.h"

#include <QList>
#include <QObject>

class FakeCloud;

// Records every outcome the model announces and waits for the one that ends an operation.
class ModelEvents : public QObject {
    Q_OBJECT
public:
    explicit ModelEvents(QObject *parent = nullptr);

    // Every "complete", "error" and "locationError" on Model::instance(), in order.
    QList<MySolvaneEvent> events;
    int count(const QString &type) const;

    // The event that ends the operation, waited for through Model::instance()->listenOnce;
    // a "timeout" event when none comes.
    static MySolvaneEvent waitFor(OperationId operation, int timeoutMs = 10000);

    // Points the session at the fake cloud and signs the demo account in without a request.
    static void signInTo(const FakeCloud &cloud);
};
