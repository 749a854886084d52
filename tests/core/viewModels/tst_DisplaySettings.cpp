/*
 * Checks the display settings: switching temperature units, the text stored for coalesce, and the
 * choices that depend on the firmware. The largest test follows one unit change through the system
 * record, the status record and the status cache, from F to C and back. Others check that a change
 * adds no elements to the configuration and that the functions cope without a system record.
 */
#include "FakeClock.h"
#include "Fixtures.h"
#include "ModelReset.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "viewModels/DisplaySettings.h"
#include "xml/XmlUtil.h"

#include <QtTest>

namespace {
// A null firmware keeps the one in the fixture, while an empty but non-null text writes an empty
// firmware element. The test is therefore isNull and not isEmpty: the "unreadable firmware" row
// depends on it.
void loadDemo(const QString &firmware = QString())
{
    QString system = Fixtures::demo(QStringLiteral("system.xml"));
    if (!firmware.isNull())
        system.replace(QStringLiteral("<firmware>QTMX570391-01.21</firmware>"),
                       QStringLiteral("<firmware>%1</firmware>").arg(firmware));
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(system));
    Model::setSystemStatusData(
        std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml"))));
}

// Gives the heat set point before the cool one, as in "68/72".
QString pair(const ZoneStatus &z)
{
    return XmlUtil::formatNumber(z.htsp) + QLatin1Char('/') + XmlUtil::formatNumber(z.clsp);
}
} // namespace

class tst_DisplaySettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::resetModel();
        // Starts with an empty cache, so that set points edited in one test cannot show up in the
        // next.
        Model::statusCache().clear();
    }
    void cleanup() { TestSupport::resetModel(); }

    void unitsSaveChanges_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("changes");
        QTest::newRow("untouched F") << "F"
                                     << "F" << false;
        QTest::newRow("F to C") << "F"
                                << "C" << true;
        QTest::newRow("C to F") << "C"
                                << "F" << true;
        // Without a selection there is nothing to save, whatever is stored. Once F is chosen, a
        // stored text that is neither unit counts as a change.
        QTest::newRow("stored neither, nothing chosen") << "x" << QString() << false;
        QTest::newRow("stored neither, F chosen") << "x"
                                                  << "F" << true;
        QTest::newRow("empty selection") << "F"
                                         << "" << false;
    }
    void unitsSaveChanges()
    {
        QFETCH(QString, initial);
        QFETCH(QString, selected);
        QTEST(DisplaySettings::unitsSaveChanges(initial, selected), "changes");
    }

    // Every stored temperature is converted once, the shown set points of the home screen with
    // them (pending edits included), and only then does cfgem change.
    void changeUnitsConvertsEverythingOnce()
    {
        FakeClock clock(FakeClock::statusMoment());
        loadDemo();
        StatusCache &cache = Model::statusCache();
        cache.initialize();
        // Only zone 1 is edited. Zone 2 keeps the values from the status, so the checks below can
        // tell a pending zone from an untouched one.
        cache.setSetpoints(1, 70, 74); // an edit not posted yet
        MySolvaneSystemData &system = *Model::systemData();
        MySolvaneSystemStatusData &status = *Model::systemStatusData();

        // Captures by reference, so each call reads the live records and cache. The nine values
        // are the units, vacation minimum and maximum, zone 1's home heat set point, the utility
        // event's heat limit and offset, zone 2's heat set point in the status, and the cached
        // pairs of zones 1 and 2.
        auto shown = [&] {
            return QStringList{
                system.cfgem(),
                XmlUtil::formatNumber(system.vacmint()),
                XmlUtil::formatNumber(system.vacmaxt()),
                XmlUtil::formatNumber(system.getZoneActivityHeatSetPoint(1, QStringLiteral("home"))),
                XmlUtil::formatNumber(system.utilityEventPriceHtAbs()),
                XmlUtil::formatNumber(system.utilityEventPriceOffset()),
                XmlUtil::formatNumber(status.getZoneHeatSetpoint(2)),
                pair(cache.getStatus(1)),
                pair(cache.getStatus(2))}
                .join(QLatin1Char(' '));
        };
        QCOMPARE(shown(), QStringLiteral("F 60 80 68 63 2 68 70/74 68/72"));

        DisplaySettings::changeUnits(QStringLiteral("C"));
        // Celsius values land on half degrees: 60 F is 15.56 and becomes 15.5, and 74 F is 23.33
        // and becomes 23.5. The offset of 2 is a difference, so it is scaled without subtracting
        // 32: 1.11 becomes 1.
        const QString celsius = QStringLiteral("C 15.5 26.5 20 17 1 20 21/23.5 20/22");
        QCOMPARE(shown(), celsius);
        // Converting must neither drop the pending mark of an edit nor set one on a zone that had
        // none.
        QVERIFY(cache.getStatus(1).hasPendingChanges);
        QVERIFY(!cache.getStatus(2).hasPendingChanges);

        // A second conversion would turn 20 into about -6.5, so a call with the units already in
        // force must leave the values alone.
        DisplaySettings::changeUnits(QStringLiteral("C")); // the units in force: nothing more
        QCOMPARE(shown(), celsius);

        DisplaySettings::changeUnits(QStringLiteral("F"));
        // Going back rounds to whole degrees and restores the start: 15.5 C is 59.9 and gives 60,
        // 23.5 C is 74.3 and gives 74, and the offset of 1 is 1.8 and gives 2.
        QCOMPARE(shown(), QStringLiteral("F 60 80 68 63 2 68 70/74 68/72"));
    }

    void changeUnitsCreatesNothing()
    {
        QString text = Fixtures::text(QStringLiteral("zoned_system.xml"));
        // This configuration has no utility event, and its vacation minimum is emptied here. An
        // absent or empty temperature must stay that way and not be created or written as "NaN".
        text.replace(QStringLiteral("<vacmint>60</vacmint>"), QStringLiteral("<vacmint/>"));
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
        MySolvaneSystemData &system = *Model::systemData();
        const QString before = system.config().toString();
        QVERIFY(!before.contains(QLatin1String("utilityEvent")));
        DisplaySettings::changeUnits(QStringLiteral("C"));
        const QString after = system.config().toString();
        QVERIFY(!after.contains(QLatin1String("utilityEvent")));
        // Both spellings of an empty element are accepted, since they mean the same in XML.
        QVERIFY(after.contains(QLatin1String("<vacmint/>")) ||
                after.contains(QLatin1String("<vacmint></vacmint>")));
        QVERIFY(!after.contains(QLatin1String("NaN")));
        QCOMPARE(system.cfgem(), QStringLiteral("C"));

        Model::setSystemData(nullptr); // during a reload: nothing to convert, nothing fails
        DisplaySettings::changeUnits(QStringLiteral("F"));
    }

    void coalesceValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("on") << "on"
                            << "on";
        QTest::newRow("off") << "off"
                             << "off";
        // The comparison is exact: only "on" in lower case is written as "on", and other text or a
        // null string becomes "off".
        QTest::newRow("other case") << "ON"
                                    << "off";
        QTest::newRow("none") << QString() << "off";
    }
    void coalesceValue()
    {
        QFETCH(QString, value);
        QTEST(DisplaySettings::coalesceValue(value), "written");
    }

    void firmwareGates_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("legacyBacklight");
        QTest::addColumn<QString>("soundHelp");
        // The two columns follow different rules. The legacy backlight depends on the version,
        // ending between 10.21.9 and 10.22.0 on the older platform, while the sound help page
        // depends on the platform alone.
        QTest::newRow("older platform before Q4 2013") << "QTMX570284-10.21.9" << true << "MENU-MUS-27-0";
        QTest::newRow("older platform, Q4 2013") << "QTMX570284-10.22.0" << false << "MENU-MUS-27-0";
        QTest::newRow("newer platform") << "QTMX570391-01.21" << false << "MENU-MUS-27-1";
        // An empty firmware text gives the current backlight screen but the older sound page.
        QTest::newRow("unreadable firmware") << "" << false << "MENU-MUS-27-0";
    }
    void firmwareGates()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, soundHelp);
        // The record is loaded with this row's firmware first, because the functions below take no
        // argument and read it from the model.
        loadDemo(firmware);
        QTEST(DisplaySettings::usesLegacyBacklight(), "legacyBacklight");
        QCOMPARE(DisplaySettings::soundHelpId(), soundHelp);
        // The newer platform's sound screen has its own page and no caption.
        QCOMPARE(DisplaySettings::soundGroupCaption().isEmpty(), soundHelp.endsWith(QLatin1String("-1")));
        QVERIFY(!Texts::help(soundHelp).isEmpty());
    }

    void withoutSystemRecord()
    {
        // A missing record is not the same as an empty firmware text: here the legacy backlight
        // applies, there it does not.
        QVERIFY(DisplaySettings::usesLegacyBacklight()); // no firmware at all
        QCOMPARE(DisplaySettings::soundHelpId(), QStringLiteral("MENU-MUS-27-0"));
    }

    void menuLabels()
    {
        const QStringList labels = DisplaySettings::menuLabels();
        QCOMPARE(labels.size(), 4);
        // A null QString equals an empty one, so this also catches labels whose text is empty.
        QVERIFY(!labels.contains(QString()));
        QCOMPARE(labels.first(), Texts::content(QStringLiteral("displayItem1")));
    }
};

QTEST_GUILESS_MAIN(tst_DisplaySettings)
#include "tst_DisplaySettings.moc"
