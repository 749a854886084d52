/*
 * Checks an editor that picks one item from a list, by index, by value or by item, steps through
 * it with two arrows, and can hold a number the list does not contain. The fixture shows the
 * editor and starts its spies before handing over the list, so signals sent by that step would be
 * counted. Two signals are kept apart: select for taps on the value button and change for arrow
 * steps, while values set from code send neither. The arrows are hidden in the default state, so
 * tests that use them switch to the selected state first.
 */
#include "TestSupport.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "skins/SetPointButtonSkin.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Labels 60° to 80°, values 60 to 80.
SetPointItem::ListPtr fahrenheit()
{
    auto items = std::make_shared<SetPointItem::List>();
    // Both ends are included, which makes 21 items. The index is the value minus 60, so 72 is at
    // 12.
    for (int t = 60; t <= 80; ++t)
        items->append(SetPointItem::make(QStringLiteral("%1°").arg(t), t));
    return items;
}

// The values are texts here, not numbers. Each call builds new items, so those of two calls are
// equal in content but are different objects.
SetPointItem::ListPtr threeItems()
{
    return SetPointItem::list({{QStringLiteral("Low"), QStringLiteral("low")},
                               {QStringLiteral("Medium"), QStringLiteral("medium")},
                               {QStringLiteral("High"), QStringLiteral("high")}});
}

// An editor on screen, the way a screen configures it in its init step.
struct Fixture {
    QWidget window;
    SetPointEditor *editor = new SetPointEditor(&window);
    QSignalSpy selects{editor, &SetPointEditor::select};
    QSignalSpy changes{editor, &SetPointEditor::change};

    explicit Fixture(SetPointItem::ListPtr items = fahrenheit())
    {
        editor->setGeometry(0, 0, 160, 260);
        window.resize(200, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Label and list are set last, once the window is exposed and both spies are listening.
        editor->setLabel(QStringLiteral("Heat to"));
        editor->setDataProvider(std::move(items));
    }
    // Reads the label in the skin, so tests check what is displayed and not just what the editor
    // holds.
    QString shown() const { return editor->setPointButtonSkin()->setPointLabel()->text(); }
    QString suffix() const { return editor->setPointButtonSkin()->setPointSuffixLabel()->text(); }
    void tap(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }
    void up() { tap(editor->setPointUpButton()); }
    void down() { tap(editor->setPointDownButton()); }
};

} // namespace

class tst_SetPointEditor : public QObject {
    Q_OBJECT
private slots:
    void settingTheListSelectsItsFirstItemSilently()
    {
        Fixture f;
        // Setting the list alone selects index 0; no selecting call was made.
        QCOMPARE(f.editor->selectedIndex(), 0);
        QCOMPARE(f.shown(), QStringLiteral("60°"));
        QCOMPARE(f.editor->selectedValue(), QVariant(60));
        QCOMPARE(f.editor->setPointButtonSkin()->labelDisplay()->text(), QStringLiteral("Heat to"));
        // Setting selection, suffix and state from the model sends nothing either.
        f.editor->setSelectedValue(70);
        f.editor->setSelectedIndex(3);
        f.editor->setValueSuffixLabel(QStringLiteral("F"));
        // Entering the selected state from code sends no select either; that signal belongs to a
        // tap on the value button.
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        QCOMPARE(f.selects.count(), 0);
        QCOMPARE(f.changes.count(), 0);
        QCOMPARE(f.suffix(), QStringLiteral("F"));
    }

    void selectingByValue_data()
    {
        QTest::addColumn<QVariant>("wanted");
        // Expected indexes are the value minus 60: 61.0 gives 1 and 80 gives 20. Rows that expect
        // 3 are those where the selection must stay where it started.
        QTest::addColumn<int>("index");
        QTest::newRow("numeric text matches number") << QVariant(QStringLiteral("72")) << 12;
        // Spaces around a number do not matter: 65 minus 60 gives 5.
        QTest::newRow("text with spaces") << QVariant(QStringLiteral(" 65 ")) << 5;
        // With the degree sign the text is no number, so it can only match the item's label.
        QTest::newRow("label text") << QVariant(QStringLiteral("72°")) << 12;
        QTest::newRow("number") << QVariant(80) << 20;
        QTest::newRow("double") << QVariant(61.0) << 1;
        QTest::newRow("not in list keeps selection") << QVariant(99) << 3;
        QTest::newRow("not a number keeps selection") << QVariant(QStringLiteral("warm")) << 3;
        // An invalid QVariant must not be read as 0 or as empty text.
        QTest::newRow("absent matches nothing present") << QVariant() << 3;
    }
    void selectingByValue()
    {
        QFETCH(QVariant, wanted);
        QFETCH(int, index);
        Fixture f;
        // None of the matching rows expects 3, so a kept selection can be told from a match.
        f.editor->setSelectedIndex(3);
        f.editor->setSelectedValue(wanted);
        QCOMPARE(f.editor->selectedIndex(), index);
        // The label follows from the index: 12 gives "72°".
        QCOMPARE(f.shown(), QStringLiteral("%1°").arg(60 + index));
    }

    void aValueMatchAnywhereWinsOverAnEarlierLabelMatch()
    {
        Fixture f(SetPointItem::list({{QStringLiteral("5"), 10}, {QStringLiteral("five"), 5}}));
        // 5 fits item 0 by its label and item 1 by its value. Values are compared through the
        // whole list before labels count, so the result is 1.
        f.editor->setSelectedValue(5);
        QCOMPARE(f.editor->selectedIndex(), 1);
        // An empty text reads as 0 against numbers.
        Fixture g(SetPointItem::list({{QStringLiteral("Off"), 0}, {QStringLiteral("On"), 1}}));
        // Moves away from index 0 first, because setting the list already selects it and the match
        // below would prove nothing.
        g.editor->setSelectedIndex(1);
        g.editor->setSelectedValue(QStringLiteral(""));
        QCOMPARE(g.editor->selectedIndex(), 0);
    }

    void selectedValueIsValueElseLabel()
    {
        Fixture f(SetPointItem::list({{QStringLiteral("Off"), 0}, {QStringLiteral("06:45"), QVariant()}}));
        // 0 is a real value and must not be taken for a missing one, which would give the label
        // "Off".
        QCOMPARE(f.editor->selectedValue(), QVariant(0));
        f.editor->setSelectedIndex(1);
        // This item has an invalid value, so its label is reported instead.
        QCOMPARE(f.editor->selectedValue(), QVariant(QStringLiteral("06:45")));
    }

    void positionOutsideTheListSelectsNothing()
    {
        Fixture f(threeItems());
        f.editor->setValueSuffixLabel(QStringLiteral("%"));
        QCOMPARE(f.suffix(), QStringLiteral("%"));
        // Valid indexes are 0 to 2. 5 is not cut down to 2 but clears the selection, which gives
        // index -1, a null item and an invalid value.
        f.editor->setSelectedIndex(5);
        QCOMPARE(f.editor->selectedIndex(), -1);
        QVERIFY(!f.editor->selectedItem());
        QVERIFY(!f.editor->selectedValue().isValid());
        QCOMPARE(f.shown(), QString());
        // The suffix goes blank together with the value, although only the index was changed.
        QCOMPARE(f.suffix(), QString());
    }

    void emptyOrNoListArrowsMoveNothingButStillChange()
    {
        Fixture f(std::make_shared<SetPointItem::List>());
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        QCOMPARE(f.editor->selectedIndex(), -1);
        QVERIFY(!f.editor->selectedValue().isValid());
        QCOMPARE(f.shown(), QString());
        f.up();
        f.down();
        // Each tap sends change even with nothing to step to, so a listener must cope with index
        // -1 and an invalid value.
        QCOMPARE(f.changes.count(), 2);
        QCOMPARE(f.editor->selectedIndex(), -1);

        // A null list behaves like an empty one: selecting by index or value leaves -1, and an
        // arrow still sends change.
        f.editor->setDataProvider(nullptr);
        f.editor->setSelectedIndex(1);
        f.editor->setSelectedValue(1);
        QCOMPARE(f.editor->selectedIndex(), -1);
        f.up();
        QCOMPARE(f.changes.count(), 3);
    }

    void stepsWrapOrStopAtTheEnds_data()
    {
        // Steps run over the indexes 0 to 2. With wrap, up from 2 gives 0 and down from 0 gives 2;
        // without it both stay. The two rows that start in the middle give the same result with or
        // without wrap.
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("upward");
        QTest::addColumn<int>("expected");
        QTest::newRow("wrap: up on last goes to first") << true << 2 << true << 0;
        QTest::newRow("wrap: down on first goes to last") << true << 0 << false << 2;
        QTest::newRow("stop: up on last stays") << false << 2 << true << 2;
        QTest::newRow("stop: down on first stays") << false << 0 << false << 0;
        QTest::newRow("middle up") << false << 1 << true << 2;
        QTest::newRow("middle down") << true << 1 << false << 0;
    }
    void stepsWrapOrStopAtTheEnds()
    {
        QFETCH(bool, wrap);
        QFETCH(int, start);
        QFETCH(bool, upward);
        QFETCH(int, expected);
        Fixture f(threeItems());
        f.editor->setWrapValues(wrap);
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        f.editor->setSelectedIndex(start);
        // The screen reads the new value when "change" arrives.
        int seen = -2;
        // seen starts at -2, which differs from every expected index and from the -1 for no
        // selection, so it would reveal that the lambda did not run.
        connect(f.editor, &SetPointEditor::change, f.editor, [&] { seen = f.editor->selectedIndex(); });
        upward ? f.up() : f.down();
        // One change for one tap, also in the rows where the index stays at the end.
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(seen, expected);
        // The list built here only supplies the expected label; its items are not those of the
        // editor.
        QCOMPARE(f.shown(), (*threeItems())[expected]->label.toString());
        QCOMPARE(f.selects.count(), 0);
    }

    void keyboardSpaceOnAnArrowSteps()
    {
        Fixture f(threeItems());
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        f.editor->setPointUpButton()->setFocus();
        QTest::keyClick(f.editor->setPointUpButton(), Qt::Key_Space);
        // Index 0 was selected with the list, so one press of the key moves to 1, the same step as
        // a tap.
        QCOMPARE(f.editor->selectedIndex(), 1);
        QCOMPARE(f.changes.count(), 1);
    }

    void valueButtonSelectsTheEditorEveryTime()
    {
        Fixture f;
        QVERIFY(f.editor->setPointUpButton()->isHidden());
        QVERIFY(f.editor->setPointDownButton()->isHidden());
        QStringList statesSeen;
        // Records the state at the moment select arrives: the editor must have switched before its
        // listeners run.
        connect(f.editor, &SetPointEditor::select, f.editor, [&] { statesSeen << f.editor->currentState(); });
        f.tap(f.editor->setPointButton());
        QCOMPARE(f.editor->currentState(), SetPointEditor::STATE_SELECTED);
        QVERIFY(f.editor->setPointUpButton()->isVisible());
        QVERIFY(f.editor->setPointDownButton()->isVisible());
        f.tap(f.editor->setPointButton());
        // The second tap finds the editor already selected and still sends select, hence two equal
        // entries.
        QCOMPARE(statesSeen, QStringList({SetPointEditor::STATE_SELECTED, SetPointEditor::STATE_SELECTED}));
        QCOMPARE(f.changes.count(), 0);
        // The screen puts an editor back; the editor never does it itself.
        f.editor->setCurrentState(SetPointEditor::STATE_DEFAULT);
        QVERIFY(f.editor->setPointUpButton()->isHidden());
        // Going back to the default state hides the arrows but sends no select, so the count stays
        // at 2.
        QCOMPARE(f.selects.count(), 2);
    }

    void plainStepperAndDisabledEditorTakeNoValueTaps()
    {
        Fixture f(threeItems());
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        // Only the value button is disabled; the arrows go on working, as the step below from 0 to
        // 1 shows.
        f.editor->setPointButton()->setEnabled(false);
        f.tap(f.editor->setPointButton());
        QCOMPARE(f.selects.count(), 0);
        f.up();
        QCOMPARE(f.editor->selectedIndex(), 1);
        // Disabling the editor reaches its arrows too, so index 1 and the single change from
        // before must both stand.
        f.editor->setEnabled(false);
        f.up();
        f.down();
        QCOMPARE(f.editor->selectedIndex(), 1);
        QCOMPARE(f.changes.count(), 1);
        // Without the value button only the arrows stay.
        QSignalSpy shows(f.editor, &SetPointEditor::showsButtonChanged);
        f.editor->setShowsButton(false);
        QVERIFY(f.editor->setPointButton()->isHidden());
        // Hiding the value button must not take the arrows with it while the state is still
        // selected.
        QVERIFY(!f.editor->setPointUpButton()->isHidden());
        QCOMPARE(shows.count(), 1);
    }

    void editorsSharingAListKeepTheirOwnSelection()
    {
        // Both editors hold the same list object, so the selection has to live in each editor and
        // not in the list or its items.
        const auto items = fahrenheit();
        Fixture heat(items);
        Fixture cool(items);
        heat.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        heat.editor->setSelectedValue(68);
        cool.editor->setSelectedValue(75);
        heat.up();
        QCOMPARE(heat.editor->selectedValue(), QVariant(69));
        QCOMPARE(cool.editor->selectedValue(), QVariant(75));
        QCOMPARE(items->size(), 21); // the list itself is never changed
        // Index 9 is 60 plus 9, the item heat has just stepped to; selecting it must leave its
        // value alone.
        QCOMPARE(items->at(9)->value, QVariant(69));
    }

    void selectedItemMustBeAnItemOfTheList()
    {
        const auto items = threeItems();
        Fixture f(items);
        f.editor->setSelectedIndex(2);
        // This is the very object the list holds, so it is found at index 0.
        f.editor->setSelectedItem(items->first());
        QCOMPARE(f.editor->selectedIndex(), 0);
        // An equal item that is not in the list is someone else's.
        f.editor->setSelectedItem(SetPointItem::make(QStringLiteral("High"), QStringLiteral("high")));
        // Items are compared as objects. Comparing label and value would have moved the selection
        // to index 2.
        QCOMPARE(f.editor->selectedIndex(), 0);
    }

    // Temperature steppers never show or write a listed value in place of the stored one.
    void unlistedStoredValueIsShownAndSteppedFrom_data()
    {
        // A step from an unlisted number goes to the next listed value in that direction: 72.5
        // gives 73 upward and 72 downward, and the text "66.4" gives 67 upward.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("upward");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("between, up") << QVariant(72.5) << true << true << QVariant(73);
        QTest::newRow("between, down") << QVariant(72.5) << true << false << QVariant(72);
        QTest::newRow("numeric text") << QVariant(QStringLiteral("66.4")) << true << true << QVariant(67);
        QTest::newRow("below the list, up") << QVariant(50) << false << true << QVariant(60);
        // Nothing in the list lies below 50, so down keeps 50 without wrap and goes to the last
        // value, 80, with it. Above the list it is the mirror image: up from 85 keeps 85 or wraps
        // to 60.
        QTest::newRow("below the list, down, stop") << QVariant(50) << false << false << QVariant(50);
        QTest::newRow("below the list, down, wrap") << QVariant(50) << true << false << QVariant(80);
        QTest::newRow("above the list, down") << QVariant(85) << false << false << QVariant(80);
        QTest::newRow("above the list, up, stop") << QVariant(85) << false << true << QVariant(85);
        QTest::newRow("above the list, up, wrap") << QVariant(85) << true << true << QVariant(60);
    }
    void unlistedStoredValueIsShownAndSteppedFrom()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, wrap);
        QFETCH(bool, upward);
        QFETCH(QVariant, after);
        Fixture f;
        // Must be on before the value is set. Without it the same call keeps the old selection, as
        // selectingByValue() shows for 99.
        f.editor->setKeepsUnlistedValue(true);
        // An unlisted value has no item and so no label; this function makes one, such as "72.5°"
        // from 72.5.
        f.editor->setUnlistedLabelFunction(
            [](const QVariant &v) { return v.toString() + QStringLiteral("°"); });
        f.editor->setWrapValues(wrap);
        f.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        // Selects a listed value first, so an editor that wrongly kept it would show "70°" and
        // fail below.
        f.editor->setSelectedValue(70);
        f.editor->setSelectedValue(stored);
        QVERIFY(f.editor->showsUnlistedValue());
        QCOMPARE(f.shown(), stored.toString() + QStringLiteral("°"));
        QCOMPARE(f.editor->selectedValue(), stored);
        // The index is -1 although selectedValue() is valid, so -1 alone does not mean that the
        // editor has no value.
        QCOMPARE(f.editor->selectedIndex(), -1);
        QCOMPARE(f.changes.count(), 0);
        upward ? f.up() : f.down();
        // One change is sent even in the rows where the value stays as it was.
        QCOMPARE(f.changes.count(), 1);
        QVERIFY(sameNumber(f.editor->selectedValue(), after));
    }

    void unlistedValueInACelsiusListAndTheOtherRule()
    {
        Fixture celsius(SetPointItem::list(
            {{QStringLiteral("21°"), 21}, {QStringLiteral("21.5°"), 21.5}, {QStringLiteral("22°"), 22}}));
        celsius.editor->setKeepsUnlistedValue(true);
        celsius.editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        celsius.editor->setSelectedValue(21.3);
        // No label function is set here, so the number appears as plain text without the degree
        // sign.
        QCOMPARE(celsius.shown(), QStringLiteral("21.3"));
        celsius.up();
        // The first listed value above 21.3 among 21, 21.5 and 22 is 21.5.
        QCOMPARE(celsius.editor->selectedValue(), QVariant(21.5));
        // Landing on a listed item ends the unlisted display.
        QVERIFY(!celsius.editor->showsUnlistedValue());
        // A text that is no number is never kept.
        celsius.editor->setSelectedValue(QStringLiteral("warm"));
        QCOMPARE(celsius.editor->selectedValue(), QVariant(21.5));

        // Steppers over codes and modes keep the plain rule: an unknown value changes nothing.
        Fixture codes(threeItems());
        codes.editor->setSelectedIndex(1);
        codes.editor->setSelectedValue(72.5);
        // setKeepsUnlistedValue() was not called for this editor, so 72.5 is ignored and index 1
        // stays selected.
        QCOMPARE(codes.editor->selectedValue(), QVariant(QStringLiteral("medium")));
        QVERIFY(!codes.editor->showsUnlistedValue());
    }

private:
    // Compares by number and ignores the type, so the int 73 equals the double 73.0. A text that
    // is no number would read as 0, so both sides must be numeric, as they are in the table above.
    static bool sameNumber(const QVariant &a, const QVariant &b) { return a.toDouble() == b.toDouble(); }
};

QTEST_MAIN(tst_SetPointEditor)
#include "tst_SetPointEditor.moc"
