/*
 * Tests the number and price steppers with mouse clicks on their buttons and with the setters that
 * screens call, then reads back the value, its count of whole units and the texts in the skin. A
 * unit is one step of the last decimal place, a cent for prices, which keeps repeated steps exact.
 * Clicks emit signals, change for an arrow and select for the centre button, while setters stay
 * silent, and many of the checks rest on that. Fixture supplies a shown editor with a spy on both
 * signals.
 */
#include "TestSupport.h"
#include "components/CurrencyStepperEditor.h"
#include "components/NumericStepperEditor.h"
#include "components/SkinnableButton.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/StyleSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// A stepper on screen, set up the way the price screens do: centre button off, arrows shown,
// bounds before the value.
template <typename Editor> struct Fixture {
    // Declared first, so it exists before the editor that takes it as parent and is destroyed
    // after the spies. Its destructor deletes the editor, which is why nothing else here does.
    QWidget window;
    Editor *editor = new Editor(&window);
    // Both spies name signals of the base class, which the price editor inherits, so one fixture
    // serves both types. They listen before the first setter runs and would count a signal sent
    // during setup.
    QSignalSpy selects{editor, &NumericStepperEditor::select};
    QSignalSpy changes{editor, &NumericStepperEditor::change};

    Fixture()
    {
        editor->setGeometry(0, 0, 240, 260);
        window.resize(260, 280);
        window.show();
        // Clicks are aimed at the centre of a button, so the window has to be up and laid out
        // before a test starts tapping.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editor->setLabel(QStringLiteral("Electricity"));
    }
    // The arrows are hidden until the selected state is entered. Setting it from code emits
    // nothing, and with the centre button disabled a tap there emits nothing either, so later
    // counts belong to the arrows.
    void plainStepper()
    {
        editor->setPointButton()->setEnabled(false);
        editor->setCurrentState(NumericStepperEditor::STATE_SELECTED);
    }
    SetPointButtonSkin *skin() const { return editor->setPointButtonSkin(); }
    QString shown() const { return skin()->setPointLabel()->text(); }
    QString prefix() const { return skin()->setPointPrefixLabel()->text(); }
    QString suffix() const { return skin()->setPointSuffixLabel()->text(); }
    void tap(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
    void up() { tap(editor->setPointUpButton()); }
    void down() { tap(editor->setPointDownButton()); }
};

} // namespace

class tst_NumericStepperEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // A new clock for each test, released in cleanup() after the test's own locals are gone, so no
    // fixture outlives the clock it was built under.
    void init() { m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment()); }
    void cleanup() { m_clock.reset(); }

    // Prices step in whole cents: what is shown is exactly what a step reached.
    void priceStepsWrapsAndStops_data()
    {
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("increment");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("taps"); // u = up, d = down
        QTest::addColumn<QStringList>("shownAfterEachTap");
        // The rows write qint64(...) for this column because the type of each value must match the
        // declared one, and a plain 0 would be an int.
        QTest::addColumn<qint64>("centsAtEnd");
        // 9998 + 1 = 9999 is the maximum itself and still in range. Only the next step, to 10000,
        // passes it and lands on the minimum.
        QTest::newRow("99.98 up reaches 99.99, then wraps")
            << 99.99 << 0.01 << true << 99.98 << "uu" << QStringList{"$99.99", "$0.00"} << qint64(0);
        // Wrapping goes to the opposite bound itself, so one step below 0 is 99.99.
        QTest::newRow("0 down gives the maximum exactly")
            << 99.99 << 0.01 << true << 0.0 << "d" << QStringList{"$99.99"} << qint64(9999);
        QTest::newRow("99.99 down and up comes back")
            << 99.99 << 0.01 << true << 99.99 << "du" << QStringList{"$99.98", "$99.99"} << qint64(9999);
        QTest::newRow("9.98 up gives 9.99 and then $0.00")
            << 9.99 << 0.01 << true << 9.98 << "uu" << QStringList{"$9.99", "$0.00"} << qint64(0);
        QTest::newRow("0.05 up is 0.06 exactly")
            << 99.99 << 0.01 << true << 0.05 << "u" << QStringList{"$0.06"} << qint64(6);
        QTest::newRow("stop: up at the maximum stays")
            << 99.99 << 0.01 << false << 99.99 << "u" << QStringList{"$99.99"} << qint64(9999);
        QTest::newRow("stop: down at 0 stays")
            << 99.99 << 0.01 << false << 0.0 << "d" << QStringList{"$0.00"} << qint64(0);
        QTest::newRow("tenths: 99.9 up wraps")
            << 99.9 << 0.1 << true << 99.9 << "u" << QStringList{"$0.00"} << qint64(0);
        QTest::newRow("tenths: 0 down gives 99.9")
            << 99.9 << 0.1 << true << 0.0 << "d" << QStringList{"$99.90"} << qint64(9990);
        // The increment has one decimal, yet the value keeps its cents: 115 + 10 = 125, then 135.
        QTest::newRow("tenths step from a stored cent")
            << 99.9 << 0.1 << true << 1.15 << "uu" << QStringList{"$1.25", "$1.35"} << qint64(135);
        // 0.125 is 12.5 cents, which rounds to 13, and one step down gives 12. Rounding down first
        // would have ended at 11.
        QTest::newRow("more decimals step from the nearest cent")
            << 99.99 << 0.01 << true << 0.125 << "d" << QStringList{"$0.12"} << qint64(12);
        // 99.85 + 0.10 = 99.95 lies above 99.90, so the step wraps straight to 0 without stopping
        // at the maximum on the way.
        QTest::newRow("tenths past the maximum wrap to 0")
            << 99.9 << 0.1 << true << 99.85 << "u" << QStringList{"$0.00"} << qint64(0);
    }
    void priceStepsWrapsAndStops()
    {
        QFETCH(double, max);
        QFETCH(double, increment);
        QFETCH(bool, wrap);
        QFETCH(double, start);
        QFETCH(QString, taps);
        QFETCH(QStringList, shownAfterEachTap);
        QFETCH(qint64, centsAtEnd);
        Fixture<CurrencyStepperEditor> f;
        f.plainStepper();
        // Wrap mode, bounds and increment all come before the value, because a written value is
        // itself wrapped or stopped against the bounds in force at that moment.
        f.editor->setWrapValues(wrap);
        f.editor->setMinValue(0);
        f.editor->setMaxValue(max);
        f.editor->setIncrement(increment);
        f.editor->setSelectedValue(start);
        // The setters have emitted nothing, so the count after the loop belongs to the taps alone.
        QCOMPARE(f.changes.count(), 0);
        // The screen reads the value back when "change" arrives.
        QStringList seen;
        // Records the value as it stands during the signal. If change went out before the value
        // was updated, 99.98 up would be recorded as $99.98 and the lists would differ.
        connect(f.editor, &NumericStepperEditor::change, f.editor,
                [&] { seen << CurrencyStepperEditor::formatDollars(f.editor->selectedUnits()); });
        QStringList shown;
        for (const QChar tap : taps) {
            // Any letter other than u counts as down.
            tap == u'u' ? f.up() : f.down();
            shown << f.shown();
        }
        QCOMPARE(shown, shownAfterEachTap);
        QCOMPARE(seen, shownAfterEachTap);
        // One signal for each tap, also for a tap at a stop that leaves the value as it was.
        QCOMPARE(f.changes.count(), taps.size());
        // The exact check is this one on whole cents, since QCOMPARE accepts a small relative
        // difference between doubles.
        QCOMPARE(f.editor->selectedUnits(), centsAtEnd);
        QCOMPARE(f.editor->selectedValue(), double(centsAtEnd) / 100.0);
        QCOMPARE(f.selects.count(), 0);
    }

    // What a written value becomes: wrap or stop, before anything is shown.
    void writtenValuesWrapOrStop_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("written");
        QTest::addColumn<QString>("shown");
        // The excess is not carried over: 150 becomes 0, not 150 less the length of the range.
        QTest::newRow("a stored 150 wraps to $0.00") << true << 150.0 << "$0.00";
        QTest::newRow("below 0 wraps to the maximum") << true << -0.01 << "$99.99";
        // NaN compares false with both bounds, so a range check alone would let it through. It
        // needs a case of its own.
        QTest::newRow("not a number is 0") << true << std::nan("") << "$0.00";
        // HUGE_VAL is positive infinity as a double. It compares as above the maximum and so ends
        // like the 150 of the first row.
        QTest::newRow("infinity is above the maximum") << true << HUGE_VAL << "$0.00";
        QTest::newRow("stop: 150 stops at the maximum") << false << 150.0 << "$99.99";
        QTest::newRow("stop: below 0 stops at 0") << false << -5.0 << "$0.00";
        QTest::newRow("in range stays") << true << 12.0 << "$12.00";
    }
    void writtenValuesWrapOrStop()
    {
        QFETCH(bool, wrap);
        QFETCH(double, written);
        QFETCH(QString, shown);
        Fixture<CurrencyStepperEditor> f;
        f.editor->setWrapValues(wrap);
        // The same bound as 99.99, given directly in cents, so no rounding of a double is
        // involved.
        f.editor->setMaxUnits(9999);
        f.editor->setSelectedValue(written);
        QCOMPARE(f.shown(), shown);
        QCOMPARE(f.changes.count(), 0);
    }

    void aStepAtAStopStillSendsChange()
    {
        Fixture<NumericStepperEditor> f;
        f.plainStepper();
        // Without bounds of its own this stepper runs from 0 to 10, so the 10 written next is
        // already the maximum.
        f.editor->setWrapValues(false);
        f.editor->setSelectedValue(10);
        f.up();
        f.up();
        QCOMPARE(f.editor->selectedValue(), 10.0);
        // Both taps were reported although the value stayed at 10. A screen must not take change
        // as proof that the value is a different one.
        QCOMPARE(f.changes.count(), 2);
        // With wrapping the default stepper goes 0 to 10 by 1 and round.
        f.editor->setWrapValues(true);
        f.up();
        QCOMPARE(f.editor->selectedValue(), 0.0);
        f.down();
        QCOMPARE(f.editor->selectedValue(), 10.0);
        QCOMPARE(f.changes.count(), 4);
    }

    // The base shows nothing for 0; the price stepper always shows its amount.
    void textsOfTheValue_data()
    {
        QTest::addColumn<bool>("currency");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("parts"); // prefix, value, suffix
        const QString per = QStringLiteral("/kWh");
        QTest::newRow("number 2.5") << false << 2.5 << QStringList{"about", "2.5", per};
        QTest::newRow("number 3") << false << 3.0 << QStringList{"about", "3", per};
        // Prefix and suffix go together with the number, so no lone unit is left standing. The
        // dollar row with the same 0 shows all three parts.
        QTest::newRow("number 0 shows nothing") << false << 0.0 << QStringList{"", "", ""};
        // A small value is not taken for 0: the parts disappear at zero itself and not below some
        // threshold.
        QTest::newRow("number 0.05") << false << 0.05 << QStringList{"about", "0.05", per};
        QTest::newRow("dollars 1.1") << true << 1.1 << QStringList{"about", "$1.10", per};
        QTest::newRow("dollars 0") << true << 0.0 << QStringList{"about", "$0.00", per};
        QTest::newRow("dollars 99.99") << true << 99.99 << QStringList{"about", "$99.99", per};
        QTest::newRow("dollars with groups") << true << 1234.5 << QStringList{"about", "$1,234.50", per};
    }
    void textsOfTheValue()
    {
        QFETCH(bool, currency);
        QFETCH(double, value);
        QFETCH(QStringList, parts);
        // Held through the base type, so the price format has to be reached without the caller
        // knowing the class. No window is shown, as the setters fill the labels at once.
        std::unique_ptr<NumericStepperEditor> editor;
        if (currency)
            editor = std::make_unique<CurrencyStepperEditor>();
        else
            editor = std::make_unique<NumericStepperEditor>();
        // The maximum makes room for 1234.5, and the increment of 0.01 gives the base stepper the
        // two decimals that 0.05 needs. Both must be in force before the value is written.
        editor->setMaxValue(5000);
        editor->setIncrement(0.01);
        editor->setValuePrefixLabel(QStringLiteral("about"));
        editor->setValueSuffixLabel(QStringLiteral("/kWh"));
        editor->setSelectedValue(value);
        const SetPointButtonSkin *skin = editor->setPointButtonSkin();
        QCOMPARE((QStringList{skin->setPointPrefixLabel()->text(), skin->setPointLabel()->text(),
                              skin->setPointSuffixLabel()->text()}),
                 parts);
    }

    void boundsSetInTheScreensOrderCountInTheIncrementsPlace()
    {
        // The price-limit stepper: minimum, maximum, increment, then the stored hundredths.
        Fixture<NumericStepperEditor> f;
        f.editor->setMinValue(0);
        f.editor->setMaxValue(9.99);
        f.editor->setIncrement(0.01);
        QCOMPARE(f.editor->decimals(), 2);
        // When the maximum was set, the increment of 0.01 was not there yet. The bound must still
        // keep its decimals: 9.99 counted in hundredths is 999, neither 900 nor 1000.
        QCOMPARE(f.editor->maxUnits(), qint64(999));
        f.plainStepper();
        // At two decimals 57 units read as 0.57, and one tap adds a single unit to make 58.
        f.editor->setSelectedUnits(57);
        QCOMPARE(f.shown(), QStringLiteral("0.57"));
        f.up();
        QCOMPARE(f.editor->selectedUnits(), qint64(58));
        // Half steps on a stepper of whole numbers.
        Fixture<NumericStepperEditor> g;
        // One decimal now: the 2 written next is 2.0, and a tap makes it 2.5.
        g.editor->setIncrement(0.5);
        g.editor->setSelectedValue(2);
        g.plainStepper();
        g.up();
        QCOMPARE(g.shown(), QStringLiteral("2.5"));
        // The finer unit leaves the bound where it was. A maximum counted in units has to be
        // scaled along with it, or 10 whole steps would turn into 1.0.
        QCOMPARE(g.editor->maxValue(), 10.0);
    }

    void newBoundsPullTheValueInAndShowIt()
    {
        Fixture<CurrencyStepperEditor> f;
        f.editor->setMaxValue(99.99);
        f.editor->setSelectedValue(50);
        // 50 lies below the new minimum and moves to 60, the nearest allowed value. Wrapping would
        // have sent it to 99.99, so a change of bounds follows another rule than a written value.
        f.editor->setMinValue(60); // a raise, also while wrapping
        QCOMPARE(f.editor->selectedValue(), 60.0);
        QCOMPARE(f.shown(), QStringLiteral("$60.00"));
        // This maximum lies below the minimum of 60 set before. The value follows the newer bound
        // down to 55.
        f.editor->setMaxValue(55);
        QCOMPARE(f.editor->selectedValue(), 55.0);
        QCOMPARE(f.shown(), QStringLiteral("$55.00"));
        QCOMPARE(f.changes.count(), 0);
    }

    void centreButtonSelectsAndOnlyUserActionsEmit()
    {
        Fixture<CurrencyStepperEditor> f;
        QVERIFY(f.editor->setPointUpButton()->isHidden());
        QVERIFY(f.editor->setPointDownButton()->isHidden());
        f.editor->setSelectedValue(2);
        f.editor->setMaxValue(20);
        f.editor->setValueSuffixLabel(QStringLiteral("per kWh"));
        f.editor->setCurrentState(NumericStepperEditor::STATE_DEFAULT);
        // Covers the value, the bound, the suffix and a state set from code. Counts cannot be
        // negative, so a sum of 0 means that neither signal was sent.
        QCOMPARE(f.selects.count() + f.changes.count(), 0);

        // Taken during the signal, so it shows that the editor enters the selected state before
        // select goes out and a listener can rely on it.
        QString stateAtSelect;
        connect(f.editor, &NumericStepperEditor::select, f.editor,
                [&] { stateAtSelect = f.editor->currentState(); });
        f.tap(f.editor->setPointButton());
        QCOMPARE(stateAtSelect, NumericStepperEditor::STATE_SELECTED);
        QVERIFY(f.editor->setPointUpButton()->isVisible());
        QCOMPARE(f.selects.count(), 1);
        QCOMPARE(f.changes.count(), 0);
        // A disabled centre button makes a plain up/down stepper.
        f.editor->setPointButton()->setEnabled(false);
        // The disabled button ignores the tap, so the count stays at the 1 from before, while the
        // arrows go on working.
        f.tap(f.editor->setPointButton());
        QCOMPARE(f.selects.count(), 1);
        f.up();
        QCOMPARE(f.shown(), QStringLiteral("$3.00")); // the default increment is one
        QCOMPARE(f.suffix(), QStringLiteral("per kWh"));
        // The screen may put the stepper back; it never does so itself.
        f.editor->setCurrentState(NumericStepperEditor::STATE_DEFAULT);
        QVERIFY(f.editor->setPointUpButton()->isHidden());
    }

    void labelAndColour()
    {
        Fixture<CurrencyStepperEditor> f;
        QCOMPARE(f.skin()->labelDisplay()->text(), QStringLiteral("Electricity"));
        // The caption and the value take the colour, while the suffix keeps its own. The colour is
        // written into each label's style sheet as hex text, which is what the checks search for.
        f.editor->setLabelColor(0x999999);
        QVERIFY(f.skin()->labelDisplay()->styleSheet().contains(QStringLiteral("#999999")));
        QVERIFY(f.skin()->setPointLabel()->styleSheet().contains(QStringLiteral("#999999")));
        QVERIFY(!f.skin()->setPointSuffixLabel()->styleSheet().contains(QStringLiteral("#999999")));
    }

    void looks()
    {
        // This test compares no pixels. It only lays out a sheet of steppers to look at, so it is
        // skipped when no pictures are wanted.
        if (!Screenshots::enabled())
            QSKIP("MYSOLVANE_SCREENSHOTS is not set");
        QWidget sheet;
        sheet.setObjectName(QStringLiteral("sheet"));
        sheet.setAttribute(Qt::WA_StyledBackground);
        // The selector limits the background to the sheet itself. Without it the rule would also
        // reach the steppers inside and paint over their look.
        sheet.setStyleSheet(QStringLiteral("QWidget#sheet { background-color: #121A24; }"));
        auto *grid = new QGridLayout(&sheet);
        grid->setSpacing(16);
        // Works in cents throughout and sets the bound and the step before the value, which would
        // otherwise be held against the default bounds. The editor has no parent yet and gets one
        // when the grid takes it in.
        auto price = [](const QString &caption, const QString &suffix, qint64 max, qint64 step,
                        qint64 cents) {
            auto *editor = new CurrencyStepperEditor;
            editor->setLabel(caption);
            editor->setMaxUnits(max);
            editor->setIncrementUnits(step);
            editor->setSelectedUnits(cents);
            editor->setValueSuffixLabel(suffix);
            editor->setPointButton()->setEnabled(false);
            editor->setCurrentState(NumericStepperEditor::STATE_SELECTED);
            editor->setFixedSize(240, 220);
            return editor;
        };
        grid->addWidget(price(QStringLiteral("Electricity"), QStringLiteral("per kWh"), 9999, 1, 12), 0, 0);
        grid->addWidget(price(QStringLiteral("Natural gas"), QStringLiteral("per m³"), 9999, 1, 9999), 0, 1);
        // A maximum of 9990 with steps of 10 is a price in tenths of a dollar, shown here at 0,
        // where a price keeps its text.
        grid->addWidget(price(QStringLiteral("Propane"), QStringLiteral("per gallon"), 9990, 10, 0), 0, 2);
        auto *number = new NumericStepperEditor;
        number->setLabel(QStringLiteral("Level"));
        number->setIncrement(0.5);
        number->setSelectedValue(2.5);
        number->setValueSuffixLabel(QStringLiteral("x"));
        number->setFixedSize(240, 220);
        grid->addWidget(number, 1, 0);
        // Put into the selected state to show its arrows, while the stepper before it stays in the
        // state it starts in, with the arrows hidden.
        auto *empty = new NumericStepperEditor;
        empty->setLabel(QStringLiteral("Level"));
        empty->setValueSuffixLabel(QStringLiteral("x"));
        empty->setCurrentState(NumericStepperEditor::STATE_SELECTED);
        empty->setFixedSize(240, 220);
        grid->addWidget(empty, 1, 1);
        auto *limit = price(QStringLiteral("Price limit"), QStringLiteral("per kWh"), 999, 1, 57);
        StyleSheet::setStyleName(limit->setPointButton(), QStringLiteral("greenButton"));
        grid->addWidget(limit, 1, 2);
        // The hint covers three columns and two rows of fixed 240 by 220 cells, so the picture
        // takes in the whole grid.
        sheet.resize(sheet.sizeHint());
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        Screenshots::save(&sheet, QStringLiteral("NumericStepperEditor"));
    }
};

QTEST_MAIN(tst_NumericStepperEditor)
#include "tst_NumericStepperEditor.moc"
