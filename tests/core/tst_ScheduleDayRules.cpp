#include "StatusCache.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/ScheduleDayRules.h"
#include "xml/XmlElementView.h"
#include "xml/XmlUtil.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// The weekly editor's day rules over the demo configuration: zone 1's Sunday is wake 07:30, home
// 09:00, away 14:00 (not in use), home 17:00 (not in use), sleep 23:00; units "F".
namespace {

using Rules = ScheduleDayRules;
using SD = MySolvaneSystemData;
const QString SUNDAY = u"Sunday"_s;
const QString MONDAY = u"Monday"_s;

// "06:00 -00:15 24:00" -> minutes, a leading "-" for times before the day.
std::vector<int> times(const QString &text)
{
    std::vector<int> out;
    for (const QString &token : text.split(u' ', Qt::SkipEmptyParts)) {
        const bool negative = token.startsWith(u'-');
        const QStringList parts = token.mid(negative ? 1 : 0).split(u':');
        const int minutes = parts.at(0).toInt() * 60 + parts.at(1).toInt();
        out.push_back(negative ? -minutes : minutes);
    }
    return out;
}

QString text(const std::vector<int> &minutes)
{
    QStringList parts;
    for (int m : minutes)
        parts << u"%1:%2"_s.arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
    return parts.join(u' ');
}

std::shared_ptr<SD> sys()
{
    return Model::systemData();
}

QString periodText(int zone, const QString &day, int n, const QString &child)
{
    return sys()->getZoneScheduleDayPeriod(zone, day, n).childText(child);
}

// The demo configuration with the matches of a pattern replaced (shapes no setter makes).
void loadSystemWith(const QRegularExpression &pattern, const QString &to)
{
    QString doc = Fixtures::demo(u"system.xml"_s);
    QVERIFY(doc.contains(pattern));
    Model::setSystemData(std::make_shared<SD>(doc.replace(pattern, to)));
}

} // namespace

class tst_ScheduleDayRules : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        QVERIFY(sys());
    }
    void cleanup() { m_clock.reset(); }

    void validation_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("after");
        QTest::newRow("a period moved later pushes the next")
            << u"08:15 08:00 17:00"_s << true << u"08:15 08:15 17:00"_s;
        QTest::newRow("a period moved earlier pulls the one before, not the first")
            << u"06:00 08:00 07:45"_s << false << u"06:00 07:45 07:45"_s;
        QTest::newRow("stored out of order shows in order")
            << u"06:00 05:00 07:00"_s << true << u"06:00 06:00 07:00"_s;
        QTest::newRow("pushing carries along") << u"10:00 08:00 09:00"_s << true << u"10:00 10:00 10:00"_s;
        QTest::newRow("pulling carries back")
            << u"06:00 08:00 09:00 05:00"_s << false << u"05:00 05:00 05:00 05:00"_s;
        QTest::newRow("last stepped past 23:45 stays") << u"06:00 24:00"_s << true << u"06:00 23:45"_s;
        QTest::newRow("first stepped before 00:00 stays") << u"-00:15 08:00"_s << false << u"00:00 08:00"_s;
        QTest::newRow("stored 23:50 last shows 23:45") << u"06:00 23:50"_s << true << u"06:00 23:45"_s;
        QTest::newRow("pushed past the end comes back to 23:45")
            << u"06:00 24:00 23:45"_s << true << u"06:00 23:45 23:45"_s;
        QTest::newRow("pulled before the start comes back to 00:00")
            << u"00:00 00:00 -00:15"_s << false << u"00:00 00:00 00:00"_s;
        QTest::newRow("all five at the end")
            << u"23:45 23:45 23:45 23:45 24:00"_s << true << u"23:45 23:45 23:45 23:45 23:45"_s;
        QTest::newRow("one period before the day") << u"-00:15"_s << false << u"00:00"_s;
        QTest::newRow("one period past the day") << u"24:00"_s << true << u"23:45"_s;
        QTest::newRow("equal times stay") << u"08:00 08:00"_s << false << u"08:00 08:00"_s;
        QTest::newRow("nothing in use") << u""_s << true << u""_s;
    }
    void validation()
    {
        QFETCH(QString, before);
        QFETCH(bool, forward);
        QFETCH(QString, after);
        std::vector<int> t = times(before);
        Rules::validate(t, forward ? Rules::Direction::Forward : Rules::Direction::Backward);
        QCOMPARE(text(t), after);
    }

    // Periods not in use neither move nor hold the others back.
    void validationSkipsPeriodsNotInUse()
    {
        Rules::Day day = Rules::read(1, SUNDAY);
        day[1].time = 15 * 60; // home moved past away (off) and home (off)
        day[4].time = 14 * 60;
        Rules::validate(day, Rules::Direction::Forward);
        QCOMPARE(day[0].time, 7 * 60 + 30);
        QCOMPARE(day[1].time, 15 * 60);
        QCOMPARE(day[2].time, 14 * 60);
        QCOMPARE(day[3].time, 17 * 60);
        QCOMPARE(day[4].time, 15 * 60);
    }

    void readsAndWritesTheWholeDay()
    {
        Rules::Day day = Rules::read(1, SUNDAY);
        QCOMPARE(Rules::inUseCount(day), 3);
        QVERIFY(day[0].present && day[0].inUse);
        QCOMPARE(day[0].time, 7 * 60 + 30);
        QCOMPARE(day[0].activity, SD::ACTIVITY_WAKE);
        QVERIFY(!day[2].inUse);
        QCOMPARE(day[2].time, 14 * 60);
        QCOMPARE(day[2].activity, SD::ACTIVITY_AWAY);

        // Add period 3 earlier than period 2, delete period 5: all five are written.
        day[2].inUse = true;
        day[2].time = 8 * 60 + 45;
        day[4].inUse = false;
        Rules::validate(day, Rules::Direction::Forward);
        Rules::write(1, SUNDAY, day);
        const QStringList expected{u"07:30 wake on"_s, u"09:00 home on"_s, u"09:00 away on"_s,
                                   u"17:00 home off"_s, u"23:00 sleep off"_s};
        for (int n = 1; n <= Rules::PERIOD_COUNT; ++n) {
            const QString written = periodText(1, SUNDAY, n, u"time"_s) + u' ' +
                                    periodText(1, SUNDAY, n, u"activity"_s) + u' ' +
                                    periodText(1, SUNDAY, n, u"enabled"_s);
            QCOMPARE(written, expected.at(n - 1));
        }
        // Another day and zone are left alone.
        QCOMPARE(periodText(1, MONDAY, 1, u"time"_s), u"06:00"_s);
        QCOMPARE(periodText(2, SUNDAY, 3, u"time"_s), u"14:00"_s);
    }

    // The refresh validates what it shows and writes nothing; the first change writes all five.
    void storedTimesStayUntilTheFirstWrite()
    {
        sys()->setZoneScheduleDayPeriodTime(1, MONDAY, 2, u"05:00"_s);
        sys()->setZoneScheduleDayPeriodTime(1, MONDAY, 3, u"07:00"_s);
        sys()->setZoneScheduleDayPeriodTime(1, MONDAY, 4, u"23:50"_s);
        const quint64 revision = sys()->revision();
        Rules::Day day = Rules::read(1, MONDAY);
        Rules::validate(day, Rules::Direction::Forward);
        QCOMPARE(day[1].time, 6 * 60);
        QCOMPARE(day[2].time, 7 * 60);
        QCOMPARE(day[3].time, 23 * 60 + 45);
        QCOMPARE(sys()->revision(), revision);
        QCOMPARE(periodText(1, MONDAY, 2, u"time"_s), u"05:00"_s);

        Rules::write(1, MONDAY, day);
        QCOMPARE(periodText(1, MONDAY, 2, u"time"_s), u"06:00"_s);
        QCOMPARE(periodText(1, MONDAY, 4, u"time"_s), u"23:45"_s);
    }

    void unreadableTimes()
    {
        sys()->setZoneScheduleDayPeriodTime(1, SUNDAY, 3, u"soon"_s); // not in use
        sys()->setZoneScheduleDayPeriodTime(1, SUNDAY, 4, QString()); // not in use
        sys()->setZoneScheduleDayPeriodTime(1, SUNDAY, 1, u"7:30"_s); // in use
        Rules::Day day = Rules::read(1, SUNDAY);
        QCOMPARE(day[0].time, 0); // read as midnight, like the schedule lookups
        QCOMPARE(day[2].time, 0);
        day[3].time = 18 * 60; // moved, then left out of use
        Rules::write(1, SUNDAY, day);
        // A period not in use and never moved keeps its text; anything else is written as shown.
        QCOMPARE(periodText(1, SUNDAY, 3, u"time"_s), u"soon"_s);
        QCOMPARE(periodText(1, SUNDAY, 4, u"time"_s), u"18:00"_s);
        QCOMPARE(periodText(1, SUNDAY, 1, u"time"_s), u"00:00"_s);
        // An activity the editor shows as home is written back as it was.
        sys()->setZoneScheduleDayPeriodActivity(1, SUNDAY, 2, SD::ACTIVITY_MANUAL);
        Rules::write(1, SUNDAY, Rules::read(1, SUNDAY));
        QCOMPARE(periodText(1, SUNDAY, 2, u"activity"_s), SD::ACTIVITY_MANUAL);
    }

    // A day without period 3 shows it off: it is not validated, counted or written (and not made).
    void dayLackingAPeriod()
    {
        loadSystemWith(
            QRegularExpression(QStringLiteral("(<day id=\"Sunday\">.*?)<period id=\"3\">.*?</period>"),
                               QRegularExpression::DotMatchesEverythingOption),
            u"\\1"_s);
        QVERIFY(!sys()->getZoneScheduleDayPeriod(1, SUNDAY, 3));
        Rules::Day day = Rules::read(1, SUNDAY);
        QVERIFY(!day[2].present);
        day[2].inUse = true; // even marked in use it stays out
        day[2].time = 0;
        QCOMPARE(Rules::inUseCount(day), 3);
        Rules::validate(day, Rules::Direction::Forward);
        QCOMPARE(day[3].time, 17 * 60);
        Rules::write(1, SUNDAY, day);
        QVERIFY(!sys()->getZoneScheduleDayPeriod(1, SUNDAY, 3));
        QCOMPARE(periodText(1, SUNDAY, 4, u"time"_s), u"17:00"_s);

        // A zone or day that does not exist reads as five absent periods.
        const Rules::Day none = Rules::read(9, SUNDAY);
        QCOMPARE(Rules::inUseCount(none), 0);
        QVERIFY(!Rules::deleteEnabled(none));
    }

    void deleteFollowsTheCountInUse()
    {
        Rules::Day day = Rules::read(1, SUNDAY); // three in use
        QVERIFY(Rules::deleteEnabled(day));
        day[0].inUse = false;
        QVERIFY(Rules::deleteEnabled(day));
        day[1].inUse = false;
        QVERIFY(!Rules::deleteEnabled(day)); // the last one cannot go
        for (Rules::Period &period : day)
            period.inUse = true;
        QCOMPARE(Rules::inUseCount(day), 5);
        QVERIFY(Rules::deleteEnabled(day));
    }

    void directionOfAChange()
    {
        QCOMPARE(Rules::directionAfterChange(480, 495), Rules::Direction::Forward);
        QCOMPARE(Rules::directionAfterChange(480, 465), Rules::Direction::Backward);
        QCOMPARE(Rules::directionAfterChange(480, 480), Rules::Direction::Backward);
    }

    void withoutARecord()
    {
        Model::setSystemData(nullptr);
        const Rules::Day day = Rules::read(1, SUNDAY);
        QCOMPARE(Rules::inUseCount(day), 0);
        Rules::write(1, SUNDAY, day); // nothing to write into
        const Rules::SetPointTexts texts = Rules::setPointTexts(1, SD::ACTIVITY_HOME);
        QCOMPARE(texts.heat, u"--"_s);
        QCOMPARE(texts.cool, u"--"_s);
    }

    void setPointTexts()
    {
        const QString current = Model::statusCache().getStatus(1).currentActivity;
        QVERIFY(!current.isEmpty());
        const QString other = current == SD::ACTIVITY_AWAY ? SD::ACTIVITY_SLEEP : SD::ACTIVITY_AWAY;
        // The zone's current activity shows the live values, which may differ from the stored ones.
        sys()->setZoneActivityHeatSetPoint(1, current, 66);
        Model::statusCache().setSetpoints(1, 71, 75);
        Rules::SetPointTexts texts = Rules::setPointTexts(1, current);
        QCOMPARE(texts.heat, u"71°"_s);
        QCOMPARE(texts.cool, u"75°"_s);
        texts = Rules::setPointTexts(1, other);
        QCOMPARE(texts.heat, XmlUtil::formatNumber(sys()->getZoneActivityHeatSetPoint(1, other)) + u'°');
        // Another zone with the same activity shows its own values.
        sys()->setZoneActivityHeatSetPoint(2, other, 63);
        QCOMPARE(Rules::setPointTexts(2, other).heat, u"63°"_s);
        // An activity the zone lacks shows no value.
        QCOMPARE(Rules::setPointTexts(1, u"party"_s).cool, u"--"_s);

        sys()->setCfgem(SD::UNITS_C);
        sys()->setZoneActivityCoolSetPoint(1, other, 32);
        sys()->setZoneActivityHeatSetPoint(1, other, 21);
        QCOMPARE(Rules::setPointTexts(1, other).heat, u"21.0°"_s);
        sys()->setZoneActivityHeatSetPoint(1, other, 20.5);
        QCOMPARE(Rules::setPointTexts(1, other).heat, u"20.5°"_s);
    }
};

QTEST_GUILESS_MAIN(tst_ScheduleDayRules)
#include "tst_ScheduleDayRules.moc"
