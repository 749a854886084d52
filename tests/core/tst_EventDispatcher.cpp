/*
 * Checks how the dispatcher treats listeners that come and go: changes made during a dispatch, a
 * context object that dies, and one-time listeners tied to an operation number. Each test uses its
 * own dispatcher and records the calls it sees.
 */
#include "events/MySolvaneEventDispatcher.h"

#include <QtTest>

class tst_EventDispatcher : public QObject {
    Q_OBJECT
private slots:
    void dispatchesInOrderOverASnapshot()
    {
        MySolvaneEventDispatcher d;
        QStringList seen;
        // Captured by reference, because the first listener is registered before the id of the
        // second one exists.
        MySolvaneEventDispatcher::ListenerId second = 0;
        d.addEventListener(QStringLiteral("complete"), nullptr, [&](const MySolvaneEvent &e) {
            seen << QStringLiteral("a");
            QCOMPARE(e.source, &d);
            d.removeEventListener(second); // removed during dispatch: still called this time
            d.addEventListener(QStringLiteral("complete"), nullptr,
                               [&](const MySolvaneEvent &) { seen << "late"; });
        });
        second = d.addEventListener(QStringLiteral("complete"), nullptr,
                                    [&](const MySolvaneEvent &) { seen << "b"; });
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        QCOMPARE(seen, QStringList({"a", "b"}));
        seen.clear();
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        // This pass adds another "late" listener, which again has to wait for the next dispatch,
        // so "late" appears once. It also removes the same id again, which must do no harm.
        QCOMPARE(seen, QStringList({"a", "late"}));
    }

    void skipsListenersWhoseContextDied()
    {
        MySolvaneEventDispatcher d;
        int calls = 0;
        auto *context = new QObject;
        d.addEventListener(QStringLiteral("error"), context, [&](const MySolvaneEvent &) { ++calls; });
        delete context;
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::ERROR));
        QCOMPARE(calls, 0);
        QCOMPARE(d.listenerCount(), 0);
    }

    void listenOnceIgnoresOtherOperations()
    {
        MySolvaneEventDispatcher d;
        QStringList seen;
        d.listenOnce(7, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, nullptr,
                     [&](const MySolvaneEvent &e) { seen << e.type; });
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE, nullptr, 3));
        QVERIFY(seen.isEmpty());
        // Operation 7 ends with an error, and that one call uses up the listener for both types,
        // so the complete event after it finds nobody.
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::ERROR, nullptr, 7));
        d.dispatchEvent(MySolvaneEvent(MySolvaneEvent::COMPLETE, nullptr, 7));
        QCOMPARE(seen, QStringList({"error"}));
        QCOMPARE(d.listenerCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_EventDispatcher)
#include "tst_EventDispatcher.moc"
