/*
 * Data-driven Qt tests for the earliest leave and return times, the conversion between an instant
 * and stepper fields, and the default set points. The date tests fix the device zone through a
 * seam and the current time through a fake clock before they call VacationDates, since the
 * minimums depend on both. The set-point test needs neither: it builds a system record from config
 * texts, lets VacationPlan change it in place and reads the fields back.
 */
#include "FakeClock.h"
#include "Seams.h"
#include "SystemDocument.h"
#include "data/MySolvaneSystemData.h"
#include "utils/TimeZoneUtil.h"
#include "viewModels/VacationDates.h"
#include "viewModels/VacationPlan.h"

#include <QtTest>

namespace {
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// The lambda outlives this call, so it holds its own copy of the zone; a captured reference would
// dangle once the function returns.
void useDeviceZone(const QByteArray &id)
{
    const QTimeZone zone(id);
    Seams::setDeviceTimeZone([zone] { return zone; });
}
} // namespace

// The vacation's date rules (minimums, shown clock fields, stored texts) and the set-point
// defaults, without screens.
class tst_VacationRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even a failed one, so a zone
    // set by one row does not reach the next.
    void cleanup() { Seams::setDeviceTimeZone(nullptr); }

    void minimums_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("vacstart");
        QTest::addColumn<QDateTime>("leave");
        QTest::addColumn<QDateTime>("back");
        const QByteArray ny("America/New_York");
        QTest::newRow("10:07 rounds up")
            << ny << utc(2026, 7, 1, 14, 7) << "" << utc(2026, 7, 1, 14, 15) << utc(2026, 7, 2, 14, 15);
        // The rounding goes up to a full quarter hour but adds nothing when the time is already on
        // one. The next row shows that even one millisecond past 14:15 moves the minimum to 14:30.
        QTest::newRow("on the quarter stays")
            << ny << utc(2026, 7, 1, 14, 15) << "" << utc(2026, 7, 1, 14, 15) << utc(2026, 7, 2, 14, 15);
        QTest::newRow("a millisecond past goes on") << ny << utc(2026, 7, 1, 14, 15, 0, 1) << ""
                                                    << utc(2026, 7, 1, 14, 30) << utc(2026, 7, 2, 14, 30);
        // The return minimum is the same wall-clock time on the next day, not 24 hours later.
        // 14:00 UTC is 09:00 in New York on March 13; clocks go forward overnight, so 09:00 on
        // March 14 is 13:00 UTC.
        QTest::newRow("a calendar day of 23 hours")
            << ny << utc(2027, 3, 1, 12, 0) << "2027-03-13T14:00:00-00:00" << utc(2027, 3, 1, 12, 0)
            << utc(2027, 3, 14, 13, 0);
        // The reverse case: 13:00 UTC is 09:00 on November 6, and after clocks go back 09:00 on
        // November 7 is 14:00 UTC.
        QTest::newRow("a calendar day of 25 hours")
            << ny << utc(2027, 3, 1, 12, 0) << "2027-11-06T13:00:00-00:00" << utc(2027, 3, 1, 12, 0)
            << utc(2027, 11, 7, 14, 0);
        QTest::newRow("a zone without daylight saving: 24 hours")
            << QByteArray("America/Phoenix") << utc(2027, 3, 1, 12, 0) << "2027-03-13T14:00:00-00:00"
            << utc(2027, 3, 1, 12, 0) << utc(2027, 3, 14, 14, 0);
        // The unreadable text is ignored, so the day is added to the rounded leave time of 14:15,
        // as with an empty start.
        QTest::newRow("a start that does not parse: the leave minimum")
            << ny << utc(2026, 7, 1, 14, 7) << "tomorrow" << utc(2026, 7, 1, 14, 15)
            << utc(2026, 7, 2, 14, 15);
    }
    void minimums()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, vacstart);
        QFETCH(QDateTime, leave);
        QFETCH(QDateTime, back);
        useDeviceZone(zone);
        FakeClock clock(now);
        QCOMPARE(VacationDates::leaveMinimum().toUTC(), leave);
        QCOMPARE(VacationDates::returnMinimum(vacstart).toUTC(), back);
    }

    // The steppers' fields at the wall control's offset and back to the same instant; the device's
    // own zone otherwise.
    void fieldsAndStoredTexts()
    {
        useDeviceZone("America/Los_Angeles");
        FakeClock clock(utc(2026, 1, 15, 12, 0));
        // 300 means minutes west of UTC, so 13:00 UTC shows as 08:00 here, while the device in Los
        // Angeles shows 05:00. Different offsets reveal a mix-up of the two zones.
        const VacationDates wall(TimeZoneUtil::lookupTimeZoneData(300, false));
        const VacationDates device(std::nullopt);
        const QDateTime instant = utc(2026, 1, 20, 13, 0);
        // Months count from 0, so 0 is January. The extra parentheses keep the macro from
        // splitting the braced list at its commas.
        QCOMPARE(wall.fieldsOf(instant), (VacationDates::Fields{2026, 0, 20, 8, 0}));
        QCOMPARE(device.fieldsOf(instant), (VacationDates::Fields{2026, 0, 20, 5, 0}));
        QCOMPARE(wall.instantOf({2026, 0, 20, 8, 0}).toUTC(), instant);
        QCOMPARE(device.instantOf({2026, 0, 20, 5, 0}).toUTC(), instant);
        QCOMPARE(VacationDates::storedText(wall.instantOf({2026, 0, 20, 8, 0})),
                 QStringLiteral("2026-01-20T13:00:00-00:00"));
        // Month 1 is February: day 31 is cut to the month's last day, 28 in 2027 and 29 in the
        // leap year 2028. It does not roll over into March.
        QCOMPARE(VacationDates::clamped({2027, 1, 31, 10, 0}), (VacationDates::Fields{2027, 1, 28, 10, 0}));
        QCOMPARE(VacationDates::clamped({2028, 1, 31, 10, 0}), (VacationDates::Fields{2028, 1, 29, 10, 0}));
        QVERIFY(!VacationDates::parse(QString()));
        QVERIFY(!VacationDates::parse(QStringLiteral("soon")));
    }

    void setPointDefaults_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty, F") << "F"
                                  << ""
                                  << ""
                                  << "" << QStringList{"off", "60", "80"};
        // The two temperatures are replaced as a pair. A 0 on either side discards the other value
        // too, so 62 becomes 60 here and 85 becomes 80 in the next row; the fan setting is kept.
        QTest::newRow("62 with 0") << "F"
                                   << "low"
                                   << "62"
                                   << "0" << QStringList{"low", "60", "80"};
        QTest::newRow("0 with 85") << "F"
                                   << "med"
                                   << "0"
                                   << "85" << QStringList{"med", "60", "80"};
        QTest::newRow("both set") << "F"
                                  << "high"
                                  << "64"
                                  << "78" << QStringList{"high", "64", "78"};
        QTest::newRow("empty, C") << "C"
                                  << ""
                                  << ""
                                  << "" << QStringList{"off", "15.5", "26.5"};
    }
    void setPointDefaults()
    {
        QFETCH(QString, units);
        QFETCH(QString, fan);
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(QStringList, after);
        const auto system = SystemDocument()
                                .config(QStringLiteral("cfgem"), units)
                                .config(QStringLiteral("vacfan"), fan)
                                .config(QStringLiteral("vacmint"), heat)
                                .config(QStringLiteral("vacmaxt"), cool)
                                .record();
        // This changes the record itself, so the comparison below reads the result from the same
        // object.
        VacationPlan::applySetPointDefaults(*system);
        QCOMPARE((QStringList{system->vacfan(), QString::number(system->vacmint()),
                              QString::number(system->vacmaxt())}),
                 after);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(tst_VacationRules)
#include "tst_VacationRules.moc"
