/*
 * Tests the parts of Model that work on records already in place: whether a vacation is running,
 * which time the wall control shows, and the conversion of temperatures. No cloud is involved;
 * each test builds small XML records, hands them to Model's static setters and reads the answer
 * back. Since Model keeps those records between tests, init() resets it before every test and
 * every data row.
 */
#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"

#include <QtTest>

class tst_ModelLive : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }

    // A vacation runs when the plan text is anything but "off" and the status text is exactly
    // "on". The rows change one side at a time, so "ON" in the status gives false although the
    // plan is on.
    void vacationRunning_data()
    {
        QTest::addColumn<QString>("vacat");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("expected");
        QTest::newRow("planned and running") << "on"
                                             << "on" << true;
        QTest::newRow("planned, not running") << "on"
                                              << "off" << false;
        QTest::newRow("off wins over the status") << "off"
                                                  << "on" << false;
        QTest::newRow("any other plan text counts") << ""
                                                    << "on" << true;
        QTest::newRow("status compared exactly") << "on"
                                                 << "ON" << false;
    }
    void vacationRunning()
    {
        QFETCH(QString, vacat);
        QFETCH(QString, running);
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(
            QStringLiteral("<system><config><vacat>%1</vacat></config></system>").arg(vacat)));
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><vacatrunning>%1</vacatrunning></status>").arg(running)));
        QTEST(Model::isVacationRunning(), "expected");
    }

    void vacationWithoutRecords()
    {
        // Both records are needed: with neither present the answer is false, and it stays false
        // when a status says "on" but there is no system record to hold the plan.
        QVERIFY(!Model::isVacationRunning());
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><vacatrunning>on</vacatrunning></status>")));
        QVERIFY(!Model::isVacationRunning());
    }

    void wallControlDisplayTime()
    {
        const QDateTime now(QDate(2024, 1, 15), QTime(12, 30, 15), Qt::UTC);
        FakeClock clock(now);
        const QTimeZone device = Seams::deviceTimeZone();

        // No status: device time.
        QCOMPARE(Model::getWallControlDisplayTime().toMSecsSinceEpoch(), now.toMSecsSinceEpoch());

        // Local time at -04:00: the result's device-local fields read the wall control's clock.
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><localTime>2017-03-25T01:41:00-04:00</localTime></status>")));
        // Only the offset of localTime is used, not its 2017 date or its 01:41. The clock stands
        // at 12:30:15 UTC, and four hours less gives 8:30:15 on the same day.
        const QDateTime shown = Model::getWallControlDisplayTime().toTimeZone(device);
        QCOMPARE(shown.date(), QDate(2024, 1, 15));
        QCOMPARE(shown.time(), QTime(8, 30, 15));

        // East of UTC, across midnight.
        clock.set(QDateTime(QDate(2024, 1, 15), QTime(20, 0), Qt::UTC));
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><localTime>2017-03-25T01:41:00+05:30</localTime></status>")));
        // 20:00 UTC plus 5:30 is 25:30, which is 1:30 on the following day, so the date has to
        // move as well.
        const QDateTime east = Model::getWallControlDisplayTime().toTimeZone(device);
        QCOMPARE(east.date(), QDate(2024, 1, 16));
        QCOMPARE(east.time(), QTime(1, 30));

        // A local time in UTC form does not tell the zone: device time.
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><localTime>2017-03-25T05:41:00Z</localTime></status>")));
        QCOMPARE(Model::getWallControlDisplayTime().toMSecsSinceEpoch(), clock.now().toMSecsSinceEpoch());
    }

    void convertTemperatures()
    {
        // The test keeps its own pointers to both records, so the checks below see that they were
        // converted in place and not replaced.
        auto system =
            std::make_shared<MySolvaneSystemData>(Fixtures::text(QStringLiteral("zoned_system.xml")));
        auto status =
            std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml")));
        Model::setSystemData(system);
        Model::setSystemStatusData(status);
        Model::convertTemperatures(QStringLiteral("C"));
        // Both records convert; the configuration's own units are left to the caller.
        QCOMPARE(system->getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 20.0);
        QCOMPARE(system->cfgem(), QStringLiteral("F"));
        QCOMPARE(status->getZoneHeatSetpoint(1), 20.0);
        // (61 - 32) * 5 / 9 is about 16.1, and the text holds the whole number 16.
        QCOMPARE(status->getZoneTemp(1), QStringLiteral("16")); // 61 F
        QCOMPARE(status->getZoneTemp(5), QStringLiteral("65")); // disabled zone: room temperature kept
        QCOMPARE(status->oat(), 65.0);

        // Missing records are skipped.
        Model::setSystemData(nullptr);
        Model::setSystemStatusData(nullptr);
        Model::convertTemperatures(QStringLiteral("F"));
    }
};

QTEST_GUILESS_MAIN(tst_ModelLive)
#include "tst_ModelLive.moc"
