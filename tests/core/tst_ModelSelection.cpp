/*
 * Drives the static model directly and checks its state right after each call, without spinning an
 * event loop. System and location records are built from small XML strings holding just the
 * elements a test reads. The index tests set a starting value, step once and compare the result,
 * while the last test creates and ends operations by hand to see which outcomes reach a waiter.
 * The model is shared by all tests, so each one relies on the reset that runs before it.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/ModelOperations.h"
#include "data/MySolvaneSystemData.h"
#include "net/MySolvaneSession.h"

#include <QSignalSpy>
#include <QtTest>

// Link re-homing, the zone and day steps, the postal code of the weather and the way a screen
// waits for an operation; none of it needs the network.
class tst_ModelSelection : public QObject {
    Q_OBJECT

    static std::shared_ptr<MySolvaneSystemData> systemWithEnabledZones(const QList<int> &enabled)
    {
        // Writes an element for every id from 1 to ZONE_COUNT, so a zone missing from the list is
        // explicitly "off" rather than absent. With {1, 3}, zones 1 and 3 read "on" and the others
        // "off".
        QString zones;
        for (int id = 1; id <= Model::ZONE_COUNT; ++id)
            zones += QStringLiteral("<zone id=\"%1\"><enabled>%2</enabled></zone>")
                         .arg(id)
                         .arg(enabled.contains(id) ? "on" : "off");
        return std::make_shared<MySolvaneSystemData>(
            QStringLiteral("<system><config><zones>%1</zones></config></system>").arg(zones));
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees the index or
    // records of the one before.
    void init()
    {
        TestSupport::resetModel();
        // The rows of fixAtomLink expect this scheme, host and port in place of those in the link.
        MySolvaneSession::setApiUrl(QStringLiteral("https://api.example.test:8443"));
    }

    void fixAtomLink_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("expected");
        const QString base = QStringLiteral("https://api.example.test:8443");
        // The path loses its trailing slash, while the query and fragment are carried over
        // unchanged.
        QTest::newRow("path, query and fragment")
            << "https://demo.invalid/systems/demo/?a=1&b=2#top" << base + "/systems/demo?a=1&b=2#top";
        QTest::newRow("port and plain path") << "http://other:81/locations/1" << base + "/locations/1";
        QTest::newRow("no path") << "https://demo.invalid" << base;
        // A lone slash is dropped too, so this gives the same result as a link with no path.
        QTest::newRow("root path") << "https://demo.invalid/" << base;
        QTest::newRow("relative link unchanged") << "/systems/demo"
                                                 << "/systems/demo";
        QTest::newRow("empty unchanged") << ""
                                         << "";
    }
    void fixAtomLink()
    {
        QFETCH(QString, href);
        QTEST(Model::fixAtomLink(href), "expected");
    }

    void zoneSteps_data()
    {
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("end");
        // Counts the index changes announced on the way, not just the final move.
        QTest::addColumn<int>("steps");
        // From 4 the index passes 5, 6, 7 and 8 and wraps to 1, which makes five changes.
        QTest::newRow("next wraps past the disabled zones") << QList<int>{1, 2, 3, 4} << 4 << true << 1 << 5;
        QTest::newRow("previous wraps past the disabled zones")
            << QList<int>{1, 2, 3, 4} << 1 << false << 4 << 5;
        QTest::newRow("next to a neighbour") << QList<int>{1, 3} << 1 << true << 3 << 2;
        // The search must stop after one full round: eight changes lead from 3 back to 3. Without
        // that limit it would never end.
        QTest::newRow("no zone enabled: one round") << QList<int>{} << 3 << true << 3 << 8;
        QTest::newRow("no zone enabled backwards: one round") << QList<int>{} << 3 << false << 3 << 8;
    }
    void zoneSteps()
    {
        QFETCH(QList<int>, enabled);
        QFETCH(int, start);
        QFETCH(bool, forward);
        Model::setSystemData(systemWithEnabledZones(enabled));
        Model::setZoneIndex(start);
        // Created after the starting index is set, so that change is not counted.
        QSignalSpy spy(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange);
        forward ? Model::getNextZone() : Model::getPreviousZone();
        QTEST(Model::zoneIndex(), "end");
        QTEST(int(spy.count()), "steps");
        for (const auto &args : spy)
            QCOMPARE(args.at(0).toString(), QStringLiteral("zoneIndex"));
    }

    void zoneStepWithoutSystemEnds()
    {
        Model::setZoneIndex(5);
        Model::getNextZone();
        QCOMPARE(Model::zoneIndex(), 5);
    }

    // Days run from 0 to 6 and wrap in both directions.
    void daySteps()
    {
        Model::setScheduleDayIndex(6);
        Model::getNextDay();
        QCOMPARE(Model::scheduleDayIndex(), 0);
        Model::getPreviousDay();
        QCOMPARE(Model::scheduleDayIndex(), 6);
        Model::getPreviousDay();
        QCOMPARE(Model::scheduleDayIndex(), 5);
    }

    void weatherPostalCode()
    {
        QCOMPARE(Model::weatherPostalCode(), QString());
        Model::setLocationData(
            std::make_shared<MySolvaneData>(QStringLiteral("<location><postal>30301</postal></location>")));
        QCOMPARE(Model::weatherPostalCode(), QStringLiteral("30301"));
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(
            QStringLiteral("<system><config><weatherPostalCode/></config></system>")));
        // An empty postal code in the system counts as unset, so the location's code still
        // applies.
        QCOMPARE(Model::weatherPostalCode(), QStringLiteral("30301"));
        Model::setWeatherPostalCode(QStringLiteral("80424"));
        QCOMPARE(Model::weatherPostalCode(), QStringLiteral("80424"));
        // The setter writes into the system record itself, which then takes precedence over the
        // location.
        QCOMPARE(Model::systemData()->weatherPostalCode(), QStringLiteral("80424"));
    }

    // A screen asks for its operation's outcome after the call returned; an outcome that was
    // known at once still reaches it, and only its own.
    void listenOnceHearsEndedOperations()
    {
        const OperationId ended = ModelOperations::newOperation();
        const OperationId running = ModelOperations::newOperation();
        ModelOperations::endComplete(ended);

        QList<OperationId> heard;
        QObject context;
        const auto record = [&heard](const MySolvaneEvent &e) { heard << e.operation; };
        Model::instance()->listenOnce(ended, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                                      record);
        // The outcome is replayed during the listenOnce call itself, as nothing here lets an event
        // loop run.
        QCOMPARE(heard, QList<OperationId>{ended});

        Model::instance()->listenOnce(running, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                                      record);
        // Neither another operation's end nor an event announced without an operation may wake the
        // waiter for the running one.
        ModelOperations::endComplete(ModelOperations::newOperation());
        ModelOperations::announce(MySolvaneEvent(MySolvaneEvent::COMPLETE));
        QCOMPARE(heard.size(), 1);
        ModelOperations::end(running, MySolvaneEvent(MySolvaneEvent::ERROR));
        ModelOperations::endComplete(running); // an operation ends once
        QCOMPARE(heard, (QList<OperationId>{ended, running}));

        // Types the waiter did not ask for are not replayed.
        Model::instance()->listenOnce(running, {MySolvaneEvent::COMPLETE}, &context, record);
        // The operation ended with ERROR, so a waiter for COMPLETE alone hears nothing.
        QCOMPARE(heard.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_ModelSelection)
#include "tst_ModelSelection.moc"
