#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/HoldTimeUtil.h"
#include "xml/XmlUtil.h"

#include <QtTest>

// Hold end times are times of day on the wall control's clock, whatever the device's zone
// (this suite runs under several TZ values).
namespace {

int at(int h, int m)
{
    return h * 60 + m;
}

void loadDemo(const QString &localTime)
{
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(Fixtures::demo(QStringLiteral("system.xml"))));
    Model::setSystemStatusData(
        std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml"))));
    XmlUtil::setChildText(Model::systemStatusData()->root(), QStringLiteral("localTime"), localTime);
}

QDateTime utc(int day, int h, int m)
{
    return QDateTime(QDate(2024, 1, day), QTime(h, m), Qt::UTC);
}

} // namespace

class tst_HoldTimeUtil : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void parseAndStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1: unreadable
        QTest::newRow("quarter down") << "17:10" << at(17, 0);
        QTest::newRow("exact") << "06:45" << at(6, 45);
        QTest::newRow("last minute") << "23:59" << at(23, 45);
        QTest::newRow("one digit") << "7:5" << at(7, 0);
        QTest::newRow("past midnight wraps") << "25:20" << at(1, 15);
        QTest::newRow("not a time") << "noon" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("no minutes") << "17" << -1;
    }
    void parseAndStep()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<int> parsed = HoldTimeUtil::parseHoldTime(text);
        QCOMPARE(parsed.value_or(-1), expected);
    }

    void stepsWrapAtMidnight()
    {
        QCOMPARE(HoldTimeUtil::stepHoldTime(at(23, 45), 1), 0);
        QCOMPARE(HoldTimeUtil::stepHoldTime(0, -1), at(23, 45));
        QCOMPARE(HoldTimeUtil::formattedTime(0), QStringLiteral("12:00am"));
        QCOMPARE(HoldTimeUtil::formattedTime(at(23, 45)), QStringLiteral("11:45pm"));
        QCOMPARE(HoldTimeUtil::militaryTime(at(7, 0)), QStringLiteral("07:00"));
        QCOMPARE(HoldTimeUtil::formattedHoldTime(QStringLiteral("17:10")), QStringLiteral("5:10pm"));
    }

    // Without a wall-control time the device's clock counts: its quarter hour plus 3 hours.
    void estimatedFromDeviceClock()
    {
        const QDateTime device(QDate(2024, 5, 6), QTime(10, 7, 42), Seams::deviceTimeZone());
        FakeClock clock(device);
        QCOMPARE(HoldTimeUtil::getInitialHoldTime(1), at(13, 0));
        clock.set(QDateTime(QDate(2024, 5, 6), QTime(22, 50), Seams::deviceTimeZone()));
        QCOMPARE(HoldTimeUtil::getInitialHoldTime(1), at(1, 45));
        QVERIFY(HoldTimeUtil::endsTomorrow(at(1, 45)));
    }

    // Zone 1 of the demo on Sundays: wake 07:30, home 09:00, (away 14:00, home 17:00 disabled),
    // sleep 23:00; Mondays start with wake 06:00.
    void initialFromSchedule_data()
    {
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("expected");
        // 2017-03-26 is a Sunday.
        QTest::newRow("next period today, disabled ones skipped")
            << "2017-03-26T10:00:00-04:00" << QDateTime(QDate(2017, 3, 26), QTime(14, 0), Qt::UTC)
            << at(23, 0);
        QTest::newRow("at a period's minute: the next one")
            << "2017-03-26T09:00:30-04:00" << QDateTime(QDate(2017, 3, 26), QTime(13, 0, 30), Qt::UTC)
            << at(23, 0);
    }
    void initialFromSchedule()
    {
        QFETCH(QString, localTime);
        QFETCH(QDateTime, now);
        QFETCH(int, expected);
        FakeClock clock(now);
        loadDemo(localTime);
        QCOMPARE(HoldTimeUtil::getInitialHoldTime(1), expected);
    }

    void initialAfterLastPeriodTakesTomorrowsFirst()
    {
        FakeClock clock(QDateTime(QDate(2017, 3, 27), QTime(3, 40), Qt::UTC));
        loadDemo(QStringLiteral("2017-03-26T23:40:00-04:00"));
        QCOMPARE(HoldTimeUtil::getInitialHoldTime(1), at(6, 0)); // Monday's wake
    }

    // Today or tomorrow by the wall control's clock, also when the device's date differs from
    // the wall control's (one side of either's midnight).
    void dayAcrossWallControlMidnight_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("hold");
        QTest::addColumn<bool>("tomorrow");
        // Wall control at 05:00 on Jan 2 while UTC is still Jan 1.
        QTest::newRow("ahead, later today") << utc(1, 23, 30) << "+05:30" << at(6, 0) << false;
        QTest::newRow("ahead, earlier") << utc(1, 23, 30) << "+05:30" << at(4, 0) << true;
        // Wall control at 19:30 on Jan 1 while UTC is already Jan 2.
        QTest::newRow("behind, earlier") << utc(2, 0, 30) << "-05:00" << at(18, 0) << true;
        QTest::newRow("behind, later today") << utc(2, 0, 30) << "-05:00" << at(20, 0) << false;
        QTest::newRow("this very minute is past") << utc(2, 0, 30) << "-05:00" << at(19, 30) << true;
        QTest::newRow("midnight after 23:59") << utc(2, 4, 59) << "-05:00" << 0 << true;
    }
    void dayAcrossWallControlMidnight()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, offset);
        QFETCH(int, hold);
        QFETCH(bool, tomorrow);
        FakeClock clock(now.addSecs(15));
        loadDemo(QStringLiteral("2024-01-01T12:00:00") + offset);
        QCOMPARE(HoldTimeUtil::endsTomorrow(hold), tomorrow);
    }

    // The proposed end follows the wall control's clock, not the device's.
    void estimatedFromWallControlClock()
    {
        FakeClock clock(utc(1, 23, 30));
        loadDemo(QStringLiteral("2024-01-01T12:00:00+05:30"));
        // No schedule period in the document: the wall control's 05:00 plus 3 hours.
        QString text = Fixtures::demo(QStringLiteral("system.xml"));
        text.remove(QRegularExpression(QStringLiteral("<program>.*?</program>"),
                                       QRegularExpression::DotMatchesEverythingOption));
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
        QCOMPARE(HoldTimeUtil::getInitialHoldTime(1), at(8, 0));
    }
};

QTEST_GUILESS_MAIN(tst_HoldTimeUtil)
#include "tst_HoldTimeUtil.moc"
