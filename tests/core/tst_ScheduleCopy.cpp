/*
 * Checks ScheduleCopy, which copies one day's schedule to other days or one zone's week to other
 * zones, and supplies the choices and titles for doing so. Each test starts from freshly loaded
 * demo data under a fixed clock. The tests turn parts of the configuration into text before a copy
 * and compare afterwards, both where the copy should land and where nothing may change. The
 * helpers read through the Model's current record, so they need one to be set.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/ScheduleCopy.h"
#include "xml/XmlElementView.h"

#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// Copying days and zones over the demo configuration: zones 1 to 4 enabled ("Zone 1" ...), 5 to 8
// not; zone 1's Sunday and Monday differ.
namespace {

using SD = MySolvaneSystemData;

// Asks the Model each time instead of keeping the pointer, because tests replace the record or set
// it to null.
std::shared_ptr<SD> sys()
{
    return Model::systemData();
}

// A day's five periods as "time activity enabled" lines.
QString dayText(int zone, const QString &day)
{
    // Leaves out the ids of day and period, so two days with the same contents compare equal.
    QStringList lines;
    for (int n = 1; n <= 5; ++n) {
        const XmlElementView p = sys()->getZoneScheduleDayPeriod(zone, day, n);
        lines << p.childText(u"time"_s) + u' ' + p.childText(u"activity"_s) + u' ' +
                     p.childText(u"enabled"_s);
    }
    return lines.join(u'\n');
}

// Puts the day's name before its periods, so equal texts mean equal contents day by day.
QString weekText(int zone)
{
    QStringList days;
    for (const QString &day : Model::DAYS)
        days << day + u'\n' + dayText(zone, day);
    return days.join(u'\n');
}

// The whole configuration, for tests where nothing at all may change, inside the schedules or
// outside them.
QString configText()
{
    return sys()->config().toString();
}

} // namespace

class tst_ScheduleCopy : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old state goes first and the clock is fixed before the demo data loads. If the final
        // check fails, Qt Test skips the test itself.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        QVERIFY(sys());
    }
    // Without this reset, the assignment in init would construct the next clock before destroying
    // the old one.
    void cleanup() { m_clock.reset(); }

    void dayToggles()
    {
        QCOMPARE(ScheduleCopy::dayIds(ScheduleCopy::allDays()), Model::DAYS);
        QCOMPARE(ScheduleCopy::dayIds(ScheduleCopy::weekdays()),
                 (QStringList{u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s}));
        QVERIFY(ScheduleCopy::dayIds({}).isEmpty());
        // The braces start every toggle at off; index 0 is Sunday and 6 is Saturday.
        ScheduleCopy::DayToggles byHand{};
        byHand[6] = byHand[0] = byHand[3] = true; // picked out of order, listed in week order
        QCOMPARE(ScheduleCopy::dayIds(byHand), (QStringList{u"Sunday"_s, u"Wednesday"_s, u"Saturday"_s}));
        QCOMPARE(ScheduleCopy::dayToggleLabels(),
                 (QStringList{u"sun"_s, u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s, u"sat"_s}));
    }

    void zoneChoicesInDocumentOrder()
    {
        QList<QPair<QString, QString>> expected{
            {u"1"_s, u"Zone 1"_s}, {u"2"_s, u"Zone 2"_s}, {u"3"_s, u"Zone 3"_s}, {u"4"_s, u"Zone 4"_s}};
        QCOMPARE(ScheduleCopy::zoneChoices(), expected);
        // Zones 1, 2 and 5 enabled: the toggles stand for those ids, in that order.
        QString doc = Fixtures::demo(u"system.xml"_s);
        // The line break and indent are part of the match, so this must equal the fixture's
        // layout. The contains check makes a changed fixture fail here, where replace would
        // silently do nothing.
        const QString zone5 = u"<name>Zone 5</name>\n        <enabled>off</enabled>"_s;
        QVERIFY(doc.contains(zone5));
        // The name is escaped because it goes into XML; the expected choice below has the plain
        // "&".
        doc.replace(zone5, u"<name>Upstairs &amp; loft</name>\n        <enabled>on</enabled>"_s);
        for (const QString &zone : {u"Zone 3"_s, u"Zone 4"_s}) {
            const QString on = u"<name>"_s + zone + u"</name>\n        <enabled>on</enabled>"_s;
            QVERIFY(doc.contains(on));
            doc.replace(on, u"<name>"_s + zone + u"</name>\n        <enabled>off</enabled>"_s);
        }
        Model::setSystemData(std::make_shared<SD>(doc));
        expected = {{u"1"_s, u"Zone 1"_s}, {u"2"_s, u"Zone 2"_s}, {u"5"_s, u"Upstairs & loft"_s}};
        QCOMPARE(ScheduleCopy::zoneChoices(), expected);
    }

    void dayCopy()
    {
        const QString monday = dayText(1, u"Monday"_s);
        const QString sunday = dayText(1, u"Sunday"_s);
        // If the two days were equal, the later check that Sunday was left alone would prove
        // nothing.
        QVERIFY(monday != sunday);
        const QString zone2 = weekText(2);
        // Monday, the source, is itself among the weekdays switched on.
        QVERIFY(ScheduleCopy::copyDay(1, 1, ScheduleCopy::weekdays()));
        for (const QString &day : {u"Tuesday"_s, u"Wednesday"_s, u"Thursday"_s, u"Friday"_s})
            QCOMPARE(dayText(1, day), monday);
        QCOMPARE(dayText(1, u"Sunday"_s), sunday);
        QCOMPARE(weekText(2), zone2);
        // The copies carry their own ids, so each day is still found once.
        const XmlElementView program = sys()->getZoneSchedule(1);
        // Comparing the whole list catches a copied id, a doubled day and a changed order alike:
        // if copies kept the source's id, "Monday" would appear five times.
        QStringList ids;
        for (const XmlElementView &day : program.children(u"day"_s))
            ids << day.attribute(u"id"_s);
        QCOMPARE(ids, Model::DAYS);
    }

    void selfCopiesChangeNothingButCount()
    {
        const QString before = configText();
        ScheduleCopy::DayToggles sameDay{};
        sameDay[1] = true;
        // True means that a target was chosen, not that the configuration changed.
        QVERIFY(ScheduleCopy::copyDay(1, 1, sameDay));
        QCOMPARE(configText(), before);
        QVERIFY(ScheduleCopy::copyZone(1, {u"1"_s}));
        QCOMPARE(configText(), before);
    }

    void nothingOnCopiesNothing()
    {
        const QString before = configText();
        QVERIFY(!ScheduleCopy::copyDay(1, 1, {}));
        QVERIFY(!ScheduleCopy::copyZone(1, {}));
        QCOMPARE(configText(), before);
        // From here on there is no record, so configText and the other helpers can no longer be
        // called.
        Model::setSystemData(nullptr);
        QVERIFY(!ScheduleCopy::copyDay(1, 1, ScheduleCopy::allDays()));
        QVERIFY(!ScheduleCopy::copyZone(1, {u"2"_s}));
        QCOMPARE(ScheduleCopy::zoneChoices().size(), 0);
    }

    void zoneCopy()
    {
        // Gives zone 1 a time of its own, so the comparisons cannot pass merely because the demo
        // zones start out alike.
        sys()->setZoneScheduleDayPeriodTime(1, u"Friday"_s, 2, u"08:45"_s);
        const QString week = weekText(1);
        const QString zone4 = weekText(4);
        // The source stands in the middle of the list, which shows that meeting it does not stop
        // the copy to zone 3.
        QVERIFY(ScheduleCopy::copyZone(1, {u"2"_s, u"1"_s, u"3"_s}));
        QCOMPARE(weekText(2), week);
        QCOMPARE(weekText(3), week);
        QCOMPARE(weekText(1), week);
        QCOMPARE(weekText(4), zone4);
        // Each zone keeps one program of its own: a later edit of zone 2 leaves zone 1 alone.
        sys()->setZoneScheduleDayPeriodTime(2, u"Friday"_s, 2, u"09:00"_s);
        QCOMPARE(weekText(1), week);
    }

    void titles()
    {
        QCOMPARE(ScheduleCopy::copyDayTitle(2, 1), u"Zone 2, Monday\nCopy this day to:"_s);
        QCOMPARE(ScheduleCopy::copyZoneTitle(2), u"Zone 2 schedule\nCopy to these zones:"_s);
        Model::setSystemData(nullptr);
        QVERIFY(ScheduleCopy::copyDayTitle(2, 1).contains(u"Monday"_s)); // no record, no name
    }
};

QTEST_GUILESS_MAIN(tst_ScheduleCopy)
#include "tst_ScheduleCopy.moc"
