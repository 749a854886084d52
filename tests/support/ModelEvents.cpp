/*
 * Collects the model's three outcome events for tests and offers a blocking wait for a single
 * operation. The recording listeners live on the object, while waitFor() is static and registers
 * its own listener, so it needs no recorder. signInTo() only fills in the session's URL, token and
 * secret.
 */
#include "ModelEvents.h"

#include "FakeCloud.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

#include <QtTest>
#include <optional>

ModelEvents::ModelEvents(QObject *parent) : QObject(parent)
{
    for (const QString &type :
         {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR, MySolvaneEvent::LOCATION_ERROR})
        Model::instance()->addEventListener(type, this, [this](const MySolvaneEvent &e) { events << e; });
}

int ModelEvents::count(const QString &type) const
{
    int n = 0;
    for (const MySolvaneEvent &e : events)
        n += e.type == type ? 1 : 0;
    return n;
}

MySolvaneEvent ModelEvents::waitFor(OperationId operation, int timeoutMs)
{
    // The listener writes to outcome by reference, so it is bound to a local context and must not
    // run after this call.
    QObject context;
    std::optional<MySolvaneEvent> outcome;
    Model::instance()->listenOnce(
        operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR, MySolvaneEvent::LOCATION_ERROR},
        &context, [&outcome](const MySolvaneEvent &e) { outcome = e; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, timeoutMs))
        return MySolvaneEvent(QStringLiteral("timeout"));
    return *outcome;
}

void ModelEvents::signInTo(const FakeCloud &cloud)
{
    MySolvaneSession::setApiUrl(cloud.baseUrl());
    MySolvaneSession::instance()->setOauthToken(QString::fromUtf8(FakeCloud::DEMO_USER));
    MySolvaneSession::instance()->setOauthTokenSecret(QString::fromUtf8(FakeCloud::DEMO_ACCESS_TOKEN));
}
