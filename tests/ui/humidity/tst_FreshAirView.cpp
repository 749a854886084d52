/*
 * Clicks through the fresh-air screen for heating and cooling and checks which stepper it shows
 * and what it stores. Each row of the main test stores a mode and a speed, takes a baseline of the
 * profile, opens the view and replays a list of actions. The mode decides what is visible: off
 * gives a warning, auto a stepper with three speeds, manual one with six. Much of the checking
 * concerns speeds that exist only in the manual list, and how they are shown, replaced and brought
 * back when the mode changes. The remaining tests cover captions, saving without a change, and
 * cancelling.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/humidity/FreshAirData.h"
#include "views/humidity/FreshAirView.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Gives the stored form of the speed, such as "low75", not the text on screen; the label is
// compared separately. Without a selection the result is empty.
QString shown(SetPointEditor *editor)
{
    return editor->selectedItem() ? editor->selectedItem()->value.toString() : QString();
}
} // namespace

// The fresh-air screen in demo mode, both variants, driven through its widgets: what it shows for
// what is stored and exactly what each change writes (only its own two children of its profile).
class tst_FreshAirView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // The variant and the activity travel together in FreshAirData, and the home view beneath is
    // where saving or cancelling should end up.
    static FreshAirView *push(ScreenFrame &frame, bool heating, const QString &activity)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<FreshAirView>(),
                                    std::make_shared<FreshAirData>(heating, activity));
        return frame.top<FreshAirView>();
    }

    // "mode=<value>", "autoUp", "autoDown", "manualUp", "manualDown".
    static void act(FreshAirView *view, const QString &action)
    {
        // For "mode=manual", mid(5) leaves "manual" and the button is found by the object name
        // "manualButton". The return keeps a mode action from reaching the stepper code below.
        if (action.startsWith(QLatin1String("mode="))) {
            ScreenFrame::click(
                view->radioButtonGroup()->findChild<RadioButton *>(action.mid(5) + QStringLiteral("Button")));
            return;
        }
        // The prefix picks the stepper and the suffix the arrow. Whatever does not start with
        // "auto" goes to the manual stepper, and whatever does not end in "Up" steps down, so the
        // action names must be spelled exactly as listed.
        SetPointEditor *editor =
            action.startsWith(QLatin1String("auto")) ? view->autoEditor() : view->manualEditor();
        // Only the stepper of the current mode is on screen, so an action list has to select a
        // mode before it uses that mode's arrows. The failure message names the action.
        QVERIFY2(editor->isVisible(), qPrintable(action));
        ScreenFrame::click(action.endsWith(QLatin1String("Up")) ? editor->setPointUpButton()
                                                                : editor->setPointDownButton());
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Each row starts from newly loaded demo data under the fixed clock, so a speed written by one
    // row cannot reach the next.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // The speed column is what is stored and shownSpeed what the stepper displays; they differ
    // when auto meets a speed from the manual list. An empty editor name stands for the off state,
    // where no speed is shown.
    void modesAndSpeeds_data()
    {
        QTest::addColumn<bool>("heating");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("shownEditor"); // "auto", "manual" or "" (the warning)
        QTest::addColumn<QString>("shownSpeed");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("editorAfter");
        QTest::addColumn<QString>("speedAfter");

        // With the mode off, the stored speed remains in the profile. Both lists contain med, so
        // choosing manual keeps it.
        QTest::newRow("off and med, then manual keeps med")
            << true << "home"
            << "off"
            << "med"
            << ""
            << "" << QStringList{"mode=manual"} << QStringList{"venthtg=manual", "ventspdhtg=med"} << "manual"
            << "med";
        // Auto has no low75, so it takes low, and the mode click alone writes that speed; no step
        // is needed.
        QTest::newRow("off and low75, then auto takes low")
            << true << "away"
            << "off"
            << "low75"
            << ""
            << "" << QStringList{"mode=auto"} << QStringList{"venthtg=auto", "ventspdhtg=low"} << "auto"
            << "low";
        QTest::newRow("manual low75, auto, manual again")
            << true << "away"
            << "manual"
            << "low75"
            << "manual"
            << "low75" << QStringList{"mode=auto"} << QStringList{"venthtg=auto", "ventspdhtg=low"} << "auto"
            << "low";
        // By the time manual is chosen again the profile holds low, as the row above shows.
        // Getting low75 back therefore means the earlier manual speed is remembered apart from the
        // stored value.
        QTest::newRow("manual low75, auto, manual again: low75 back")
            << true << "away"
            << "manual"
            << "low75"
            << "manual"
            << "low75" << QStringList{"mode=auto", "mode=manual"}
            << QStringList{"venthtg=manual", "ventspdhtg=low75"} << "manual"
            << "low75";
        // The cooling variant writes ventclg and ventspdclg. Here med is valid in both modes and
        // survives the change.
        QTest::newRow("auto med, then manual keeps med")
            << false << "home"
            << "auto"
            << "med"
            << "auto"
            << "med" << QStringList{"mode=manual"} << QStringList{"ventclg=manual", "ventspdclg=med"}
            << "manual"
            << "med";
        // The stored low50 is displayed as low, and up starts from there: the next auto speed is
        // med, not a manual speed such as low75.
        QTest::newRow("cooling vacation auto low50: a step writes med")
            << false << "vacation"
            << "auto"
            << "low50"
            << "auto"
            << "low" << QStringList{"autoUp"} << QStringList{"ventclg=auto", "ventspdclg=med"} << "auto"
            << "med";
        // The manual list begins with low25 and ends with high, so up from high comes round to
        // low25.
        QTest::newRow("manual up from high wraps to low25")
            << false << "away"
            << "manual"
            << "high"
            << "manual"
            << "high" << QStringList{"manualUp"} << QStringList{"ventclg=manual", "ventspdclg=low25"}
            << "manual"
            << "low25";
        // The auto list runs low, med, high, so down from low comes round to high.
        QTest::newRow("auto down from low wraps to high")
            << true << "vacation"
            << "auto"
            << "low"
            << "auto"
            << "low" << QStringList{"autoDown"} << QStringList{"venthtg=auto", "ventspdhtg=high"} << "auto"
            << "high";
        // The expected low75 comes from the step up from low50, not from the off click, which
        // leaves the speed as it is. The empty strings at the end call for the warning instead of
        // a stepper.
        QTest::newRow("off writes the mode alone") << true << "home"
                                                   << "manual"
                                                   << "low50"
                                                   << "manual"
                                                   << "low50" << QStringList{"manualUp", "mode=off"}
                                                   << QStringList{"venthtg=off", "ventspdhtg=low75"} << ""
                                                   << "";
        // "turbo" is not one of the three modes. The manual stepper is shown with no mode
        // selected, and the step from low100 to med writes the speed without adding a mode.
        QTest::newRow("no mode stored: the manual stepper, a step writes the speed alone")
            << false << "home"
            << "turbo"
            << "low100"
            << "manual"
            << "low100" << QStringList{"manualUp"} << QStringList{"ventspdclg=med"} << "manual"
            << "med";
    }
    void modesAndSpeeds()
    {
        QFETCH(bool, heating);
        QFETCH(QString, activity);
        QFETCH(QString, mode);
        QFETCH(QString, speed);
        QFETCH(QString, shownEditor);
        QFETCH(QString, shownSpeed);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, editorAfter);
        QFETCH(QString, speedAfter);
        const QString profile = HumidityWrites::profileOf(activity);
        // Heating and cooling keep their settings in separate children of the same profile, so the
        // variant decides which pair the view may write.
        const QString modeChild = heating ? QStringLiteral("venthtg") : QStringLiteral("ventclg");
        const QString speedChild = heating ? QStringLiteral("ventspdhtg") : QStringLiteral("ventspdclg");
        DocumentEdit::setSystemTexts(
            QStringLiteral("config/") + profile,
            {modeChild + QLatin1Char('=') + mode, speedChild + QLatin1Char('=') + speed});
        // Taken between storing the row's values and opening the view, so it sees neither the
        // setup nor misses a write made on opening.
        const HumidityWrites writes(profile);

        ScreenFrame frame;
        FreshAirView *view = push(frame, heating, activity);
        QVERIFY(view);
        // Run before and after the actions. An empty editor name means the warning is visible and
        // the stepper group is not, and the check stops there because no speed is displayed. A
        // failing QCOMPARE leaves just this lambda, not the test.
        const auto check = [view](const QString &editor, const QString &speed) {
            QCOMPARE(view->editorGroup()->isVisible(), !editor.isEmpty());
            QCOMPARE(view->offWarningLabel()->isVisible(), editor.isEmpty());
            if (editor.isEmpty())
                return;
            // Exactly one of the two steppers may be visible. Its selection is then checked both
            // as a stored value and as a label.
            QCOMPARE(view->autoEditor()->isVisible(), editor == QLatin1String("auto"));
            QCOMPARE(view->manualEditor()->isVisible(), editor == QLatin1String("manual"));
            SetPointEditor *shownOne =
                editor == QLatin1String("auto") ? view->autoEditor() : view->manualEditor();
            QCOMPARE(shown(shownOne), speed);
            QCOMPARE(shownOne->selectedItem()->label.toString(), FreshAirViewModel::speedLabel(speed));
        };
        check(shownEditor, shownSpeed);
        // For an unknown mode such as "turbo" the expected selection is an empty string, so no
        // radio button may stand in for it.
        const bool modeKnown = QStringList{"off", "manual", "auto"}.contains(mode);
        QCOMPARE(view->radioButtonGroup()->selectedValue().toString(), modeKnown ? mode : QString());
        // Displaying low for a stored low50 must not write low; the profile changes only once the
        // user does something.
        QCOMPARE(writes.differences(), QString());
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The same row is saved again after its action, which gives one picture with the warning
        // and one with the manual stepper.
        if (tag == QLatin1String("off and med, then manual keeps med"))
            Screenshots::save(frame.window(), QStringLiteral("FreshAirView_heating_off"));

        for (const QString &action : actions)
            act(view, action);
        // Only the final state is compared, so the low written on the way through auto does not
        // appear in the row that returns to manual.
        QCOMPARE(writes.differences(written), QString());
        QVERIFY(view->viewHasChanges());
        check(editorAfter, speedAfter);
        if (tag == QLatin1String("off and med, then manual keeps med"))
            Screenshots::save(frame.window(), QStringLiteral("FreshAirView_heating_manual"));
        if (tag == QLatin1String("cooling vacation auto low50: a step writes med"))
            Screenshots::save(frame.window(), QStringLiteral("FreshAirView_cooling_auto"));
    }

    // The help page depends on the variant and on whether the activity is home: heating away and
    // heating vacation share ASU-24-0, while heating home has ASU-20-0. The titles are given as
    // finished text, not as text keys.
    void titlesHelpAndAnalytics_data()
    {
        QTest::addColumn<bool>("heating");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("help");
        QTest::newRow("heating home") << true << "home"
                                      << "Fresh air while heating (home)"
                                      << "ACCESSSETUP-ASU-20-0";
        QTest::newRow("heating away") << true << "away"
                                      << "Fresh air while heating (away)"
                                      << "ACCESSSETUP-ASU-24-0";
        QTest::newRow("heating vacation") << true << "vacation"
                                          << "Fresh air while heating (vacation)"
                                          << "ACCESSSETUP-ASU-24-0";
        QTest::newRow("cooling home") << false << "home"
                                      << "Fresh air while cooling (home)"
                                      << "ACCESSSETUP-ASU-19-0";
        QTest::newRow("cooling vacation") << false << "vacation"
                                          << "Fresh air while cooling (vacation)"
                                          << "ACCESSSETUP-ASU-23-0";
    }
    void titlesHelpAndAnalytics()
    {
        QFETCH(bool, heating);
        QFETCH(QString, activity);
        QFETCH(QString, title);
        QFETCH(QString, help);
        ScreenFrame frame;
        FreshAirView *view = push(frame, heating, activity);
        QCOMPARE(view->titleLabel()->text(), title);
        QCOMPARE(view->helpID(), help);
        QVERIFY(view->infoButton()->isVisible());
        // The analytics title is the same for both variants; the type and activity parameters tell
        // them apart.
        const AnalyticsViewData analytics = view->getAnalyticsData();
        QCOMPARE(analytics.title(), QStringLiteral("Fresh Air Settings"));
        QCOMPARE(analytics.parameters().value(QStringLiteral("type")).toString(),
                 heating ? QStringLiteral("Heating Fresh Air") : QStringLiteral("Cooling Fresh Air"));
        QCOMPARE(analytics.parameters().value(QStringLiteral("activity")).toString(),
                 HumidityProfile::analyticsName(activity));
        QCOMPARE(view->autoEditor()->label(), Texts::content(QStringLiteral("freshAir.auto.speedLabel")));
        // Six manual speeds against three automatic ones is the reason a manual speed may have to
        // be replaced when auto is chosen.
        QCOMPARE(view->manualEditor()->dataProvider()->size(), 6);
        QCOMPARE(view->autoEditor()->dataProvider()->size(), 3);
        // Both steppers are checked, including the one the current mode hides. Wrapping must be on
        // for the rows that step past either end of a list.
        for (SetPointEditor *editor : {view->autoEditor(), view->manualEditor()}) {
            QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
            QVERIFY(!editor->setPointButton()->isEnabled());
            QVERIFY(editor->wrapValues());
        }
    }

    // Uses auto with low50, a speed the auto stepper can only show as low. If Done wrote back what
    // is displayed, the stored low50 would be lost.
    void saveWithoutAChangeClosesWithoutSynchronising()
    {
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityVacation"),
                                     {"ventclg=auto", "ventspdclg=low50"});
        ScreenFrame frame;
        FreshAirView *view = push(frame, false, QStringLiteral("vacation"));
        // Created after the view is open, so that it records only what closing the view causes.
        ModelEvents events;
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QVERIFY(events.events.isEmpty());
        // The optional keeps a missing child apart from an empty one. The expected value is
        // wrapped as well because QCOMPARE is given the same type on both sides.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/humidityVacation/ventspdclg")),
                 std::optional<QString>(QStringLiteral("low50")));
    }

    // Repeated for the back key and the back button against one snapshot, so the second pass also
    // needs the first to have restored everything.
    void cancelPutsEveryProfileBack()
    {
        const QMap<QString, QString> before = DocumentEdit::humiditySnapshot();
        for (const bool backKey : {false, true}) {
            ScreenFrame frame;
            FreshAirView *view = push(frame, true, QStringLiteral("home"));
            // Each mode is chosen before its arrow is clicked, since act requires the stepper to
            // be visible. The sequence covers both steppers and a mode change between them, so
            // cancelling has to undo more than the last edit.
            act(view, QStringLiteral("mode=manual"));
            act(view, QStringLiteral("manualUp"));
            act(view, QStringLiteral("mode=auto"));
            act(view, QStringLiteral("autoDown"));
            // Proves that the edits reached the stored profiles before cancelling; otherwise the
            // comparison below would prove nothing.
            QVERIFY(DocumentEdit::humiditySnapshot() != before);
            if (backKey)
                QVERIFY(frame.navigator()->handleBackKey());
            else
                ScreenFrame::click(view->backButton());
            QVERIFY(frame.top<standin::HomeView>());
            QCOMPARE(DocumentEdit::humiditySnapshot(), before);
        }
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include follows because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(tst_FreshAirView)
#include "tst_FreshAirView.moc"
