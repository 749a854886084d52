/*
 * Drives the pushed ActivityView through its three set point editors and its setback buttons, and
 * checks each action in two places: what the widgets show and what Model's record holds. The
 * editor works on the live record, so a step is visible there before Save, and Cancel has to
 * restore it. open() names the zone and activity in Model before it pushes the view, and step()
 * selects an editor before it presses an arrow. Most tests run in demo mode, where a save
 * completes at once; the posting test uses the cloud, where the answer comes later.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/ActivityView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using SD = MySolvaneSystemData;

// What the editor's value button shows.
QString shown(SetPointEditor *editor)
{
    // The skin spreads a value over two labels, so both are joined to compare it as one text, such
    // as "71°".
    const SetPointButtonSkin *skin = editor->setPointButtonSkin();
    return skin->setPointLabel()->text() + skin->setPointSuffixLabel()->text();
}

void step(SetPointEditor *editor, bool up)
{
    // The tap on the value selects the editor and by itself changes nothing; the arrow then makes
    // exactly one step.
    ScreenFrame::click(editor->setPointButton());
    ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
}

QString upper(const char *key)
{
    // The keys are plain Latin-1 names, and the result is in upper case because that is how the
    // editors show their captions and fan modes.
    return Texts::content(QString::fromLatin1(key)).toUpper();
}

// Zone 1 of the standard zones and zone 2 with the given home and away set points and fan.
std::shared_ptr<SD> zoneTwo(const QString &units, const QString &deadBand, const QString &heat,
                            const QString &cool, const QString &fan = QStringLiteral("high"),
                            const QString &setback = QStringLiteral("on"))
{
    // Home, away, wake and sleep of zone 2 get the same values, so a test can open any of them and
    // expect the same numbers; manual keeps its own 66/76. Zone 1 holds the standard values, which
    // keeps a mix-up of the two zones visible. The setback is given once, for the zone as a whole.
    return SystemDocument()
        .config(QStringLiteral("cfgem"), units)
        .config(QStringLiteral("cfgdead"), deadBand)
        .standardZones({1})
        .zone(
            {2,
             QStringLiteral("Den"),
             true,
             {{QStringLiteral("home"), heat, cool, fan},
              {QStringLiteral("away"), heat, cool, fan},
              {QStringLiteral("wake"), heat, cool, fan},
              {QStringLiteral("sleep"), heat, cool, fan},
              {QStringLiteral("manual"), QStringLiteral("66"), QStringLiteral("76"), QStringLiteral("off")}},
             setback})
        .record();
}

} // namespace

// The activity editor: the dead band at the limits, set points off the list's steps, the fan's
// ends, the away activity's smart setback, what each equipment shows, and Save and Cancel.
class tst_ActivityView : public QObject {
    Q_OBJECT

    static ActivityView *open(FeatureScreenFrame &f, int zone, const QString &activity)
    {
        // The push hands over no data, so the zone and the activity must be in Model before the
        // view is built.
        Model::setZoneIndex(zone);
        Model::setZoneActivity(activity);
        return f.push<ActivityView>();
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void stepsGoThroughTheDeadBand_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("deadBand");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<bool>("heatEditor");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("heatAfter");
        QTest::addColumn<double>("coolAfter");
        QTest::addColumn<QStringList>("shownAfter");
        // Raising heat to 89 would need cool at 91 to keep the dead band of 2, and cool already
        // stands at its upper end of 90, so neither moves.
        QTest::newRow("heat up at the top")
            << "F"
            << "2"
            << "88"
            << "90" << true << true << 88.0 << 90.0 << QStringList{"88°", "90°"};
        // The same at the other end: lowering cool would push heat below 10, so the pair stays at
        // 10 and 11.
        QTest::newRow("cool down at the bottom")
            << "C"
            << "1"
            << "10"
            << "11" << false << false << 10.0 << 11.0 << QStringList{"10.0°", "11.0°"};
        // Heat at 71 would leave a gap of 1, so cool moves along to 73.
        QTest::newRow("heat pushes cool")
            << "F"
            << "2"
            << "70"
            << "72" << true << true << 71.0 << 73.0 << QStringList{"71°", "73°"};
        // Cool goes down to 72, and heat has to give way from 71 to 70.
        QTest::newRow("cool pushes heat")
            << "F"
            << "2"
            << "71"
            << "73" << false << false << 70.0 << 72.0 << QStringList{"70°", "72°"};
        // Cool is 30 degrees away, so it is the end of the list that stops heat here and not the
        // dead band.
        QTest::newRow("heat at the bottom")
            << "F"
            << "2"
            << "50"
            << "80" << true << false << 50.0 << 80.0 << QStringList{"50°", "80°"};
        // Between the list's steps: shown as stored, stepped onto the list.
        QTest::newRow("between steps, up")
            << "F"
            << "2"
            << "72.5"
            << "80" << true << true << 73.0 << 80.0 << QStringList{"73°", "80°"};
        // Down from 72.5 goes to the next list value, 72, and not a full degree down to 71.5.
        QTest::newRow("between steps, down")
            << "F"
            << "2"
            << "72.5"
            << "80" << true << false << 72.0 << 80.0 << QStringList{"72°", "80°"};
        // The Celsius list runs in half degrees, so 20.25 goes up to 20.5.
        QTest::newRow("celsius between steps")
            << "C"
            << "1"
            << "20.25"
            << "25" << true << true << 20.5 << 25.0 << QStringList{"20.5°", "25.0°"};
    }
    void stepsGoThroughTheDeadBand()
    {
        QFETCH(QString, units);
        QFETCH(QString, deadBand);
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(bool, heatEditor);
        QFETCH(bool, up);
        QFETCH(double, heatAfter);
        QFETCH(double, coolAfter);
        QFETCH(QStringList, shownAfter);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(zoneTwo(units, deadBand, heat, cool)));
        ActivityView *view = open(f, 2, QStringLiteral("home"));
        QVERIFY(view);
        // Before the step, a value between the list's steps must show as stored. Whole values are
        // left out because Celsius adds a decimal: "10" shows as "10.0°", which the plain joined
        // text would not match.
        if (heat.contains(QLatin1Char('.')))
            QCOMPARE(shown(view->heatEditor()), heat + QStringLiteral("°"));
        step(heatEditor ? view->heatEditor() : view->coolEditor(), up);
        // Both set points are compared after a step on one of them, on screen and then in the
        // record, so a partner that moved in only one of the two places is caught.
        QCOMPARE((QStringList{shown(view->heatEditor()), shown(view->coolEditor())}), shownAfter);
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(2, QStringLiteral("home")), heatAfter);
        QCOMPARE(Model::systemData()->getZoneActivityCoolSetPoint(2, QStringLiteral("home")), coolAfter);
        // Every step counts, also one that could not move.
        QVERIFY(view->viewHasChanges());
    }

    // Save posts only after a step, and a step at the end of the list is one.
    void saveAfterAStepPosts()
    {
        FeatureScreenFrame f;
        // Home of zone 1 is set to 50/80, so a heat step down can neither move nor touch the dead
        // band.
        QVERIFY(f.startCloud([](SD &system) {
            system.setZoneActivityCoolSetPoint(1, QStringLiteral("home"), 80);
            system.setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 50);
        }));
        ActivityView *view = open(f, 1, QStringLiteral("home"));
        ScreenFrame::click(view->doneButton());
        QVERIFY(f.frame().top<standin::HomeView>());
        // A post would arrive asynchronously, so the event loop runs for a moment before the count
        // is read; an immediate zero would prove little.
        QTest::qWait(50);
        QCOMPARE(f.configPosts(), 0);

        view = open(f, 1, QStringLiteral("home"));
        // Heat stays at 50, yet the attempt counts as a change, and that alone makes Save post.
        step(view->heatEditor(), false);
        QCOMPARE(shown(view->heatEditor()), QStringLiteral("50°"));
        ScreenFrame::click(view->doneButton());
        // Right after the click the view is still open and waiting for the answer. The next check
        // lets the event loop run until the home screen is back.
        QCOMPARE(view->currentState(), ActivityView::STATE_LOADING);
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        // The count covers the whole test, so 1 also confirms that the first Save, without a step,
        // sent nothing.
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(f.lastPostedConfig()->getZoneActivityHeatSetPoint(1, QStringLiteral("home")), 50.0);
        QVERIFY(!Model::systemHasChanges());
    }

    void fanStopsAtItsEnds()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(zoneTwo(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"),
                                    QStringLiteral("74"), QStringLiteral("high"))));
        ActivityView *view = open(f, 2, QStringLiteral("home"));
        SetPointEditor *fan = view->fanEditor();
        // The fan editor is the one selected on opening, so its arrows can be pressed below
        // without a tap on its value first.
        QCOMPARE(view->setPointMode(), QStringLiteral("fanonly"));
        QCOMPARE(fan->label(), upper("fan"));
        QCOMPARE(shown(fan), upper("high"));
        // High is the last item; another step up must not wrap round to the first.
        ScreenFrame::click(fan->setPointUpButton());
        QCOMPARE(shown(fan), upper("high"));
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("high"));
        Screenshots::save(f.window(), QStringLiteral("ActivityView_homeFan"));
        for (int i = 0; i < 4; ++i)
            ScreenFrame::click(fan->setPointDownButton());
        QCOMPARE(shown(fan), upper("auto"));
        // Four steps down from high end on the first item. It shows as auto but is stored under
        // the word "off".
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("off"));
    }

    // A fan mode that is none of the list's leaves the first item; the first step writes a mode.
    void unknownFanStepsFromTheFirstItem()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(zoneTwo(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"),
                                    QStringLiteral("74"), QStringLiteral("turbo"))));
        ActivityView *view = open(f, 2, QStringLiteral("home"));
        QCOMPARE(shown(view->fanEditor()), upper("auto"));
        ScreenFrame::click(view->fanEditor()->setPointUpButton());
        // The display starts on auto, the first item, so one step up lands on low. The unknown
        // word is gone from the record from then on.
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("low"));
    }

    // The setback is the zone's: Cancel and the back key put it back with everything else.
    void awaySetsLimitsWithTheSetbackOn_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("back key") << true;
    }
    void awaySetsLimitsWithTheSetbackOn()
    {
        QFETCH(bool, backKey);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(
            zoneTwo(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("60"), QStringLiteral("85"))));
        // The whole document is kept as text, so the comparison at the end notices any leftover
        // edit and not just those this test makes on purpose.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        ActivityView *view = open(f, 2, QStringLiteral("away"));
        QVERIFY(!view->radioButtonGroup()->isHidden());
        QCOMPARE(view->radioButtonGroup()->selectedValue().toString(), QStringLiteral("on"));
        // With the setback on, the set points act as limits, and both editors carry that caption
        // in place of "heat to" and "cool to".
        QCOMPARE(view->heatEditor()->label(), upper("limit"));
        QCOMPARE(view->coolEditor()->label(), upper("limit"));
        QVERIFY(!view->viewHasChanges());
        if (!backKey)
            Screenshots::save(f.window(), QStringLiteral("ActivityView_awaySetback"));

        // The second button is the off choice. It writes to the record at once and changes both
        // captions back.
        ScreenFrame::click(view->radioButtonGroup()->getRadioButtonAt(1));
        QCOMPARE(Model::systemData()->getZoneSmartSetback(2), QStringLiteral("off"));
        QCOMPARE(view->heatEditor()->label(), upper("heatto"));
        QCOMPARE(view->coolEditor()->label(), upper("coolto"));
        QVERIFY(view->viewHasChanges());
        // A cool step from 85 is added to the setback change, so leaving has to undo a value of
        // the activity as well as one of the zone.
        step(view->coolEditor(), false);

        // The back key must be reported as handled and must end in the same state as the Cancel
        // button.
        if (backKey)
            QVERIFY(f.navigator()->handleBackKey());
        else
            ScreenFrame::click(view->backButton());
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(Model::systemData()->getZoneSmartSetback(2), QStringLiteral("on"));
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        QVERIFY(!Model::systemHasChanges());
    }

    void onlyAwayHasTheSetback_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::newRow("home") << "home";
        QTest::newRow("wake") << "wake";
        QTest::newRow("sleep") << "sleep";
    }
    void onlyAwayHasTheSetback()
    {
        QFETCH(QString, activity);
        FeatureScreenFrame f;
        // The zone's setback is on here, by the default of zoneTwo(), so the buttons are hidden
        // because of the activity and not because of the setting.
        QVERIFY(f.startDemo(
            zoneTwo(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("60"), QStringLiteral("85"))));
        ActivityView *view = open(f, 2, activity);
        QVERIFY(view->radioButtonGroup()->isHidden());
        QCOMPARE(view->heatEditor()->label(), upper("heatto"));
        QCOMPARE(view->coolEditor()->label(), upper("coolto"));
    }

    void editorsFollowTheEquipment_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QList<bool>>("shown"); // heat, cool, fan
        // The editor expected to be selected on opening: the fan if there is one, otherwise cool,
        // otherwise heat. So "heatcool" gives cool without a fan and "fanonly" with one.
        QTest::addColumn<QString>("selected");
        QTest::newRow("heat only") << "heat"
                                   << "off" << QList<bool>{true, false, false} << "heat";
        QTest::newRow("cool only") << "cool"
                                   << "off" << QList<bool>{false, true, false} << "cool";
        QTest::newRow("heat and cool") << "heatcool"
                                       << "off" << QList<bool>{true, true, false} << "cool";
        QTest::newRow("heat and cool, fan") << "heatcool"
                                            << "on" << QList<bool>{true, true, true} << "fanonly";
        QTest::newRow("heat only, fan") << "heat"
                                        << "on" << QList<bool>{true, false, true} << "fanonly";
    }
    void editorsFollowTheEquipment()
    {
        QFETCH(QString, type);
        QFETCH(QString, fan);
        QFETCH(QList<bool>, shown);
        QFETCH(QString, selected);
        SystemDocument doc;
        doc.config(QStringLiteral("cfgtype"), type).config(QStringLiteral("cfgfan"), fan).standardZones({1});
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        ActivityView *view = open(f, 1, QStringLiteral("home"));
        QCOMPARE((QList<bool>{!view->heatEditor()->isHidden(), !view->coolEditor()->isHidden(),
                              !view->fanEditor()->isHidden()}),
                 shown);
        QCOMPARE(view->setPointMode(), selected);
        // Any mode other than "heat" and "cool" stands for the fan editor, which covers "fanonly".
        SetPointEditor *selectedEditor = selected == "heat"   ? view->heatEditor()
                                         : selected == "cool" ? view->coolEditor()
                                                              : view->fanEditor();
        // Exactly one editor may be selected, and the hidden ones are checked too.
        for (SetPointEditor *editor : {view->heatEditor(), view->coolEditor(), view->fanEditor()})
            QCOMPARE(editor->currentState(), editor == selectedEditor ? SetPointEditor::STATE_SELECTED
                                                                      : SetPointEditor::STATE_DEFAULT);
        if (QByteArray(QTest::currentDataTag()) == "heat only") {
            // A heat step moves the hidden cool set point by the dead band (home is 68 / 74).
            for (int i = 0; i < 5; ++i)
                ScreenFrame::click(view->heatEditor()->setPointUpButton());
            // Five steps take heat from 68 to 73. At 72 the cool value of 74 is still far enough
            // away; at 73 the dead band of 2 pushes it to 75. The arrow works without a tap on the
            // value because heat is already selected.
            QCOMPARE(Model::systemData()->getZoneActivityCoolSetPoint(1, QStringLiteral("home")), 75.0);
            Screenshots::save(f.window(), QStringLiteral("ActivityView_heatOnly"));
        }
    }

    // Tapping a value selects its editor and nothing else changes.
    void tappingAValueSelectsItsEditor()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(
            zoneTwo(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("24"))));
        ActivityView *view = open(f, 2, QStringLiteral("home"));
        // The snapshot is taken with the editor already open, so the comparison covers the taps
        // alone.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        ScreenFrame::click(view->heatEditor()->setPointButton());
        // The fan was selected on opening, so this tap is a real change of selection, and the fan
        // editor must drop back to its default state.
        QCOMPARE(view->setPointMode(), QStringLiteral("heat"));
        QCOMPARE(view->heatEditor()->currentState(), SetPointEditor::STATE_SELECTED);
        QCOMPARE(view->fanEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
        ScreenFrame::click(view->coolEditor()->setPointButton());
        QCOMPARE(view->setPointMode(), QStringLiteral("cool"));
        QCOMPARE(view->heatEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
        QCOMPARE(shown(view->coolEditor()), QStringLiteral("24.0°"));
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        QVERIFY(!view->viewHasChanges());
        Screenshots::save(f.window(), QStringLiteral("ActivityView_celsius"));
    }

    void titleHelpAndAnalyticsByActivity_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("analytics");
        const QString profile = QLatin1Char(' ') + Texts::content(QStringLiteral("profilesTitle3"));
        // With zoning the zone's name leads the title and the help ID ends in 0. Without zoning
        // the name is left out and the ID ends in 1, while the number before it follows the
        // activity: 4 for wake, 2 for home, 3 for away and 5 for sleep.
        QTest::newRow("wake, zoning")
            << "wake" << true << QStringLiteral("Den Wake") + profile << "orangeLabel largeLabel"
            << "SCHEDULING-SCS-4-0"
            << "Wake";
        QTest::newRow("home, zoning")
            << "home" << true << QStringLiteral("Den Home") + profile << "blueLabel largeLabel"
            << "SCHEDULING-SCS-2-0"
            << "Home";
        QTest::newRow("away, no zoning")
            << "away" << false << QStringLiteral("Away") + profile << "greenLabel largeLabel"
            << "SCHEDULING-SCS-3-1"
            << "Away";
        QTest::newRow("sleep, no zoning")
            << "sleep" << false << QStringLiteral("Sleep") + profile << "purpleLabel largeLabel"
            << "SCHEDULING-SCS-5-1"
            << "Sleep";
    }
    void titleHelpAndAnalyticsByActivity()
    {
        QFETCH(QString, activity);
        QFETCH(bool, zoning);
        QFETCH(QString, title);
        QFETCH(QString, style);
        QFETCH(QString, help);
        QFETCH(QString, analytics);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(
            zoneTwo(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("66"), QStringLiteral("78"))));
        // zoneTwo() leaves zoning at its default of on, so it is switched off in the loaded
        // document, and before the view is pushed so that the title is built from it.
        if (!zoning)
            DocumentEdit::setSystemText(QStringLiteral("config/cfgzoning"), QStringLiteral("off"));
        ActivityView *view = open(f, 2, activity);
        QCOMPARE(view->titleLabel()->text(), title);
        // The title can contain a zone name typed by the user, so it must not be read as rich
        // text.
        QCOMPARE(view->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(StyleSheet::styleName(view->titleLabel()), style);
        QCOMPARE(view->helpID(), help);
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Temperature and Fan Comfort Profile"));
        // The title sent to analytics is the same for all activities, and only this parameter
        // tells them apart. The inner parentheses keep the commas of the braced map out of the
        // macro's argument list.
        QCOMPARE(view->getAnalyticsData().parameters(),
                 (QVariantMap{{QStringLiteral("activity"), analytics}}));
    }

    // In demo mode a save after a step completes at once and the overview shows the new values.
    void demoSaveClosesAtOnce()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        Model::setZoneIndex(1);
        // The overview goes on the stack first, so that a completed save uncovers it and its
        // labels can be read.
        f.push<ActivitiesView>();
        Model::setZoneActivity(QStringLiteral("wake"));
        auto *view = f.push<ActivityView>();
        step(view->coolEditor(), true);
        // The default demo document decides the starting value, so the expected number is read
        // from the record after the step and not written out here.
        const double cool = Model::systemData()->getZoneActivityCoolSetPoint(1, QStringLiteral("wake"));
        ScreenFrame::click(view->doneButton());
        auto *overview = f.frame().top<ActivitiesView>();
        QVERIFY(overview);
        // QString::number() writes a whole degree without a decimal, 75 as "75", which matches the
        // way the overview shows Fahrenheit.
        QCOMPARE(overview->row(QStringLiteral("wake"))->coolLabel()->text(), QString::number(cool) + "°");
        QVERIFY(!Model::systemHasChanges());
    }
};

QTEST_MAIN(tst_ActivityView)
#include "tst_ActivityView.moc"
