/*
 * Clicks through a current dehumidification screen and two legacy ones, then compares the stored
 * humidity profile with a baseline. A test stores values under config/ first, takes the baseline
 * next and pushes the view last, so that writes made by opening the view are caught as well as
 * writes made by clicks. Data rows give the stored values, the clicks and the expected result; the
 * helpers push, act and shown turn them into widget calls. The model and the fake clock are shared
 * state, set up afresh around each row. The last test leaves each screen by both exits and expects
 * the old profiles back.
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
#include "views/humidity/DehumidificationLegacyAwayView.h"
#include "views/humidity/DehumidificationLegacyHomeView.h"
#include "views/humidity/DehumidificationView.h"
#include "views/humidity/HumidityActivityData.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// Keeps the provider's order, so comparing the result with a list checks the wording, the number
// of entries and the stepping order at once.
QStringList labelsOf(SetPointEditor *editor)
{
    QStringList labels;
    for (const auto &item : *editor->dataProvider())
        labels << item->label.toString();
    return labels;
}

// With nothing selected this gives an empty string, so a missing selection fails the comparison
// instead of dereferencing null.
QString shown(SetPointEditor *editor)
{
    return editor->selectedItem() ? editor->selectedItem()->label.toString() : QString();
}

QString none()
{
    return Texts::content(QStringLiteral("dehumidificationNone"));
}
} // namespace

// The three dehumidification screens in demo mode, driven through their widgets: what each shows
// for what is stored, and exactly what each change writes into its own profile.
class tst_DehumidificationViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // The data argument stays null for the legacy views, which are pushed without an activity.
    // Callers verify the returned pointer where they need to know that a T really ended up on top.
    template <typename T> static T *push(ScreenFrame &frame, ViewData data = nullptr)
    {
        // The home view goes in first so that the pushed view has something beneath it; the cancel
        // test expects to land there.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return frame.top<T>();
    }

    // "up", "down" or "overcool=on|off".
    static void act(const QString &action, SetPointEditor *editor, RadioButtonGroup *group)
    {
        // For "overcool=on", mid(9) drops the nine characters of "overcool=" and leaves "on", so
        // the button is looked up by the object name "onButton". QFAIL returns from this helper
        // only: the calling test is marked failed but carries on with its next statement.
        if (action == QLatin1String("up"))
            ScreenFrame::click(editor->setPointUpButton());
        else if (action == QLatin1String("down"))
            ScreenFrame::click(editor->setPointDownButton());
        else if (action.startsWith(QLatin1String("overcool=")))
            ScreenFrame::click(group->findChild<RadioButton *>(action.mid(9) + QStringLiteral("Button")));
        else
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }

private slots:
    // The style sheet belongs to the application, so setting it once before the first test covers
    // the views built by all later rows.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Qt Test runs this before each data row, not just once per test function. The fake clock is
    // in place before the demo data is loaded, so anything time-dependent in that load sees the
    // fixed moment.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    // Also runs after a failed row, so the clock and the model do not leak into the next one.
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // The stored and written columns hold "child=value" entries of the activity's profile. The
    // written column gives the values expected at the end, and may include one that ends up as it
    // was stored, such as rclgovercool=on in the first row.
    void current_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("overcoolShown");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("overcoolAfter");

        // None is the last entry of the away list, so up wraps round to the first, 50%, which is
        // written as 3. The overcool choice is hidden at none and appears once there is a target.
        QTest::newRow("away none: up shows 50% and the choice")
            << "away" << QStringList{"rclg=15", "rclgovercool=on"} << none() << false << QStringList{"up"}
            << QStringList{"rclgovercool=on", "rclg=3"} << "50%" << true;
        // Up goes from 15 to 50% and down goes back to 15, so the profile ends as it began. The
        // test still expects the view to report changes.
        QTest::newRow("away none: down from 50% hides it again")
            << "away" << QStringList{"rclg=15", "rclgovercool=off"} << none() << false
            << QStringList{"up", "down"} << QStringList{"rclgovercool=off", "rclg=15"} << none() << false;
        // Code 1 is what the home screen writes for 46%, which the away list lacks, so it is shown
        // as 50%. Changing overcool writes the target too, and 50% is written here as 3, so the 1
        // is replaced.
        QTest::newRow("away home code 1 shows 50%; overcool writes 3")
            << "away" << QStringList{"rclg=1", "rclgovercool=off"} << "50%" << true
            << QStringList{"overcool=on"} << QStringList{"rclgovercool=on", "rclg=3"} << "50%" << true;
        // The step starts from the displayed 50%, not from the stored code: the next entry is 55%,
        // written as 12.
        QTest::newRow("vacation home code 1: up writes 12")
            << "vacation" << QStringList{"rclg=1", "rclgovercool=off"} << "50%" << true << QStringList{"up"}
            << QStringList{"rclgovercool=off", "rclg=12"} << "55%" << true;
        // Code 15 means none when away, but the home list has no such entry and shows its first
        // one, 46%. The overcool click then writes 46% as 1 in place of the 15.
        QTest::newRow("home 15 shows 46% with the choice; overcool writes 1")
            << "home" << QStringList{"rclg=15", "rclgovercool=on"} << "46%" << true
            << QStringList{"overcool=off"} << QStringList{"rclgovercool=off", "rclg=1"} << "46%" << true;
        // 58% is the last home entry, stored as 7, so up returns to the first entry, written as 1.
        QTest::newRow("home up from 58% wraps to 46%")
            << "home" << QStringList{"rclg=7", "rclgovercool=off"} << "58%" << true << QStringList{"up"}
            << QStringList{"rclgovercool=off", "rclg=1"} << "46%" << true;
        // The bare "rclgovercool" entry carries no value. The step from 60% to 65% must then write
        // only rclg, from 13 to 14, and not make up an overcool setting.
        QTest::newRow("no overcool stored: a step writes the target alone")
            << "away" << QStringList{"rclg=13", "rclgovercool"} << "60%" << true << QStringList{"up"}
            << QStringList{"rclg=14"} << "65%" << true;
    }
    void current()
    {
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QString, label);
        QFETCH(bool, overcoolShown);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, after);
        QFETCH(bool, overcoolAfter);
        const QString profile = HumidityWrites::profileOf(activity);
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        // Must come after the stored values are set and before the view is pushed. Any earlier and
        // the setup would count as a write; any later and writes made while the view opens would
        // be missed.
        const HumidityWrites writes(profile);

        ScreenFrame frame;
        auto *view = push<DehumidificationView>(frame, std::make_shared<HumidityActivityData>(activity));
        QVERIFY(view);
        QCOMPARE(shown(view->editor1()), label);
        QCOMPARE(view->radioButtonGroup()->isVisible(), overcoolShown);
        // Opening must not correct the profile, even where the display differs from it, as with
        // code 1 shown as 50%.
        QCOMPARE(writes.differences(), QString());
        // Saved before the clicks, because the first click of this row leaves the none state.
        if (QTest::currentDataTag() == QLatin1String("away none: up shows 50% and the choice"))
            Screenshots::save(frame.window(), QStringLiteral("DehumidificationView_away_none"));

        for (const QString &action : actions)
            act(action, view->editor1(), view->radioButtonGroup());
        // An empty string means the profile matches; otherwise QCOMPARE prints the returned text,
        // which tells what differed.
        QCOMPARE(writes.differences(written), QString());
        QVERIFY(view->viewHasChanges());
        QCOMPARE(shown(view->editor1()), after);
        QCOMPARE(view->radioButtonGroup()->isVisible(), overcoolAfter);
    }

    // The units matter only to the overcool caption of the home activity: the two home rows differ
    // in nothing else but their units.
    void currentTexts_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("overcoolKey");
        QTest::addColumn<QString>("setPointKey");
        QTest::addColumn<QStringList>("labels");
        // Home runs from 46% to 58% in steps of 2, away from 50% to 65% in steps of 5 with none at
        // the end. The wrapping rows of the other test depend on these first and last entries.
        const QStringList home = {"46%", "48%", "50%", "52%", "54%", "56%", "58%"};
        const QStringList away = {"50%", "55%", "60%", "65%", none()};
        QTest::newRow("home F") << "home"
                                << "F"
                                << "humidityTitle4"
                                << "ACCESSSETUP-ASU-6-0"
                                << "dehumidificationHomeOvercoolFahrenheitLabel"
                                << "dehumidificationHomeSetpointLabel" << home;
        QTest::newRow("home C") << "home"
                                << "C"
                                << "humidityTitle4"
                                << "ACCESSSETUP-ASU-6-0"
                                << "dehumidificationHomeOvercoolCelsiusLabel"
                                << "dehumidificationHomeSetpointLabel" << home;
        // Away and vacation share their list and both captions, and differ in title and help page.
        QTest::newRow("away") << "away"
                              << "F"
                              << "humidityTitle3"
                              << "ACCESSSETUP-ASU-6-1"
                              << "dehumidificationAwayVacationOvercoolLabel"
                              << "dehumidificationAwayVacationSetpointLabel" << away;
        QTest::newRow("vacation") << "vacation"
                                  << "F"
                                  << "humidityTitle6"
                                  << "ACCESSSETUP-ASU-6-2"
                                  << "dehumidificationAwayVacationOvercoolLabel"
                                  << "dehumidificationAwayVacationSetpointLabel" << away;
    }
    void currentTexts()
    {
        QFETCH(QString, activity);
        QFETCH(QString, units);
        QFETCH(QString, titleKey);
        QFETCH(QString, help);
        QFETCH(QString, overcoolKey);
        QFETCH(QString, setPointKey);
        QFETCH(QStringList, labels);
        // Set before the view is pushed, so that the view is built with these units in place.
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        ScreenFrame frame;
        auto *view = push<DehumidificationView>(frame, std::make_shared<HumidityActivityData>(activity));
        QCOMPARE(view->titleLabel()->text(), Texts::content(titleKey));
        QCOMPARE(view->helpID(), help);
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->radioButtonGroup()->label(), Texts::content(overcoolKey));
        QCOMPARE(view->editor1()->label(), Texts::content(setPointKey));
        QCOMPARE(labelsOf(view->editor1()), labels);
        // The editor is selected from the start, and its set point button is disabled, so only the
        // arrows can be used.
        QCOMPARE(view->editor1()->currentState(), SetPointEditor::STATE_SELECTED);
        QVERIFY(!view->editor1()->setPointButton()->isEnabled());
        // One title serves all activities here, with the activity sent as a parameter. The legacy
        // screens have a title each instead.
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Cooling Humidity for Activity"));
        QCOMPARE(view->getAnalyticsData().parameters().value(QStringLiteral("activity")).toString(),
                 HumidityProfile::analyticsName(activity));
        Screenshots::save(frame.window(), QStringLiteral("DehumidificationView_") + QTest::currentDataTag());
    }

    // The home column picks both the view and the profile. There is no column for the visibility
    // of the overcool choice, since the legacy screens are expected to show it in all rows.
    void legacy_data()
    {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("after");
        // The legacy away screen uses another text key than the current one and shows it in
        // capitals.
        const QString noneCaps = Texts::content(QStringLiteral("none")).toUpper();
        // The legacy away list starts at 55%, so code 3, which is 50% on the current screen, shows
        // as 55%. The overcool click writes the displayed target with it, turning 3 into 12.
        QTest::newRow("away 3 shows 55%; overcool writes 12")
            << false << QStringList{"rclg=3", "rclgovercool=off"} << "55%" << QStringList{"overcool=on"}
            << QStringList{"rclg=12", "rclgovercool=on"} << "55%";
        // Unlike on the current screen, the choice stays visible and usable at none, and the click
        // leaves the target at 15.
        QTest::newRow("away 15 shows NONE with the choice")
            << false << QStringList{"rclg=15", "rclgovercool=on"} << noneCaps << QStringList{"overcool=off"}
            << QStringList{"rclg=15", "rclgovercool=off"} << noneCaps;
        // NONE is last in the list, so up goes to the first entry, which here is 55% and not 50%.
        QTest::newRow("away up from NONE wraps to 55%")
            << false << QStringList{"rclg=15", "rclgovercool=off"} << noneCaps << QStringList{"up"}
            << QStringList{"rclg=12", "rclgovercool=off"} << "55%";
        // Code 15 is shown as the first entry, 46%, so down wraps to the last, 58%, written as 7.
        // The stored overcool value is kept.
        QTest::newRow("home 15 shows 46%; down wraps to 58%")
            << true << QStringList{"rclg=15", "rclgovercool=on"} << "46%" << QStringList{"down"}
            << QStringList{"rclg=7", "rclgovercool=on"} << "58%";
        // The value "maybe" is neither on nor off and counts as nothing stored, so the step from
        // 48% to 50% writes only the target, from 2 to 3.
        QTest::newRow("home no overcool stored: the target alone")
            << true << QStringList{"rclg=2", "rclgovercool=maybe"} << "48%" << QStringList{"up"}
            << QStringList{"rclg=3"} << "50%";
    }
    void legacy()
    {
        QFETCH(bool, home);
        QFETCH(QStringList, stored);
        QFETCH(QString, label);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(QString, after);
        const QString profile = home ? QStringLiteral("humidityHome") : QStringLiteral("humidityAway");
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        const HumidityWrites writes(profile);
        ScreenFrame frame;
        // The two branches yield pointers to different classes, so one is cast to the common base
        // to give the conditional expression a single type; the other then converts by itself.
        DehumidificationLegacyView *view =
            home ? static_cast<DehumidificationLegacyView *>(push<DehumidificationLegacyHomeView>(frame))
                 : push<DehumidificationLegacyAwayView>(frame);
        QVERIFY(view);
        QCOMPARE(shown(view->editor1()), label);
        QVERIFY(view->radioButtonGroup()->isVisible());
        QCOMPARE(writes.differences(), QString());
        for (const QString &action : actions)
            act(action, view->editor1(), view->radioButtonGroup());
        QCOMPARE(writes.differences(written), QString());
        QCOMPARE(shown(view->editor1()), after);
        QVERIFY(view->radioButtonGroup()->isVisible());
        // Both pictures are taken after the clicks: this one shows NONE with overcool off, the
        // next one 58% after the wrap.
        if (QTest::currentDataTag() == QLatin1String("away 15 shows NONE with the choice"))
            Screenshots::save(frame.window(), QStringLiteral("DehumidificationLegacyAwayView_none"));
        if (QTest::currentDataTag() == QLatin1String("home 15 shows 46%; down wraps to 58%"))
            Screenshots::save(frame.window(), QStringLiteral("DehumidificationLegacyHomeView"));
    }

    void legacyTexts()
    {
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), QStringLiteral("C"));
        ScreenFrame frame;
        auto *homeView = push<DehumidificationLegacyHomeView>(frame);
        QCOMPARE(homeView->titleLabel()->text(), Texts::content(QStringLiteral("humidityTitle4")));
        QCOMPARE(homeView->helpID(), QStringLiteral("ACCESSSETUP-ASU-6-0"));
        QCOMPARE(homeView->editor1()->label(), Texts::content(QStringLiteral("humidity22")));
        // The caption does not follow the units.
        QCOMPARE(homeView->radioButtonGroup()->label(),
                 Texts::content(QStringLiteral("dehumidificationOvercoolLabel")));
        QCOMPARE(homeView->getAnalyticsData().title(), QStringLiteral("Cooling Humidity When Home"));
        QCOMPARE(labelsOf(homeView->editor1()),
                 QStringList({"46%", "48%", "50%", "52%", "54%", "56%", "58%"}));
        // Swaps the view within the same frame, so the away checks run with the same Celsius
        // setting.
        frame.navigator()->replaceView(ViewNavigator::factory<DehumidificationLegacyAwayView>());
        auto *awayView = frame.top<DehumidificationLegacyAwayView>();
        QCOMPARE(awayView->titleLabel()->text(), Texts::content(QStringLiteral("humidityTitle3")));
        QCOMPARE(awayView->helpID(), QStringLiteral("ACCESSSETUP-ASU-6-1"));
        QCOMPARE(awayView->editor1()->label(), Texts::content(QStringLiteral("humidity21")));
        QCOMPARE(awayView->getAnalyticsData().title(), QStringLiteral("Cooling Humidity When Away"));
        QCOMPARE(labelsOf(awayView->editor1()),
                 QStringList({"55%", "60%", "65%", Texts::content(QStringLiteral("none")).toUpper()}));
    }

    // Runs three screens with two ways out, six passes in all. The snapshot is taken once, so each
    // pass also relies on the one before having restored the profiles.
    void cancelPutsEveryProfileBack()
    {
        const QMap<QString, QString> before = DocumentEdit::humiditySnapshot();
        for (const bool backKey : {false, true}) {
            for (int screen = 0; screen < 3; ++screen) {
                ScreenFrame frame;
                HumidityEditView *view = nullptr;
                SetPointEditor *editor = nullptr;
                RadioButtonGroup *group = nullptr;
                // Each branch keeps the concrete type just long enough to fetch the editor and the
                // radio group; the shared base pointer is enough for the back button later.
                if (screen == 0) {
                    auto *v =
                        push<DehumidificationView>(frame, std::make_shared<HumidityActivityData>("vacation"));
                    view = v, editor = v->editor1(), group = v->radioButtonGroup();
                } else if (screen == 1) {
                    auto *v = push<DehumidificationLegacyHomeView>(frame);
                    view = v, editor = v->editor1(), group = v->radioButtonGroup();
                } else {
                    auto *v = push<DehumidificationLegacyAwayView>(frame);
                    view = v, editor = v->editor1(), group = v->radioButtonGroup();
                }
                act(QStringLiteral("down"), editor, group);
                act(QStringLiteral("overcool=on"), editor, group);
                act(QStringLiteral("down"), editor, group);
                // Without this check the final comparison would also pass if the clicks had
                // written nothing.
                QVERIFY(DocumentEdit::humiditySnapshot() != before);
                // The back key must be reported as handled and must undo the edits just as the
                // back button does.
                if (backKey)
                    QVERIFY(frame.navigator()->handleBackKey());
                else
                    ScreenFrame::click(view->backButton());
                QVERIFY(frame.top<standin::HomeView>());
                QCOMPARE(DocumentEdit::humiditySnapshot(), before);
            }
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below, after the complete class.
QTEST_MAIN(tst_DehumidificationViews)
#include "tst_DehumidificationViews.moc"
