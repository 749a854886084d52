#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "components/SetPointGraphSegment.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/humidity/HumidificationLegacyAwayView.h"
#include "views/humidity/HumidificationLegacyHomeView.h"
#include "views/humidity/HumidificationView.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
QStringList labelsOf(SetPointEditor *editor)
{
    QStringList labels;
    for (const auto &item : *editor->dataProvider())
        labels << item->label.toString();
    return labels;
}

// The stepper's shown text.
QString shown(SetPointEditor *editor)
{
    return editor->selectedItem() ? editor->selectedItem()->label.toString() : QString();
}
} // namespace

// The three humidification screens in demo mode, driven through their widgets: what each shows for
// what is stored, and exactly what each change writes (only into the screen's own profile).
class tst_HumidificationViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    template <typename T> static T *push(ScreenFrame &frame, ViewData data = nullptr)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return frame.top<T>();
    }

    // Finds the button by its object name, which is the mode word plus "Button": "protect" leads
    // to protectButton. A group without such a child gives nullptr, so a table may name only modes
    // its screen offers.
    static RadioButton *radio(RadioButtonGroup *group, const QString &value)
    {
        return group->findChild<RadioButton *>(value + QStringLiteral("Button"));
    }

    // "up", "down" or "mode=<value>", as the user does them.
    static void act(const QString &action, SetPointEditor *editor, RadioButtonGroup *group)
    {
        // A step needs just the editor, so group may be null for "up" and "down", while "mode="
        // needs a group. The prefix has five characters, so mid(5) turns "mode=off" into "off".
        // QFAIL in a helper marks the test as failed but returns from the helper alone; the
        // calling test runs on.
        if (action == QLatin1String("up"))
            ScreenFrame::click(editor->setPointUpButton());
        else if (action == QLatin1String("down"))
            ScreenFrame::click(editor->setPointDownButton());
        else if (action.startsWith(QLatin1String("mode=")))
            ScreenFrame::click(radio(group, action.mid(5)));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Qt Test calls this before each data row, not once per table, so one row's stored texts do
    // not reach the next. The fake clock is in place before the demo data loads, and the tests put
    // their own texts on top of that data.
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

    // Each row holds the texts stored at first, the mode and label the screen must then show, the
    // actions, the texts expected after them and the final label. Codes 1 to 9 of rhtg stand for
    // steps of 5%, so 3 shows as 15% and 9 as 45%. A written list may also name texts that keep
    // their stored value, such as humidifier=on in the first row.
    void current_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("after");

        // The mode shown follows humidifier rather than humid, so this screen opens in manual
        // although humid=off is stored. The step moves code 3 to 4 and writes humid=manual as
        // well, which brings the two texts into agreement.
        QTest::newRow("humidifier on, humid off: a step writes manual")
            << "home" << QStringList{"humid=off", "humidifier=on", "rhtg=3"} << "manual"
            << "15%" << QStringList{"up"} << QStringList{"humid=manual", "humidifier=on", "rhtg=4"} << "20%";
        QTest::newRow("humidifier TRUE shows manual; off hides the stepper")
            << "away" << QStringList{"humid=manual", "humidifier=TRUE", "rhtg=2"} << "manual"
            << "10%" << QStringList{"mode=off"} << QStringList{"humid=off", "humidifier=off", "rhtg=2"}
            << "10%";
        // An entry without an equals sign stands for a text that is absent, and an absent
        // humidifier counts as off. The code 5 is read all the same, so manual brings back 25%
        // rather than a default.
        QTest::newRow("humidifier missing shows off; manual shows the code again")
            << "vacation" << QStringList{"humid=manual", "humidifier", "rhtg=5"} << "off"
            << "25%" << QStringList{"mode=manual"} << QStringList{"humid=manual", "humidifier=on", "rhtg=5"}
            << "25%";
        // 0 is not one of the codes, so the editor falls back to its first item, 5%. The stored 0
        // stays until the user acts; then even a change of mode alone writes the code on show,
        // rhtg=1.
        QTest::newRow("rhtg 0 shows 5%; a mode change writes its code")
            << "home" << QStringList{"humidifier=on", "rhtg=0"} << "manual"
            << "5%" << QStringList{"mode=off"} << QStringList{"humid=off", "humidifier=off", "rhtg=1"}
            << "5%";
        QTest::newRow("protect is never written")
            << "home" << QStringList{"humid=protect", "humidifier=on", "rhtg=4"} << "manual"
            << "20%" << QStringList{"down"} << QStringList{"humid=manual", "humidifier=on", "rhtg=3"}
            << "15%";
        QTest::newRow("up from 45% wraps to 5%")
            << "away" << QStringList{"humidifier=on", "rhtg=9"} << "manual"
            << "45%" << QStringList{"up"} << QStringList{"humid=manual", "humidifier=on", "rhtg=1"} << "5%";
        QTest::newRow("down from 5% wraps to 45%")
            << "vacation" << QStringList{"humidifier=on", "rhtg=1"} << "manual"
            << "5%" << QStringList{"down"} << QStringList{"humid=manual", "humidifier=on", "rhtg=9"} << "45%";
        // Both actions run on the same screen: off must not reset the editor, or the return to
        // manual would write a code other than 6.
        QTest::newRow("off and back keeps the code")
            << "home" << QStringList{"humidifier=on", "rhtg=6"} << "manual"
            << "30%" << QStringList{"mode=off", "mode=manual"}
            << QStringList{"humid=manual", "humidifier=on", "rhtg=6"} << "30%";
    }
    // Checks widgets and stored texts before the actions and again after them. The first half
    // proves that a doubtful stored value is corrected on the display alone and not written back
    // on opening.
    void current()
    {
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, after);
        const QString profile = HumidityWrites::profileOf(activity);
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        // Made after the row's texts are stored and before the screen opens, so the setup does not
        // count as a write, while anything the screen writes on opening does.
        const HumidityWrites writes(profile);

        ScreenFrame frame;
        auto *view = push<HumidificationView>(frame, std::make_shared<HumidityActivityData>(activity));
        QVERIFY(view);
        SetPointEditor *editor = view->editor1();
        QCOMPARE(view->radioButtonGroup()->selectedValue().toString(), mode);
        QCOMPARE(shown(editor), label);
        QCOMPARE(view->setpointGroup()->isVisible(), mode == QLatin1String("manual"));
        QCOMPARE(view->offWarningLabel()->isVisible(), mode != QLatin1String("manual"));
        QCOMPARE(view->setpointGraph()->level(), editor->selectedValue().toInt());
        // Nothing is written until the user changes something.
        QCOMPARE(writes.differences(), QString());
        QVERIFY(!view->viewHasChanges());

        for (const QString &action : actions)
            act(action, editor, view->radioButtonGroup());
        QCOMPARE(writes.differences(written), QString());
        QVERIFY(view->viewHasChanges());
        QCOMPARE(shown(editor), after);
        const bool manual = view->radioButtonGroup()->selectedValue() == QStringLiteral("manual");
        QCOMPARE(view->setpointGroup()->isVisible(), manual);
        QCOMPARE(view->offWarningLabel()->isVisible(), !manual);
        // Exactly one segment, the one of the code shown.
        const int level = editor->selectedValue().toInt();
        QCOMPARE(view->setpointGraph()->level(), level);
        int selected = 0;
        // Each comparison adds 0 or 1, so the sum counts the selected segments. Rows that end in
        // off are checked too: the hidden graph must still keep one.
        for (auto *pip : view->setpointGraph()->pips())
            selected += pip->property("currentState").toString() == QLatin1String("selected");
        QCOMPARE(selected, 1);
    }

    // One class serves three activities, so title, help ID and analytics parameter must follow the
    // activity passed in as data. Setting the away profile to off gives a screenshot with the
    // warning; the suffix of the file name comes from the warning's visibility.
    void currentLooksAndTexts()
    {
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityAway"), {"humidifier=off"});
        for (const auto &[activity, titleKey, help] :
             {std::tuple{"home", "humidityTitle2", "ACCESSSETUP-ASU-7-0"},
              std::tuple{"away", "humidityTitle1", "ACCESSSETUP-ASU-7-1"},
              std::tuple{"vacation", "humidityTitle5", "ACCESSSETUP-ASU-7-2"}}) {
            ScreenFrame frame;
            auto *view = push<HumidificationView>(frame, std::make_shared<HumidityActivityData>(activity));
            QCOMPARE(view->titleLabel()->text(), Texts::content(titleKey));
            QCOMPARE(view->helpID(), QString::fromLatin1(help));
            QVERIFY(view->infoButton()->isVisible());
            QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
            QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
            QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Heating Humidity for Activity"));
            QCOMPARE(view->getAnalyticsData().parameters().value(QStringLiteral("activity")).toString(),
                     HumidityProfile::analyticsName(activity));
            SetPointEditor *editor = view->editor1();
            QCOMPARE(labelsOf(editor),
                     QStringList({"5%", "10%", "15%", "20%", "25%", "30%", "35%", "40%", "45%"}));
            QCOMPARE(editor->label(), Texts::content(QStringLiteral("humidifySetpointLabel")));
            QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
            QVERIFY(!editor->setPointButton()->isEnabled());
            QVERIFY(editor->wrapValues());
            QCOMPARE(view->setpointGraph()->setpointMoreLabel()->text(),
                     Texts::content(QStringLiteral("humidifySetpointGraphMore")));
            Screenshots::save(frame.window(),
                              QStringLiteral("HumidificationView_") + activity +
                                  (view->offWarningLabel()->isVisible() ? "_off" : "_manual"));
        }
    }

    // With outdoor false the outdoor temperature is cleared before the screen opens;
    // protectEnabled tells whether the protect button can then be used, and editorEnabled is the
    // state after the actions. Manual and protect share the code in rhtg: 4 reads 20% in manual
    // and Level 4 in protect, so a change of mode relabels the stepper and keeps the code.
    void legacyHome_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("outdoor");
        QTest::addColumn<bool>("protectEnabled");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("editorEnabled");

        QTest::newRow("manual 20%, then protect")
            << QStringList{"humid=manual", "rhtg=4"} << true << true << "manual"
            << "20%" << QStringList{"mode=protect"} << QStringList{"humid=protect", "rhtg=4"} << "Level 4"
            << true;
        // Off has no labels of its own: the stepper keeps the wording of the mode before it, here
        // Level 4, and is disabled.
        QTest::newRow("manual 20%, then protect, then off")
            << QStringList{"humid=manual", "rhtg=4"} << true << true << "manual"
            << "20%" << QStringList{"mode=protect", "mode=off"} << QStringList{"humid=off", "rhtg=4"}
            << "Level 4" << false;
        QTest::newRow("protect level 4 back to manual")
            << QStringList{"humid=protect", "rhtg=4"} << true << true << "protect"
            << "Level 4" << QStringList{"mode=manual"} << QStringList{"humid=manual", "rhtg=4"} << "20%"
            << true;
        // A stored protect keeps its button enabled even without an outdoor temperature, so the
        // screen can show the mode that is set. The step changes rhtg alone, from 7 to 8.
        QTest::newRow("no outdoor temperature: protect stored stays offered")
            << QStringList{"humid=protect", "rhtg=7"} << false << true << "protect"
            << "Level 7" << QStringList{"up"} << QStringList{"rhtg=8"} << "Level 8" << true;
        // The click on the disabled protect button has no effect, so the step after it still runs
        // in manual: code 2 becomes 1, and humid stays as stored.
        QTest::newRow("no outdoor temperature: manual cannot protect")
            << QStringList{"humid=manual", "rhtg=2"} << false << false << "manual"
            << "10%" << QStringList{"mode=protect", "down"} << QStringList{"rhtg=1"} << "5%" << true;
        QTest::newRow("off: the stepper stays, disabled")
            << QStringList{"humid=off", "rhtg=3"} << true << true << "off"
            << "15%" << QStringList{"mode=manual"} << QStringList{"humid=manual", "rhtg=3"} << "15%" << true;
        // Two unusable values at once: weird matches no button, so none is selected, and 12 lies
        // beyond the list, so the first item is shown. The step goes from code 1 to 2 and writes
        // rhtg alone, leaving the unknown word in humid. The stepper is enabled because the mode
        // is not off.
        QTest::newRow("no mode stored: a step writes the code alone")
            << QStringList{"humid=weird", "rhtg=12"} << true << true << ""
            << "5%" << QStringList{"up"} << QStringList{"rhtg=2"} << "10%" << true;
    }
    void legacyHome()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, outdoor);
        QFETCH(bool, protectEnabled);
        QFETCH(QString, mode);
        QFETCH(QString, label);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, after);
        QFETCH(bool, editorEnabled);
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityHome"), stored);
        // An empty status text means that there is no outdoor temperature. It is cleared before
        // the push because the protect button is checked right after the screen opens.
        if (!outdoor)
            DocumentEdit::setStatusText(QStringLiteral("oat"), QString());
        const HumidityWrites writes(QStringLiteral("humidityHome"));

        ScreenFrame frame;
        auto *view = push<HumidificationLegacyHomeView>(frame);
        QVERIFY(view);
        SetPointEditor *editor = view->editor1();
        QCOMPARE(view->radioButtonGroup()->selectedValue().toString(), mode);
        QCOMPARE(shown(editor), label);
        QCOMPARE(view->protectButton()->isEnabled(), protectEnabled);
        QCOMPARE(editor->isEnabled(), mode != QLatin1String("off"));
        QCOMPARE(writes.differences(), QString());

        for (const QString &action : actions)
            act(action, editor, view->radioButtonGroup());
        QCOMPARE(writes.differences(written), QString());
        QCOMPARE(shown(editor), after);
        QCOMPARE(editor->isEnabled(), editorEnabled);
        // Neither read nor written here.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/humidityHome/humidifier")),
                 std::optional<QString>(QStringLiteral("on")));
        // Screenshots are picked by row name, so a row renamed in the table must be renamed here
        // too; otherwise the test still passes but the picture is not taken.
        if (QTest::currentDataTag() == QLatin1String("manual 20%, then protect"))
            Screenshots::save(frame.window(), QStringLiteral("HumidificationLegacyHomeView_protect"));
        if (QTest::currentDataTag() == QLatin1String("manual 20%, then protect, then off"))
            Screenshots::save(frame.window(), QStringLiteral("HumidificationLegacyHomeView_off"));
        if (QTest::currentDataTag() == QLatin1String("no outdoor temperature: manual cannot protect"))
            Screenshots::save(frame.window(),
                              QStringLiteral("HumidificationLegacyHomeView_manual_noProtect"));
    }

    void legacyHomeTexts()
    {
        ScreenFrame frame;
        auto *view = push<HumidificationLegacyHomeView>(frame);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("humidityTitle2")));
        QCOMPARE(view->helpID(), QStringLiteral("ACCESSSETUP-ASU-7-0"));
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Heating Humidity When Home"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(view->editor1()->label(), Texts::content(QStringLiteral("humidity22")));
        QCOMPARE(view->radioButtonGroup()->numRadioButtons(), 3);
        QCOMPARE(view->manualButton()->property("value").toString(), QStringLiteral("manual"));
    }

    // This screen is tested without mode buttons: the stepper covers off through its first item.
    // Its items none, 10%, 15% and 20% are written as codes 0, 2, 3 and 4, and a step sets humid
    // to match, off for none and manual for the others.
    void legacyAway_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("after");
        // Qt Test fills this table before init() runs for its rows, so nothing here may count on
        // the demo data. The capitals match the label as the editor shows it.
        const QString none = Texts::content(QStringLiteral("none")).toUpper();
        // Code 1 would be 5%, which this list does not have, so it shows as none; the step up goes
        // to the next item, which is code 2.
        QTest::newRow("1 shows none; up writes 10%")
            << "1" << none << QStringList{"up"} << QStringList{"rhtg=2", "humid=manual"} << "10%";
        QTest::newRow("down from none wraps to 20%")
            << "0" << none << QStringList{"down"} << QStringList{"rhtg=4", "humid=manual"} << "20%";
        QTest::newRow("empty counts as none")
            << "" << none << QStringList{"up", "up"} << QStringList{"rhtg=3", "humid=manual"} << "15%";
        QTest::newRow("stepping to none writes off")
            << "2"
            << "10%" << QStringList{"down"} << QStringList{"rhtg=0", "humid=off"} << none;
    }
    void legacyAway()
    {
        QFETCH(QString, stored);
        QFETCH(QString, label);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, after);
        DocumentEdit::setSystemTexts(QStringLiteral("config/humidityAway"),
                                     {QStringLiteral("rhtg=") + stored});
        const HumidityWrites writes(QStringLiteral("humidityAway"));
        ScreenFrame frame;
        auto *view = push<HumidificationLegacyAwayView>(frame);
        QVERIFY(view);
        QCOMPARE(labelsOf(view->editor1()),
                 QStringList({Texts::content("none").toUpper(), "10%", "15%", "20%"}));
        QCOMPARE(shown(view->editor1()), label);
        QCOMPARE(writes.differences(), QString());
        for (const QString &action : actions)
            act(action, view->editor1(), nullptr);
        QCOMPARE(writes.differences(written), QString());
        QCOMPARE(shown(view->editor1()), after);
        QCOMPARE(view->helpID(), QStringLiteral("ACCESSSETUP-ASU-7-1"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Heating Humidity When Away"));
        QCOMPARE(view->editor1()->label(), Texts::content(QStringLiteral("humidity20")));
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("humidityTitle1")));
        if (QTest::currentDataTag() == QLatin1String("1 shows none; up writes 10%"))
            Screenshots::save(frame.window(), QStringLiteral("HumidificationLegacyAwayView"));
    }

    // Cancel and the device back key bring every profile back as it was at entry; Save keeps the
    // edits (demo mode posts nothing) and closes.
    void cancelBackKeyAndSave()
    {
        // One snapshot serves all nine passes, three ways out on three screens, so each pass must
        // leave the stored data as it found it.
        const QMap<QString, QString> before = DocumentEdit::humiditySnapshot();
        for (const QString &how :
             {QStringLiteral("cancel"), QStringLiteral("backKey"), QStringLiteral("save")}) {
            for (int screen = 0; screen < 3; ++screen) {
                ScreenFrame frame;
                HumidityEditView *view = nullptr;
                SetPointEditor *editor = nullptr;
                RadioButtonGroup *group = nullptr;
                if (screen == 0) {
                    auto *v = push<HumidificationView>(frame, std::make_shared<HumidityActivityData>("away"));
                    view = v, editor = v->editor1(), group = v->radioButtonGroup();
                    act(QStringLiteral("mode=manual"), editor, group);
                } else if (screen == 1) {
                    auto *v = push<HumidificationLegacyHomeView>(frame);
                    view = v, editor = v->editor1(), group = v->radioButtonGroup();
                    act(QStringLiteral("mode=protect"), editor, group);
                } else {
                    auto *v = push<HumidificationLegacyAwayView>(frame);
                    view = v, editor = v->editor1();
                }
                // The legacy away list wraps after four items, so two steps end two places away
                // from the start and cannot undo themselves.
                act(QStringLiteral("up"), editor, group);
                act(QStringLiteral("up"), editor, group);
                // Without this check, cancel would also pass if the edits had not reached the
                // model at all.
                QVERIFY(DocumentEdit::humiditySnapshot() != before);
                if (how == QLatin1String("cancel"))
                    ScreenFrame::click(view->backButton());
                else if (how == QLatin1String("backKey"))
                    QVERIFY(frame.navigator()->handleBackKey());
                else
                    ScreenFrame::click(view->doneButton());
                // Closing may need a turn of the event loop, so this waits for the home screen
                // while events are processed instead of looking once.
                QTRY_VERIFY(frame.top<standin::HomeView>());
                // Save leaves the edits in the model, so the test restores the data itself before
                // the comparison that the three ways out share.
                if (how == QLatin1String("save")) {
                    QVERIFY(DocumentEdit::humiditySnapshot() != before);
                    Model::restoreSystemData();
                }
                QCOMPARE(DocumentEdit::humiditySnapshot(), before);
                QVERIFY(!Model::systemHasChanges);
            }
        }
    }
};

QTEST_MAIN(tst_HumidificationViews)
#include "tst_HumidificationViews.moc"
