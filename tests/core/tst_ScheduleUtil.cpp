/*
 * Checks the weekly schedule lookup and the clock texts of ScheduleUtil. A small XML configuration
 * goes into the global Model, a wall time with its own offset is parsed, and the lookups read the
 * zone's program from that Model. Two clocks matter there: the wall time passed in picks the day
 * and the period, while the faked present moment and the device's zone decide the date and the
 * offset of the end time returned. Qt Test pairs a function ending in _data with the one of the
 * same name and runs the latter once for each row.
 */
#include "DateTimeOffset.h"
#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "utils/ScheduleUtil.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Zone 1 of the fixture: Sunday 06:00 wake, 08:00 away, 17:00 home, 22:00 sleep; Monday 05:00
// away (off), 07:00 "Home"; Tuesday only a disabled period; Wednesday none; Thursday one period
// with an unreadable time; Friday 18:00 away; Saturday 22:00 sleep and 09:00 manual, in that
// document order. Zone 2 has no program.
class tst_ScheduleUtil : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a row that
    // replaces the Model's configuration, as the clock-change rows do, starts the next one from
    // the fixture again.
    void init()
    {
        TestSupport::resetModel();
        Model::setSystemData(
            std::make_shared<MySolvaneSystemData>(Fixtures::text(QStringLiteral("zoned_system.xml"))));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("time");
        // The marker differs from the empty string because an activity can be found and still be
        // empty, as in the row with the unreadable time.
        QTest::addColumn<QString>("current"); // "-" for none
        QTest::addColumn<QString>("next");    // "-" for none
        // 2017-03-26 is a Sunday.
        QTest::newRow("a minute before a start") << "2017-03-26T07:59:00-04:00"
                                                 << "wake"
                                                 << "08:00";
        // A start belongs to the period it opens: at 08:00:30 "away" already runs and the next
        // start is 17:00.
        QTest::newRow("exactly at a start") << "2017-03-26T08:00:30-04:00"
                                            << "away"
                                            << "17:00";
        // Sunday 05:00 lies before Sunday's first start at 06:00, so the lookup steps back to
        // Saturday and takes its latest start, "sleep" at 22:00.
        QTest::newRow("before the first: previous day's last") << "2017-03-26T05:00:00-04:00"
                                                               << "sleep"
                                                               << "06:00";
        // Monday's first period in the document is 05:00, but it is switched off, so "sleep" ends
        // at 07:00.
        QTest::newRow("after the last: next day's first") << "2017-03-26T23:00:00-04:00"
                                                          << "sleep"
                                                          << "07:00";
        QTest::newRow("disabled period skipped") << "2017-03-27T06:59:00-04:00"
                                                 << "sleep"
                                                 << "07:00";
        // The stored "Home" comes back in lower case. The search for an end goes one day ahead
        // only: Tuesday has no enabled period, so there is no end even though Friday has a start.
        QTest::newRow("activity sanitised; no next day") << "2017-03-27T08:00:00-04:00"
                                                         << "home"
                                                         << "-";
        QTest::newRow("day without enabled periods") << "2017-03-28T12:00:00-04:00"
                                                     << "home"
                                                     << "-";
        // Looking back from Wednesday reaches Tuesday and stops there, although Monday's "home"
        // exists. Looking ahead reaches Thursday, whose one period has no readable time to end on.
        QTest::newRow("only one day back") << "2017-03-29T12:00:00-04:00"
                                           << "-"
                                           << "-";
        // Counted as starting at 00:00, Thursday's period is in force at 10:00. Its activity is
        // present but empty, which is not the same as "-".
        QTest::newRow("unreadable time sorts as midnight") << "2017-03-30T10:00:00-04:00"
                                                           << ""
                                                           << "18:00";
        // The document lists 22:00 before 09:00. Once sorted, 10:00 falls after the 09:00 "manual"
        // and before 22:00.
        QTest::newRow("periods sorted by time") << "2017-03-25T10:00:00-04:00"
                                                << "manual"
                                                << "22:00";
        QTest::newRow("Saturday's next is Sunday's first") << "2017-03-25T23:00:00-04:00"
                                                           << "sleep"
                                                           << "06:00";
        QTest::newRow("Sunday's previous is Saturday") << "2017-03-26T00:00:00-04:00"
                                                       << "sleep"
                                                       << "06:00";
        // The wall time at the value's own offset counts: Monday 01:00 there, Sunday 19:30 in UTC.
        QTest::newRow("wall time at own offset") << "2017-03-27T01:00:00+05:30"
                                                 << "sleep"
                                                 << "07:00";
        // This is the instant of the row above written in UTC. The two answers differ because the
        // day and the time are read at the offset the value carries.
        QTest::newRow("same instant in UTC") << "2017-03-26T19:30:00Z"
                                             << "home"
                                             << "22:00";
    }
    void lookup()
    {
        QFETCH(QString, time);
        QFETCH(QString, current);
        QFETCH(QString, next);
        // The clock stands years after the dates looked up, so an end time built on the schedule's
        // own date would fail the date check below.
        const QDateTime now(QDate(2024, 7, 10), QTime(12, 0), Seams::deviceTimeZone());
        FakeClock clock(now);
        const std::optional<DateTimeOffset> at = DateTimeOffset::parse(time);
        QVERIFY(at);

        const std::optional<QString> activity = ScheduleUtil::getCurrentScheduledActivity(*at, 1);
        // Presence is compared before content, so that "none" and an empty activity cannot pass
        // for each other.
        QCOMPARE(activity.has_value(), current != QLatin1String("-"));
        if (activity)
            QCOMPARE(*activity, current);

        const std::optional<DateTimeOffset> end = ScheduleUtil::getCurrentSchedulePeriodEndTime(*at, 1);
        QCOMPARE(end.has_value(), next != QLatin1String("-"));
        if (end) {
            // On the device's present date at the device's offset, whatever day the period is on.
            const QDateTime shown = end->toOriginal();
            QCOMPARE(shown.time().toString(QStringLiteral("HH:mm")), next);
            QCOMPARE(shown.time().second(), 0);
            QCOMPARE(shown.date(), now.date());
            // The expected offset is the one the device has at the end time itself, which can
            // differ from the offset of the time looked up.
            QCOMPARE(end->timezoneOffset(), DateTimeOffset::deviceOffsetAt(end->toMSecsSinceEpoch()));
        }
    }

    // The next start is today's wall time on the device: a start inside the spring-forward gap
    // moves forward by the gap, as the device's clock does, and never becomes the present moment.
    void nextStartOnClockChangeDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("time"); // the lookup, at the device's offset; also the clock
        QTest::addColumn<QString>("start");
        QTest::addColumn<QDateTime>("instant");
        // New York skips from 02:00 to 03:00, so the 02:30 start becomes 03:30 at -04:00, which is
        // 07:30 UTC.
        QTest::newRow("New York") << QByteArray("America/New_York") << "2017-03-12T01:00:00-05:00"
                                  << "03:30" << QDateTime(QDate(2017, 3, 12), QTime(7, 30), Qt::UTC);
        // The same gap at a half-hour offset: 02:30 becomes 03:30 at -02:30, which is 06:00 UTC.
        QTest::newRow("St John's") << QByteArray("America/St_Johns") << "2017-03-12T01:00:00-03:30"
                                   << "03:30" << QDateTime(QDate(2017, 3, 12), QTime(6, 0), Qt::UTC);
        // Chatham jumps from 02:45 to 03:45. At 02:40 the 02:30 period already runs, so the next
        // start is 03:00; it moves to 04:00 at +13:45, which is 14:15 UTC on the day before.
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham") << "2017-09-24T02:40:00+12:45"
                                 << "04:00" << QDateTime(QDate(2017, 9, 23), QTime(14, 15), Qt::UTC);
    }
    void nextStartOnClockChangeDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, time);
        QFETCH(QString, start);
        QFETCH(QDateTime, instant);
        const QTimeZone deviceZone(zone);
        Seams::setDeviceTimeZone([deviceZone] { return deviceZone; });
        // Sunday: 02:30 lies in the gaps of New York and St John's, 03:00 in Chatham's.
        auto period = [](int id, const char *at) {
            return QStringLiteral("<period id=\"%1\"><time>%2</time><activity>sleep</activity>"
                                  "<enabled>on</enabled></period>")
                .arg(id)
                .arg(QLatin1String(at));
        };
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(
            QStringLiteral("<system><config><zones><zone id=\"1\"><program><day id=\"Sunday\">") +
            period(1, "00:15") + period(2, "02:30") + period(3, "03:00") + period(4, "12:00") +
            QStringLiteral("</day></program></zone></zones></config></system>")));
        const std::optional<DateTimeOffset> at = DateTimeOffset::parse(time);
        QVERIFY(at);
        // The present has to be the change day itself, because the end time is built on the
        // device's current date and another date would have no gap.
        FakeClock clock(at->toLocal());

        const std::optional<DateTimeOffset> end = ScheduleUtil::getCurrentSchedulePeriodEndTime(*at, 1);
        QVERIFY(end);
        // QDateTime compares instants, so a local value can equal one given in UTC; the wall time
        // is checked separately on the next line.
        QCOMPARE(end->toLocal(), instant);
        QCOMPARE(end->toOriginal().time().toString(QStringLiteral("HH:mm")), start);
    }

    void zoneWithoutProgramAndSelectedZone()
    {
        const DateTimeOffset at = *DateTimeOffset::parse(QStringLiteral("2017-03-26T07:59:00-04:00"));
        QVERIFY(!ScheduleUtil::getCurrentScheduledActivity(at, 2));
        QVERIFY(!ScheduleUtil::getCurrentSchedulePeriodEndTime(at, 2));
        QVERIFY(!ScheduleUtil::getCurrentScheduledActivity(at, 9));
        // Without a zone the selected one is looked up.
        Model::setZoneIndex(1);
        QCOMPARE(ScheduleUtil::getCurrentScheduledActivity(at).value_or(QStringLiteral("-")),
                 QStringLiteral("wake"));
        Model::setZoneIndex(2);
        QVERIFY(!ScheduleUtil::getCurrentScheduledActivity(at));
        // No configuration at all.
        Model::setSystemData(nullptr);
        QVERIFY(!ScheduleUtil::getCurrentScheduledActivity(at, 1));
        QVERIFY(!ScheduleUtil::getCurrentSchedulePeriodEndTime(at, 1));
    }

    void minutesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes"); // -1 for not a valid time
        QTest::newRow("midnight") << "00:00" << 0;
        QTest::newRow("last minute") << "23:59" << 1439;
        QTest::newRow("24:00") << "24:00" << -1;
        QTest::newRow("one hour digit") << "7:30" << -1;
        QTest::newRow("minutes 60") << "12:60" << -1;
        QTest::newRow("trailing text") << "12:30pm" << -1;
        // In many regular expression dialects a closing $ also matches before a final line feed,
        // so this input needs a row of its own.
        QTest::newRow("final line feed") << "08:00\n" << -1;
    }
    void minutesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(ScheduleUtil::minutesOfDay(text).value_or(-1), minutes);
    }

    // Signed minutes of the day as the clock shows them, wrapped into the day.
    void timeTexts_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("military");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("shortForm");
        QTest::newRow("midnight") << 0 << u"00:00"_s << u"12:00am"_s << u"12:00a"_s;
        QTest::newRow("morning") << 6 * 60 << u"06:00"_s << u"6:00am"_s << u"6:00a"_s;
        QTest::newRow("quarter past") << 8 * 60 + 15 << u"08:15"_s << u"8:15am"_s << u"8:15a"_s;
        QTest::newRow("off the quarter hour") << 8 * 60 + 10 << u"08:10"_s << u"8:10am"_s << u"8:10a"_s;
        QTest::newRow("noon") << 12 * 60 << u"12:00"_s << u"12:00pm"_s << u"12:00p"_s;
        QTest::newRow("after noon") << 12 * 60 + 15 << u"12:15"_s << u"12:15pm"_s << u"12:15p"_s;
        QTest::newRow("evening") << 17 * 60 << u"17:00"_s << u"5:00pm"_s << u"5:00p"_s;
        QTest::newRow("last quarter") << 23 * 60 + 45 << u"23:45"_s << u"11:45pm"_s << u"11:45p"_s;
        // 1440 minutes wrap to 0, so the end of a day reads as midnight.
        QTest::newRow("end of the day") << 24 * 60 << u"00:00"_s << u"12:00am"_s << u"12:00a"_s;
        // -15 wraps to 1425, which is 23:45. The C++ remainder alone would keep the minus sign, as
        // -15 % 1440 is -15.
        QTest::newRow("before the day") << -15 << u"23:45"_s << u"11:45pm"_s << u"11:45p"_s;
    }
    void timeTexts()
    {
        QFETCH(int, minutes);
        QFETCH(QString, military);
        QFETCH(QString, formatted);
        QFETCH(QString, shortForm);
        QCOMPARE(ScheduleUtil::militaryTime(minutes), military);
        QCOMPARE(ScheduleUtil::formattedTime(minutes), formatted);
        QCOMPARE(ScheduleUtil::shortTime(minutes), shortForm);
    }

    // The schedule's own forms agree with the model's date-time forms at every quarter hour.
    void timeTextsMatchTheModelForms()
    {
        FakeClock clock(FakeClock::statusMoment());
        const QDate day(2017, 3, 25); // no change of offset in any test zone
        for (int minutes = 0; minutes < ScheduleUtil::MINUTES_PER_DAY; minutes += 15) {
            // Division and remainder split the minutes into a QTime: 1425 gives 23 and 45. Staying
            // below a full day keeps the hour within QTime's range.
            const QDateTime at(day, QTime(minutes / 60, minutes % 60), Seams::deviceTimeZone());
            QCOMPARE(ScheduleUtil::formattedTime(minutes), Model::getFormattedTime(at));
            QCOMPARE(ScheduleUtil::militaryTime(minutes), Model::getMilitaryTime(at));
        }
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The moc output is included after the class
// because it needs the full definition, which exists only in this source file.
QTEST_GUILESS_MAIN(tst_ScheduleUtil)
#include "tst_ScheduleUtil.moc"
