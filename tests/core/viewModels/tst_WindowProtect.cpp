/*
 * Checks the humidity estimate for window protection and the view model that shows and stores its
 * settings. The estimate uses the level and the difference between indoor and outdoor temperature
 * to pick an entry from a falling table, and caps it at 45. The view model reads the stored
 * settings in load, writes them back on a change and then works out the estimate again. Both use
 * the shared Model, so a test first edits the documents there and then calls load or asks for the
 * estimate.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/WindowProtectEstimate.h"
#include "viewModels/WindowProtectViewModel.h"

#include <QtTest>

// The window-protection estimate and the screen's rules, over the demo documents (protection on,
// level 5, ventilator off; zone 1 at 61 with 65 outside).
class tst_WindowProtect : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old state goes first, then the clock is set, and only then is the demo data loaded.
        // cleanup clears the Model before it releases the clock, so the demo data is not left
        // behind without it.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        TestSupport::resetModel();
        m_clock.reset();
    }

    // A higher index means a colder window and so a lower humidity target. The 76 entries have the
    // indexes 0 to 75 and run from 100 down to 4.
    void targetTableNeverRises()
    {
        const auto &table = WindowProtectEstimate::relativeHumidityTargets;
        QCOMPARE(table.size(), std::size_t(76));
        QCOMPARE(table.front(), 100);
        QCOMPARE(table.back(), 4);
        for (std::size_t i = 1; i < table.size(); ++i)
            QVERIFY2(table.at(i) <= table.at(i - 1), qPrintable(QString::number(i)));
        // Hence the estimate never falls as the level rises or the difference shrinks.
        for (int level = 0; level <= 9; ++level)
            for (int difference = -20; difference <= 300; ++difference) {
                // The outdoor value is 0, so the indoor value is the difference itself. The result
                // can be dereferenced because levels 0 to 9 have an estimate.
                const int here =
                    *WindowProtectEstimate::getWindowProtectHumidificationPercentage(level, difference, 0);
                // Level 9 is left out of this comparison because level 10 has no estimate to
                // compare with.
                if (level < 9)
                    QVERIFY(*WindowProtectEstimate::getWindowProtectHumidificationPercentage(
                                level + 1, difference, 0) >= here);
                QVERIFY(*WindowProtectEstimate::getWindowProtectHumidificationPercentage(
                            level, difference - 1, 0) >= here);
                // The first table entry is 100, so without the cap small or negative differences
                // would go far above 45.
                QVERIFY(here <= 45);
            }
    }

    // From the records: zone 1's room temperature in the system's units, the outdoor temperature
    // in Fahrenheit, the stored level.
    void estimate_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("indoor");  // null: no rt
        QTest::addColumn<QString>("outdoor"); // null: no oat
        QTest::addColumn<QString>("level");   // null: no rhtg
        QTest::addColumn<QString>("shown");
        QTest::newRow("F 70, 20, level 5") << "F"
                                           << "70"
                                           << "20"
                                           << "5"
                                           << "39%";
        // 61 inside less 65 outside is -4, which is held at index 0. The entry there is 100 and
        // the cap makes it 45.
        QTest::newRow("warmer outside: index 0, capped") << "F"
                                                         << "61"
                                                         << "65"
                                                         << "3"
                                                         << "45%";
        // The room temperature is converted, 21 x 1.8 + 32 = 69.8, but the outdoor 20 is already
        // Fahrenheit. The difference is therefore 49.8.
        QTest::newRow("C 21 is 69.8 F, level 4") << "C"
                                                 << "21"
                                                 << "20"
                                                 << "4"
                                                 << "35%";
        QTest::newRow("C 21.5 is 70.7 F, level 1") << "C"
                                                   << "21.5"
                                                   << "20"
                                                   << "1"
                                                   << "18%";
        // Without readings 68 inside and 20 outside stand in, a difference of 48.
        QTest::newRow("no temperatures, level 1") << "F"
                                                  << "--" << QString() << "1"
                                                  << "20%";
        QTest::newRow("no temperatures, level 9 capped") << "F"
                                                         << "--" << QString() << "9"
                                                         << "45%";
        QTest::newRow("C without a room temperature uses 68 F") << "C" << QString() << QString() << "1"
                                                                << "20%";
        // 100 less -200 is 300, far past the last index, so the last entry, 4, is used.
        QTest::newRow("index clamped to 75") << "F"
                                             << "100"
                                             << "-200"
                                             << "1"
                                             << "4%";
        // A missing level is not an error, unlike one out of range: it still gives an estimate.
        // The difference here is 48, while the level 0 row below has 50, so the two results are
        // not directly comparable.
        QTest::newRow("level missing: factor 1") << "F"
                                                 << "--" << QString() << QString() << "16%";
        QTest::newRow("level 0") << "F"
                                 << "70"
                                 << "20"
                                 << "0"
                                 << "14%";
        // A level outside 0 to 9 gives an empty text and is not moved to the nearest valid level.
        QTest::newRow("level 12: no estimate") << "F"
                                               << "70"
                                               << "20"
                                               << "12"
                                               << "";
        QTest::newRow("level -1: no estimate") << "F"
                                               << "70"
                                               << "20"
                                               << "-1"
                                               << "";
        // The text after the number is ignored. Were the whole reading rejected, 68 would stand in
        // and level 5 would give 42% instead of 39%.
        QTest::newRow("leading number of the room temperature") << "F"
                                                                << "70.9 deg"
                                                                << "20"
                                                                << "5"
                                                                << "39%";
        // Only a capital C switches to Celsius. Here 21 is taken as Fahrenheit, the difference is
        // 1 and the cap applies; as Celsius the result would be 35%.
        QTest::newRow("lower-case c is not Celsius") << "c"
                                                     << "21"
                                                     << "20"
                                                     << "4"
                                                     << "45%";
        QTest::newRow("outdoor not a number") << "F"
                                              << "70"
                                              << "cold"
                                              << "5"
                                              << "39%";
        // Used as it is, an infinite value would lead to the end of the table and 4%. Instead 20
        // stands in, which gives the same 39% as the first row.
        QTest::newRow("outdoor infinite counts as missing") << "F"
                                                            << "70"
                                                            << "-inf"
                                                            << "5"
                                                            << "39%";
    }
    void estimate()
    {
        QFETCH(QString, units);
        QFETCH(QString, indoor);
        QFETCH(QString, outdoor);
        QFETCH(QString, level);
        // A null string in the data takes the element out of the document, so "missing" and
        // "present but unreadable" are tested as separate cases.
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        DocumentEdit::setSystemText(QStringLiteral("config/windowprotect/rhtg"), level);
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[1]/rt"), indoor);
        DocumentEdit::setStatusText(QStringLiteral("oat"), outdoor);
        // Zone 1 counts whichever zone is selected.
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[2]/rt"), QStringLiteral("90"));
        // With zone 2 both selected and set to 90, an estimate that followed the selection would
        // work from 70 instead of 50 in the first row.
        Model::setZoneIndex(2);
        QTEST(WindowProtectEstimate::getWindowProtectPercentage(), "shown");
    }

    void estimateWithoutRecords()
    {
        // The status record is dropped first, while the system still supplies level 5. Without the
        // system as well there is no level to work from, and the text is empty.
        Model::setSystemStatusData(nullptr);
        QCOMPARE(WindowProtectEstimate::getWindowProtectPercentage(),
                 QStringLiteral("42%")); // level 5, 68 and 20
        Model::setSystemData(nullptr);
        QCOMPARE(WindowProtectEstimate::getWindowProtectPercentage(), QString());
        // At -40 both scales have the same value, which makes the expected result plain.
        QCOMPARE(WindowProtectEstimate::convertCelsiusToFahrenheit(-40), -40.0);
        QCOMPARE(WindowProtectEstimate::capHumidificationTarget(46), 45);
        // Temperatures that are no finite number stand in as missing; a huge difference is clamped.
        const double inf = std::numeric_limits<double>::infinity();
        // An estimate is not negative, so -1 can stand for "no value" in these comparisons.
        QCOMPARE(WindowProtectEstimate::getWindowProtectHumidificationPercentage(5, 70, -inf).value_or(-1),
                 39);
        QCOMPARE(
            WindowProtectEstimate::getWindowProtectHumidificationPercentage(5, std::nan(""), 20).value_or(-1),
            42);
        // The difference, 2e308, is too large for a double and becomes infinity. The clamp
        // therefore has to come before the conversion to an index, as converting infinity to an
        // integer is undefined in C++.
        QCOMPARE(
            WindowProtectEstimate::getWindowProtectHumidificationPercentage(1, 1e308, -1e308).value_or(-1),
            4);
        // 10 is the first level past the valid range.
        QCOMPARE(WindowProtectEstimate::getWindowProtectHumidificationPercentage(10, 70, 20).value_or(-1),
                 -1);
    }

    // The demo temperatures differ by -4, so any valid level shows 45% here. These rows are about
    // the shown parts and the written values; how the estimate moves with the level is checked in
    // estimateFollowsTheStep.
    void screen_data()
    {
        // An entry "name=value" sets a stored text, while a name alone stands for a missing
        // element.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("cfgvent");
        QTest::addColumn<QString>("shown"); // enabled, level, ventilator, estimate, visible parts
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("rhtg missing: level 1, estimate by factor 1; a change writes 1")
            << QStringList{"rhtg"} << true << "on 1 off 45% box vent"
            << "vent on"
            << "on 1 on 45% box vent" << QStringList{"enabled=on", "rhtg=1", "ventprotect=on"};
        // The stored 12 is shown as level 1, but the estimate still uses 12 and is empty, hence
        // the two spaces in the expected text. Choosing level 2 stores a valid level and the
        // estimate returns.
        QTest::newRow("rhtg 12: level 1, no estimate")
            << QStringList{"rhtg=12"} << true << "on 1 off  box vent"
            << "level 2"
            << "on 2 off 45% box vent" << QStringList{"enabled=on", "rhtg=2", "ventprotect=off"};
        QTest::newRow("stored off: box and ventilator hidden, warning shown")
            << QStringList{"enabled=off", "rhtg=7"} << true << "off 7 off 45% warning"
            << "enabled on"
            << "on 7 off 45% box vent" << QStringList{"enabled=on", "rhtg=7", "ventprotect=off"};
        // The stored "true" is read as on and written back as "on". Hiding the ventilator must not
        // lose its choice when another value changes.
        QTest::newRow("no ventilator: its choice stays hidden and is written as stored")
            << QStringList{"ventprotect=true"} << false << "on 5 on 45% box"
            << "level 6"
            << "on 6 on 45% box" << QStringList{"enabled=on", "rhtg=6", "ventprotect=on"};
        QTest::newRow("switching off writes all three")
            << QStringList{"enabled=TRUE", "rhtg=3"} << true << "on 3 off 45% box vent"
            << "enabled off"
            << "off 3 off 45% warning" << QStringList{"enabled=off", "rhtg=3", "ventprotect=off"};
        // With nothing stored the screen starts from off, level 1 and ventilator off. Switching it
        // on then writes a full set of values.
        QTest::newRow("windowprotect missing")
            << QStringList{"enabled", "rhtg", "ventprotect"} << true << "off 1 off 45% warning"
            << "enabled on"
            << "on 1 off 45% box vent" << QStringList{"enabled=on", "rhtg=1", "ventprotect=off"};
    }
    void screen()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, cfgvent);
        QFETCH(QString, action);
        QFETCH(QStringList, written);
        DocumentEdit::setSystemTexts(QStringLiteral("config/windowprotect"), stored);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgvent"),
                                    cfgvent ? QStringLiteral("on") : QStringLiteral("off"));
        // Created after the stored values are in place and before load, so the checks below
        // concern what the view model does, not the set-up.
        const HumidityWrites writes(QStringLiteral("windowprotect"));
        WindowProtectViewModel model;
        // Puts the visible state into one line that can be compared with a data column. Each part
        // starts with its own space, so hidden parts leave no gap. The model is captured by
        // reference, so the same function serves before and after the action.
        auto shown = [&model] {
            QString parts;
            if (model.setPointVisible())
                parts += QStringLiteral(" box");
            if (model.ventilatorVisible())
                parts += QStringLiteral(" vent");
            if (model.offWarningVisible())
                parts += QStringLiteral(" warning");
            return (model.enabled() ? QStringLiteral("on ") : QStringLiteral("off ")) +
                   QString::number(model.level()) +
                   (model.ventilator() ? QStringLiteral(" on ") : QStringLiteral(" off ")) +
                   model.estimate() + parts;
        };
        model.load();
        QTEST(shown(), "shown");
        // Loading alone must not write anything, even where the shown level differs from the
        // stored one.
        QCOMPARE(writes.differences(), QString());
        // An action is a name and a value, such as "level 2". Anything other than "level" or
        // "enabled" goes to the ventilator.
        const QStringList parts = action.split(QLatin1Char(' '));
        if (parts.first() == QLatin1String("level"))
            model.selectLevel(parts.at(1).toInt());
        else if (parts.first() == QLatin1String("enabled"))
            model.chooseEnabled(parts.at(1) == QLatin1String("on"));
        else
            model.chooseVentilator(parts.at(1) == QLatin1String("on"));
        QTEST(shown(), "after");
        // One change writes all three settings, not just the one that was changed.
        QCOMPARE(writes.differences(written), QString());
    }

    // A step writes the level before the estimate is worked out again.
    void estimateFollowsTheStep()
    {
        // The demo's own temperatures would give 45% at every valid level and hide a stale
        // estimate, so a difference of 50 is set up first.
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[1]/rt"), QStringLiteral("70"));
        DocumentEdit::setStatusText(QStringLiteral("oat"), QStringLiteral("20"));
        WindowProtectViewModel model;
        model.load();
        QCOMPARE(model.estimate(), QStringLiteral("39%")); // level 5
        // If the estimate were worked out before the level is written, it would still show the 39%
        // of level 5.
        model.selectLevel(1);
        QCOMPARE(model.estimate(), QStringLiteral("18%")); // 50 x 0.9 = 45
        model.selectLevel(9);
        QCOMPARE(model.estimate(), QStringLiteral("45%"));
    }

    // While a reload has dropped the configuration the screen keeps what it shows.
    void fillWithoutRecords()
    {
        WindowProtectViewModel model;
        model.load();
        Model::setSystemData(nullptr);
        Model::setSystemStatusData(nullptr);
        // The second load finds no records and must leave the values from the first one alone,
        // instead of falling back to off and level 1.
        model.load();
        QVERIFY(model.enabled());
        QCOMPARE(model.level(), 5);
        // Choices still change what the view model shows while there is no record to write to.
        // Switching off afterwards does not undo the chosen level.
        model.selectLevel(6);
        model.chooseEnabled(false);
        QCOMPARE(model.level(), 6);
    }
};

// The view model is driven directly by method calls, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_WindowProtect)
#include "tst_WindowProtect.moc"
