/*
 * Checks the window-protection screen by storing settings and status texts, pushing the view over
 * home, clicking its widgets and comparing both the labels and the model's stored values. The
 * order matters: values are stored first, then the write recorder is created, then the view is
 * pushed, so that the recorder sees what the screen itself changes. Two tests are table driven,
 * one for the humidity estimate and one for the effect of each click. The others cover texts, the
 * refresh timer and Cancel. Model and clock are static state, rebuilt before each test and reset
 * after it.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "viewModels/WindowProtectEstimate.h"
#include "views/humidity/HumiditySetPointGroup.h"
#include "views/humidity/WindowProtectView.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The window-protection screen in demo mode, driven through its widgets: the estimate it shows,
// what each change writes, the parts it shows, and the refresh tick.
class tst_WindowProtectView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // Puts the screen over home so that leaving it has somewhere to return to. The result is null
    // if another view is on top.
    static WindowProtectView *push(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<WindowProtectView>());
        return frame.top<WindowProtectView>();
    }

    // The buttons are found by object name, the value plus "Button": "on" finds "onButton". An
    // unknown value gives null.
    static RadioButton *radio(RadioButtonGroup *group, const QString &value)
    {
        return group->findChild<RadioButton *>(value + QStringLiteral("Button"));
    }

    // Raises the timeout signal directly, so no test waits for the interval. The active check
    // makes a stopped timer fail rather than tick anyway.
    static void fire(QTimer *timer)
    {
        QVERIFY(timer->isActive());
        QMetaObject::invokeMethod(timer, "timeout");
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        // The model is emptied first and the clock fixed next, so the demo data loads into a clean
        // model at a known moment.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // From the stored level, not the stepper's; zone 1 whichever zone is selected.
    void estimate_data()
    {
        // The level column is the stored text, while the stepper column is the number the editor
        // and graph should show. They differ when the stored text is missing or outside 1 to 9.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("indoor"); // null: missing
        QTest::addColumn<QString>("outdoor");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("stepper");
        QTest::addColumn<QString>("shown");
        QTest::newRow("F 70 / 20, level 5") << "F"
                                            << "70"
                                            << "20"
                                            << "5" << 5 << "39%";
        QTest::newRow("indoor below outdoor") << "F"
                                              << "61"
                                              << "65"
                                              << "3" << 3 << "45%";
        QTest::newRow("C 21 / 20, level 4") << "C"
                                            << "21"
                                            << "20"
                                            << "4" << 4 << "35%";
        // Both "--" and a null text count as no temperature; the estimate then depends on the
        // level alone.
        QTest::newRow("no temperatures, level 1") << "F"
                                                  << "--" << QString() << "1" << 1 << "20%";
        // Level 9 stops at 45%, the same figure as the row where it is warmer outside than inside.
        QTest::newRow("no temperatures, level 9 capped")
            << "F" << QString() << QString() << "9" << 9 << "45%";
        // An extreme difference, 100 inside and -200 outside, still gives a figure, 4%, instead of
        // running past the table.
        QTest::newRow("clamped to the end of the table") << "F"
                                                         << "100"
                                                         << "-200"
                                                         << "1" << 1 << "4%";
        // A missing level is not the same as a stored 1: both show stepper 1, but without
        // temperatures the estimate is 16% here and 20% for the stored 1.
        QTest::newRow("level missing: stepper 1, factor 1")
            << "F" << QString() << QString() << QString() << 1 << "16%";
        // Level 12 has no matching step, so the stepper falls back to 1. The label reads the
        // stored 12 and stays empty, even though both temperatures are present.
        QTest::newRow("level 12: stepper 1, no estimate") << "F"
                                                          << "70"
                                                          << "20"
                                                          << "12" << 1 << "";
    }
    void estimate()
    {
        QFETCH(QString, units);
        QFETCH(QString, indoor);
        QFETCH(QString, outdoor);
        QFETCH(QString, level);
        QFETCH(int, stepper);
        QFETCH(QString, shown);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        DocumentEdit::setSystemText(QStringLiteral("config/windowprotect/rhtg"), level);
        DocumentEdit::setSystemText(QStringLiteral("config/windowprotect/enabled"), QStringLiteral("on"));
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[1]/rt"), indoor);
        // Zone 2 gets a very different temperature and is then selected, so an estimate that
        // followed the selected zone would miss the expected figure.
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[2]/rt"), QStringLiteral("90"));
        DocumentEdit::setStatusText(QStringLiteral("oat"), outdoor);
        Model::setZoneIndex(2);
        // Created after the values are stored and before the view exists, so that it covers the
        // opening of the screen.
        const HumidityWrites writes(QStringLiteral("windowprotect"));
        ScreenFrame frame;
        WindowProtectView *view = push(frame);
        QVERIFY(view);
        QCOMPARE(view->humidityLabel()->text(), shown);
        QCOMPARE(view->editor1()->selectedValue().toInt(), stepper);
        QCOMPARE(view->setpointGraph()->level(), stepper);
        // Opening the screen writes nothing, even where the stepper shows 1 for a missing or
        // unknown level. The stored text stays until the user makes a change.
        QCOMPARE(writes.differences(), QString());
    }

    void changes_data()
    {
        // Stored and written values are lists of name=value entries under the windowprotect node.
        // An entry without "=", such as "rhtg", stands for a missing value.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("ventilator");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<bool>("ventilatorShown");

        // The stepper is circular over 1 to 9: one click up from 9 gives 1, and the next row goes
        // from 1 down to 9.
        QTest::newRow("up from 9 wraps to 1")
            << QStringList{"enabled=on", "rhtg=9", "ventprotect=off"} << true << QStringList{"up"}
            << QStringList{"enabled=on", "rhtg=1", "ventprotect=off"} << 1 << true << true;
        QTest::newRow("down from 1 wraps to 9")
            << QStringList{"enabled=on", "rhtg=1", "ventprotect=on"} << true << QStringList{"down"}
            << QStringList{"enabled=on", "rhtg=9", "ventprotect=on"} << 9 << true << true;
        // A change writes the three settings together. Here only the level is clicked, from 3 to
        // 4, yet the stored "true" is rewritten as "on" although its radio group is hidden.
        QTest::newRow("no ventilator: hidden, still written as stored")
            << QStringList{"enabled=on", "rhtg=3", "ventprotect=true"} << false << QStringList{"up"}
            << QStringList{"enabled=on", "rhtg=4", "ventprotect=on"} << 4 << true << false;
        QTest::newRow("off shows the warning; on brings the box back")
            << QStringList{"enabled=off", "rhtg=6", "ventprotect=off"} << true << QStringList{"enabled=on"}
            << QStringList{"enabled=on", "rhtg=6", "ventprotect=off"} << 6 << true << true;
        QTest::newRow("switched off")
            << QStringList{"enabled=on", "rhtg=2", "ventprotect=on"} << true << QStringList{"enabled=off"}
            << QStringList{"enabled=off", "rhtg=2", "ventprotect=on"} << 2 << false << false;
        // Only the on button is clicked, but the level shown by the stepper, 1, is written with it
        // and fills the gap.
        QTest::newRow("rhtg missing: a change writes 1")
            << QStringList{"enabled=off", "rhtg", "ventprotect=off"} << true << QStringList{"enabled=on"}
            << QStringList{"enabled=on", "rhtg=1", "ventprotect=off"} << 1 << true << true;
        QTest::newRow("the ventilator choice")
            << QStringList{"enabled=on", "rhtg=5", "ventprotect=off"} << true << QStringList{"ventilator=on"}
            << QStringList{"enabled=on", "rhtg=5", "ventprotect=on"} << 5 << true << true;
    }
    void changes()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, ventilator);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        QFETCH(int, level);
        QFETCH(bool, boxShown);
        QFETCH(bool, ventilatorShown);
        DocumentEdit::setSystemTexts(QStringLiteral("config/windowprotect"), stored);
        // The ventilator column sets this equipment flag, which decides whether the choice is
        // shown, not whether its value is written.
        DocumentEdit::setSystemText(QStringLiteral("config/cfgvent"), ventilator ? "on" : "off");
        const HumidityWrites writes(QStringLiteral("windowprotect"));
        ScreenFrame frame;
        WindowProtectView *view = push(frame);
        // The off warning and the set point box exclude each other, and the ventilator choice
        // needs both protection switched on and a ventilator present.
        const bool enabledAtEntry = stored.contains(QStringLiteral("enabled=on"));
        QCOMPARE(view->setpointGroup()->isVisible(), enabledAtEntry);
        QCOMPARE(view->offWarningLabel()->isVisible(), !enabledAtEntry);
        QCOMPARE(view->ventilatorRadioButtonGroup()->isVisible(), enabledAtEntry && ventilator);
        if (QTest::currentDataTag() == QLatin1String("off shows the warning; on brings the box back"))
            Screenshots::save(frame.window(), QStringLiteral("WindowProtectView_off"));

        // The numbers 8 and 11 are the lengths of "enabled=" and "ventilator=", so "ventilator=on"
        // leaves "on", which finds the button named "onButton".
        for (const QString &action : actions) {
            if (action == QLatin1String("up"))
                ScreenFrame::click(view->editor1()->setPointUpButton());
            else if (action == QLatin1String("down"))
                ScreenFrame::click(view->editor1()->setPointDownButton());
            else if (action.startsWith(QLatin1String("enabled=")))
                ScreenFrame::click(radio(view->enabledRadioButtonGroup(), action.mid(8)));
            else if (action.startsWith(QLatin1String("ventilator=")))
                ScreenFrame::click(radio(view->ventilatorRadioButtonGroup(), action.mid(11)));
        }
        // An empty result means that the stored values now match the written list, with no other
        // difference.
        QCOMPARE(writes.differences(written), QString());
        QVERIFY(view->viewHasChanges());
        QCOMPARE(view->setpointGraph()->level(), level);
        QCOMPARE(view->setpointGroup()->isVisible(), boxShown);
        QCOMPARE(view->offWarningLabel()->isVisible(), !boxShown);
        QCOMPARE(view->ventilatorRadioButtonGroup()->isVisible(), ventilatorShown);
        // The estimate follows the level just written.
        QCOMPARE(view->humidityLabel()->text(), WindowProtectEstimate::getWindowProtectPercentage());
        // Screenshots are chosen by row name, so renaming a row in the table also means changing
        // the text compared here.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == QLatin1String("off shows the warning; on brings the box back"))
            Screenshots::save(frame.window(), QStringLiteral("WindowProtectView_on_ventilator"));
        if (tag == QLatin1String("no ventilator: hidden, still written as stored"))
            Screenshots::save(frame.window(), QStringLiteral("WindowProtectView_on_noVentilator"));
    }

    void textsAndLooks()
    {
        ScreenFrame frame;
        WindowProtectView *view = push(frame);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("windowProtect.title")));
        QCOMPARE(view->helpID(), QStringLiteral("ACCESSSETUP-ASU-26-0"));
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Window Protection Setup"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(view->setpointGroup()->titleLabel()->text(),
                 Texts::content(QStringLiteral("windowProtect.insulationGraph.title")));
        QCOMPARE(view->setpointGroup()->valueTitleLabel()->text(),
                 Texts::content(QStringLiteral("windowProtect.insulationLevel.title")));
        QCOMPARE(view->setpointGraph()->setpointMoreLabel()->text(),
                 Texts::content(QStringLiteral("windowProtect.insulationGraph.more")));
        SetPointEditor *editor = view->editor1();
        // Nine entries, one for each level, without label texts.
        QCOMPARE(editor->dataProvider()->size(), 9);
        QCOMPARE(editor->label(), QString());
        QCOMPARE(editor->selectedItem()->label.toString(), QString());
        // The editor is always in its selected state here, and its own button is disabled, so the
        // level is changed with the up and down buttons alone.
        QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
        QVERIFY(!editor->setPointButton()->isEnabled());
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
    }

    // Each tick shows the records held then; the interval is a seam; leaving stops the timer.
    void refreshTick()
    {
        // Must come before the push, because the timer takes its interval when the view is set up.
        Seams::setInterval(WindowProtectView::REFRESH_INTERVAL_NAME, 1234);
        DocumentEdit::setStatusText(QStringLiteral("zones/zone[1]/rt"), QStringLiteral("70"));
        DocumentEdit::setStatusText(QStringLiteral("oat"), QStringLiteral("20"));
        ScreenFrame frame;
        WindowProtectView *view = push(frame);
        // A QPointer turns null if the timer is destroyed with its view, which keeps the last
        // check of this test from touching a deleted object.
        QPointer<QTimer> timer = view->timer();
        QCOMPARE(timer->interval(), 1234);
        QVERIFY(timer->isActive());
        QCOMPARE(view->humidityLabel()->text(), QStringLiteral("39%"));
        // The outdoor temperature falls; the next tick shows it.
        DocumentEdit::setStatusText(QStringLiteral("oat"), QStringLiteral("-10"));
        // Changing the record does not touch the label by itself; 39% stays until the tick
        // recomputes it as 22%.
        QCOMPARE(view->humidityLabel()->text(), QStringLiteral("39%"));
        fire(timer);
        QCOMPARE(view->humidityLabel()->text(), QStringLiteral("22%"));
        // While the system reloads (no records) the screen keeps what it shows.
        Model::setSystemStatusData(nullptr);
        // With the status record gone but the system record still there, the tick does recompute:
        // the temperatures are missing, and the label goes from 22% to 42%.
        fire(timer);
        QCOMPARE(view->humidityLabel()->text(), QStringLiteral("42%"));
        Model::setSystemData(nullptr);
        // With the system record gone as well, the tick leaves the label at 42% and the set point
        // box visible.
        fire(timer);
        QCOMPARE(view->humidityLabel()->text(), QStringLiteral("42%"));
        QVERIFY(view->setpointGroup()->isVisible());
        // The records are loaded again before the click, so that leaving the screen does not run
        // on an empty model.
        Model::initDemoData();

        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        // Either outcome is accepted: the timer was destroyed with the view, or it still exists
        // but has stopped.
        QVERIFY(!timer || !timer->isActive());
    }

    void cancelPutsTheSettingBack()
    {
        // One snapshot serves both passes, so the second pass also relies on the first having put
        // everything back.
        const QMap<QString, QString> before = DocumentEdit::humiditySnapshot();
        for (const bool backKey : {false, true}) {
            ScreenFrame frame;
            WindowProtectView *view = push(frame);
            ScreenFrame::click(view->editor1()->setPointUpButton());
            ScreenFrame::click(radio(view->ventilatorRadioButtonGroup(), QStringLiteral("on")));
            // Switching off comes last because it hides the set point box and the ventilator
            // choice that the two clicks before it use.
            ScreenFrame::click(radio(view->enabledRadioButtonGroup(), QStringLiteral("off")));
            // Proves that the clicks reached the model; otherwise the comparison after leaving
            // would hold without any undo.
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

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(tst_WindowProtectView)
#include "tst_WindowProtectView.moc"
