/*
 * Drives the fresh-air view model against the demo configuration and compares both what the screen
 * would show and what ends up in the document. The main test is a table: each row puts texts into
 * the document, loads the model, plays a few user actions and states the two texts expected at the
 * end. The change recorder is created after the starting texts are in place and before the model
 * loads, so it sees the model's writes and not the preparation. The remaining tests cover the two
 * speed lists, the texts that depend on season and activity, and an activity for which the model
 * does nothing.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/FreshAirViewModel.h"

#include <QtTest>

// The fresh-air screen's rules over the demo configuration.
class tst_FreshAirViewModel : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // Qt Test calls this before each test function and also before each data row, so a row starts
    // from a fresh demo configuration and cannot see what an earlier row wrote.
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

    // Each entry is folded into one "value:label" string, so a single comparison covers values,
    // labels, order and length.
    void speedLists()
    {
        QStringList manual;
        for (const auto &speed : FreshAirViewModel::manualSpeeds())
            manual << speed.value + QLatin1Char(':') + speed.label;
        QCOMPARE(manual, QStringList({"low25:Low 25%", "low50:Low 50%", "low75:Low 75%", "low100:Low 100%",
                                      "med:Medium", "high:High"}));
        // "med" and "high" occur in both lists, while "low" exists only here and the four "lowNN"
        // values only in the manual list. The edit rows depend on this overlap: a shared value can
        // be carried from one stepper to the other, any other value falls back to the first item.
        QStringList automatic;
        for (const auto &speed : FreshAirViewModel::autoSpeeds())
            automatic << speed.value + QLatin1Char(':') + speed.label;
        QCOMPARE(automatic, QStringList({"low:Low", "med:Medium", "high:High"}));
    }

    // An action is a verb and an argument separated by one space: "mode manual" chooses the radio,
    // "auto med" and "manual high" move the matching stepper. Values therefore must not contain a
    // space.
    void edits_data()
    {
        QTest::addColumn<bool>("heating");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored"); // mode, speed ("-" removes the child)
        // Radio ("-" for none), visible stepper ("auto", "manual" or "off"), auto speed, manual speed.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written"); // the variant's mode and speed after the actions
        QTest::newRow("off and med, then manual keeps med")
            << true << "home" << QStringList{"off", "med"} << "off off med med" << QStringList{"mode manual"}
            << QStringList{"manual", "med"};
        // The auto stepper cannot show low75, so it stands on its first item, low. Choosing auto
        // stores that shown value, and low75 is replaced in the document.
        QTest::newRow("off and low75, then auto: low75 is not an auto speed")
            << true << "home" << QStringList{"off", "low75"} << "off off low low75"
            << QStringList{"mode auto"} << QStringList{"auto", "low"};
        QTest::newRow("auto and med, then manual writes med")
            << false << "home" << QStringList{"auto", "med"} << "auto auto med med"
            << QStringList{"mode manual"} << QStringList{"manual", "med"};
        QTest::newRow("manual low75, then auto")
            << true << "away" << QStringList{"manual", "low75"} << "manual manual low low75"
            << QStringList{"mode auto"} << QStringList{"auto", "low"};
        // The manual stepper keeps low75 in the view model even though choosing auto has put low
        // into the document. Going back to manual writes low75 again, so the steppers must not be
        // refilled from the document on a mode change.
        QTest::newRow("manual low75, then auto, then manual again")
            << true << "away" << QStringList{"manual", "low75"} << "manual manual low low75"
            << QStringList{"mode auto", "mode manual"} << QStringList{"manual", "low75"};
        // Loading must not normalise the document: the stepper shows low, yet low50 stays stored
        // until the user changes something.
        QTest::newRow("cooling vacation auto low50: shown low, left alone")
            << false << "vacation" << QStringList{"auto", "low50"} << "auto auto low low50" << QStringList{}
            << QStringList{"auto", "low50"};
        QTest::newRow("cooling vacation auto low50: a step writes auto and med")
            << false << "vacation" << QStringList{"auto", "low50"} << "auto auto low low50"
            << QStringList{"auto med"} << QStringList{"auto", "med"};
        // Choosing off leaves the speed child untouched, so low100 survives for the next time the
        // fan is turned on.
        QTest::newRow("off writes the mode alone")
            << false << "away" << QStringList{"manual", "low100"} << "manual manual low low100"
            << QStringList{"mode off"} << QStringList{"off", "low100"};
        // The first step stores high, off leaves it there, and manual writes the stepper's high,
        // not the low100 that was loaded.
        QTest::newRow("back from off stores what the stepper still shows")
            << false << "away" << QStringList{"manual", "low100"} << "manual manual low low100"
            << QStringList{"manual high", "mode off", "mode manual"} << QStringList{"manual", "high"};
        // An unrecognised mode selects no radio, and the manual stepper is shown. Moving it
        // changes only the speed, and "sometimes" stays in the document as it was.
        QTest::newRow("unknown mode: manual stepper, a step writes the speed alone")
            << true << "home" << QStringList{"sometimes", "med"} << "- manual med med"
            << QStringList{"manual high"} << QStringList{"sometimes", "high"};
        // With the mode child removed, the stored low fits the auto list but not the manual one,
        // so the steppers show low and low25. Choosing auto then creates the mode and stores low.
        QTest::newRow("missing mode, then a choice writes mode and speed")
            << true << "vacation" << QStringList{"-", "low"} << "- manual low low25"
            << QStringList{"mode auto"} << QStringList{"auto", "low"};
        // Choosing the mode that is already selected is not a no-op here: it fills in the missing
        // speed with low25, the first manual item.
        QTest::newRow("missing speed")
            << false << "home" << QStringList{"manual", "-"} << "manual manual low low25"
            << QStringList{"mode manual"} << QStringList{"manual", "low25"};
        // low50 is a manual value, so the auto stepper refuses it and neither the mode nor the
        // speed changes.
        QTest::newRow("a speed of the other list is ignored")
            << true << "home" << QStringList{"auto", "med"} << "auto auto med med"
            << QStringList{"auto low50"} << QStringList{"auto", "med"};
    }
    // Setup, recorder, model, load and actions have to stay in this order, because the first
    // comparison after loading expects no change at all.
    void edits()
    {
        QFETCH(bool, heating);
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        // Heating and cooling have separate mode and speed children within one profile. The
        // expected list names only the pair of the tested season, so a write into the other pair
        // shows up as a difference.
        const QString mode = heating ? QStringLiteral("venthtg") : QStringLiteral("ventclg");
        const QString speed = heating ? QStringLiteral("ventspdhtg") : QStringLiteral("ventspdclg");
        // Builds the notation the document helpers take: "name=text" sets a child, a bare name
        // removes it. For the row with the missing mode this gives "venthtg" and "ventspdhtg=low".
        auto edit = [](const QString &name, const QString &text) {
            return text == QLatin1String("-") ? name : name + QLatin1Char('=') + text;
        };
        // The fresh-air children sit in the same profile elements as the humidity settings, which
        // is why the humidity helpers are used here.
        const QString profile = HumidityWrites::profileOf(activity);
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile,
                                     {edit(mode, stored.at(0)), edit(speed, stored.at(1))});
        const HumidityWrites writes(profile);

        FreshAirViewModel model(heating, activity);
        // Captures the model by reference and so describes its state at the time of the call. "?"
        // stands for editors that are visible with neither stepper shown; no row expects it, so
        // such a state fails the comparison.
        auto shown = [&model] {
            const QString stepper = !model.editorsVisible()       ? QStringLiteral("off")
                                    : model.autoEditorVisible()   ? QStringLiteral("auto")
                                    : model.manualEditorVisible() ? QStringLiteral("manual")
                                                                  : QStringLiteral("?");
            return (model.mode().isEmpty() ? QStringLiteral("-") : model.mode()) + QLatin1Char(' ') +
                   stepper + QLatin1Char(' ') + model.autoSpeed() + QLatin1Char(' ') + model.manualSpeed();
        };
        model.load();
        QTEST(shown(), "shown");
        // The warning is the exact opposite of the editors in every row, including those with an
        // unknown or missing mode, where the editors stay visible.
        QCOMPARE(model.offWarningVisible(), !model.editorsVisible());
        QCOMPARE(writes.differences(), QString());

        // All actions go to the same model with no reload between them, which is what lets a row
        // test selections remembered across mode changes.
        for (const QString &action : actions) {
            const QStringList parts = action.split(QLatin1Char(' '));
            if (parts.first() == QLatin1String("mode"))
                model.chooseMode(parts.at(1));
            else if (parts.first() == QLatin1String("auto"))
                model.selectAutoSpeed(parts.at(1));
            else
                model.selectManualSpeed(parts.at(1));
        }
        // The variant's two children as they now stand; everything else as it was.
        const QStringList expected{edit(mode, written.at(0)), edit(speed, written.at(1))};
        QCOMPARE(writes.differences(expected), QString());
    }

    // Away and vacation share one help page per season, while home has its own. The title carries
    // the activity in lower case, the analytics name with a capital.
    void titlesAndHelp_data()
    {
        QTest::addColumn<bool>("heating");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("analyticsActivity");
        QTest::newRow("heating home") << true << "home"
                                      << "Fresh air while heating (home)"
                                      << "ACCESSSETUP-ASU-20-0"
                                      << "Heating Fresh Air"
                                      << "Home";
        QTest::newRow("heating away") << true << "away"
                                      << "Fresh air while heating (away)"
                                      << "ACCESSSETUP-ASU-24-0"
                                      << "Heating Fresh Air"
                                      << "Away";
        QTest::newRow("heating vacation") << true << "vacation"
                                          << "Fresh air while heating (vacation)"
                                          << "ACCESSSETUP-ASU-24-0"
                                          << "Heating Fresh Air"
                                          << "Vacation";
        QTest::newRow("cooling home") << false << "home"
                                      << "Fresh air while cooling (home)"
                                      << "ACCESSSETUP-ASU-19-0"
                                      << "Cooling Fresh Air"
                                      << "Home";
        QTest::newRow("cooling away") << false << "away"
                                      << "Fresh air while cooling (away)"
                                      << "ACCESSSETUP-ASU-23-0"
                                      << "Cooling Fresh Air"
                                      << "Away";
        QTest::newRow("cooling vacation") << false << "vacation"
                                          << "Fresh air while cooling (vacation)"
                                          << "ACCESSSETUP-ASU-23-0"
                                          << "Cooling Fresh Air"
                                          << "Vacation";
    }
    // The model is const and is never loaded: these texts follow from the season and activity
    // given to the constructor alone.
    void titlesAndHelp()
    {
        QFETCH(bool, heating);
        QFETCH(QString, activity);
        const FreshAirViewModel model(heating, activity);
        QTEST(model.title(), "title");
        QTEST(model.helpId(), "help");
        QTEST(model.analyticsType(), "type");
        QTEST(model.analyticsActivity(), "analyticsActivity");
    }

    // "sleep" is an activity this screen does not serve. The mode and speed tried below are both
    // valid values, so only the activity can be the reason they are ignored.
    void otherActivityTouchesNothing()
    {
        const HumidityWrites writes(QStringLiteral("humidityHome"));
        FreshAirViewModel model(true, QStringLiteral("sleep"));
        model.load();
        QVERIFY(model.mode().isEmpty());
        model.chooseMode(QStringLiteral("auto"));
        model.selectAutoSpeed(QStringLiteral("high"));
        QCOMPARE(writes.differences(), QString());
        QVERIFY(model.analyticsActivity().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_FreshAirViewModel)
#include "tst_FreshAirViewModel.moc"
