/*
 * Checks how a system status document is read and what gets written back into it, by building
 * small XML strings and comparing the results of MySolvaneSystemStatusData. Reading is tried on a
 * demo fixture, on no document at all and on tables of odd values, because missing or unknown text
 * has to end in a fixed fallback. The writing tests set the timestamp or convert units, then look
 * at the raw XML as well as the getters. Expiry joins two inputs: the timestamp inside the
 * document and an answer time set from outside.
 */
#include "DateTimeOffset.h"
#include "TestSupport.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <QtTest>
#include <cmath>

namespace {

// A status document with one zone of the given children (and top-level elements).
std::unique_ptr<MySolvaneSystemStatusData> statusWith(const QString &top, const QString &zone = QString())
{
    // Both arguments go in as raw markup, so they must be well-formed XML. The two-argument arg()
    // fills both places in one pass, so a percent marker inside the first text is not replaced by
    // the second. Without a zone argument, zone 1 exists but has no children.
    return std::make_unique<MySolvaneSystemStatusData>(
        QStringLiteral("<status>%1<zones><zone id=\"1\">%2</zone></zones></status>").arg(top, zone));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data only supplies rows: it
// runs before the slot it is named after, which is then called once per row.
class tst_SystemStatusData : public QObject {
    Q_OBJECT
private slots:
    void demoDocument()
    {
        // The expected values below are tied to the contents of the status.xml fixture, so a
        // change there has to be matched here.
        MySolvaneSystemStatusData status(Fixtures::demo(QStringLiteral("status.xml")));
        QVERIFY(status.root());
        QCOMPARE(status.oat(), 65.0);
        QCOMPARE(status.mode(), QStringLiteral("cool"));
        QCOMPARE(status.vacatRunning(), false);
        QCOMPARE(status.humidifierState(), QStringLiteral("on"));
        QCOMPARE(status.operatingStatusMessage(), QStringLiteral("waiting to cool"));
        QCOMPARE(status.filterLevel(), QStringLiteral("90"));
        QCOMPARE(status.uvLevel(), QStringLiteral("70"));
        QCOMPARE(status.humLevel(), QStringLiteral("80"));
        QCOMPARE(status.ventLevel(), QStringLiteral("90"));
        QCOMPARE(status.isDisconnected(), false);
        QCOMPARE(status.configHasChanges(), false);
        QCOMPARE(status.expired(), false);

        // The list counts from 0 while zone ids count from 1, hence the zone - 1 in the loop.
        const QStringList occupancy = {"occupied",   "motion",     "unoccupied", "unoccupied",
                                       "unoccupied", "unoccupied", "unoccupied", "unoccupied"};
        for (int zone = 1; zone <= 8; ++zone) {
            // The fixture gives each zone its own temperature and humidity (zone 3 reads 63 and
            // 33), so a getter that picked the wrong zone would be noticed.
            QCOMPARE(status.getZoneTemp(zone), QString::number(60 + zone));
            QCOMPARE(status.getZoneHumidity(zone), QString::number(30 + zone));
            QCOMPARE(status.getOccupancyStatus(zone), occupancy[zone - 1]);
            QCOMPARE(status.getZoneCurrentActivity(zone), QStringLiteral("home"));
            QCOMPARE(status.getZoneHeatSetpoint(zone), 68.0);
            QCOMPARE(status.getZoneCoolSetpoint(zone), 72.0);
            QCOMPARE(status.getZoneFan(zone), QStringLiteral("off"));
            QCOMPARE(status.getZoneHold(zone), QStringLiteral("off"));
            QCOMPARE(status.getZoneHoldTime(zone), QString());
        }
        const QList<XmlElementView> enabled = status.enabledZones();
        // A failed QCOMPARE leaves the test function, so enabled[3] is read only once the list is
        // known to hold four zones.
        QCOMPARE(enabled.size(), 4);
        QCOMPARE(enabled[3].childText(QStringLiteral("name")), QStringLiteral("Zone 4"));

        const std::optional<DateTimeOffset> local = status.localTime();
        QVERIFY(local);
        // The offset is in minutes and its sign is the reverse of the text: it is what must be
        // added to local time to reach UTC. For -04:00 that is 4 * 60 = 240, and 01:41 plus 240
        // minutes is 05:41 UTC.
        QCOMPARE(local->timezoneOffset(), 240.0);
        QCOMPARE(local->toString(), QStringLiteral("2017-03-25T01:41:00-04:00"));

        // Links are absolute https addresses on the demo host.
        const pugi::xml_node self = XmlUtil::child(status.root(), QStringLiteral("link"), XmlUtil::ATOM_NS);
        QVERIFY(XmlUtil::attribute(self, QStringLiteral("href")).startsWith(QLatin1String("https://")));
        QVERIFY(
            XmlUtil::attribute(self, QStringLiteral("href")).endsWith(QLatin1String("/systems/demo/status")));
    }

    // With no document the getters still answer, and the kind of fallback depends on the value:
    // NaN for a number, "--" for a temperature text, "home" for the activity, "off" for the
    // humidifier. Callers can therefore read before a first status has arrived.
    void noDocument()
    {
        MySolvaneSystemStatusData empty;
        QVERIFY(std::isnan(empty.oat()));
        QCOMPARE(empty.getZoneCurrentActivity(1), QStringLiteral("home"));
        QCOMPARE(empty.getZoneTemp(1), QStringLiteral("--"));
        QCOMPARE(empty.humidifierState(), QStringLiteral("off"));
        QCOMPARE(empty.getZoneFan(1), QString());
        QVERIFY(!empty.localTime());
        QVERIFY(!empty.timestamp().isValid());
        QVERIFY(!empty.expired());
        empty.convertTemperatures(QStringLiteral("C")); // nothing to convert, and no crash
    }

    // Each row holds the children of zone 1 and the five texts expected from them. Empty elements
    // and absent elements must give the same results, which is why the first two rows expect
    // identical values.
    void zoneTexts_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QString>("occupancy");
        QTest::addColumn<QString>("fan");
        QTest::newRow("empty values") << "<currentActivity/><rt/><rh/><occupancy/><occupied/>"
                                      << "home"
                                      << "--"
                                      << "--"
                                      << "unoccupied" << QString();
        QTest::newRow("absent values") << ""
                                       << "home"
                                       << "--"
                                       << "--"
                                       << "unoccupied" << QString();
        // Occupancy is matched without regard to case and returned in lower case, so "Motion"
        // becomes "motion". The fan text "AUTO" is reported as "off".
        QTest::newRow("manual, motion") << "<currentActivity>manual</currentActivity><rt>70</rt><rh>40</rh>"
                                           "<occupancy>Motion</occupancy><fan>AUTO</fan>"
                                        << "manual"
                                        << "70"
                                        << "40"
                                        << "motion"
                                        << "off";
        // The activity is passed through as written, capital letter included, even when it is not
        // a familiar name. The fan value "med" is accepted here, while "medium" in the next row
        // gives a null string.
        QTest::newRow("activity unsanitised") << "<currentActivity>Party</currentActivity><fan>med</fan>"
                                              << "Party"
                                              << "--"
                                              << "--"
                                              << "unoccupied"
                                              << "med";
        // When occupancy is empty, the result comes from the occupied element instead.
        QTest::newRow("older occupied flag")
            << "<occupancy></occupancy><occupied>on</occupied><fan>medium</fan>"
            << "home"
            << "--"
            << "--"
            << "occupied" << QString();
        // An occupancy text that is not recognised also falls back to occupied, and there "yes"
        // counts as true. Compare isDisconnected in flags_data, where "yes" counts as false.
        QTest::newRow("unknown occupancy text") << "<occupancy>away</occupancy><occupied>yes</occupied>"
                                                << "home"
                                                << "--"
                                                << "--"
                                                << "occupied" << QString();
    }
    void zoneTexts()
    {
        QFETCH(QString, zone);
        QFETCH(QString, activity);
        QFETCH(QString, temp);
        QFETCH(QString, humidity);
        QFETCH(QString, occupancy);
        QFETCH(QString, fan);
        auto status = statusWith(QString(), zone);
        QCOMPARE(status->getZoneCurrentActivity(1), activity);
        QCOMPARE(status->getZoneTemp(1), temp);
        QCOMPARE(status->getZoneHumidity(1), humidity);
        QCOMPARE(status->getOccupancyStatus(1), occupancy);
        QCOMPARE(status->getZoneFan(1), fan);
        // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own check.
        // An absent or unrecognised fan value must give a null string, not merely an empty one.
        QCOMPARE(status->getZoneFan(1).isNull(), fan.isNull());
        // A zone the document does not have reads like an empty one.
        QCOMPARE(status->getZoneTemp(2), QStringLiteral("--"));
    }

    // The flags do not share one rule for what is true. configHasChanges takes "yes" and "TRUE",
    // isDisconnected takes "On" but not "yes", and vacatrunning takes "on" but not "ON". Merging
    // them into a single helper would break these rows.
    void flags_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("configHasChanges");
        QTest::addColumn<bool>("disconnected");
        QTest::addColumn<bool>("vacationRunning");
        QTest::addColumn<QString>("humidifier");
        QTest::newRow("yes counts only for configHasChanges")
            << "<configHasChanges>yes</configHasChanges><isDisconnected>yes</isDisconnected>" << true << false
            << false << "off";
        QTest::newRow("true and on")
            << "<configHasChanges>TRUE</configHasChanges><isDisconnected>On</isDisconnected>"
               "<vacatrunning>on</vacatrunning><humid>on</humid>"
            << true << true << true << "on";
        QTest::newRow("vacation compared exactly")
            << "<vacatrunning>ON</vacatrunning><humid></humid>" << false << false << false << "off";
    }
    void flags()
    {
        QFETCH(QString, top);
        auto status = statusWith(top);
        // QTEST compares with the column of that name in the current row, so these strings must
        // match the names given to addColumn.
        QTEST(status->configHasChanges(), "configHasChanges");
        QTEST(status->isDisconnected(), "disconnected");
        QTEST(status->vacatRunning(), "vacationRunning");
        QTEST(status->humidifierState(), "humidifier");
    }

    // A local time is present only if the text ends in a numeric offset, written as +hh, +hhmm or
    // +hh:mm. "Z" and a missing designator give no value, and so does a line feed after an
    // otherwise good text. The rows that are present all name the same instant, 05:41 UTC.
    void localTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("utc");
        QTest::newRow("west offset") << "2017-03-25T01:41:00-04:00" << true << 240.0
                                     << "2017-03-25T05:41:00Z";
        // East of Greenwich the offset is negative: +0530 gives -(5 * 60 + 30) = -330, and 11:11
        // minus 330 minutes is 05:41 UTC.
        QTest::newRow("east offset without colon")
            << "2017-03-25T11:11:00+0530" << true << -330.0 << "2017-03-25T05:41:00Z";
        QTest::newRow("hours only") << "2017-03-25T06:41:00+01" << true << -60.0 << "2017-03-25T05:41:00Z";
        QTest::newRow("zero offset") << "2017-03-25T05:41:00+00:00" << true << 0.0 << "2017-03-25T05:41:00Z";
        QTest::newRow("designator Z") << "2017-03-25T05:41:00Z" << false << 0.0 << "";
        QTest::newRow("no designator") << "2017-03-25T01:41:00" << false << 0.0 << "";
        QTest::newRow("one-digit day") << "2017-03-5T01:41:00-04:00" << false << 0.0 << "";
        QTest::newRow("garbage") << "soon" << false << 0.0 << "";
        QTest::newRow("empty") << "" << false << 0.0 << "";
        QTest::newRow("final line feed") << "2017-03-25T01:41:00-04:00\n" << false << 0.0 << "";
    }
    void localTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, present);
        auto status = statusWith(QStringLiteral("<localTime>%1</localTime>").arg(text));
        const std::optional<DateTimeOffset> local = status->localTime();
        QCOMPARE(bool(local), present);
        // The offset and utc columns hold only fillers in the rows without a value, so they are
        // compared only when there is one.
        if (local) {
            QTEST(local->timezoneOffset(), "offset");
            QFETCH(QString, utc);
            QCOMPARE(local->toMSecsSinceEpoch(), QDateTime::fromString(utc, Qt::ISODate).toMSecsSinceEpoch());
        }
    }

    // The limit is exclusive: a status is expired when the answer came more than 120000 ms after
    // its timestamp. A negative difference, with the answer dated before the status, does not
    // count as expired.
    void expiry_data()
    {
        QTest::addColumn<qint64>("answerAfterMs");
        QTest::addColumn<bool>("expired");
        QTest::newRow("exactly two minutes") << qint64(120000) << false;
        QTest::newRow("one ms more") << qint64(120001) << true;
        QTest::newRow("answer before status") << qint64(-500000) << false;
    }
    void expiry()
    {
        QFETCH(qint64, answerAfterMs);
        auto status = statusWith(QStringLiteral("<timestamp>2014-02-28T17:05:49Z</timestamp>"));
        // The same instant as in the document, so answerAfterMs is exactly the gap that expired()
        // has to judge.
        const QDateTime stamp = QDateTime::fromString(QStringLiteral("2014-02-28T17:05:49Z"), Qt::ISODate);
        QVERIFY(!status->expired()); // no answer time: the demo record
        status->setResponseTimestamp(stamp.addMSecs(answerAfterMs));
        QTEST(status->expired(), "expired");
    }

    void unreadableTimestampNeverExpires()
    {
        auto status = statusWith(QStringLiteral("<timestamp>yesterday</timestamp>"));
        // An answer time is set here so that the unreadable timestamp is the only thing left that
        // can keep expired() false.
        status->setResponseTimestamp(QDateTime::currentDateTimeUtc());
        QVERIFY(!status->timestamp().isValid());
        QVERIFY(!status->expired());
    }

    void timestampWrite()
    {
        auto status = statusWith(QStringLiteral("<timestamp>2014-02-28T17:05:49Z</timestamp>"));
        // QTimeZone takes seconds east of UTC, so this is 10:20:30 at -04:00. The document must
        // hold the UTC form with a Z: 10:20:30 plus four hours is 14:20:30.
        const QDateTime when(QDate(2020, 6, 1), QTime(10, 20, 30), QTimeZone(-4 * 3600));
        status->setTimestamp(when);
        QCOMPARE(XmlUtil::childText(status->root(), QStringLiteral("timestamp")),
                 QStringLiteral("2020-06-01T14:20:30Z"));
        QCOMPARE(status->timestamp().toMSecsSinceEpoch(), when.toMSecsSinceEpoch());

        const QDateTime fixed(QDate(2021, 1, 2), QTime(3, 4, 5), Qt::UTC);
        // Called without an argument, setTimestamp() takes the time from the clock, which is
        // replaced here. The object needs a name: an unnamed temporary would be destroyed before
        // the next statement.
        FakeClock clock(fixed);
        status->setTimestamp();
        QCOMPARE(status->timestamp().toMSecsSinceEpoch(), fixed.toMSecsSinceEpoch());
    }

    void convertToCelsius()
    {
        // The zones cover separate cases: 1 is ordinary, 2 is disabled, 3 has an empty, an
        // out-of-range and a non-numeric value, and 4 has no temperatures at all.
        MySolvaneSystemStatusData status(QStringLiteral(
            "<status><oat>65</oat><cfgem>F</cfgem><zones>"
            "<zone id=\"1\"><enabled>on</enabled><rt>70</rt><htsp>68</htsp><clsp>72</clsp></zone>"
            "<zone id=\"2\"><enabled>off</enabled><rt>70</rt><htsp>68</htsp><clsp>72</clsp></zone>"
            "<zone id=\"3\"><enabled>TRUE</enabled><rt></rt><htsp>200</htsp><clsp>--</clsp></zone>"
            "<zone id=\"4\"><enabled>on</enabled></zone>"
            "</zones></status>"));
        status.convertTemperatures(QStringLiteral("C"));
        // Results land on half-degree Celsius steps: 68 F is exactly 20, 72 F is 22.2 and becomes
        // 22, 70 F is 21.1 and becomes 21.
        QCOMPARE(status.getZoneHeatSetpoint(1), 20.0);
        QCOMPARE(status.getZoneCoolSetpoint(1), 22.0);
        QCOMPARE(status.getZoneTemp(1), QStringLiteral("21"));
        // A disabled zone keeps its room temperature but not its set points.
        QCOMPARE(status.getZoneTemp(2), QStringLiteral("70"));
        QCOMPARE(status.getZoneHeatSetpoint(2), 20.0);
        // Empty stays empty; off the table is written empty, never "NaN"; nothing is created.
        const pugi::xml_node zone3 =
            XmlUtil::childWithAttribute(XmlUtil::child(status.root(), "zones"), "zone", "id", "3");
        // The raw child text is read because getZoneTemp() turns an empty value into "--", which
        // would hide what the document really holds.
        QCOMPARE(XmlUtil::childText(zone3, "rt"), QString());
        QCOMPARE(XmlUtil::childText(zone3, "htsp"), QString());
        // Text that is not a number is left as it was, unlike the 200 above, which is a number but
        // has no table entry.
        QCOMPARE(XmlUtil::childText(zone3, "clsp"), QStringLiteral("--"));
        QCOMPARE(status.getZoneTemp(3), QStringLiteral("--"));
        const pugi::xml_node zone4 =
            XmlUtil::childWithAttribute(XmlUtil::child(status.root(), "zones"), "zone", "id", "4");
        QVERIFY(!XmlUtil::child(zone4, "rt") && !XmlUtil::child(zone4, "htsp"));
        QVERIFY(!XmlUtil::toString(status.root()).contains(QLatin1String("NaN")));
        // The outdoor temperature stays in Fahrenheit.
        QCOMPARE(status.oat(), 65.0);
        // The marker has to change together with the values, since it decides whether a later call
        // converts again.
        QCOMPARE(XmlUtil::childText(status.root(), "cfgem"), QStringLiteral("C"));

        // Same units again: nothing changes.
        const QString before = XmlUtil::toString(status.root());
        status.convertTemperatures(QStringLiteral("C"));
        QCOMPARE(XmlUtil::toString(status.root()), before);

        // And back: the settable values survive the round trip.
        status.convertTemperatures(QStringLiteral("F"));
        // On the way back 22 C is 71.6 F and becomes 72, and 21 C is 69.8 F and becomes 70, so
        // rounding restores the starting numbers.
        QCOMPARE(status.getZoneHeatSetpoint(1), 68.0);
        QCOMPARE(status.getZoneCoolSetpoint(1), 72.0);
        QCOMPARE(status.getZoneTemp(1), QStringLiteral("70"));
    }

    void unitsComparedExactly()
    {
        // The demo status writes "f": converting to "F" runs (and treats the values as Celsius).
        MySolvaneSystemStatusData status(
            QStringLiteral("<status><cfgem>f</cfgem><zones><zone id=\"1\"><enabled>on</enabled><rt>20</rt>"
                           "<htsp>20.25</htsp><clsp>68</clsp></zone></zones></status>"));
        // The marker "f" differs from "F" in case only, yet that is enough to start a conversion.
        // 20 C gives 68 F, while 20.25 first goes up to 20.5, which is 68.9 F and becomes 69.
        status.convertTemperatures(QStringLiteral("F"));
        QCOMPARE(status.getZoneTemp(1), QStringLiteral("68"));
        QCOMPARE(status.getZoneHeatSetpoint(1), 69.0);
        QVERIFY(std::isnan(status.getZoneCoolSetpoint(1))); // 68 C is off the table: written empty
        QCOMPARE(XmlUtil::childText(status.root(), "cfgem"), QStringLiteral("F"));
    }

    void missingUnitsWrittenOnce()
    {
        // Without a unit marker the values convert once; the marker written prevents a second pass.
        MySolvaneSystemStatusData status(QStringLiteral(
            "<status><zones><zone id=\"1\"><enabled>on</enabled><htsp>68</htsp></zone></zones></status>"));
        status.convertTemperatures(QStringLiteral("C"));
        // If the first call had left no marker, this one would take 20 for Fahrenheit and write a
        // value below zero.
        status.convertTemperatures(QStringLiteral("C"));
        QCOMPARE(status.getZoneHeatSetpoint(1), 20.0);
    }
};

// Supplies a main() that runs the class without a GUI. The .moc include after it is needed because
// a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_SystemStatusData)
#include "tst_SystemStatusData.moc"
