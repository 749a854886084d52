/*
 * Drives a PeriodEditor with mouse clicks and setters, then checks which controls show, what texts
 * they carry and which signals come out in what order. Before each test, init() puts a fake clock,
 * the demo data and zone 1 in place; the set points on the editor's labels come from that shared
 * model. Most tests then build a Fixture, whose editor starts at 6:00 with the wake activity and
 * whose events list records the signals as text. Some tests also save pictures.
 */
#include "StatusCache.h"
#include "TestSupport.h"
#include "components/ArtButton.h"
#include "components/PeriodEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ActivityButtonAwaySkin.h"
#include "skins/ActivityButtonHomeSkin.h"
#include "skins/ActivityButtonSleepSkin.h"
#include "skins/ActivityButtonWakeSkin.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

// The period editor driven by taps over the demo configuration (zone 1; "F"; home 68/72, away
// 62/80, sleep 64/76, wake 69/74).
namespace {

using SD = MySolvaneSystemData;

// Gives minutes since midnight, the unit of the editor's time: hm(8, 15) is 495. Hours are not
// limited, so hm(24) gives 1440, which the end-of-day row below uses.
constexpr int hm(int hours, int minutes = 0)
{
    return hours * 60 + minutes;
}

// The screens' dark background behind the editors of a picture.
void darken(QWidget &page)
{
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, QColor(0x121A24));
    page.setPalette(palette);
    page.setAutoFillBackground(true);
}

// An editor on a page, with a record of what it announces in order.
struct Fixture {
    // Must stay before editor: members are initialised in the order of declaration, and the editor
    // takes this window as its parent. The window therefore also deletes the editor.
    QWidget window;
    PeriodEditor *editor = new PeriodEditor(&window);
    QStringList events;

    Fixture()
    {
        darken(window);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(16, 16, 16, 16);
        column->addWidget(editor);
        window.resize(620, 100);
        // Time and activity are set before the signals are connected below, so these two calls
        // leave no entries in events.
        editor->setTime(hm(6));
        editor->setActivity(SD::ACTIVITY_WAKE);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QObject::connect(editor, &PeriodEditor::change, editor, [this] { events << u"change"_s; });
        QObject::connect(editor, &PeriodEditor::currentStateChanged, editor,
                         [this](const QString &state) { events << u"state "_s + state; });
        QObject::connect(editor, &PeriodEditor::timeChanged, editor,
                         [this](int minutes) { events << u"time "_s + QString::number(minutes); });
    }
    static void tap(QWidget *control)
    {
        // The click is sent straight to the control, past the window's hit test. withoutTouch()
        // has to click through the window instead, because there the hit test is what matters.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    QString timeButtonText() const { return editor->timeButton()->text(); }
    QString activityText() const { return editor->activityButton()->text(); }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and also around each data row. That
// keeps the changes setPointTexts() makes to set points, units and zone out of the tests after it.
class tst_PeriodEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        Model::setZoneIndex(1);
    }
    void cleanup() { m_clock.reset(); }

    // The shown column holds object names separated by spaces. They must stand in the order in
    // which the test's loop asks for them, because the lists are compared as one text.
    void facesOfTheFiveStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("shown"); // the controls a user can see
        QTest::newRow("default") << u"default"_s << u"defaultGroup"_s
                                 << u"timeButton activityButton heatLabel coolLabel deleteButton"_s;
        QTest::newRow("activity") << u"activity"_s << u"defaultGroup"_s
                                  << u"timeButton activityButton heatLabel coolLabel deleteButton"_s;
        QTest::newRow("selected") << u"selected"_s << QString()
                                  << u"timeLabel downButton upButton closeButton"_s;
        QTest::newRow("disabled") << u"disabled"_s << u"disabledGroup"_s << u"offLabel addButton"_s;
        QTest::newRow("off") << u"off"_s << u"disabledGroup"_s << u"offLabel"_s;
    }
    void facesOfTheFiveStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, group);
        QFETCH(QString, shown);
        Fixture f;
        f.editor->setCurrentState(state);
        QCOMPARE(f.editor->currentState(), state);
        QCOMPARE(f.editor->stateGroup(), group);
        // Only the disabled group counts as not in use: the disabled and off states give false,
        // while selected, which has no group, gives true.
        QCOMPARE(f.editor->inUse(), group != PeriodEditor::GROUP_DISABLED);
        QStringList visible;
        for (const QString &name : {u"timeButton"_s, u"activityButton"_s, u"heatLabel"_s, u"coolLabel"_s,
                                    u"deleteButton"_s, u"timeLabel"_s, u"downButton"_s, u"upButton"_s,
                                    u"closeButton"_s, u"offLabel"_s, u"addButton"_s}) {
            auto *child = f.editor->findChild<QWidget *>(name);
            QVERIFY2(child, qPrintable(name));
            // Asks whether the control would show whenever the window does, so a control counts as
            // hidden only through itself or a parent below the window.
            if (child->isVisibleTo(&f.window))
                visible << name;
        }
        QCOMPARE(visible.join(u' '), shown);
        // Set by the owner, the state is announced too; an unknown name changes nothing.
        QCOMPARE(f.events,
                 state == PeriodEditor::STATE_DEFAULT ? QStringList() : QStringList{u"state "_s + state});
        f.editor->setCurrentState(u"busy"_s);
        QCOMPARE(f.editor->currentState(), state);
        Screenshots::save(&f.window, u"PeriodEditor_"_s + state);
    }

    // Each tap starts from the state the one before it left: default, selected, default, activity,
    // default. The list at the end also proves that opening and closing the time controls sends no
    // "change".
    void controlsMoveBetweenStates()
    {
        Fixture f;
        Fixture::tap(f.editor->timeButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_SELECTED);
        Fixture::tap(f.editor->closeButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_DEFAULT);
        // The activity control toggles, without a change.
        Fixture::tap(f.editor->activityButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_ACTIVITY);
        Fixture::tap(f.editor->activityButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_DEFAULT);
        QCOMPARE(f.events, (QStringList{u"state selected"_s, u"state default"_s, u"state activity"_s,
                                        u"state default"_s}));
    }

    // Delete and add announce the new state before the change, so the owner knows which
    // editor is current when it validates.
    void deleteAndAddAnnounceTheStateFirst()
    {
        Fixture f;
        // Deleting moves the editor to disabled but leaves its time alone. Adding goes to
        // selected, not default, so the up and down buttons are there at once with the old 6:00.
        Fixture::tap(f.editor->deleteButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_DISABLED);
        Fixture::tap(f.editor->addButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_SELECTED);
        QCOMPARE(f.editor->time(), hm(6)); // the kept time
        QCOMPARE(f.events, (QStringList{u"state disabled"_s, u"change"_s, u"state selected"_s, u"change"_s}));

        // Without deleteEnabled the control is greyed and a tap does nothing.
        f.editor->setCurrentState(PeriodEditor::STATE_DEFAULT);
        f.editor->setDeleteEnabled(false);
        QVERIFY(!f.editor->deleteButton()->isEnabled());
        // Drops the entry that setting the default state above has made, so the check below sees
        // only what the tap causes.
        f.events.clear();
        Fixture::tap(f.editor->deleteButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_DEFAULT);
        QVERIFY(f.events.isEmpty());
        // It stays so across states, until the owner says otherwise.
        f.editor->setCurrentState(PeriodEditor::STATE_DISABLED);
        f.editor->setCurrentState(PeriodEditor::STATE_DEFAULT);
        QVERIFY(!f.editor->deleteButton()->isEnabled());
        f.editor->setDeleteEnabled(true);
        QVERIFY(f.editor->deleteButton()->isEnabled());
    }

    // A tap moves the time by 15 minutes from where it stands and does not round to a quarter:
    // 8:10 is 490 and becomes 505, shown as 8:25am. The number is not wrapped at midnight, only
    // its text is: 1440 is kept as it is and shown as 12:00am.
    void timeSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up a quarter") << hm(8) << true << hm(8, 15) << u"8:15am"_s;
        QTest::newRow("off the quarter hour, up") << hm(8, 10) << true << hm(8, 25) << u"8:25am"_s;
        QTest::newRow("off the quarter hour, down") << hm(8, 10) << false << hm(7, 55) << u"7:55am"_s;
        QTest::newRow("to noon") << hm(11, 45) << true << hm(12) << u"12:00pm"_s;
        QTest::newRow("past the end of the day") << hm(23, 45) << true << hm(24) << u"12:00am"_s;
        // The editor keeps -15 as its time. One day of 1440 minutes added gives 1425, which is
        // 23:45, hence the text 11:45pm.
        QTest::newRow("before the start of the day") << hm(0) << false << -15 << u"11:45pm"_s;
    }
    void timeSteps()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, after);
        QFETCH(QString, shown);
        Fixture f;
        f.editor->setTime(start);
        // The up and down buttons show only in the selected state, so the editor is selected
        // first. Whatever this and setTime() announce is cleared before the step.
        Fixture::tap(f.editor->timeButton());
        f.events.clear();
        Fixture::tap(up ? f.editor->upButton() : f.editor->downButton());
        QCOMPARE(f.editor->time(), after);
        QCOMPARE(f.editor->timeLabel()->text(), shown);
        // The time button is hidden in this state, yet its text must follow each step, so that it
        // is right when the editor goes back to default.
        QCOMPARE(f.timeButtonText(), shown);
        QCOMPARE(f.events, (QStringList{u"time "_s + QString::number(after), u"change"_s}));
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_SELECTED);
    }

    // The look column holds the class name of the expected skin. The test reads it from the meta
    // object, so a skin class needs Q_OBJECT to report its own name and not its base class's.
    void activityLooks_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("text");
        QTest::newRow("home") << u"home"_s << u"ActivityButtonHomeSkin"_s << u"Home"_s;
        QTest::newRow("away") << u"away"_s << u"ActivityButtonAwaySkin"_s << u"Away"_s;
        QTest::newRow("sleep") << u"sleep"_s << u"ActivityButtonSleepSkin"_s << u"Sleep"_s;
        QTest::newRow("wake") << u"wake"_s << u"ActivityButtonWakeSkin"_s << u"Wake"_s;
        QTest::newRow("letter case") << u"Away"_s << u"ActivityButtonAwaySkin"_s << u"Away"_s;
        QTest::newRow("manual shows as home") << u"manual"_s << u"ActivityButtonHomeSkin"_s << u"Home"_s;
        QTest::newRow("empty shows as home") << QString() << u"ActivityButtonHomeSkin"_s << u"Home"_s;
    }
    void activityLooks()
    {
        QFETCH(QString, activity);
        QFETCH(QString, look);
        QFETCH(QString, text);
        Fixture f;
        QSignalSpy announced(f.editor, &PeriodEditor::activityChanged);
        f.editor->setActivity(activity);
        QCOMPARE(QString::fromLatin1(f.editor->activityButton()->skin()->metaObject()->className()), look);
        QCOMPARE(f.activityText(), text);
        // The stored text stays as it was until the user picks another.
        QCOMPARE(f.editor->activity(), activity);
        // Setting the activity the editor already has is not announced. The wake row therefore
        // expects 0 and the others 1, and the repeated call below must not raise either number.
        const int announcements = activity == SD::ACTIVITY_WAKE ? 0 : 1; // the fixture's own
        QCOMPARE(announced.count(), announcements);
        f.editor->setActivity(activity);
        QCOMPARE(announced.count(), announcements);
    }

    void setPointTexts()
    {
        Fixture f;
        const QString current = Model::statusCache().getStatus(1).currentActivity;
        // Chosen to differ from the current activity, whatever that is: sleep if the zone is away,
        // otherwise away. The stored set points show only for such an activity.
        const QString other = current == SD::ACTIVITY_AWAY ? SD::ACTIVITY_SLEEP : SD::ACTIVITY_AWAY;
        auto system = Model::systemData();
        // The zone's current activity shows the live set points, though the stored ones differ.
        Model::statusCache().setSetpoints(1, 71, 75);
        f.editor->setActivity(current);
        QCOMPARE(f.editor->heatLabel()->text(), u"71°"_s);
        QCOMPARE(f.editor->coolLabel()->text(), u"75°"_s);
        f.editor->setActivity(other);
        system->setZoneActivityCoolSetPoint(1, other, 81);
        // Has the editor read the model again after the write. This activity is not the zone's
        // current one, so the stored 81 shows and not the live 75.
        f.editor->updateTemps();
        QCOMPARE(f.editor->coolLabel()->text(), u"81°"_s);
        // The same period in zone 2 shows zone 2's values once the owner refreshes.
        system->setZoneActivityCoolSetPoint(2, other, 84);
        Model::setZoneIndex(2);
        // The editor is not told the zone: it takes the model's index, so the same activity now
        // reads 84 instead of 81.
        f.editor->updateTemps();
        QCOMPARE(f.editor->coolLabel()->text(), u"84°"_s);
        // A change of state reads them again too.
        system->setCfgem(SD::UNITS_C);
        system->setZoneActivityCoolSetPoint(2, other, 26);
        // Leaving the default state and coming back refreshes the labels without a call to
        // updateTemps(). In Celsius the number has one decimal, 26.0°, where 84° before was whole.
        f.editor->setCurrentState(PeriodEditor::STATE_SELECTED);
        f.editor->setCurrentState(PeriodEditor::STATE_DEFAULT);
        QCOMPARE(f.editor->coolLabel()->text(), u"26.0°"_s);
        // An activity without set points shows none.
        f.editor->setActivity(u"party"_s);
        QCOMPARE(f.editor->heatLabel()->text(), u"--"_s);
    }

    // In the wizard's preview the editor only shows: taps pass through it. (Taps through the
    // window, where the hit test decides who gets them.)
    void withoutTouch()
    {
        Fixture f;
        auto tapThroughWindow = [&f](QWidget *control) {
            // A click on the native window needs window coordinates. Qt then looks up the receiver
            // itself, so a widget that lets the mouse through is passed over, as with a real tap.
            const QPoint at = control->mapTo(&f.window, control->rect().center());
            QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, at);
        };
        f.editor->setTouchEnabled(false);
        QVERIFY(!f.editor->touchEnabled());
        tapThroughWindow(f.editor->timeButton());
        tapThroughWindow(f.editor->deleteButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_DEFAULT);
        QVERIFY(f.events.isEmpty());
        f.editor->setTouchEnabled(true);
        // The same spot works once touch is on again. This shows that the taps above were stopped
        // by the setting and not by a wrong position.
        tapThroughWindow(f.editor->timeButton());
        QCOMPARE(f.editor->currentState(), PeriodEditor::STATE_SELECTED);
    }

    // Five editors as the weekly editor stacks them, one current and the others disabled.
    void stackOfFive()
    {
        QWidget page;
        darken(page);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(8);
        const QList<std::tuple<int, QString, QString>> periods{
            {hm(6), SD::ACTIVITY_WAKE, PeriodEditor::STATE_DEFAULT},
            {hm(8), SD::ACTIVITY_AWAY, PeriodEditor::STATE_SELECTED},
            {hm(17), SD::ACTIVITY_HOME, PeriodEditor::STATE_DEFAULT},
            {hm(22), SD::ACTIVITY_SLEEP, PeriodEditor::STATE_DISABLED},
            {hm(23), SD::ACTIVITY_SLEEP, PeriodEditor::STATE_OFF}};
        for (const auto &[time, activity, state] : periods) {
            auto *editor = new PeriodEditor(&page);
            editor->setTime(time);
            editor->setActivity(activity);
            editor->setCurrentState(state);
            // This is QWidget's own enabled flag, apart from the editor's disabled state: the two
            // editors in the default state are switched off here as well, because another one is
            // being edited.
            editor->setEnabled(state == PeriodEditor::STATE_SELECTED);
            column->addWidget(editor);
        }
        // The height is read only after all five editors are in the column, since the layout's
        // size hint grows with each of them.
        page.resize(620, page.sizeHint().height());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.findChildren<PeriodEditor *>().size(), 5);
        Screenshots::save(&page, u"PeriodEditor_stack"_s);
    }
};

// Defines main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(tst_PeriodEditor)
#include "tst_PeriodEditor.moc"
