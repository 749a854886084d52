#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/ModelOperations.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "net/MySolvaneCall.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtTest>
#include <malloc.h>
#include <optional>
#include <unistd.h>

namespace {

// Resident memory of this process in bytes, as the kernel counts it.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Waits for the end of one operation in an event loop of its own (no polling delay per wait).
MySolvaneEvent finish(OperationId operation)
{
    QEventLoop loop;
    std::optional<MySolvaneEvent> outcome;
    Model::instance()->listenOnce(
        operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR, MySolvaneEvent::LOCATION_ERROR}, &loop,
        [&](const MySolvaneEvent &e) {
            outcome = e;
            loop.quit();
        });
    if (!outcome) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return outcome.value_or(MySolvaneEvent(QStringLiteral("timeout")));
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    malloc_trim(0);
}

} // namespace

// A long session in one process: a thousand saves and a thousand status reloads. Memory stays
// flat once the first hundred are done, and nothing stays open.
class tst_Soak : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void thousandSavesAndStatusReloads()
    {
        FakeCloud cloud;
        QVERIFY(cloud.start());
        ModelEvents::signInTo(cloud);
        QCOMPARE(finish(Model::initData()).type, MySolvaneEvent::COMPLETE);
        const QString systemPath = FakeCloudScenario::systemPath(QStringLiteral("1001"));

        const int rounds = 1000;
        qint64 afterFirstHundred = 0;
        for (int i = 0; i < rounds; ++i) {
            Model::systemData()->setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 60 + i % 10);
            Model::setSystemHasChanges(true);
            const OperationId save = Model::syncData();
            const MySolvaneEvent saved = finish(save);
            if (saved.type != MySolvaneEvent::COMPLETE)
                QFAIL(qPrintable(QStringLiteral("save %1 ended in %2").arg(i).arg(saved.type)));
            const OperationId reload = Model::requestSystemStatus();
            const MySolvaneEvent reloaded = finish(reload);
            if (reloaded.type != MySolvaneEvent::COMPLETE)
                QFAIL(qPrintable(QStringLiteral("reload %1 ended in %2").arg(i).arg(reloaded.type)));
            // The fake keeps every request it gets: only what this process itself holds counts.
            cloud.clearRequests();
            if (i == 99) {
                settle();
                afterFirstHundred = residentBytes();
            }
        }
        settle();
        const qint64 atEnd = residentBytes();

        // The server got the last save, under the ETag of the one before.
        QVERIFY(!Model::systemHasChanges());
        const MySolvaneSystemData onServer(cloud.document(systemPath));
        QCOMPARE(onServer.getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 69.0);
        QCOMPARE(Model::lastSyncCall()->etag(), cloud.etag(systemPath));

        // Nothing is left open: every operation ended (checked as it went), no post runs or
        // waits, no request is in flight.
        QVERIFY(!ModelOperations::runningPost());
        for (const auto kind :
             {ModelOperations::PostKind::Configuration, ModelOperations::PostKind::UtilityEvent,
              ModelOperations::PostKind::SensorConfiguration})
            QVERIFY(!ModelOperations::pendingPost(kind));
        QVERIFY(!Model::isSyncing());
        QCOMPARE(Seams::networkAccessManager()->findChildren<QNetworkReply *>().size(), 0);

#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory back on purpose; LeakSanitizer checks this build.
        Q_UNUSED(afterFirstHundred);
        Q_UNUSED(atEnd);
#else
        QVERIFY(afterFirstHundred > 0 && atEnd > 0);
        const qint64 growth = atEnd - afterFirstHundred;
        qInfo("resident memory after 100 rounds %lld KiB, after %d: %lld KiB", afterFirstHundred / 1024,
              rounds, atEnd / 1024);
        if (growth >= 2 * 1024 * 1024)
            QFAIL(qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(growth / 1024)));
#endif
    }
};

QTEST_GUILESS_MAIN(tst_Soak)
#include "tst_Soak.moc"
