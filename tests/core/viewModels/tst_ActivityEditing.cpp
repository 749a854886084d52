/*
 * Checks the rules behind editing one activity of a zone, from the editors shown to the values
 * written. The layout, caption and look functions work from their arguments alone, while the step
 * functions change the record installed in Model and return the values read back from it. Most
 * editing tests therefore call installHome() first and then look at both the returned Values and
 * the record. Zone 1 and the "away" activity of zone 2 serve as neighbours that a step on zone 2's
 * "home" must not touch.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ActivityEditing.h"

#include <QtTest>

using Layout = ActivityEditing::Layout;
using Captions = ActivityEditing::Captions;
using Look = ActivityEditing::Look;

namespace {

// Zone 2 "Den & Study" with one "home" activity at the given set points.
void installHome(const QString &units, const QString &deadBand, const QString &heat, const QString &cool,
                 const QString &type = QStringLiteral("heatcool"))
{
    // Zone 2 has the smart setback "on" and a high fan, so a test can tell when a temperature step
    // disturbs either. The fixed 60 and 80 of "away" are there to be compared after "home" was
    // edited.
    SystemDocument()
        .config(QStringLiteral("cfgem"), units)
        .config(QStringLiteral("cfgdead"), deadBand)
        .config(QStringLiteral("cfgtype"), type)
        .standardZones({1})
        .zone({2,
               QStringLiteral("Den & Study"),
               true,
               {{QStringLiteral("home"), heat, cool, QStringLiteral("high")},
                {QStringLiteral("away"), QStringLiteral("60"), QStringLiteral("80"), QStringLiteral("off")}},
               QStringLiteral("on")})
        .install();
}

const QString HOME = QStringLiteral("home");

} // namespace

// The activity editor's rules: which editors show, their captions, the title and help by activity
// and zoning, and the steps that write the configuration under the dead band.
class tst_ActivityEditing : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // Steps write into the installed record, so every data row needs a fresh model. The clock is
    // made after the reset and released before the next one.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void editorsFollowTheEquipment_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<bool>("heat");
        QTest::addColumn<bool>("cool");
        QTest::addColumn<bool>("fanShown");
        // The selected editor is the fan if it is shown, otherwise cool, otherwise heat. Heat-only
        // equipment with fan control thus starts on "fanonly", and without it on "heat".
        QTest::addColumn<QString>("selected");
        QTest::newRow("heat only, no fan control") << "heat"
                                                   << "off" << true << false << false << "heat";
        QTest::newRow("heat only, fan control") << "heat"
                                                << "on" << true << false << true << "fanonly";
        QTest::newRow("cool only") << "cool"
                                   << "off" << false << true << false << "cool";
        QTest::newRow("heat and cool with fan") << "heatcool"
                                                << "on" << true << true << true << "fanonly";
        QTest::newRow("heat and cool") << "heatcool"
                                       << "off" << true << true << false << "cool";
        // A type that is neither "heat" nor "cool" shows both temperature editors, so no set point
        // becomes unreachable.
        QTest::newRow("unknown type keeps both") << "other"
                                                 << "off" << true << true << false << "cool";
        // The flag is compared with its case: only "on" in small letters shows the fan editor.
        QTest::newRow("fan flag in capitals is not on") << "heatcool"
                                                        << "ON" << true << true << false << "cool";
    }
    void editorsFollowTheEquipment()
    {
        QFETCH(QString, type);
        QFETCH(QString, fan);
        QFETCH(bool, heat);
        QFETCH(bool, cool);
        QFETCH(bool, fanShown);
        QFETCH(QString, selected);
        QCOMPARE(ActivityEditing::layout(type, fan), Layout({heat, cool, fanShown, selected}));
    }

    void limitCaptionsOnlyForAwayWithSetbackOn_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("setback");
        QTest::addColumn<bool>("limits");
        // Both conditions are needed. "away" without setback, and any other activity with it, keep
        // the ordinary captions.
        QTest::newRow("away, on") << "away"
                                  << "on" << true;
        QTest::newRow("away, off") << "away"
                                   << "off" << false;
        // A null setback, as when the setting is absent, counts as not on.
        QTest::newRow("away, none") << "away" << QString() << false;
        QTest::newRow("home, on") << "home"
                                  << "on" << false;
        QTest::newRow("wake, on") << "wake"
                                  << "on" << false;
        QTest::newRow("sleep, on") << "sleep"
                                   << "on" << false;
    }
    void limitCaptionsOnlyForAwayWithSetbackOn()
    {
        QFETCH(QString, activity);
        QFETCH(QString, setback);
        QFETCH(bool, limits);
        const QString limit = Texts::content(QStringLiteral("limit")).toUpper();
        // With limits on, heat and cool carry the same caption; otherwise each has its own.
        const Captions expected = limits ? Captions{limit, limit}
                                         : Captions{Texts::content(QStringLiteral("heatto")).toUpper(),
                                                    Texts::content(QStringLiteral("coolto")).toUpper()};
        QCOMPARE(ActivityEditing::captions(activity, setback), expected);
        // If the texts were missing, both sides would be empty and still compare equal, so the
        // expected captions are checked as well.
        QVERIFY(!expected.heat.isEmpty() && !expected.cool.isEmpty());
        // Whether the setback choice is offered depends on the activity alone. It has to stay
        // visible while setback is off, or it could not be switched on again.
        QCOMPARE(ActivityEditing::showsSetback(activity), activity == QLatin1String("away"));
    }

    void lookByActivityAndZoning_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("analytics");
        // The help key ends in 0 with zoning and in 1 without. Style and analytics name depend
        // only on the activity, so they are the same in both rows of a pair.
        QTest::newRow("wake zoned") << "wake" << true << "orangeLabel"
                                    << "SCHEDULING-SCS-4-0"
                                    << "Wake";
        QTest::newRow("wake") << "wake" << false << "orangeLabel"
                              << "SCHEDULING-SCS-4-1"
                              << "Wake";
        QTest::newRow("home zoned") << "home" << true << "blueLabel"
                                    << "SCHEDULING-SCS-2-0"
                                    << "Home";
        QTest::newRow("home") << "home" << false << "blueLabel"
                              << "SCHEDULING-SCS-2-1"
                              << "Home";
        QTest::newRow("away zoned") << "away" << true << "greenLabel"
                                    << "SCHEDULING-SCS-3-0"
                                    << "Away";
        QTest::newRow("away") << "away" << false << "greenLabel"
                              << "SCHEDULING-SCS-3-1"
                              << "Away";
        QTest::newRow("sleep zoned") << "sleep" << true << "purpleLabel"
                                     << "SCHEDULING-SCS-5-0"
                                     << "Sleep";
        QTest::newRow("sleep") << "sleep" << false << "purpleLabel"
                               << "SCHEDULING-SCS-5-1"
                               << "Sleep";
    }
    void lookByActivityAndZoning()
    {
        QFETCH(QString, activity);
        QFETCH(bool, zoning);
        QFETCH(QString, style);
        QFETCH(QString, help);
        QFETCH(QString, analytics);
        QCOMPARE(ActivityEditing::look(activity, zoning), Look({style, help, analytics}));
        // Each key also has to lead to a help text. The message prints the key, so a failing row
        // shows which entry is missing.
        QVERIFY2(!Texts::help(help).isEmpty(), qPrintable(help));
    }

    void anotherActivityHasNoLook()
    {
        // An unknown or null activity gives a default Look and does not borrow the style or help
        // of another activity.
        QCOMPARE(ActivityEditing::look(QStringLiteral("manual"), true), Look());
        QCOMPARE(ActivityEditing::look(QString(), false), Look());
    }

    void titleNamesTheZoneOnlyWithZoning()
    {
        installHome(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("72"));
        const QString profile = Texts::content(QStringLiteral("profilesTitle3"));
        QCOMPARE(ActivityEditing::title(2, HOME), QStringLiteral("Den & Study Home ") + profile);
        // This zone is set up without a "sleep" activity. The title needs only the zone's name and
        // the activity's key, whose first letter is capitalised.
        QCOMPARE(ActivityEditing::title(2, QStringLiteral("sleep")),
                 QStringLiteral("Den & Study Sleep ") + profile);
        // An empty zone name is left out together with its space, so the title starts directly
        // with "Home".
        Model::systemData()->setZoneName(2, QString());
        QCOMPARE(ActivityEditing::title(2, HOME), QStringLiteral("Home ") + profile);

        // With zoning off the zone's name is dropped, even though the document still has two
        // zones.
        SystemDocument()
            .config(QStringLiteral("cfgzoning"), QStringLiteral("off"))
            .standardZones({1, 2})
            .install();
        QCOMPARE(ActivityEditing::title(1, QStringLiteral("away")), QStringLiteral("Away ") + profile);
    }

    // One arrow tap, the value the editor then shows, and what is read back: the dead band keeps
    // heat below cool and both within the limits.
    void stepsKeepTheDeadBand_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("deadBand");
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("cool");
        QTest::addColumn<bool>("heatEditor");
        // "shown" is the value the editor displays after the tap and is what the step receives; it
        // is not a difference to add. The stored values may end up different from it.
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("heatAfter");
        QTest::addColumn<double>("coolAfter");
        // Heat 71 plus the dead band of 2 needs cool at 73 or above, so cool moves up from 72.
        QTest::newRow("heat up pushes cool") << "F"
                                             << "2" << 70.0 << 72.0 << true << 71.0 << 71.0 << 73.0;
        // The same rule the other way round: cool 72 minus 2 allows heat 70 at most, so heat drops
        // from 71.
        QTest::newRow("cool down pushes heat") << "F"
                                               << "2" << 71.0 << 73.0 << false << 72.0 << 70.0 << 72.0;
        // Heat 89 would need cool at 91, past the upper limit of 90. The step is not applied in
        // part: both values stay at 88 and 90, although the editor showed 89.
        QTest::newRow("heat up at the top stays") << "F"
                                                  << "2" << 88.0 << 90.0 << true << 89.0 << 88.0 << 90.0;
        // Cool 10.5 would push heat to 9.5, below the lower limit of 10, so nothing moves.
        QTest::newRow("cool down at the bottom stays C")
            << "C"
            << "1" << 10.0 << 11.0 << false << 10.5 << 10.0 << 11.0;
        // Heat is already at the lowest entry, so the editor still shows 50 and the step writes
        // the same value again.
        QTest::newRow("heat down at the end of the list")
            << "F"
            << "2" << 50.0 << 80.0 << true << 50.0 << 50.0 << 80.0;
        // Heat 67 plus 2 is 69, well below cool at 76. The dead band is a minimum distance, not a
        // fixed one.
        QTest::newRow("heat with room leaves cool") << "F"
                                                    << "2" << 66.0 << 76.0 << true << 67.0 << 67.0 << 76.0;
        // 72.5 is not among the whole-degree steps. One tap up lands on 73, not on 73.5.
        QTest::newRow("off-list heat steps to the list")
            << "F"
            << "2" << 72.5 << 80.0 << true << 73.0 << 73.0 << 80.0;
        // With a dead band of 0 the two values may be equal, but cool still has to follow so that
        // heat does not pass it.
        QTest::newRow("no dead band") << "F"
                                      << "0" << 70.0 << 70.0 << true << 71.0 << 71.0 << 71.0;
        // Celsius moves in half degrees: 21.5 plus a dead band of 1 gives 22.5.
        QTest::newRow("C half steps") << "C"
                                      << "1" << 21.0 << 22.0 << true << 21.5 << 21.5 << 22.5;
    }
    void stepsKeepTheDeadBand()
    {
        QFETCH(QString, units);
        QFETCH(QString, deadBand);
        QFETCH(double, heat);
        QFETCH(double, cool);
        QFETCH(bool, heatEditor);
        QFETCH(double, shown);
        QFETCH(double, heatAfter);
        QFETCH(double, coolAfter);
        installHome(units, deadBand, QString::number(heat), QString::number(cool));
        // The revision is taken before the step so that the write can be seen even when the values
        // come out unchanged.
        const quint64 revision = Model::systemData()->revision();
        // The result is what the record holds after the write. An editor has to take both
        // temperatures from it, since the one not tapped may have moved too.
        const ActivityEditing::Values v = heatEditor ? ActivityEditing::stepHeat(2, HOME, shown)
                                                     : ActivityEditing::stepCool(2, HOME, shown);
        QCOMPARE(v.heat, heatAfter);
        QCOMPARE(v.cool, coolAfter);
        QCOMPARE(v.fan, QStringLiteral("high"));
        QCOMPARE(v.setback, QStringLiteral("on"));
        // Every step writes, also one that leaves the values where they were.
        QVERIFY(Model::systemData()->revision() > revision);
        // Only the edited activity of the edited zone changed.
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(2, QStringLiteral("away")), 60.0);
        // 68 is the heat set point standardZones() gives zone 1 for "home".
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(1, HOME), 68.0);
    }

    // On heat-only equipment the cool editor is hidden, yet a heat step can move its value.
    void hiddenCoolIsReadBackToo()
    {
        installHome(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("72"), QStringLiteral("74"),
                    QStringLiteral("heat"));
        // Confirms the premise first: on this equipment the cool editor really is hidden.
        QVERIFY(!ActivityEditing::layout(Model::systemData()->cfgtype(), QStringLiteral("off")).cool);
        // Cool starts at 74, and heat 73 plus the dead band of 2 needs 75.
        const ActivityEditing::Values v = ActivityEditing::stepHeat(2, HOME, 73);
        QCOMPARE(v.heat, 73.0);
        QCOMPARE(v.cool, 75.0);
    }

    void fanAndSetbackSteps()
    {
        installHome(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("72"));
        QCOMPARE(ActivityEditing::stepFan(2, HOME, QStringLiteral("med")).fan, QStringLiteral("med"));
        // "auto" is written as the automatic fan's "off".
        QCOMPARE(ActivityEditing::stepFan(2, HOME, QStringLiteral("auto")).fan, QStringLiteral("off"));
        // The setback is stored for the zone, not for the activity. The activity passed here only
        // selects the set points that come back, which is why the heat checked below is the 60 of
        // "away".
        const ActivityEditing::Values v =
            ActivityEditing::chooseSetback(2, QStringLiteral("away"), QStringLiteral("off"));
        QCOMPARE(v.setback, QStringLiteral("off"));
        QCOMPARE(Model::systemData()->getZoneSmartSetback(2), QStringLiteral("off"));
        QCOMPARE(Model::systemData()->getZoneSmartSetback(1), QStringLiteral("off"));
        QCOMPARE(v.heat, 60.0);
    }

    void fanListInOrderWithItsCaptions()
    {
        const QList<ActivityEditing::FanItem> list = ActivityEditing::fanList();
        // The size is checked before the loop because keys is indexed alongside the list and has
        // four entries.
        QCOMPARE(list.size(), 4);
        const QStringList keys{QStringLiteral("auto"), QStringLiteral("low"), QStringLiteral("med"),
                               QStringLiteral("high")};
        for (int i = 0; i < list.size(); ++i) {
            // Value and label are matched by position. Reordering FAN_MODES without its captions
            // would put the wrong label on a mode, and this loop would catch it.
            QCOMPARE(list.at(i).value, MySolvaneSystemData::FAN_MODES.at(i));
            QCOMPARE(list.at(i).label, Texts::content(keys.at(i)).toUpper());
        }
        QCOMPARE(ActivityEditing::fanCaption(), Texts::content(QStringLiteral("fan")).toUpper());
        QCOMPARE(ActivityEditing::setbackChoices().size(), 2);
        // "on" comes first in the list of setback choices.
        QCOMPARE(ActivityEditing::setbackChoices().first().value, QStringLiteral("on"));
        QVERIFY(!ActivityEditing::setbackCaption().isEmpty());
    }

    void unlistedValuesShowAsStored()
    {
        // A stored value that is not in the editor's list still needs a label. It is shown
        // unrounded, and a value that is no number shows "--".
        QCOMPARE(ActivityEditing::unlistedLabel(72.5, QStringLiteral("F")), QStringLiteral("72.5°"));
        QCOMPARE(ActivityEditing::unlistedLabel(21.25, QStringLiteral("C")), QStringLiteral("21.25°"));
        QCOMPARE(ActivityEditing::unlistedLabel(std::nan(""), QStringLiteral("F")), QStringLiteral("--"));
    }

    void withoutARecordNothingIsWritten()
    {
        // With no record there is nothing to write to or read from. The steps must return without
        // failing, with NaN for the temperatures and a null fan.
        Model::setSystemData(nullptr);
        const ActivityEditing::Values v = ActivityEditing::stepHeat(1, HOME, 70);
        // NaN is not equal to itself under ==, so the check uses std::isnan.
        QVERIFY(std::isnan(v.heat) && std::isnan(v.cool));
        QVERIFY(v.fan.isNull());
        QVERIFY(std::isnan(ActivityEditing::stepFan(1, HOME, QStringLiteral("low")).heat));
        // The title still works without a record; it only lacks the zone's name.
        QCOMPARE(ActivityEditing::title(1, HOME),
                 QStringLiteral("Home ") + Texts::content(QStringLiteral("profilesTitle3")));
    }
};

QTEST_GUILESS_MAIN(tst_ActivityEditing)
#include "tst_ActivityEditing.moc"
