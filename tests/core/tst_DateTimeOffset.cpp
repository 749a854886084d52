/*
 * Checks how date texts and date fields become an instant plus an offset, and how these are
 * written back, compared and named by time zone. Offsets are minutes with the sign of JavaScript's
 * getTimezoneOffset: positive west of UTC, so -04:00 is 240 and +05:30 is -330. Tests that depend
 * on the device set its zone through a seam first, and cleanup takes the seam away again; tests
 * that depend on the present moment hold a fake clock. Expected instants are built in UTC, so they
 * don't depend on the zone of the machine.
 */
#include "DateTimeOffset.h"
#include "FakeClock.h"
#include "Seams.h"
#include "utils/DateUtil.h"
#include "utils/TimeZoneUtil.h"

#include <QScopeGuard>
#include <QtTest>

namespace {
// The month counts from 1 as in QDate, unlike the month of DateTimeOffset::fromFields, which
// counts from 0.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

void useDeviceZone(const QByteArray &id)
{
    const QTimeZone zone(id);
    // The zone is captured by value, because the seam calls the function long after this one has
    // returned.
    Seams::setDeviceTimeZone([zone] { return zone; });
}
} // namespace

class tst_DateTimeOffset : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row too, also when a check failed, so a zone set by one row doesn't
    // reach the next.
    void cleanup() { Seams::setDeviceTimeZone(nullptr); }

    // Texts with a designator: instant, offset and the text form written back.
    void readsAndWrites_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("utcForm");
        QTest::addColumn<QString>("written");
        // 01:41 at four hours behind UTC is 05:41 UTC, and the offset is +240.
        QTest::newRow("west of UTC") << "2017-03-25T01:41:00-04:00" << utc(2017, 3, 25, 5, 41) << 240.0
                                     << false << "2017-03-25T01:41:00-04:00";
        QTest::newRow("Z") << "2012-09-25T20:52:09Z" << utc(2012, 9, 25, 20, 52, 9) << 0.0 << true
                           << "2012-09-25T20:52:09Z";
        // East of UTC the offset is negative: 09:15:30 minus 5:30 is 03:45:30 UTC.
        QTest::newRow("half hour east") << "2016-07-01T09:15:30+05:30" << utc(2016, 7, 1, 3, 45, 30) << -330.0
                                        << false << "2016-07-01T09:15:30+05:30";
        QTest::newRow("east without colon") << "2016-07-01T09:15:30+0530" << utc(2016, 7, 1, 3, 45, 30)
                                            << -330.0 << false << "2016-07-01T09:15:30+05:30";
        // A numeric zero gives the same offset as Z but isn't the UTC form, so it is written back
        // as +00:00. The minus sign of -00:00 is lost.
        QTest::newRow("numeric zero is not Z") << "2012-01-01T21:00:00-00:00" << utc(2012, 1, 1, 21, 0) << 0.0
                                               << false << "2012-01-01T21:00:00+00:00";
        // One-digit months and days are read, and written back with two digits.
        QTest::newRow("one-digit month and day")
            << "2013-1-1T17:00:00Z" << utc(2013, 1, 1, 17, 0) << 0.0 << true << "2013-01-01T17:00:00Z";
        QTest::newRow("one-digit day") << "2012-01-1T21:00:00-00:00" << utc(2012, 1, 1, 21, 0) << 0.0 << false
                                       << "2012-01-01T21:00:00+00:00";
        // The fraction is a decimal part of a second, so .5 is 500 ms and not 5 ms. On writing,
        // trailing zeros are left out.
        QTest::newRow("fraction") << "2015-06-01T10:00:05.5-05:00" << utc(2015, 6, 1, 15, 0, 5, 500) << 300.0
                                  << false << "2015-06-01T10:00:05.5-05:00";
        // Digits beyond the millisecond are cut off, not rounded: .2509 gives 250 ms, where
        // rounding would give 251.
        QTest::newRow("long fraction") << "2015-06-01T10:00:15.2509Z" << utc(2015, 6, 1, 10, 0, 15, 250)
                                       << 0.0 << true << "2015-06-01T10:00:15.25Z";
        QTest::newRow("no seconds") << "2015-06-01T10:00-03:30" << utc(2015, 6, 1, 13, 30) << 210.0 << false
                                    << "2015-06-01T10:00:00-03:30";
        // Hour 24 is read as midnight at the end of the day, so the date moves on to 2 June.
        QTest::newRow("end of day") << "2015-06-01T24:00:00Z" << utc(2015, 6, 2, 0, 0) << 0.0 << true
                                    << "2015-06-02T00:00:00Z";
        QTest::newRow("across the year") << "2015-12-31T23:30:00-01:00" << utc(2016, 1, 1, 0, 30) << 60.0
                                         << false << "2015-12-31T23:30:00-01:00";
    }
    void readsAndWrites()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        QFETCH(double, offset);
        QFETCH(bool, utcForm);
        QFETCH(QString, written);
        // A text with a designator must give the same result on every device, so each row runs in
        // a zone at UTC, one west and one east of it.
        for (const QByteArray zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
            useDeviceZone(zone);
            const auto value = DateTimeOffset::parse(text);
            // A failed QVERIFY2 names the zone and returns from the test, so the lines below don't
            // dereference an empty optional.
            QVERIFY2(value, zone.constData());
            QCOMPARE(value->toMSecsSinceEpoch(), instant.toMSecsSinceEpoch());
            QCOMPARE(value->offset(), offset);
            QCOMPARE(value->isUtcForm(), utcForm);
            QCOMPARE(value->toString(), written);
            // What was written must read back as an equal value, also for rows where the written
            // text differs from the one first read.
            QCOMPARE(DateTimeOffset::parse(value->toString()), value);
        }
    }

    void refusesUnreadableText_data()
    {
        QTest::addColumn<QString>("text");
        // Among these are a day that its month doesn't have, hour 24 with minutes other than zero,
        // an offset of 25 hours, a colon or a decimal point with nothing behind it, and a year of
        // two digits. A one-digit hour is refused although one-digit months and days are accepted.
        for (const char *text : {"", "garbage", "2017-13-01T00:00:00Z", "2017-02-30T00:00:00Z",
                                 "2017-03-25T25:00:00Z", "2017-03-25T24:30:00Z", "2017-03-25T10:60:00Z",
                                 "2017-03-25T10:00:00+25:00", "2017-03-25T10:00:00-04:", "17-03-25T10:00:00Z",
                                 "2017-03-25T10:00:00Zjunk", "2017-03-25T1:00:00Z", "2017-03-25T10:00:00."})
            QTest::newRow(text) << QString::fromLatin1(text);
        // The "" above gives an empty QString that isn't null, so null needs a row of its own.
        QTest::newRow("null") << QString();
    }
    void refusesUnreadableText()
    {
        QFETCH(QString, text);
        QVERIFY(!DateTimeOffset::parse(text));
    }

    // The offset is looked up for the date in the text: January gives 300 and 08:00 is 13:00 UTC,
    // July gives 240 and 08:00 is 12:00 UTC. One offset for both would put one of them an hour
    // off.
    void withoutDesignatorUsesDeviceTime()
    {
        useDeviceZone("America/New_York");
        const auto winter = DateTimeOffset::parse("2017-01-15T08:00:00");
        const auto summer = DateTimeOffset::parse("2017-07-15T08:00:00");
        QVERIFY(winter && summer);
        QCOMPARE(winter->offset(), 300.0);
        QCOMPARE(winter->toMSecsSinceEpoch(), utc(2017, 1, 15, 13, 0).toMSecsSinceEpoch());
        QCOMPARE(summer->offset(), 240.0);
        QCOMPARE(summer->toMSecsSinceEpoch(), utc(2017, 7, 15, 12, 0).toMSecsSinceEpoch());
        // The text had no designator, but the written form states the offset that was used, so it
        // names the same instant on any device.
        QCOMPARE(summer->toString(), "2017-07-15T08:00:00-04:00");
    }

    // Text without designator and fields are device wall time: on a clock-change day the hours
    // after the change are not an hour off, a time in the spring-forward gap moves forward by the
    // gap, and of a time that occurs twice the first counts.
    void clockChangeDaysAreWallTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("instant");
        QTest::addColumn<QString>("written");
        // Noon is after the change at 02:00, so offset 240 counts and the instant is 16:00 UTC.
        // With the offset of midnight, 300, it would be 17:00.
        QTest::newRow("New York, spring") << QByteArray("America/New_York") << "2017-03-12T12:00:00"
                                          << utc(2017, 3, 12, 16, 0) << "2017-03-12T12:00:00-04:00";
        QTest::newRow("New York, autumn") << QByteArray("America/New_York") << "2017-11-05T12:00:00"
                                          << utc(2017, 11, 5, 17, 0) << "2017-11-05T12:00:00-05:00";
        // 02:30 doesn't exist on this day. Read with the offset before the change, 300, it is
        // 07:30 UTC, which the clock shows as 03:30 at -04:00.
        QTest::newRow("New York, in the gap") << QByteArray("America/New_York") << "2017-03-12T02:30:00"
                                              << utc(2017, 3, 12, 7, 30) << "2017-03-12T03:30:00-04:00";
        // 01:30 occurs at -04:00 and again at -05:00. The first one is 05:30 UTC; the second would
        // be 06:30.
        QTest::newRow("New York, twice") << QByteArray("America/New_York") << "2017-11-05T01:30:00"
                                         << utc(2017, 11, 5, 5, 30) << "2017-11-05T01:30:00-04:00";
        QTest::newRow("St John's, spring") << QByteArray("America/St_Johns") << "2017-03-12T12:00:00"
                                           << utc(2017, 3, 12, 14, 30) << "2017-03-12T12:00:00-02:30";
        // In the southern hemisphere daylight saving ends in April. Noon is after the change, at
        // +12:45, and 12:00 minus 12:45 falls on the day before in UTC.
        QTest::newRow("Chatham, autumn") << QByteArray("Pacific/Chatham") << "2017-04-02T12:00:00"
                                         << utc(2017, 4, 1, 23, 15) << "2017-04-02T12:00:00+12:45";
        // This gap doesn't start on a full hour: it runs from 02:45 to 03:45, so 03:00 lies within
        // it and moves to 04:00.
        QTest::newRow("Chatham, in the gap") << QByteArray("Pacific/Chatham") << "2017-09-24T03:00:00"
                                             << utc(2017, 9, 23, 14, 15) << "2017-09-24T04:00:00+13:45";
    }
    void clockChangeDaysAreWallTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, text);
        QFETCH(QDateTime, instant);
        QFETCH(QString, written);
        useDeviceZone(zone);
        const auto value = DateTimeOffset::parse(text);
        QVERIFY(value);
        // QDateTime compares instants, so a device-time value can equal an expected one given in
        // UTC.
        QCOMPARE(value->toLocal(), instant);
        QCOMPARE(value->toString(), written);

        // Used just to split the text into date and time fields; the instant of this QDateTime
        // isn't looked at.
        const QDateTime fields = QDateTime::fromString(text, Qt::ISODate);
        // fromFields counts months from 0, so March goes in as 2. With no offset given, the fields
        // are read as device wall time and must give the same result as the text.
        const DateTimeOffset fromFields =
            DateTimeOffset::fromFields(fields.date().year(), fields.date().month() - 1, fields.date().day(),
                                       fields.time().hour(), fields.time().minute());
        QCOMPARE(fromFields.toLocal(), instant);
        QCOMPARE(fromFields.toString(), written);
        // The number is a clock reading, not time elapsed since midnight: noon is 43,200,000 ms
        // also on a day of 23 or 25 hours. Adding it to the instant of midnight would be an hour
        // off after a change.
        QCOMPARE(DateTimeOffset::deviceWallTime(fields.date(), fields.time().msecsSinceStartOfDay()),
                 instant);
    }

    // toOffset gives a device-time date whose fields are the wall time at that offset,
    // in either daylight-saving season of the device.
    void showsWallTimeAtAnOffset()
    {
        for (const QByteArray zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
            useDeviceZone(zone);
            for (const char *text : {"2017-01-15T08:00:00-05:00", "2017-07-15T08:00:00-04:00"}) {
                const auto value = DateTimeOffset::parse(text);
                QVERIFY(value);
                const QDateTime original = value->toOriginal();
                // The result carries the device's zone but the fields of the original offset. On
                // the Kolkata device it says 08:00 India time, which isn't the instant of the
                // value; such dates are for showing, not for comparing.
                QCOMPARE(original.timeZone(), QTimeZone(zone));
                QCOMPARE(original.time(), QTime(8, 0));
                // 08:00 at -05:00 is 13:00 UTC, and 5:30 more is 18:30. In July, 08:00 at -04:00
                // is 12:00 UTC, which gives 17:30.
                QCOMPARE(value->toOffset(-330).time(),
                         value->offset() == 300 ? QTime(18, 30) : QTime(17, 30));
                QCOMPARE(value->toUtc().time(), value->offset() == 300 ? QTime(13, 0) : QTime(12, 0));
                // toLocal, unlike the shifted dates above, keeps the instant.
                QCOMPARE(value->toLocal().toMSecsSinceEpoch(), value->toMSecsSinceEpoch());
            }
        }
    }

    void fromDateTakesDeviceFieldsAsWallTime()
    {
        useDeviceZone("America/New_York");
        // A July date on a device at offset 240, written at 300: the instant moves an hour later.
        const QDateTime shown(QDate(2017, 7, 4), QTime(9, 30), QTimeZone("America/New_York"));
        // Only the fields of the date count when an offset is given. 09:30 at 240 was 13:30 UTC;
        // the same 09:30 at 300 is 14:30 UTC.
        const DateTimeOffset atCentral = DateTimeOffset::fromDateTime(shown, 300);
        QCOMPARE(atCentral.offset(), 300.0);
        QCOMPARE(atCentral.toMSecsSinceEpoch() - shown.toMSecsSinceEpoch(), 60 * 60000LL);
        QCOMPARE(atCentral.toOriginal().time(), QTime(9, 30));
        QCOMPARE(atCentral.toString(), "2017-07-04T09:30:00-05:00");
        // No offset, or NaN, means the device's offset at that date: the instant stays.
        for (const std::optional<double> none :
             {std::optional<double>(), std::optional<double>(std::nan(""))}) {
            const DateTimeOffset atDevice = DateTimeOffset::fromDateTime(shown, none);
            QCOMPARE(atDevice.offset(), 240.0);
            QCOMPARE(atDevice.toMSecsSinceEpoch(), shown.toMSecsSinceEpoch());
            // An offset taken from the device counts as numeric, so the value isn't written with
            // Z.
            QVERIFY(!atDevice.isUtcForm());
        }
        // A January date gets the winter offset.
        QCOMPARE(DateTimeOffset::fromDateTime(utc(2017, 1, 4, 12, 0)).offset(), 300.0);
        // Offset 0 is a wall control at UTC: the fields are read as UTC wall time, never as device time.
        const DateTimeOffset atUtc = DateTimeOffset::fromDateTime(shown, 0);
        QCOMPARE(atUtc.offset(), 0.0);
        QVERIFY(!atUtc.isUtcForm());
        QCOMPARE(atUtc.toMSecsSinceEpoch(), utc(2017, 7, 4, 9, 30).toMSecsSinceEpoch());
        QCOMPARE(atUtc.toString(), "2017-07-04T09:30:00+00:00");
        // The vacation screens' round trip: show at the wall control's offset, store back.
        const auto stored = DateTimeOffset::parse("2017-07-04T22:15:00-07:00");
        // toOffset puts 22:15 into a device-time date, and fromDateTime reads these fields at 420
        // again, giving 05:15 UTC on 5 July as before. Both calls need the same offset, or the
        // instant moves by the difference.
        QCOMPARE(DateTimeOffset::fromDateTime(stored->toOffset(420), 420).toMSecsSinceEpoch(),
                 stored->toMSecsSinceEpoch());
    }

    void numericOffsetDesignator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("colon") << "2017-03-25T01:41:00-04:00" << true;
        QTest::newRow("no colon") << "2017-03-25T01:41:00+0530" << true;
        // Hours without minutes are enough for a designator, also behind a time without seconds.
        QTest::newRow("hours only") << "2017-03-25T01:41-04" << true;
        QTest::newRow("fraction") << "2017-03-25T01:41:00.5+01:00" << true;
        QTest::newRow("basic format") << "20170325T0141-0400" << true;
        QTest::newRow("Z") << "2017-03-25T05:41:00Z" << false;
        QTest::newRow("no designator") << "2017-03-25T01:41:00" << false;
        // The final "-15" has the look of an offset in hours, but without a time part it is the
        // day of the month.
        QTest::newRow("date only") << "2017-03-15" << false;
        // This check is stricter than parse, which does read one-digit months and days.
        QTest::newRow("one-digit month") << "2013-1-1T17:00:00-05:00" << false;
        QTest::newRow("hours out of range") << "2017-03-25T01:41:00-24:00" << false;
        QTest::newRow("empty") << "" << false;
        // In many regular expressions $ also matches before a final line feed; here the text must
        // really end with the offset.
        QTest::newRow("final line feed") << "2017-03-25T01:41:00-04:00\n" << false;
    }
    void numericOffsetDesignator()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(DateTimeOffset::hasNumericOffset(text), numeric);
    }

    void invalidDateIsThePresentMoment()
    {
        // With the clock held still, "now" inside fromDateTime and the clock read by the check are
        // the same millisecond.
        FakeClock clock(utc(2020, 5, 6, 7, 8));
        QCOMPARE(DateTimeOffset::fromDateTime(QDateTime()).toMSecsSinceEpoch(),
                 clock.now().toMSecsSinceEpoch());
    }

    void fromFields()
    {
        useDeviceZone("Asia/Kolkata");
        // Month 11 is December, and the last argument is the offset. As it is given, the Kolkata
        // device zone has no effect: the text ends in -05:00, not +05:30.
        const DateTimeOffset value = DateTimeOffset::fromFields(2018, 11, 31, 23, 59, 58, 250, 300);
        QCOMPARE(value.toString(), "2018-12-31T23:59:58.25-05:00");
    }

    void compares()
    {
        const auto a = DateTimeOffset::parse("2017-03-25T01:41:00-04:00");
        const auto sameInstant = DateTimeOffset::parse("2017-03-25T05:41:00Z");
        const auto farLater = DateTimeOffset::parse("2017-06-25T05:41:00Z");
        QCOMPARE(a->compare(a), 0);
        // Only the instants count: the two texts differ in offset and form, yet both are 05:41
        // UTC.
        QCOMPARE(a->compare(sameInstant), 0);
        // The result is this value minus the argument in milliseconds, so an argument one hour
        // later gives -3600000.
        QCOMPARE(a->compare(a->toLocal().addSecs(3600)), -3600000LL);
        // Having no value to compare with, or an invalid date as below, gives 1, as if this value
        // were the later one.
        QCOMPARE(a->compare(std::nullopt), 1);
        QCOMPARE(a->compare(QDateTime()), 1);
        // More than 25 days apart: the sign survives (no 32-bit overflow).
        QVERIFY(a->compare(farLater) < 0);
        QVERIFY(farLater->compare(a) > 0);
        // From 25 March to 25 June is 92 days, or 7,948,800,000 ms, well above the 32-bit limit of
        // 2,147,483,647. The LL makes the whole product 64-bit.
        QCOMPARE(farLater->compare(a), 92LL * 24 * 3600 * 1000);
    }

    void lookupTimeZoneData_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("isDst");
        QTest::addColumn<QString>("abbr");
        QTest::addColumn<QString>("name");
        // Offset 240 alone doesn't decide the name: with daylight saving it is Eastern time,
        // without it Atlantic time, as in the next row.
        QTest::newRow("EDT") << 240.0 << true << "EDT"
                             << "Eastern Daylight Time";
        QTest::newRow("AST") << 240.0 << false << "AST"
                             << "Atlantic Standard Time";
        QTest::newRow("first of equal rows") << 180.0 << false << "PMST"
                                             << "Pierre & Miquelon Standard Time";
        QTest::newRow("daylight zero") << 0.0 << true << "EGST"
                                       << "Eastern Greenland Summer Time";
        QTest::newRow("standard zero") << 0.0 << false << "UTC +00:00"
                                       << "UTC +00:00";
        // When no zone is listed for the pair of offset and daylight state, the name is made from
        // the offset, with the sign turned round: 330 minutes west becomes -05:30. The same text
        // serves as abbreviation and name.
        QTest::newRow("made up west") << 330.0 << false << "UTC -05:30"
                                      << "UTC -05:30";
        QTest::newRow("made up east") << -60.0 << true << "UTC +01:00"
                                      << "UTC +01:00";
        QTest::newRow("India") << -330.0 << false << "UTC +05:30"
                               << "UTC +05:30";
        // Without a usable offset no name is made up; both texts are empty.
        QTest::newRow("NaN") << std::nan("") << false << ""
                             << "";
    }
    void lookupTimeZoneData()
    {
        QFETCH(double, offset);
        QFETCH(bool, isDst);
        QFETCH(QString, abbr);
        QFETCH(QString, name);
        const TimeZoneData row = TimeZoneUtil::lookupTimeZoneData(offset, isDst);
        QCOMPARE(row.abbr, abbr);
        QCOMPARE(row.name, name);
        QCOMPARE(row.isDst, isDst);
        // NaN isn't equal to itself, so the offset is compared just for real numbers.
        if (!std::isnan(offset))
            QCOMPARE(row.offset, offset);
    }

    // Offset and daylight-saving state both come from the date asked about, not from today.
    void timeZoneDataOfADate_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("abbr");
        QTest::addColumn<bool>("observingNow");
        // The clock stands in July and the date in January. The name must follow the date, EST,
        // while isObservingDst takes no date and answers for the clock, so it is true.
        QTest::newRow("winter date in summer") << QByteArray("America/New_York") << utc(2017, 7, 1, 12, 0)
                                               << utc(2017, 1, 10, 12, 0) << "EST" << true;
        QTest::newRow("summer date in winter") << QByteArray("America/New_York") << utc(2017, 1, 10, 12, 0)
                                               << utc(2017, 7, 1, 12, 0) << "EDT" << false;
        QTest::newRow("summer date in summer") << QByteArray("America/Los_Angeles") << utc(2017, 7, 1, 12, 0)
                                               << utc(2017, 8, 1, 12, 0) << "PDT" << true;
        // An invalid date takes the clock's December date, hence CST and not CDT.
        QTest::newRow("no date means now")
            << QByteArray("America/Chicago") << utc(2017, 12, 1, 12, 0) << QDateTime() << "CST" << false;
        QTest::newRow("no daylight saving") << QByteArray("Asia/Kolkata") << utc(2017, 7, 1, 12, 0)
                                            << utc(2017, 1, 1, 12, 0) << "UTC +05:30" << false;
        QTest::newRow("UTC device") << QByteArray("UTC") << utc(2017, 7, 1, 12, 0) << utc(2017, 1, 1, 12, 0)
                                    << "UTC +00:00" << false;
    }
    void timeZoneDataOfADate()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(QString, abbr);
        QFETCH(bool, observingNow);
        useDeviceZone(zone);
        // The zone and the clock must both be in place before the two calls below, as "now" and
        // its daylight-saving state depend on them.
        FakeClock clock(now);
        QCOMPARE(TimeZoneUtil::getTimeZoneData(date).abbr, abbr);
        QCOMPARE(TimeZoneUtil::isObservingDst(), observingNow);
    }

    // The system zone is kept between asks, yet a change of TZ or of the seam shows at once.
    void deviceZoneFollowsTheSystemAndTheSeam()
    {
        const QByteArray tz = qgetenv("TZ");
        // A failed QCOMPARE returns at once, so the guard is what puts TZ back on that path as
        // well. Otherwise later tests would run in the wrong zone.
        const auto restore = qScopeGuard([tz] { qputenv("TZ", tz); });
        qputenv("TZ", "Asia/Kolkata");
        QCOMPARE(Seams::deviceTimeZone().id(), QByteArray("Asia/Kolkata"));
        // A zone kept from the first ask without looking at TZ again would still be Kolkata here.
        qputenv("TZ", "America/New_York");
        QCOMPARE(Seams::deviceTimeZone().id(), QByteArray("America/New_York"));
        // A zone set through the seam wins over TZ. Setting the seam to null below gives New York,
        // the present value of TZ, and not the zone kept before.
        useDeviceZone("Europe/Paris");
        QCOMPARE(Seams::deviceTimeZone().id(), QByteArray("Europe/Paris"));
        Seams::setDeviceTimeZone(nullptr);
        QCOMPARE(Seams::deviceTimeZone().id(), QByteArray("America/New_York"));
    }

    void dayAbbreviation()
    {
        QCOMPARE(DateUtil::getDayAbbreviation(0), "Sun");
        QCOMPARE(DateUtil::getDayAbbreviation(6), "Sat");
        // Fractions are cut towards zero: 3.9 is day 3. Likewise -0.5 becomes 0, Sunday; rounding
        // down would make it -1 and give an empty text.
        QCOMPARE(DateUtil::getDayAbbreviation(3.9), "Wed");
        QCOMPARE(DateUtil::getDayAbbreviation(-0.5), "Sun");
        // A text is looked up as the full English day name in exact case, so "saturday" finds
        // nothing.
        QCOMPARE(DateUtil::getDayAbbreviation(QStringLiteral("Saturday")), "Sat");
        QCOMPARE(DateUtil::getDayAbbreviation(QStringLiteral("saturday")), "");
        // Numbers outside 0 to 6, and NaN, give an empty text instead of wrapping round to another
        // day.
        QCOMPARE(DateUtil::getDayAbbreviation(-1), "");
        QCOMPARE(DateUtil::getDayAbbreviation(7), "");
        QCOMPARE(DateUtil::getDayAbbreviation(std::nan("")), "");
    }
};

QTEST_GUILESS_MAIN(tst_DateTimeOffset)
#include "tst_DateTimeOffset.moc"
