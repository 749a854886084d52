/*
 * Drives the heat and cool editors and the mode pop-up by taps, then compares what is stored with
 * what is shown. Two stores matter: sys() is the system configuration, with set points for each
 * activity, and the status cache, read back through entry(), tells what the zone runs now. A test
 * prepares them, opens the screen, taps, and reads both stores, the editors and the state of the
 * home view. Changes made to the model after opening are followed by refresh() before the screen
 * is tapped or read again. An edit goes to the "manual" activity, so the activity that ran before
 * serves as a check that nothing else was overwritten.
 */
#include "HomeDemoFixture.h"
#include "StatusCache.h"
#include "TestSupport.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The home screen's set points and modes, driven by taps on the demo documents: zone 1 runs
// "home" (68/72 in the status and the configuration), schedules are on, the system cools, the
// equipment heats and cools, the dead band is 2.
namespace {

using SD = MySolvaneSystemData;
using HomeDemo::entry;
using HomeDemo::loadSystemWith;
using HomeDemo::sys;

double valueOf(SetPointEditor *editor)
{
    const QVariant v = editor->selectedValue();
    return v.isValid() ? v.toDouble() : std::nan("");
}

// The editor splits its number over two labels. Joining them lets a test check "70.5" without
// depending on which label carries the fraction.
QString shownText(SetPointEditor *editor)
{
    const SetPointButtonSkin *skin = editor->setPointButtonSkin();
    return skin->setPointLabel()->text() + skin->setPointSuffixLabel()->text();
}

// Starting set points of the zone's running activity (configuration) and of its shown status.
void startAt(double heat, double cool)
{
    // Cool goes to the maximum first so that heat is not stored above cool on the way. From 68/72
    // to 88/90, writing heat first would leave 88 over 72 until cool followed.
    sys()->setZoneActivityCoolSetPoint(1, SD::ACTIVITY_HOME, sys()->tempMax());
    sys()->setZoneActivityHeatSetPoint(1, SD::ACTIVITY_HOME, heat);
    sys()->setZoneActivityCoolSetPoint(1, SD::ACTIVITY_HOME, cool);
    // The status gets the same pair, so configuration and display agree before the tap and a later
    // difference comes from the edit alone.
    Model::statusCache().setSetpoints(1, heat, cool);
}

} // namespace

class tst_HomeSetPoints : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeDemoFixture> m_demo;
    HomeView *home() const { return m_demo->home(); }

    // Configuration that should count from the first display is set before this call. A failed
    // check in here returns from this helper only, as QVERIFY and QCOMPARE leave just the function
    // they stand in.
    void open()
    {
        QVERIFY(m_demo->open());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    // Back to the control screen with a fresh refresh.
    void refresh() { m_demo->refresh(); }
    // Needs the control screen with the pop-up closed, because a tap on the mode button while the
    // pop-up is open closes it and the state check below would fail.
    void chooseMode(const QString &mode)
    {
        ScreenFrame::click(home()->setPoints()->modeButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_MODES);
        SkinnableButton *button = home()->setPoints()->modeChoiceButton(mode);
        // The lookup by mode is checked before the tap, which would otherwise go to a null button
        // if the mode had none.
        QVERIFY(button);
        ScreenFrame::click(button);
    }

private slots:
    // Runs once before any fixture exists, so the widgets are built with the application's style
    // sheet already in place.
    void initTestCase() { StyleSheet::applyToApplication(); }
    // Qt Test calls init() and cleanup() around every data row as well as every plain test, so
    // each row starts on a new fixture.
    void init() { m_demo = std::make_unique<HomeDemoFixture>(); }
    // Destroys the fixture before the next init(). With the assignment there alone, the old
    // fixture would still be alive while its successor is constructed.
    void cleanup() { m_demo.reset(); }

    void valueLists_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<double>("heat");
        QTest::addColumn<QString>("heatShown");
        // Whole degrees from 50 to 90 with both ends included: 90 - 50 + 1 = 41 values.
        QTest::newRow("F") << "F" << 41 << "50°"
                           << "90°" << 68.0 << "68°";
        // Half degrees from 10 to 32 with both ends included: (32 - 10) / 0.5 + 1 = 45 values. The
        // starting value 21.5 exists only in a list with half steps.
        QTest::newRow("C") << "C" << 45 << "10.0°"
                           << "32.0°" << 21.5 << "21.5°";
    }
    void valueLists()
    {
        QFETCH(QString, units);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(double, heat);
        QFETCH(QString, heatShown);
        if (units == SD::UNITS_C) {
            // The stored temperatures and the configured unit change together, before the screen
            // opens, so the rest of the test can work with Celsius numbers alone.
            Model::convertTemperatures(units);
            sys()->setCfgem(units);
        }
        sys()->setMode(SD::MODE_AUTO);
        open();
        // Only the heat value is read back below. The 24 fills the cool side in both rows and is
        // not checked.
        Model::statusCache().setSetpoints(1, heat, 24);
        refresh();
        SetPointEditor *editor = home()->setPoints()->heatEditor();
        QCOMPARE(editor->dataProvider()->size(), count);
        QCOMPARE(editor->dataProvider()->first()->label.toString(), first);
        QCOMPARE(editor->dataProvider()->last()->label.toString(), last);
        QCOMPARE(valueOf(editor), heat);
        // Both starting values are on their list, so the editor must select the entry itself and
        // not fall back on showing a loose value.
        QVERIFY(!editor->showsUnlistedValue());
        // The degree sign is taken off both sides, so the comparison holds whether or not this
        // label carries the sign.
        QCOMPARE(editor->setPointButtonSkin()->setPointLabel()->text().remove(QStringLiteral("°")),
                 heatShown.chopped(1));
        QCOMPARE(editor->label(), QStringLiteral("HEAT TO"));
        QCOMPARE(home()->setPoints()->coolEditor()->label(), QStringLiteral("COOL TO"));
    }

    // A stored set point between the steps is shown as it is and steps to the next listed value;
    // the lowest value is never shown or written in its place, nor for a missing one.
    void setPointOffTheList()
    {
        sys()->setMode(SD::MODE_HEAT);
        open();
        // 70.5 lies between the entries 70 and 71 of the Fahrenheit list, which has whole degrees
        // only.
        Model::statusCache().setSetpoints(1, 70.5, 74);
        refresh();
        SetPointEditor *heat = home()->setPoints()->heatEditor();
        QVERIFY(heat->showsUnlistedValue());
        QCOMPARE(valueOf(heat), 70.5);
        QVERIFY(shownText(heat).startsWith(QStringLiteral("70.5")));
        // The step goes to the next entry, 71, and not a full degree up to 71.5.
        ScreenFrame::click(heat->setPointUpButton());
        QCOMPARE(entry().htsp, 71.0);
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 71.0);
        QCOMPARE(valueOf(heat), 71.0);

        // NaN stands for a set point the status does not have. The "manual" activity still holds
        // 71 from the step above, which makes an unwanted write visible.
        Model::statusCache().setSetpoints(1, std::nan(""), 74);
        refresh();
        QVERIFY(!heat->selectedValue().isValid());
        // With no value to step from, the tap must write nothing: "manual" keeps 71 and the status
        // stays NaN.
        ScreenFrame::click(heat->setPointDownButton());
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 71.0);
        QVERIFY(std::isnan(entry().htsp));
    }

    // Each row gives the starting pair, the editor tapped (heat if heatEditor is true), the arrow
    // (1 is up, -1 is down) and the pair expected afterwards.
    void deadBand_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("cool");
        QTest::addColumn<bool>("heatEditor");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("newHeat");
        QTest::addColumn<double>("newCool");
        // Heat 71 against cool 72 would leave a gap of 1, so cool is pushed to 71 + 2 = 73.
        QTest::newRow("F heat into the band pushes cool") << "F" << 70.0 << 72.0 << true << 1 << 71.0 << 73.0;
        // Heat 89 would need cool at 91, past the end of the list at 90, so neither value moves.
        QTest::newRow("F heat at the top stays below it") << "F" << 88.0 << 90.0 << true << 1 << 88.0 << 90.0;
        // The mirror case: cool 51 would need heat at 49, below the first entry 50, so both stay.
        QTest::newRow("F cool at the bottom stays above it")
            << "F" << 50.0 << 52.0 << false << -1 << 50.0 << 52.0;
        // Cool moves away from heat and the gap grows from 4 to 5, so heat is left alone.
        QTest::newRow("F cool outside the band") << "F" << 68.0 << 72.0 << false << 1 << 68.0 << 73.0;
        // The gap of 30 plays no part here; cool is already on the last entry and has nowhere to
        // go.
        QTest::newRow("F up on the last item") << "F" << 60.0 << 90.0 << false << 1 << 60.0 << 90.0;
        // The same gap of 2 applies in Celsius, but a step is half a degree: heat 21.5 pushes cool
        // to 23.5.
        QTest::newRow("C heat into the band") << "C" << 21.0 << 23.0 << true << 1 << 21.5 << 23.5;
        QTest::newRow("C heat at the top") << "C" << 30.0 << 32.0 << true << 1 << 30.0 << 32.0;
        QTest::newRow("C cool at the bottom") << "C" << 10.0 << 12.0 << false << -1 << 10.0 << 12.0;
        // Cool 22.0 would be 1.5 above heat 20.5, so heat is pulled down to 20.0.
        QTest::newRow("C cool into the band pulls heat")
            << "C" << 20.5 << 22.5 << false << -1 << 20.0 << 22.0;
        QTest::newRow("C down on the first item") << "C" << 10.0 << 25.0 << true << -1 << 10.0 << 25.0;
    }
    void deadBand()
    {
        QFETCH(QString, units);
        QFETCH(double, heat);
        QFETCH(double, cool);
        QFETCH(bool, heatEditor);
        QFETCH(int, direction);
        QFETCH(double, newHeat);
        QFETCH(double, newCool);
        if (units == SD::UNITS_C) {
            Model::convertTemperatures(units);
            sys()->setCfgem(units);
        }
        sys()->setMode(SD::MODE_AUTO);
        open();
        // Comes after open() and before refresh(), so that the editors show the row's own pair
        // when the tap arrives.
        startAt(heat, cool);
        refresh();
        SetPointEditor *editor =
            heatEditor ? home()->setPoints()->heatEditor() : home()->setPoints()->coolEditor();
        ScreenFrame::click(editor->setPointButton()); // gives this editor the arrows
        // The tap on the number only selects the editor; the arrow tapped next makes the edit.
        QCOMPARE(home()->setPoints()->setPointMode(), heatEditor ? SD::MODE_HEAT : SD::MODE_COOL);
        QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
        ScreenFrame::click(direction > 0 ? editor->setPointUpButton() : editor->setPointDownButton());

        // Even a step that cannot move is an edit: the zone now holds "manual" until a time.
        QVERIFY(home()->viewHasChanges());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        QCOMPARE(sys()->getZoneHoldActivity(1), SD::ACTIVITY_MANUAL);
        QCOMPARE(sys()->getZoneHold(1), SD::HOLD_ON);
        // Both values are checked whichever editor was tapped, since the dead band may have moved
        // the other one too.
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), newHeat);
        QCOMPARE(sys()->getZoneActivityCoolSetPoint(1, SD::ACTIVITY_MANUAL), newCool);
        // The status must follow the edit at once, as must the editors, without a refresh in
        // between.
        QCOMPARE(entry().htsp, newHeat);
        QCOMPARE(entry().clsp, newCool);
        QVERIFY(entry().hasPendingChanges);
        QCOMPARE(valueOf(home()->setPoints()->heatEditor()), newHeat);
        QCOMPARE(valueOf(home()->setPoints()->coolEditor()), newCool);
        // The activity the zone ran is left as it was.
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_HOME), heat);
        QCOMPARE(sys()->getZoneActivityCoolSetPoint(1, SD::ACTIVITY_HOME), cool);
    }

    // The first edit copies the running activity into "manual"; later edits copy nothing.
    void manualTakeover()
    {
        sys()->setMode(SD::MODE_HEAT);
        open();
        // The zone is made to run "sleep" so that the copied values differ from the demo's "home"
        // pair of 68/72.
        Model::statusCache().setCurrentActivity(1, SD::ACTIVITY_SLEEP);
        Model::statusCache().setSetpoints(1, 64, 76);
        refresh();
        QCOMPARE(home()->holds()->activityButton()->text(), QStringLiteral("Sleep"));
        ScreenFrame::click(home()->setPoints()->heatEditor()->setPointUpButton());
        QCOMPARE(entry().currentActivity, SD::ACTIVITY_MANUAL);
        QCOMPARE(entry().holdActivity, SD::ACTIVITY_MANUAL);
        // Heat is the running 64 plus one step. Cool 76 and the low fan were not edited, so they
        // can only have come with the copy.
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 65.0);
        QCOMPARE(sys()->getZoneActivityCoolSetPoint(1, SD::ACTIVITY_MANUAL), 76.0);
        QCOMPARE(sys()->getZoneActivityFan(1, SD::ACTIVITY_MANUAL), QStringLiteral("low"));
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_SLEEP), 64.0);
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        // Done closes the pop-up but leaves the zone holding "manual", which the second half of
        // the test relies on.
        ScreenFrame::click(home()->holds()->holdUntilDoneButton());
        QCOMPARE(home()->holds()->activityButton()->text(), QStringLiteral("Manual"));

        // Already "manual" and holding: no copy, no new hold-until pop-up.
        sys()->setZoneActivityFan(1, SD::ACTIVITY_MANUAL, SD::FAN_MODE_HIGH);
        ScreenFrame::click(home()->setPoints()->heatEditor()->setPointUpButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 66.0);
        // The fan works as a marker: another copy from "sleep" would have set it back to low,
        // while heat still moves on from 65 to 66.
        QCOMPARE(sys()->getZoneActivityFan(1, SD::ACTIVITY_MANUAL), SD::FAN_MODE_HIGH);
    }

    // The vacation has no set points of its own in an activity. Its minimum serves as heat, its
    // maximum as cool, and its fan setting goes along into "manual".
    void manualTakeoverDuringVacation()
    {
        sys()->setVacmint(58);
        sys()->setVacmaxt(84);
        sys()->setVacfan(SD::FAN_MODE_MED);
        sys()->setMode(SD::MODE_COOL);
        open();
        Model::statusCache().setCurrentActivity(1, SD::ACTIVITY_VACATION);
        refresh();
        QCOMPARE(valueOf(home()->setPoints()->coolEditor()), 84.0); // the vacation's limits show
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointDownButton());
        // Heat 58 is copied although only the cool editor was tapped, while cool takes the
        // vacation's 84 less one step.
        QCOMPARE(sys()->getZoneActivityHeatSetPoint(1, SD::ACTIVITY_MANUAL), 58.0);
        QCOMPARE(sys()->getZoneActivityCoolSetPoint(1, SD::ACTIVITY_MANUAL), 83.0);
        QCOMPARE(sys()->getZoneActivityFan(1, SD::ACTIVITY_MANUAL), SD::FAN_MODE_MED);
        QCOMPARE(entry().currentActivity, SD::ACTIVITY_MANUAL);
    }

    // A zone that already holds keeps its hold; with schedules off no pop-up opens either.
    void editWithoutHoldUntilPopup_data()
    {
        QTest::addColumn<bool>("schedules");
        QTest::addColumn<bool>("holding");
        QTest::newRow("schedules off") << false << false;
        QTest::newRow("already holding") << true << true;
    }
    void editWithoutHoldUntilPopup()
    {
        QFETCH(bool, schedules);
        QFETCH(bool, holding);
        if (!schedules)
            loadSystemWith(QStringLiteral("<cfgpgm>on</cfgpgm>"), QStringLiteral("<cfgpgm>off</cfgpgm>"));
        // The hold goes into the configuration and the status alike, so both agree that the zone
        // holds until 17:00.
        if (holding) {
            sys()->setZoneHold(1, SD::HOLD_ON);
            sys()->setZoneHoldTime(1, QStringLiteral("17:00"));
            Model::statusCache().setHold(1, true);
            Model::statusCache().setHoldTime(1, QStringLiteral("17:00"));
        }
        open();
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointUpButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(home()->viewHasChanges());
        // Without schedules the edit starts no hold at all; an existing hold keeps both its flag
        // and its end time.
        QCOMPARE(sys()->getZoneHold(1), holding ? SD::HOLD_ON : SD::HOLD_OFF);
        QCOMPARE(sys()->getZoneHoldTime(1), holding ? QStringLiteral("17:00") : QString());
        QCOMPARE(sys()->getZoneActivityCoolSetPoint(1, SD::ACTIVITY_MANUAL), 73.0);
    }

    // While a started price or demand event is in force the set points show its temperatures
    // in green and a tap on them opens the event instead; with the response off they stay.
    void utilityEventInForce_data()
    {
        QTest::addColumn<bool>("responseOn");
        QTest::newRow("response on") << true;
        QTest::newRow("response off") << false;
    }
    void utilityEventInForce()
    {
        QFETCH(bool, responseOn);
        // The event is started in both rows, so the response setting alone decides the outcome.
        Model::systemUtilityEventsData()->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_STARTED);
        sys()->setUtilityEventEnabled(responseOn);
        sys()->setMode(SD::MODE_AUTO);
        open();
        SetPointEditor *heat = home()->setPoints()->heatEditor();
        SetPointEditor *cool = home()->setPoints()->coolEditor();
        // The demo's demand response is absolute: 61 and 82.
        QCOMPARE(valueOf(heat), responseOn ? 61.0 : 68.0);
        QCOMPARE(valueOf(cool), responseOn ? 82.0 : 72.0);
        // Outside an event heat is red and cool is blue; green replaces both while the event's
        // temperatures show.
        QCOMPARE(StyleSheet::styleName(heat->setPointButton()),
                 responseOn ? QStringLiteral("greenButton") : QStringLiteral("redWhiteButton"));
        QCOMPARE(StyleSheet::styleName(cool->setPointButton()),
                 responseOn ? QStringLiteral("greenButton") : QStringLiteral("blueWhiteButton"));
        // The arrow is tapped and not the number, which shows that a step is diverted to the event
        // too and changes nothing.
        ScreenFrame::click(heat->setPointUpButton());
        QCOMPARE(home()->currentState(),
                 responseOn ? HomeView::STATE_UTILITY_EVENT : HomeView::STATE_HOLD_UNTIL);
        QCOMPARE(home()->viewHasChanges(), !responseOn);
        QCOMPARE(sys()->getZoneHoldActivity(1), responseOn ? QString() : SD::ACTIVITY_MANUAL);
    }

    // While the whole house holds, a tap on an arrow must not edit the zone. The first tap opens
    // the hold pop-up and the second closes it again.
    void wholeHouseHoldOpensTheHoldPopup()
    {
        sys()->setWholeHouseHold(true);
        sys()->setWholeHouseHoldActivity(SD::ACTIVITY_AWAY);
        open();
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointUpButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD);
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointUpButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!home()->viewHasChanges());
        // Two taps on the up arrow have left the value at 72 and no changes pending.
        QCOMPARE(valueOf(home()->setPoints()->coolEditor()), 72.0);
    }

    // The mode choices by equipment type, and what each choice shows.
    void modes_data()
    {
        QTest::addColumn<QString>("equipment");
        QTest::addColumn<QString>("autoSetting");
        // One letter per button in a fixed place, with a dash for a disabled one: "HC-" means heat
        // and cool can be chosen but auto cannot.
        QTest::addColumn<QString>("enabled"); // of heat, cool, auto
        QTest::addColumn<QString>("choice");
        // Read by position in the same way: "H-h" means the heat editor and the hold controls are
        // visible and the cool editor is hidden.
        QTest::addColumn<QString>("shown"); // heat editor, cool editor, hold controls
        QTest::addColumn<QString>("label");
        QTest::newRow("off") << "heatcool"
                             << "on"
                             << "HCA"
                             << "off"
                             << "---"
                             << "Mode: Off";
        QTest::newRow("heat") << "heatcool"
                              << "on"
                              << "HCA"
                              << "heat"
                              << "H-h"
                              << "Mode: Heat";
        QTest::newRow("auto") << "heatcool"
                              << "on"
                              << "HCA"
                              << "auto"
                              << "HCh"
                              << "Mode: Auto";
        // Fan only has no set point to edit, yet the hold controls stay, unlike with "off".
        QTest::newRow("fan only") << "heatcool"
                                  << "on"
                                  << "HCA"
                                  << "fanonly"
                                  << "--h"
                                  << "Mode: Fan only";
        QTest::newRow("heat only equipment") << "heat"
                                             << "on"
                                             << "H--"
                                             << "heat"
                                             << "H-h"
                                             << "Mode: Heat";
        QTest::newRow("cool only equipment") << "cool"
                                             << "on"
                                             << "-C-"
                                             << "off"
                                             << "---"
                                             << "Mode: Off";
        // The equipment could do both, so it is the setting alone that disables auto.
        QTest::newRow("auto not allowed") << "heatcool"
                                          << "off"
                                          << "HC-"
                                          << "fanonly"
                                          << "--h"
                                          << "Mode: Fan only";
    }
    void modes()
    {
        QFETCH(QString, equipment);
        QFETCH(QString, autoSetting);
        QFETCH(QString, enabled);
        QFETCH(QString, choice);
        QFETCH(QString, shown);
        QFETCH(QString, label);
        loadSystemWith(QStringLiteral("<cfgtype>heatcool</cfgtype>"),
                       QStringLiteral("<cfgtype>%1</cfgtype>").arg(equipment));
        sys()->setCfgem(SD::UNITS_F);
        // The one row that turns auto off uses the demo's own equipment type, so this load does
        // not depend on the replacement made above.
        if (autoSetting != QStringLiteral("on"))
            loadSystemWith(QStringLiteral("<cfgauto>on</cfgauto>"), QStringLiteral("<cfgauto>off</cfgauto>"));
        open();
        // The demo's mode is shown as it is in every row, even where the equipment only heats.
        QCOMPARE(home()->setPoints()->modeButton()->text(), QStringLiteral("Mode: Cool"));
        ScreenFrame::click(home()->setPoints()->modeButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_MODES);
        QVERIFY(home()->setPoints()->modesPopup()->isVisible());
        // These two are open to every equipment type, so they have no column in the table.
        QVERIFY(home()->setPoints()->modeChoiceButton(SD::MODE_OFF)->isEnabled());
        QVERIFY(home()->setPoints()->modeChoiceButton(SD::MODE_FAN_ONLY)->isEnabled());
        QCOMPARE(home()->setPoints()->modeChoiceButton(SD::MODE_HEAT)->isEnabled(), enabled.at(0) == u'H');
        QCOMPARE(home()->setPoints()->modeChoiceButton(SD::MODE_COOL)->isEnabled(), enabled.at(1) == u'C');
        QCOMPARE(home()->setPoints()->modeChoiceButton(SD::MODE_AUTO)->isEnabled(), enabled.at(2) == u'A');

        ScreenFrame::click(home()->setPoints()->modeChoiceButton(choice));
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(sys()->mode(), choice);
        QVERIFY(home()->viewHasChanges());
        // The choice acts as a plain command: its button does not stay checked, and the toggle is
        // released with the pop-up.
        QVERIFY(!home()->setPoints()->modeChoiceButton(choice)->isChecked());
        QCOMPARE(home()->setPoints()->modeButton()->text(), label);
        QVERIFY(!home()->setPoints()->modeButton()->isChecked());
        QCOMPARE(home()->setPoints()->heatEditor()->isVisible(), shown.at(0) == u'H');
        QCOMPARE(home()->setPoints()->coolEditor()->isVisible(), shown.at(1) == u'C');
        QCOMPARE(home()->holds()->holdGroupInternal()->isVisible(), shown.at(2) == u'h');
        // Only the mode is written: the zone's activity and set points stay.
        QCOMPARE(sys()->getZoneHoldActivity(1), QString());
        QCOMPARE(entry().htsp, 68.0);
    }

    // The demo already cools, so choosing cool again must close the pop-up without marking the
    // view as changed.
    void choosingTheModeSetClosesOnly()
    {
        open();
        ScreenFrame::click(home()->setPoints()->modeButton());
        ScreenFrame::click(home()->setPoints()->modeChoiceButton(SD::MODE_COOL));
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(!home()->viewHasChanges());
        // A second tap on the toggle closes the pop-up as well.
        ScreenFrame::click(home()->setPoints()->modeButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_MODES);
        ScreenFrame::click(home()->setPoints()->modeButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }

    // In "auto" the heat editor steps until the cool one is chosen; the choice survives
    // refreshes, and the equipment type hides the editor it cannot serve.
    void autoEditorChoice()
    {
        sys()->setMode(SD::MODE_AUTO);
        open();
        // With no editor chosen yet the set point mode is still auto, and heat has the arrows by
        // default.
        QCOMPARE(home()->setPoints()->setPointMode(), SD::MODE_AUTO);
        QCOMPARE(home()->setPoints()->heatEditor()->currentState(), SetPointEditor::STATE_SELECTED);
        QCOMPARE(home()->setPoints()->coolEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointButton());
        // The refresh runs with cool chosen, so a reset to the default would show as heat selected
        // again.
        refresh();
        QCOMPARE(home()->setPoints()->coolEditor()->currentState(), SetPointEditor::STATE_SELECTED);
        QCOMPARE(home()->setPoints()->heatEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
        // In heat mode the heat editor must take the arrows even though cool was the last choice.
        chooseMode(SD::MODE_HEAT);
        QCOMPARE(home()->setPoints()->heatEditor()->currentState(), SetPointEditor::STATE_SELECTED);

        loadSystemWith(QStringLiteral("<cfgtype>heatcool</cfgtype>"),
                       QStringLiteral("<cfgtype>cool</cfgtype>"));
        // Auto is set again after the load, because the test needs a mode that would show both
        // editors if the equipment allowed it.
        sys()->setMode(SD::MODE_AUTO);
        refresh();
        QVERIFY(!home()->setPoints()->heatEditor()->isVisible());
        QVERIFY(home()->setPoints()->coolEditor()->isVisible());
    }

    // Produces pictures and compares nothing beyond the checks in open(), so it is skipped where
    // none are saved.
    void looks()
    {
        if (!Screenshots::enabled())
            QSKIP("screenshots off");
        open();
        for (const QString &mode : {SD::MODE_HEAT, SD::MODE_COOL, SD::MODE_AUTO, SD::MODE_OFF}) {
            sys()->setMode(mode);
            refresh();
            Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_") + mode);
        }
        // The loop ended on "off"; auto brings both editors back behind the open mode pop-up.
        sys()->setMode(SD::MODE_AUTO);
        refresh();
        ScreenFrame::click(home()->setPoints()->modeButton());
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeView_modes"));
    }
};

// Supplies main() with an application object and runs the test slots. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_HomeSetPoints)
#include "tst_HomeSetPoints.moc"
