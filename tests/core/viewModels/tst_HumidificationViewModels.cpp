/*
 * Tests three humidification view models and the code lists they draw on. The current screen takes
 * its mode from `humidifier` and keeps that child and `humid` in step, the legacy home screen
 * works from `humid` and can switch between percentages and protection levels, and the legacy away
 * screen has only a code, from which the mode follows. The table tests share one path: edit the
 * profile, start recording, load, compare what is shown, confirm that loading wrote nothing, act,
 * and compare the differences with the expected children.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/HumidificationLegacyAwayViewModel.h"
#include "viewModels/HumidificationLegacyHomeViewModel.h"
#include "viewModels/HumidificationViewModel.h"

#include <QtTest>

// The humidification screens' rules over the demo configuration, whose profiles differ from one
// another (home: manual, 7, on; away: off, 4, off; vacation: off, 3, off), so a write into the
// wrong profile shows.
namespace {

using SD = MySolvaneSystemData;

// Keeps code and label together, since a code is not always its position in the list: in the
// legacy away list code 2 stands at index 1.
QStringList labels(const HumidityCodeList::Items &items)
{
    QStringList out;
    for (const auto &item : items)
        out << QString::number(item.code) + QLatin1Char(':') + item.label;
    return out;
}

} // namespace

class tst_HumidificationViewModels : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // The demo values also serve as defaults for the tables: a child that a row does not mention
    // keeps its demo text.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        TestSupport::resetModel();
        m_clock.reset();
    }

    // A percentage code counts steps of 5%, so code 4 is 20%. The legacy away list keeps those
    // codes but has no code 1 and adds 0 for none.
    void lists()
    {
        QCOMPARE(
            labels(HumidityCodeList::humidifyPercentages()),
            QStringList({"1:5%", "2:10%", "3:15%", "4:20%", "5:25%", "6:30%", "7:35%", "8:40%", "9:45%"}));
        QCOMPARE(labels(HumidityCodeList::humidifyProtectLevels()).first(), QStringLiteral("1:Level 1"));
        QCOMPARE(labels(HumidityCodeList::humidifyProtectLevels()).last(), QStringLiteral("9:Level 9"));
        QCOMPARE(labels(HumidityCodeList::humidifyLegacyAway()),
                 QStringList({"0:NONE", "2:10%", "3:15%", "4:20%"}));
    }

    // What the stepper selects for a stored text: its own rule, shared by every humidity screen.
    void storedTextSelects_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index"); // -1: none matches
        QTest::newRow("code") << "4" << 3;
        QTest::newRow("spaces around") << " 4 " << 3;
        QTest::newRow("decimal form") << "4.0" << 3;
        // A stored label is accepted as well as a code, so "20%" finds the same item as "4".
        QTest::newRow("label") << "20%" << 3;
        QTest::newRow("not listed") << "0" << -1;
        // Empty text is read as code 0, which the percentages do not contain, so nothing matches.
        QTest::newRow("empty counts as 0") << "" << -1;
        QTest::newRow("trailing text") << "4x" << -1;
        QTest::newRow("not a number") << "nan" << -1;
    }
    void storedTextSelects()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        const auto found = HumidityCodeList::indexOf(HumidityCodeList::humidifyPercentages(), stored);
        // indexOf() returns an optional-like result; -1 stands for an empty one so that the table
        // can use a plain int column.
        QCOMPARE(found ? int(*found) : -1, index);
        // The away list holds code 0, so there an empty text selects none.
        QCOMPARE(HumidityCodeList::indexOf(HumidityCodeList::humidifyLegacyAway(), QString()), 0);
    }

    // The stored column lists only departures from the demo profile, and the written column the
    // children expected after the actions. An empty written list means the document must be
    // unchanged.
    void current_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown"); // mode, then code
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        // `humidifier` decides what is shown, even against a contradicting `humid`. The first step
        // writes all three children, which brings the two into agreement.
        QTest::newRow("humidifier on, humid off: a step writes manual")
            << "home" << QStringList{"humid=off", "humidifier=on", "rhtg=3"} << "manual 3"
            << QStringList{"code 4"} << QStringList{"humid=manual", "humidifier=on", "rhtg=4"};
        // The comparison with "on" ignores that this is another spelling: TRUE counts as on, and
        // the next change stores it as "on". The code shown, 4, is the demo value of the away
        // profile.
        QTest::newRow("humidifier TRUE shows manual")
            << "away" << QStringList{"humidifier=TRUE"} << "manual 4" << QStringList{"code 5"}
            << QStringList{"humid=manual", "humidifier=on", "rhtg=5"};
        // The bare name removes the child, and a missing humidifier reads as off. A code can still
        // be selected while off, and the change writes the off mode along with it.
        QTest::newRow("humidifier missing shows off; the code goes with off")
            << "home" << QStringList{"humidifier"} << "off 7" << QStringList{"code 8"}
            << QStringList{"humid=off", "humidifier=off", "rhtg=8"};
        // Code 0 is not among the percentages, so the first item, code 1, is shown. A mode change
        // writes the shown code too, which turns the stored 0 into 1.
        QTest::newRow("rhtg 0 shows 5%; a mode change writes 1")
            << "home" << QStringList{"rhtg=0"} << "manual 1" << QStringList{"mode off"}
            << QStringList{"humid=off", "humidifier=off", "rhtg=1"};
        // Stored protect is not a mode of this screen, so it does not affect the display. It stays
        // until the first change overwrites `humid`.
        QTest::newRow("protect stored: shown by the humidifier, replaced at the first change")
            << "away" << QStringList{"humid=protect", "humidifier=on", "rhtg=6"} << "manual 6"
            << QStringList{"mode off"} << QStringList{"humid=off", "humidifier=off", "rhtg=6"};
        QTest::newRow("off and back keeps the code")
            << "home" << QStringList{} << "manual 7" << QStringList{"mode off", "mode manual"}
            << QStringList{"humid=manual", "humidifier=on", "rhtg=7"};
        QTest::newRow("vacation writes its own profile")
            << "vacation" << QStringList{} << "off 3" << QStringList{"mode manual"}
            << QStringList{"humid=manual", "humidifier=on", "rhtg=3"};
        // With all three children gone the screen falls back to off and code 1, and a step creates
        // all of them again.
        QTest::newRow("vacation profile without children")
            << "vacation" << QStringList{"humid", "rhtg", "humidifier"} << "off 1" << QStringList{"code 2"}
            << QStringList{"humid=off", "humidifier=off", "rhtg=2"};
        QTest::newRow("a mode the screen does not offer is ignored")
            << "home" << QStringList{} << "manual 7" << QStringList{"mode protect"} << QStringList{};
    }
    // One procedure serves every activity; the profile name derived from it decides both where the
    // starting texts go and where writes are expected.
    void current()
    {
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        const QString profile = HumidityWrites::profileOf(activity);
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        const HumidityWrites writes(profile);

        HumidificationViewModel model(activity);
        model.load();
        QTEST(model.mode() + QLatin1Char(' ') + QString::number(model.code()), "shown");
        // The graph follows the selected code in every mode, also while the set point is hidden.
        QCOMPARE(model.graphLevel(), model.code());
        QCOMPARE(model.setPointVisible(), model.mode() == QLatin1String("manual"));
        QCOMPARE(model.offWarningVisible(), !model.setPointVisible());
        // Showing writes nothing.
        QCOMPARE(writes.differences(), QString());

        // The first word selects the call: "mode off" chooses a mode, anything else is taken as a
        // code with its number, as in "code 4".
        for (const QString &action : actions) {
            const QStringList parts = action.split(QLatin1Char(' '));
            if (parts.first() == QLatin1String("mode"))
                model.chooseMode(parts.at(1));
            else
                model.selectCode(parts.at(1).toInt());
        }
        QCOMPARE(writes.differences(written), QString());
    }

    // For an unserved activity the model keeps its defaults, off and code 1, and ignores both
    // kinds of input, although manual and 3 are valid values elsewhere.
    void otherActivityTouchesNothing()
    {
        const HumidityWrites writes(QStringLiteral("humidityHome"));
        HumidificationViewModel model(SD::ACTIVITY_SLEEP);
        model.load();
        QCOMPARE(model.mode(), SD::HUMIDIFY_OFF);
        QCOMPARE(model.code(), 1);
        model.chooseMode(SD::HUMIDIFY_MANUAL);
        model.selectCode(3);
        QCOMPARE(writes.differences(), QString());
        QVERIFY(model.title().isEmpty());
        QVERIFY(model.analyticsActivity().isEmpty());

        // Without a configuration record (a reload under way) nothing is read or written.
        Model::setSystemData(nullptr);
        // The choice is still taken over in the view model when there is no record, so the screen
        // responds even though nothing can be stored.
        HumidificationViewModel home(SD::ACTIVITY_HOME);
        home.load();
        home.chooseMode(SD::HUMIDIFY_MANUAL);
        QCOMPARE(home.mode(), SD::HUMIDIFY_MANUAL);
    }

    // On this screen `humid` is the mode. In the shown text "%" or "level" names the list in use,
    // and the last word tells whether the stepper is enabled: "manual % 4 on".
    void legacyHome_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("oat"); // null: the status has none
        QTest::addColumn<bool>("protectEnabled");
        QTest::addColumn<QString>("shown"); // mode (or "-" for none), list, code, enabled
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("written");
        // Switching lists keeps the code and changes only its meaning: 4 is 20% as a percentage
        // and Level 4 as a protection level.
        QTest::newRow("manual 20%, then protect: level 4")
            << QStringList{"humid=manual", "rhtg=4"} << "40" << true << "manual % 4 on"
            << QStringList{"mode protect"} << "protect level 4 on" << QStringList{"humid=protect", "rhtg=4"};
        // Off has no list of its own and keeps the one in use before it. When off is already
        // stored at loading there is no earlier mode, and the percentages are used, as a later row
        // shows.
        QTest::newRow("then off keeps the level list, disabled")
            << QStringList{"humid=manual", "rhtg=4"} << "40" << true << "manual % 4 on"
            << QStringList{"mode protect", "mode off"} << "off level 4 off"
            << QStringList{"humid=off", "rhtg=4"};
        QTest::newRow("level 4 back to manual is 20%")
            << QStringList{"humid=protect", "rhtg=4"} << "40" << true << "protect level 4 on"
            << QStringList{"mode manual"} << "manual % 4 on" << QStringList{"humid=manual", "rhtg=4"};
        // Protect depends on the outdoor temperature in the status. Without it the choice is
        // refused, and neither the display nor the document changes.
        QTest::newRow("no outdoor temperature: protect is not offered")
            << QStringList{"humid=manual", "rhtg=2"} << QString() << false << "manual % 2 on"
            << QStringList{"mode protect"} << "manual % 2 on" << QStringList{};
        // A stored protect stays available without an outdoor temperature, so the mode in effect
        // can be shown and its level still be changed.
        QTest::newRow("no outdoor temperature, stored protect: offered, level list")
            << QStringList{"humid=protect", "rhtg=9"} << QString() << true << "protect level 9 on"
            << QStringList{"code 1"} << "protect level 1 on" << QStringList{"humid=protect", "rhtg=1"};
        QTest::newRow("off stored: stepper disabled on the percentages")
            << QStringList{"humid=off", "rhtg=3"} << "40" << true << "off % 3 off"
            << QStringList{"mode manual"} << "manual % 3 on" << QStringList{"humid=manual", "rhtg=3"};
        // The fallback to level 1 exists only on screen after loading. Choosing off writes the
        // shown code with the mode, so 0 becomes 1.
        QTest::newRow("code not listed shows the first item, written at the first change")
            << QStringList{"humid=protect", "rhtg=0"} << "40" << true << "protect level 1 on"
            << QStringList{"mode off"} << "off level 1 off" << QStringList{"humid=off", "rhtg=1"};
        // An unknown `humid` selects no mode but leaves the stepper enabled on the percentages.
        // The step writes `rhtg` alone, so "heat" survives.
        QTest::newRow("no mode chosen: a step writes the code alone")
            << QStringList{"humid=heat", "rhtg=5"} << "40" << true << "- % 5 on" << QStringList{"code 6"}
            << "- % 6 on" << QStringList{"rhtg=6"};
        QTest::newRow("mode missing, then a choice writes both")
            << QStringList{"humid", "rhtg=5"} << "40" << true << "- % 5 on" << QStringList{"mode manual"}
            << "manual % 5 on" << QStringList{"humid=manual", "rhtg=5"};
    }
    // The model takes no activity and works on the home profile. The outdoor temperature has to be
    // set before load(), as it decides whether protect is offered.
    void legacyHome()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, oat);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityHome"), stored);
        DocumentEdit::setStatusText(QStringLiteral("oat"), oat);
        const HumidityWrites writes(QStringLiteral("humidityHome"));

        HumidificationLegacyHomeViewModel model;
        // Used before and after the actions. The model is not loaded again in between, so the
        // second result is the state the actions left in the view model.
        auto shown = [&model] {
            return (model.mode().isEmpty() ? QStringLiteral("-") : model.mode()) +
                   (model.showsLevels() ? QStringLiteral(" level ") : QStringLiteral(" % ")) +
                   QString::number(model.code()) +
                   (model.setPointEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        };
        model.load();
        QTEST(model.protectEnabled(), "protectEnabled");
        QTEST(shown(), "shown");
        QCOMPARE(writes.differences(), QString());
        for (const QString &action : actions) {
            const QStringList parts = action.split(QLatin1Char(' '));
            if (parts.first() == QLatin1String("mode"))
                model.chooseMode(parts.at(1));
            else
                model.selectCode(parts.at(1).toInt());
        }
        QTEST(shown(), "after");
        // `humidifier` is never written here: it must keep its stored text.
        QCOMPARE(writes.differences(written), QString());
    }

    // The code alone determines the mode written here: 0 stores `humid` as off, any other listed
    // code as manual.
    void legacyAway_data()
    {
        QTest::addColumn<QString>("rhtg"); // null: missing
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("written");
        // 1 is a valid percentage elsewhere but is not in this list, so it is shown as none, code
        // 0.
        QTest::newRow("1 shows none; up to 10%") << "1" << 0 << 2 << QStringList{"rhtg=2", "humid=manual"};
        QTest::newRow("none, down to 20%") << "0" << 0 << 4 << QStringList{"rhtg=4", "humid=manual"};
        QTest::newRow("to none writes off") << "3" << 3 << 0 << QStringList{"rhtg=0", "humid=off"};
        QTest::newRow("empty counts as 0") << "" << 0 << 3 << QStringList{"rhtg=3", "humid=manual"};
        QTest::newRow("missing counts as 0") << QString() << 0 << 2 << QStringList{"rhtg=2", "humid=manual"};
        // The step selects 0, which is already shown, and must still write: the document holds 7
        // until then.
        QTest::newRow("above the list shows none") << "7" << 0 << 0 << QStringList{"rhtg=0", "humid=off"};
    }
    // Only `rhtg` is prepared; a null text removes it, while "" leaves an empty child. Loading
    // must not correct an unlisted code, so the document is compared once before the selection and
    // once after it.
    void legacyAway()
    {
        QFETCH(QString, rhtg);
        QFETCH(int, step);
        QFETCH(QStringList, written);
        DocumentEdit::setSystemText(QStringLiteral("config/humidityAway/rhtg"), rhtg);
        const HumidityWrites writes(QStringLiteral("humidityAway"));
        HumidificationLegacyAwayViewModel model;
        model.load();
        QTEST(model.code(), "shown");
        QCOMPARE(writes.differences(), QString());
        model.selectCode(step);
        QCOMPARE(model.code(), step);
        QCOMPARE(writes.differences(written), QString());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_HumidificationViewModels)
#include "tst_HumidificationViewModels.moc"
