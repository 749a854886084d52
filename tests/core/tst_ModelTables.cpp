/*
 * Checks the lookup tables and text functions of Model: picker rows, mode colours, labels, time
 * formats and the reading of "HH:mm" texts. Most checks are table-driven: a slot ending in _data
 * fills rows, and Qt Test runs the slot of the same name once per row, fetching the columns by
 * name. The state the tests share is the device time zone held by Seams, which some tests replace
 * and cleanup puts back. Tests that depend on the present moment also create a FakeClock before
 * calling Model.
 */
#include "FakeClock.h"
#include "Seams.h"
#include "data/Model.h"
#include "text/Texts.h"

#include <QtTest>

class tst_ModelTables : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row as well as after plain tests, and also when a failed
    // check left the test early, so a replaced zone cannot reach the next row.
    void cleanup() { Seams::setDeviceTimeZone(nullptr); }

    void pickerRows()
    {
        const auto &hours = Model::hourDataProvider;
        QCOMPARE(hours.size(), 24);
        // A row's value is the hour from 0 to 23 and equals its index. The label is on the
        // twelve-hour clock, so 0 and 12 both read 12, and 13 reads 13 - 12 = "1p".
        QCOMPARE(hours.at(0), (Model::LabelValue{"12a", 0}));
        QCOMPARE(hours.at(11), (Model::LabelValue{"11a", 11}));
        QCOMPARE(hours.at(12), (Model::LabelValue{"12p", 12}));
        QCOMPARE(hours.at(13), (Model::LabelValue{"1p", 13}));
        QCOMPARE(hours.at(23), (Model::LabelValue{"11p", 23}));
        QCOMPARE(Model::monthDataProvider.size(), 12);
        // Month values count from 0, while QDate counts months from 1, so a picked value needs 1
        // added before it goes into a QDate.
        QCOMPARE(Model::monthDataProvider.at(0), (Model::LabelValue{"Jan", 0}));
        QCOMPARE(Model::monthDataProvider.at(11), (Model::LabelValue{"Dec", 11}));
        QCOMPARE(Model::DAYS.size(), 7);
        QCOMPARE(Model::getDay(0), "Sunday");
        QCOMPARE(Model::getDay(6), "Saturday");
        // An index outside 0 to 6, on either side, gives an empty text.
        QCOMPARE(Model::getDay(7), "");
        QCOMPARE(Model::getDay(-1), "");
        QCOMPARE(Model::DAYS_SHORT.at(3), "Wed");
    }

    void statusColours_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<quint32>("colour");
        // The heating modes share one colour. Plain literals fit the QString column because Qt
        // Test stores a streamed const char * as a QString; the u suffix makes the number match
        // the quint32 column.
        for (const char *heat :
             {"heat", "hpheat", "elecheat", "gasheat", "hydronic", "hpelectheat", "hphydronic", "hpgas"})
            QTest::newRow(heat) << heat << 0xFF0000u;
        QTest::newRow("cool") << "cool" << 0x00CCF8u;
        QTest::newRow("dehumidify") << "dehumidify" << 0x00CCF8u;
        // Colour 0 is the answer for "off" and also for a mode that is not recognised. Matching is
        // by exact letter case, so "Heat" gets 0 and not the heating colour.
        QTest::newRow("off") << "off" << 0u;
        QTest::newRow("capital letter") << "Heat" << 0u;
        QTest::newRow("null") << QString() << 0u;
    }
    void statusColours()
    {
        QFETCH(QString, mode);
        QFETCH(quint32, colour);
        QCOMPARE(Model::getSystemStatusModeColor(mode), colour);
    }

    // Each value goes to its own key of "content"; anything else, letter case included, gives "".
    void labels_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // Expected texts are looked up by key, so these rows check which key a value leads to and
        // stay valid if the wording changes. The wording itself is checked in englishLabels.
        const auto content = [](const char *key) { return Texts::content(QString::fromLatin1(key)); };
        QTest::newRow("status heat") << "status"
                                     << "heat" << content("status1");
        QTest::newRow("status dehumidify") << "status"
                                           << "dehumidify" << content("status3");
        QTest::newRow("status hpgas") << "status"
                                      << "hpgas" << content("status10");
        QTest::newRow("status hphydronic") << "status"
                                           << "hphydronic" << content("status9");
        // "off" has no status text, although it does have a mode text further down.
        QTest::newRow("status off") << "status"
                                    << "off"
                                    << "";
        QTest::newRow("status Heat") << "status"
                                     << "Heat"
                                     << "";
        // A mode text is built from two entries joined by ": ", as in "Mode: Auto" for "auto".
        QTest::newRow("mode heat") << "mode"
                                   << "heat" << content("mode") + ": " + content("heat");
        QTest::newRow("mode fanonly") << "mode"
                                      << "fanonly" << content("mode") + ": " + content("fanonly");
        QTest::newRow("mode off") << "mode"
                                  << "off" << content("mode") + ": " + content("off");
        // The reverse of "off": dehumidify has a status text but no mode text.
        QTest::newRow("mode dehumidify") << "mode"
                                         << "dehumidify"
                                         << "";
        QTest::newRow("mode Heat") << "mode"
                                   << "Heat"
                                   << "";
        // Fan values are found in differing letter case ("AUTO", "Med", "high", and "LOW" in
        // englishLabels), unlike the status and mode values above.
        QTest::newRow("fan AUTO") << "fan"
                                  << "AUTO" << content("auto");
        // A fan value of "off" shows the text for auto.
        QTest::newRow("fan off") << "fan"
                                 << "off" << content("auto");
        QTest::newRow("fan Med") << "fan"
                                 << "Med" << content("med");
        QTest::newRow("fan high") << "fan"
                                  << "high" << content("high");
        QTest::newRow("fan medium") << "fan"
                                    << "medium"
                                    << "";
        QTest::newRow("fan null") << "fan" << QString() << "";
    }
    void labels()
    {
        QFETCH(QString, kind);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QString result;
        // Any kind other than "status" and "mode" is taken as a fan value, so a new kind of row
        // needs its own branch here.
        if (kind == "status")
            result = Model::getSystemStatusModeString(value);
        else if (kind == "mode")
            result = Model::getModeLocalized(value);
        else
            result = Model::getFanDisplayValue(value);
        QCOMPARE(result, text);
    }

    void englishLabels()
    {
        // Literal wording, so these checks need the English texts to be the ones in use.
        QCOMPARE(Model::getSystemStatusModeString("cool"), "Cooling");
        QCOMPARE(Model::getModeLocalized("auto"), "Mode: Auto");
        QCOMPARE(Model::getFanDisplayValue("LOW"), "Low");
        QCOMPARE(Model::getDayLocalized(0), "Sunday");
        QCOMPARE(Model::getDayLocalized(6), "Saturday");
        QCOMPARE(Model::getDayLocalized(7), "");
    }

    void timeTexts_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("twelveHour");
        QTest::addColumn<QString>("military");
        QTest::addColumn<QString>("longDate");
        // A QDateTime built without a zone is in the system's local time. The expected hours
        // therefore hold only while device time is the system's own zone.
        const auto at = [](int h, int m) { return QDateTime(QDate(2013, 1, 5), QTime(h, m)); };
        // Hour 0 is written as 12 in both twelve-hour formats. They differ in the suffix: "am" or
        // "pm" alone, but a single "a" or "p" after the long date.
        QTest::newRow("midnight") << at(0, 0) << "12:00am"
                                  << "00:00"
                                  << "Jan 5, 2013 12:00a";
        QTest::newRow("just after midnight") << at(0, 5) << "12:05am"
                                             << "00:05"
                                             << "Jan 5, 2013 12:05a";
        QTest::newRow("morning") << at(9, 5) << "9:05am"
                                 << "09:05"
                                 << "Jan 5, 2013 9:05a";
        QTest::newRow("before noon") << at(11, 59) << "11:59am"
                                     << "11:59"
                                     << "Jan 5, 2013 11:59a";
        // Noon keeps its 12 and takes the afternoon suffix; subtracting 12 begins at 13:00, which
        // reads 1:00.
        QTest::newRow("noon") << at(12, 7) << "12:07pm"
                              << "12:07"
                              << "Jan 5, 2013 12:07p";
        QTest::newRow("afternoon") << at(13, 30) << "1:30pm"
                                   << "13:30"
                                   << "Jan 5, 2013 1:30p";
        QTest::newRow("last minute") << at(23, 59) << "11:59pm"
                                     << "23:59"
                                     << "Jan 5, 2013 11:59p";
        QTest::newRow("December") << QDateTime(QDate(2020, 12, 25), QTime(7, 5)) << "7:05am"
                                  << "07:05"
                                  << "Dec 25, 2020 7:05a";
    }
    void timeTexts()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, twelveHour);
        QFETCH(QString, military);
        QFETCH(QString, longDate);
        QCOMPARE(Model::getFormattedTime(time), twelveHour);
        QCOMPARE(Model::getMilitaryTime(time), military);
        QCOMPARE(Model::getLongFormatDateString(time), longDate);
    }

    // The fields read are those of device time, whatever zone the date was made in.
    void timeTextsReadDeviceTime()
    {
        const QTimeZone kolkata("Asia/Kolkata");
        Seams::setDeviceTimeZone([kolkata] { return kolkata; });
        const QDateTime utcNoon(QDate(2013, 1, 5), QTime(12, 0), Qt::UTC);
        // Kolkata is 5:30 ahead of UTC, so 12:00 UTC reads 17:30. Seven hours later it is 19:00
        // UTC, which is 00:30 on the next day there, so the date must change too.
        QCOMPARE(Model::getFormattedTime(utcNoon), "5:30pm");
        QCOMPARE(Model::getLongFormatDateString(utcNoon.addSecs(7 * 3600)), "Jan 6, 2013 12:30a");
        Seams::setDeviceTimeZone(nullptr);
    }

    void dateFromMilitaryTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dayShift");
        QTest::addColumn<QTime>("time");
        // Only the hour and minute come from the text. The 17.250 seconds in the expected times
        // are those of the fake clock.
        QTest::newRow("morning") << "07:30" << 0 << QTime(7, 30, 17, 250);
        QTest::newRow("one-digit hour") << "7:05" << 0 << QTime(7, 5, 17, 250);
        QTest::newRow("midnight") << "00:00" << 0 << QTime(0, 0, 17, 250);
        // "24:00" is accepted and means 00:00 of the following day, hence the day shift of 1.
        QTest::newRow("end of day rolls over") << "24:00" << 1 << QTime(0, 0, 17, 250);
        QTest::newRow("seconds part ignored") << "22:15:59" << 0 << QTime(22, 15, 17, 250);
        // An invalid QTime marks a row whose text must be refused; the day shift of such a row is
        // not looked at.
        QTest::newRow("null") << QString() << 0 << QTime();
        QTest::newRow("no colon") << "0730" << 0 << QTime();
        QTest::newRow("letters") << "ab:cd" << 0 << QTime();
        QTest::newRow("empty minutes") << "07:" << 0 << QTime();
    }
    void dateFromMilitaryTime()
    {
        QFETCH(QString, text);
        QFETCH(int, dayShift);
        QFETCH(QTime, time);
        const QDateTime now(QDate(2017, 7, 4), QTime(15, 42, 17, 250));
        // The clock has to be set before the call, because the result takes its date, seconds and
        // milliseconds from now: "07:30" read at 15:42:17.250 on 4 July gives 07:30:17.250 on 4
        // July.
        FakeClock clock(now);
        const QDateTime result = Model::getDateFromMilitaryTime(text);
        if (!time.isValid()) {
            QVERIFY(!result.isValid());
            return;
        }
        // The date and time fields depend on the zone a QDateTime carries, so the result is
        // brought to device time before they are compared.
        const QDateTime local = result.toTimeZone(Seams::deviceTimeZone());
        QCOMPARE(local.date(), now.date().addDays(dayShift));
        QCOMPARE(local.time(), time);
    }

    // A time in the device's spring-forward gap moves forward by the gap, the same day; it is
    // never an invalid date.
    void dateFromMilitaryTimeInTheGap_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // Now is 01:00 local time, and clocks go from 02:00 to 03:00. The missing 02:30 becomes
        // 03:30 summer time, four hours behind UTC, which is 07:30 UTC.
        QTest::newRow("New York") << QByteArray("America/New_York")
                                  << QDateTime(QDate(2017, 3, 12), QTime(6, 0, 17, 250), Qt::UTC) << "02:30"
                                  << QDateTime(QDate(2017, 3, 12), QTime(7, 30, 17, 250), Qt::UTC);
        // Offsets with a half hour: now is 01:00 at 3:30 behind UTC, and 02:30 becomes 03:30 at
        // 2:30 behind, which is 06:00 UTC.
        QTest::newRow("St John's") << QByteArray("America/St_Johns")
                                   << QDateTime(QDate(2017, 3, 12), QTime(4, 30, 17, 250), Qt::UTC) << "02:30"
                                   << QDateTime(QDate(2017, 3, 12), QTime(6, 0, 17, 250), Qt::UTC);
        // Here the gap runs from 02:45 to 03:45, so 03:00 becomes 04:00 at 13:45 ahead of UTC,
        // which is 14:15 UTC. Local time is already on 24 September while UTC is still on the
        // 23rd, so taking the day from UTC would give the wrong date.
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham")
                                 << QDateTime(QDate(2017, 9, 23), QTime(12, 0, 17, 250), Qt::UTC) << "03:00"
                                 << QDateTime(QDate(2017, 9, 23), QTime(14, 15, 17, 250), Qt::UTC);
    }
    void dateFromMilitaryTimeInTheGap()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QTimeZone deviceZone(zone);
        Seams::setDeviceTimeZone([deviceZone] { return deviceZone; });
        FakeClock clock(now);
        const QDateTime result = Model::getDateFromMilitaryTime(text);
        QVERIFY(result.isValid());
        // QDateTime compares moments, so an expected value in UTC matches a result in another
        // zone.
        QCOMPARE(result, expected);
        // Both sides are converted first, since "the same day" means the device's day, not the UTC
        // one.
        QCOMPARE(result.toTimeZone(deviceZone).date(), now.toTimeZone(deviceZone).date());
    }
};

QTEST_GUILESS_MAIN(tst_ModelTables)
#include "tst_ModelTables.moc"
