#include "CloudSignIn.h"

#include "FakeCloud.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

#include <QObject>
#include <QtTest>

namespace TestSupport {
bool signInAndLoad()
{
    QObject context;
    MySolvaneSession *session = MySolvaneSession::instance();
    QString outcome;
    session->listenOnce(0, {MySolvaneEvent::CONNECT, MySolvaneEvent::ERROR, MySolvaneEvent::SESSION_ERROR},
                        &context, [&](const MySolvaneEvent &event) { outcome = event.type; });
    session->initDesktopSession(QString::fromUtf8(FakeCloud::DEMO_USER),
                                QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
    if (!QTest::qWaitFor([&] { return !outcome.isEmpty(); }, 10000) || outcome != MySolvaneEvent::CONNECT)
        return false;

    outcome.clear();
    const OperationId operation = Model::initData();
    Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                                  [&](const MySolvaneEvent &event) { outcome = event.type; });
    return QTest::qWaitFor([&] { return !outcome.isEmpty(); }, 10000) &&
           outcome == MySolvaneEvent::COMPLETE && Model::systemData() != nullptr;
}
} // namespace TestSupport
