#include "CloudSignIn.h"

#include "FakeCloud.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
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
    if (!QTest::qWaitFor([&] { return !outcome.isEmpty(); }, 10000) || outcome != MySolvaneEvent::COMPLETE ||
        !Model::systemData())
        return false;
    // The unit-status answers and their acknowledgements follow the first "complete"; let them
    // settle so that a test counting requests from here sees only its own. Only the settling
    // matters here, not whether both came.
    (void)QTest::qWaitFor([] { return Model::systemIduStatusData && Model::systemOduStatusData; }, 3000);
    QTest::qWait(150);
    return true;
}
} // namespace TestSupport
