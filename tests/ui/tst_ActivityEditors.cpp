/*
 * Builds a page with a heat, a cool and a fan stepper and a setback choice, connects them to the
 * ActivityEditing rules and operates them with mouse clicks. A tap makes a stepper emit change;
 * the handler passes the new value to a rule, and the values the rule returns are shown in all the
 * controls, so one step can move a second set point. The cases then compare the labels shown with
 * the values stored in the Model. A document has to be installed before an Editor is built,
 * because the constructor reads units, equipment and zoning from it.
 */
#include "TestSupport.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "components/ValueMatch.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ActivityEditing.h"
#include "viewModels/HomeSetPoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

// The activity editor's steppers wired to its rules as its screen will wire them, driven by taps:
// stepping off-list set points, the dead band at the limits, the fan's ends and the captions.
namespace {

using SD = MySolvaneSystemData;

// The units choose the list of set points, and each entry becomes a label and value pair for the
// stepper.
SetPointItem::ListPtr temperatureItems(const QString &units)
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (const HomeSetPoints::Item &item : HomeSetPoints::valueList(units))
        entries.append({item.label, item.value});
    return SetPointItem::list(entries);
}

// Label and value differ here: the item labelled "auto" stores "off", so the cases check the
// caption and the stored mode separately.
SetPointItem::ListPtr fanItems()
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (const ActivityEditing::FanItem &item : ActivityEditing::fanList())
        entries.append({item.label, item.value});
    return SetPointItem::list(entries);
}

// The skin keeps the value and its suffix in two labels. They are joined so that a case can
// compare the whole text, such as "72.5°".
QString shown(SetPointEditor *editor)
{
    const SetPointButtonSkin *skin = editor->setPointButtonSkin();
    return skin->setPointLabel()->text() + skin->setPointSuffixLabel()->text();
}

// The widgets are created without a parent and become children of page through its layouts, so
// they are destroyed together with it. The handlers capture this, but each connection has its
// sender as context and ends with that widget, so none is called after the Editor is gone.
struct Editor {
    QWidget page;
    QLabel *title = new QLabel;
    RadioButtonGroup *setback = new RadioButtonGroup;
    SetPointEditor *heat = new SetPointEditor;
    SetPointEditor *cool = new SetPointEditor;
    SetPointEditor *fan = new SetPointEditor;
    int zone;
    QString activity;
    int changes = 0;

    Editor(int zoneIndex, const QString &activityId) : zone(zoneIndex), activity(activityId)
    {
        const auto system = Model::systemData();
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.setStyleSheet(QStringLiteral("QWidget#page { background-color: #121A24; }"));
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 16, 24, 16);
        title->setTextFormat(Qt::PlainText);
        title->setText(ActivityEditing::title(zone, activity));
        StyleSheet::setStyleName(title, ActivityEditing::look(activity, system->zoningEnabled()).labelStyle);
        layout->addWidget(title, 0, Qt::AlignHCenter);
        setback->setLabel(ActivityEditing::setbackCaption());
        QList<QWidget *> buttons;
        for (const ActivityEditing::SetbackChoice &choice : ActivityEditing::setbackChoices()) {
            // The buttons keep the order of the choices, so index 1 in the group is the second
            // choice, the one that stores "off".
            auto *button = new RadioButton(choice.label, choice.value);
            button->setSkin(new RadioButtonBlueSkin);
            buttons << button;
        }
        setback->setContent(buttons);
        setback->setFixedWidth(300);
        setback->setVisible(ActivityEditing::showsSetback(activity));
        layout->addWidget(setback, 0, Qt::AlignHCenter);
        auto *row = new QHBoxLayout;
        row->setSpacing(24);
        for (SetPointEditor *editor : {heat, cool, fan}) {
            // Without wrapping, a step past either end stays on the end item, which the cases
            // about limits and fan ends rely on.
            editor->setWrapValues(false);
            editor->setMinimumSize(180, 240);
            // A hidden stepper keeps its space, so the others don't move when equipment lacks one.
            // sizePolicy returns a copy, so the changed policy has to be set again.
            QSizePolicy policy = editor->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            editor->setSizePolicy(policy);
            row->addWidget(editor);
        }
        layout->addLayout(row);
        StyleSheet::setStyleName(heat->setPointButton(), QStringLiteral("redWhiteButton"));
        StyleSheet::setStyleName(cool->setPointButton(), QStringLiteral("blueWhiteButton"));
        const SetPointItem::ListPtr list = temperatureItems(system->cfgem());
        for (SetPointEditor *editor : {heat, cool}) {
            // A stored set point may lie between the list's steps, such as 72.5 °F. It is then
            // kept and shown through the label function instead of being replaced by a listed
            // value. The fan gets no such setting and falls back to its first item.
            editor->setKeepsUnlistedValue(true);
            // The units are captured by value because the function is still called after the
            // constructor has returned.
            editor->setUnlistedLabelFunction([units = system->cfgem()](const QVariant &value) {
                return ActivityEditing::unlistedLabel(ValueMatch::numberOf(value).value_or(std::nan("")),
                                                      units);
            });
            editor->setDataProvider(list);
        }
        fan->setLabel(ActivityEditing::fanCaption());
        fan->setDataProvider(fanItems());
        // The equipment type and the fan setting decide which steppers are visible and which one
        // starts selected. The hidden ones still receive values in show.
        const ActivityEditing::Layout shownEditors =
            ActivityEditing::layout(system->cfgtype(), system->cfgfan());
        heat->setVisible(shownEditors.heat);
        cool->setVisible(shownEditors.cool);
        fan->setVisible(shownEditors.fan);
        select(shownEditors.selected);
        QObject::connect(heat, &SetPointEditor::select, heat,
                         [this] { select(ActivityEditing::EDITOR_HEAT); });
        QObject::connect(cool, &SetPointEditor::select, cool,
                         [this] { select(ActivityEditing::EDITOR_COOL); });
        QObject::connect(fan, &SetPointEditor::select, fan, [this] { select(ActivityEditing::EDITOR_FAN); });
        // The stepper already holds its new value when change arrives. The rule stores it, moves
        // the other set point if the dead band requires it and returns the full set for display.
        // Setting values in show must not emit change again: the cases count exactly one change
        // for a tap.
        QObject::connect(heat, &SetPointEditor::change, heat, [this] {
            show(ActivityEditing::stepHeat(zone, activity, heat->selectedValue().toDouble()));
        });
        QObject::connect(cool, &SetPointEditor::change, cool, [this] {
            show(ActivityEditing::stepCool(zone, activity, cool->selectedValue().toDouble()));
        });
        QObject::connect(fan, &SetPointEditor::change, fan, [this] {
            show(ActivityEditing::stepFan(zone, activity, fan->selectedValue().toString()));
        });
        QObject::connect(setback, &RadioButtonGroup::change, setback, [this] {
            show(ActivityEditing::chooseSetback(zone, activity, setback->selectedValue().toString()));
        });
        show(ActivityEditing::values(zone, activity));
        // The first display also went through show and was counted. Starting again from zero makes
        // changes the number of displays caused by taps.
        changes = 0;
        page.resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT - 100);
        page.show();
        // Clicks and visibility checks need a window on the screen. A failed check in a
        // constructor would not end the calling case, so the run is aborted instead.
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("window not exposed");
    }
    void select(const QString &which)
    {
        // Each stepper is set on every call, so at most one is selected; a name that matches none
        // would leave all three in the default state.
        heat->setCurrentState(which == ActivityEditing::EDITOR_HEAT ? SetPointEditor::STATE_SELECTED
                                                                    : SetPointEditor::STATE_DEFAULT);
        cool->setCurrentState(which == ActivityEditing::EDITOR_COOL ? SetPointEditor::STATE_SELECTED
                                                                    : SetPointEditor::STATE_DEFAULT);
        fan->setCurrentState(which == ActivityEditing::EDITOR_FAN ? SetPointEditor::STATE_SELECTED
                                                                  : SetPointEditor::STATE_DEFAULT);
    }
    // Shows what a rule returned, not what the stepper proposed, so a refused step puts the old
    // value back. The captions are worked out again each time because they depend on the setback
    // value.
    void show(const ActivityEditing::Values &v)
    {
        ++changes;
        heat->setSelectedValue(v.heat);
        cool->setSelectedValue(v.cool);
        fan->setSelectedValue(v.fan);
        setback->setSelectedValue(v.setback);
        const ActivityEditing::Captions captions = ActivityEditing::captions(activity, v.setback);
        heat->setLabel(captions.heat);
        cool->setLabel(captions.cool);
    }
    static void tap(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    void up(SetPointEditor *editor)
    {
        // The first tap selects the stepper and the second one steps it. Selecting is not a
        // change, so the pair counts as one.
        tap(editor->setPointButton());
        tap(editor->setPointUpButton());
    }
    void down(SetPointEditor *editor)
    {
        tap(editor->setPointButton());
        tap(editor->setPointDownButton());
    }
};

void installZone(const QString &units, const QString &deadBand, const QString &heat, const QString &cool,
                 const QString &fan = QStringLiteral("high"), const QString &setback = QStringLiteral("on"))
{
    // Replaces the whole system document, with a standard zone 1 and the zone under test as zone
    // 2. Home and away get the same given values, while manual has fixed ones of its own. The
    // ampersand in the name checks that the title shows it as plain text.
    SystemDocument()
        .config(QStringLiteral("cfgem"), units)
        .config(QStringLiteral("cfgdead"), deadBand)
        .standardZones({1})
        .zone(
            {2,
             QStringLiteral("Den & Study"),
             true,
             {{QStringLiteral("home"), heat, cool, fan},
              {QStringLiteral("away"), heat, cool, fan},
              {QStringLiteral("manual"), QStringLiteral("66"), QStringLiteral("76"), QStringLiteral("off")}},
             setback})
        .install();
}

// Reads zone 2 and its home activity only, so it doesn't fit the away case or the one on zone 1.
double stored(bool heat)
{
    return heat ? Model::systemData()->getZoneActivityHeatSetPoint(2, QStringLiteral("home"))
                : Model::systemData()->getZoneActivityCoolSetPoint(2, QStringLiteral("home"));
}

} // namespace

class tst_ActivityEditors : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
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

    // A set point between the list's steps shows as stored and steps to the next listed one.
    void offListSetPointStepsToTheList_data()
    {
        QTest::addColumn<bool>("upward");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << true << "73°";
        QTest::newRow("down") << false << "72°";
    }
    void offListSetPointStepsToTheList()
    {
        QFETCH(bool, upward);
        QFETCH(QString, after);
        // 72.5 lies between the listed 72 and 73, so a step up gives 73 and a step down 72, not
        // 73.5 or 71.5. The cool set point of 80 is far enough away for a dead band of 2 and must
        // stay.
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("72.5"), QStringLiteral("80"));
        Editor e(2, QStringLiteral("home"));
        QCOMPARE(shown(e.heat), QStringLiteral("72.5°"));
        QCOMPARE(e.heat->selectedValue().toDouble(), 72.5);
        upward ? e.up(e.heat) : e.down(e.heat);
        QCOMPARE(shown(e.heat), after);
        QCOMPARE(stored(true), upward ? 73.0 : 72.0);
        QCOMPARE(stored(false), 80.0);
    }

    void deadBandAtTheLimits()
    {
        // Heating at 89 would need cooling at 91 to keep the dead band of 2, beyond the limit, so
        // both values stay. The tap still counts as one change.
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("88"), QStringLiteral("90"));
        Editor e(2, QStringLiteral("home"));
        e.up(e.heat);
        QCOMPARE(shown(e.heat), QStringLiteral("88°"));
        QCOMPARE(shown(e.cool), QStringLiteral("90°"));
        QCOMPARE(e.changes, 1);

        // The same at the lower end in Celsius: any cooling value below 11 would come closer than
        // 1 to the heating set point of 10, which can't go down any further. Celsius labels carry
        // one decimal.
        installZone(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("11"));
        Editor c(2, QStringLiteral("home"));
        c.down(c.cool);
        QCOMPARE(shown(c.cool), QStringLiteral("11.0°"));
        QCOMPARE(shown(c.heat), QStringLiteral("10.0°"));

        // Away from the limits the step is carried out: heating goes from 70 to 71, and cooling is
        // pushed from 72 to 73 to keep 2 between them.
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("72"));
        Editor p(2, QStringLiteral("home"));
        p.up(p.heat);
        QCOMPARE(shown(p.heat), QStringLiteral("71°"));
        QCOMPARE(shown(p.cool), QStringLiteral("73°"));
        QCOMPARE(stored(false), 73.0);
    }

    // A step at the end of the list still counts as a change and writes.
    void stepAtTheEndStillWrites()
    {
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("80"));
        Editor e(2, QStringLiteral("home"));
        // The set point is 50 before and after the step, so the value can't show that something
        // was written. The revision can.
        const quint64 revision = Model::systemData()->revision();
        e.down(e.heat);
        QCOMPARE(shown(e.heat), QStringLiteral("50°"));
        QCOMPARE(e.changes, 1);
        QVERIFY(Model::systemData()->revision() > revision);
    }

    void fanStopsAtItsEnds()
    {
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("74"));
        Editor e(2, QStringLiteral("home"));
        QCOMPARE(e.fan->currentState(), SetPointEditor::STATE_SELECTED);
        QCOMPARE(shown(e.fan), Texts::content(QStringLiteral("high")).toUpper());
        // The fan stepper is selected from the start, so its arrows are tapped directly, without
        // the selecting tap that up and down make first.
        Editor::tap(e.fan->setPointUpButton());
        QCOMPARE(shown(e.fan), Texts::content(QStringLiteral("high")).toUpper());
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("high"));
        // Stepping down from high ends at the first item. Its caption is "auto", while the stored
        // mode is "off".
        for (int i = 0; i < 4; ++i)
            Editor::tap(e.fan->setPointDownButton());
        QCOMPARE(shown(e.fan), Texts::content(QStringLiteral("auto")).toUpper());
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("off"));
        Screenshots::save(&e.page, QStringLiteral("ActivityEditors_homeWithFan"));
    }

    void unknownFanLeavesTheFirstItemAndTheFirstStepWritesAMode()
    {
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("70"), QStringLiteral("74"),
                    QStringLiteral("turbo"));
        // "turbo" is not in the fan list, so the stepper shows the first item. One step up goes
        // from there to the second, which stores "low".
        Editor e(2, QStringLiteral("home"));
        QCOMPARE(shown(e.fan), Texts::content(QStringLiteral("auto")).toUpper());
        Editor::tap(e.fan->setPointUpButton());
        QCOMPARE(Model::systemData()->getZoneActivityFan(2, QStringLiteral("home")), QStringLiteral("low"));
    }

    void awayWithSetbackShowsLimits()
    {
        installZone(QStringLiteral("F"), QStringLiteral("2"), QStringLiteral("60"), QStringLiteral("85"));
        Editor e(2, QStringLiteral("away"));
        const QString limit = Texts::content(QStringLiteral("limit")).toUpper();
        // While setback is on, the away set points are limits, so both steppers carry the same
        // caption.
        QCOMPARE(e.heat->label(), limit);
        QCOMPARE(e.cool->label(), limit);
        QCOMPARE(e.title->text(),
                 QStringLiteral("Den & Study Away ") + Texts::content(QStringLiteral("profilesTitle3")));
        QCOMPARE(StyleSheet::styleName(e.title), QStringLiteral("greenLabel"));
        Screenshots::save(&e.page, QStringLiteral("ActivityEditors_awayWithSetback"));
        // Switches setback off. The captions change in the same display as the new value, so one
        // change is expected.
        Editor::tap(e.setback->getRadioButtonAt(1));
        QCOMPARE(Model::systemData()->getZoneSmartSetback(2), QStringLiteral("off"));
        QCOMPARE(e.heat->label(), Texts::content(QStringLiteral("heatto")).toUpper());
        QCOMPARE(e.cool->label(), Texts::content(QStringLiteral("coolto")).toUpper());
        QCOMPARE(e.changes, 1);
    }

    void heatOnlyEquipmentShowsAndSelectsTheHeatEditor()
    {
        auto doc = SystemDocument()
                       .config(QStringLiteral("cfgtype"), QStringLiteral("heat"))
                       .config(QStringLiteral("cfgfan"), QStringLiteral("off"))
                       .config(QStringLiteral("cfgzoning"), QStringLiteral("off"));
        // With zoning off the title below has no zone name in front, unlike the title "Den & Study
        // Away" in the case above.
        doc.standardZones({1});
        doc.install();
        Editor e(1, QStringLiteral("home"));
        QVERIFY(e.heat->isVisible() && !e.cool->isVisible() && !e.fan->isVisible());
        QCOMPARE(e.heat->currentState(), SetPointEditor::STATE_SELECTED);
        QCOMPARE(e.title->text(), QStringLiteral("Home ") + Texts::content(QStringLiteral("profilesTitle3")));
        // The hidden cool set point moves with the dead band and is read back.
        for (int i = 0; i < 5; ++i)
            Editor::tap(e.heat->setPointUpButton());
        // Five steps bring heating to 73, and cooling ends 2 above it at 75. The cool stepper is
        // hidden, but show still sets its value, so its label agrees with the stored one.
        QCOMPARE(shown(e.heat), QStringLiteral("73°"));
        QCOMPARE(Model::systemData()->getZoneActivityCoolSetPoint(1, QStringLiteral("home")), 75.0);
        QCOMPARE(shown(e.cool), QStringLiteral("75°"));
        Screenshots::save(&e.page, QStringLiteral("ActivityEditors_heatOnly"));
    }
};

QTEST_MAIN(tst_ActivityEditors)
#include "tst_ActivityEditors.moc"
