/*
 * Exercises a radio button group through its setters and through simulated clicks and keys, and a
 * proxy that walks a widget tree step by step. The fixture shows a window with one group over
 * three buttons at two depths, while two spies on the group keep picks (change) apart from
 * property writes (propertyChange). The walk tests build small trees and ask the proxy for one
 * step after another, starting from 0, because steps asked for out of order throw.
 */
#include "TestSupport.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SkinImage.h"
#include "components/VisualElementContainerProxy.h"
#include "skins/RadioButtonGroupSkin.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <stdexcept>

namespace {

// A row container holding the given elements.
QWidget *row(const QList<QWidget *> &elements)
{
    // The container has no parent yet, so the caller has to place it somewhere that takes
    // ownership.
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    // The layout makes each element a child of the container, so deleting the row deletes them
    // too. An empty list gives a container with a layout and nothing in it.
    for (QWidget *element : elements)
        layout->addWidget(element);
    return container;
}

// The elements a full walk hands out, by object name.
QStringList walk(QWidget *root)
{
    // Step 0 is both start and end: nextStep(0) asks for the first element and a returned 0 means
    // none are left. Two elements give the steps 0, 1, 2, 0.
    VisualElementContainerProxy proxy(root);
    QStringList names;
    for (int step = proxy.nextStep(0); step != 0; step = proxy.nextStep(step)) {
        // A step's name is its number as text, so step 2 must be called "2". A mismatch ends the
        // walk with a single entry that none of the expected lists contains.
        if (proxy.nameAt(step) != QString::number(step))
            return {QStringLiteral("bad name")};
        names << proxy.valueAt(step)->objectName();
    }
    return names;
}

// Names the widget in place and returns the same pointer, so a tree can be named inside the
// expression that builds it.
QWidget *named(QWidget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A group with a radio button and a row holding two more: "off", "on", "auto".
struct Fixture {
    // Members are initialised in this order: the group needs the window as parent and the spies
    // need the group. Destruction runs backwards, so the spies are gone before the window deletes
    // the group.
    QWidget window;
    RadioButtonGroup *group = new RadioButtonGroup(&window);
    RadioButton *off = new RadioButton(QStringLiteral("Off"), QStringLiteral("off"));
    RadioButton *on = new RadioButton(QStringLiteral("On"), QStringLiteral("on"));
    RadioButton *automatic = new RadioButton(QStringLiteral("Auto"), QStringLiteral("auto"));
    QSignalSpy changes{group, &RadioButtonGroup::change};
    QSignalSpy properties{group, &RadioButtonGroup::propertyChange};

    Fixture()
    {
        // off lies directly in the content and the other two one level deeper, so finding all
        // three takes a nested search.
        group->setContent({off, row({on, automatic})});
        group->setGeometry(0, 0, 360, 120);
        window.resize(400, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Drops property changes sent during the setup, so the tests count from 0. The changes spy
        // is not cleared, so the setup itself must not send change.
        properties.clear();
    }
    // The order is off, on, automatic, so {false, true, false} means that on is picked.
    QList<bool> checks() const { return {off->isChecked(), on->isChecked(), automatic->isChecked()}; }
};

} // namespace

// QtTest runs each private slot as a test of its own, and each builds its own widgets, so no pick
// carries over.
class tst_RadioButtonGroup : public QObject {
    Q_OBJECT
private slots:
    void nestedButtonsFormOneExclusiveChoice()
    {
        Fixture f;
        QCOMPARE(f.group->numRadioButtons(), 3);
        QCOMPARE(f.group->getRadioButtonAt(0), f.off);
        // Indexes count through the nested row as well: off is 0 and automatic, the last button in
        // the row, is 2.
        QCOMPARE(f.group->getRadioButtonAt(2), f.automatic);
        QVERIFY(!f.group->selection());
        // With nothing picked the selection is null and the value is an invalid QVariant, not an
        // empty text.
        QVERIFY(!f.group->selectedValue().isValid());

        QVariant valueDuringChange;
        // Reads the value while the signal is being delivered: a listener must already see "on",
        // not the invalid value from before the click.
        connect(f.group, &RadioButtonGroup::change, f.group,
                [&] { valueDuringChange = f.group->selectedValue(); });
        QTest::mouseClick(f.on, Qt::LeftButton);
        QCOMPARE(f.checks(), QList<bool>({false, true, false}));
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(valueDuringChange, QVariant(QStringLiteral("on")));
        QTest::mouseClick(f.off, Qt::LeftButton);
        QCOMPARE(f.checks(), QList<bool>({true, false, false}));
        QCOMPARE(f.changes.count(), 2);
        // Tapping the picked button again picks nothing new.
        QTest::mouseClick(f.off, Qt::LeftButton);
        QCOMPARE(f.checks(), QList<bool>({true, false, false}));
        QCOMPARE(f.changes.count(), 2);
        // Keys pick too.
        f.automatic->setFocus();
        QTest::keyClick(f.automatic, Qt::Key_Space);
        QCOMPARE(f.group->selectedValue(), QVariant(QStringLiteral("auto")));
        QCOMPARE(f.changes.count(), 3);
    }

    // Writes from code must reach properties while changes stays at 0, so a listener on change
    // hears picks by the user and not the program's own writes.
    void settingTheValueIsSilentButReportsThePropertyChange()
    {
        Fixture f;
        f.group->setSelectedValue(QStringLiteral("on"));
        QCOMPARE(f.group->selection(), f.on);
        QCOMPARE(f.changes.count(), 0);
        QCOMPARE(f.properties.count(), 1);
        // The arguments are name, old value and new value. Nothing was picked before, so the old
        // value is invalid.
        QCOMPARE(f.properties.at(0).at(0).toString(), QStringLiteral("selectedValue"));
        QVERIFY(!f.properties.at(0).at(1).isValid());
        QCOMPARE(f.properties.at(0).at(2), QVariant(QStringLiteral("on")));
        f.group->setSelectedValue(QStringLiteral("on"));
        QCOMPARE(f.properties.count(), 1);

        // A value no member carries leaves nothing picked.
        f.group->setSelectedValue(QStringLiteral("eco"));
        // The earlier pick of on is cleared, not kept, because "eco" matches none of off, on and
        // auto.
        QCOMPARE(f.checks(), QList<bool>({false, false, false}));
        // Picking by button is reported under the name selection, picking by value under
        // selectedValue.
        f.group->setSelection(f.automatic);
        QCOMPARE(f.group->selectedValue(), QVariant(QStringLiteral("auto")));
        QCOMPARE(f.properties.last().at(0).toString(), QStringLiteral("selection"));
        QCOMPARE(f.changes.count(), 0);
    }

    void numbersAndNumericTextsPickTheSameMember()
    {
        QWidget window;
        RadioButtonGroup group(&window);
        auto *five = new RadioButton(QStringLiteral("5 mi"), 5);
        auto *ten = new RadioButton(QStringLiteral("10 mi"), 10);
        group.setContent({five, ten});
        // The text "10" is matched against the numbers 5 and 10 and picks ten, although the types
        // differ.
        group.setSelectedValue(QStringLiteral("10"));
        QCOMPARE(group.selection(), ten);
        // The current value is the member's number: the same number is no change, but the text
        // "10" is never identical to it and is handed on again.
        QSignalSpy properties(&group, &RadioButtonGroup::propertyChange);
        group.setSelectedValue(10);
        QCOMPARE(properties.count(), 0);
        group.setSelectedValue(QStringLiteral("10"));
        QCOMPARE(properties.count(), 1);
        // The picked button is the same as before, so a propertyChange alone does not prove that
        // the pick moved.
        QCOMPARE(group.selection(), ten);
    }

    void aMemberWithoutValueStandsForItsLabel()
    {
        QWidget window;
        RadioButtonGroup group(&window);
        auto *fahrenheit = new RadioButton(QStringLiteral("F"), QVariant());
        auto *celsius = new RadioButton(QStringLiteral("C"), QVariant());
        // A value of its own wins over a label that reads like another member's value.
        auto *valued = new RadioButton(QStringLiteral("K"), QStringLiteral("F"));
        group.setContent({fahrenheit, celsius, valued});
        group.setSelectedValue(QStringLiteral("C"));
        QCOMPARE(group.selection(), celsius);
        QCOMPARE(group.selectedValue(), QVariant(QStringLiteral("C")));
        // Both fahrenheit, by its label, and valued, by its value, answer to "F"; the one that
        // comes first in the content is expected.
        group.setSelectedValue(QStringLiteral("F"));
        QCOMPARE(group.selection(), fahrenheit);
        // "K" is only the label of valued, whose value is "F", so nothing matches and the pick is
        // cleared.
        group.setSelectedValue(QStringLiteral("K"));
        QVERIFY(!group.selection());
        QVERIFY(!group.selectedValue().isValid());
        // Picking the button itself needs no match. It reports the same "F" that fahrenheit stands
        // for, so selectedValue alone cannot tell the two apart.
        group.setSelection(valued);
        QCOMPARE(group.selectedValue(), QVariant(QStringLiteral("F")));
    }

    void captionTakesRoomOnlyWhileItHasText()
    {
        Fixture f;
        QLabel *caption = f.group->skin()->labelDisplay();
        QVERIFY(caption->isHidden());
        f.group->setLabel(QStringLiteral("Humidifier"));
        QCOMPARE(caption->text(), QStringLiteral("Humidifier"));
        // isVisible also needs all ancestors to be shown, which the fixture's window provides.
        QVERIFY(caption->isVisible());
        QCOMPARE(f.properties.count(), 1);
        f.group->setLabel(QStringLiteral("Humidifier"));
        // The same text again is no change, so the count stays at 1.
        QCOMPARE(f.properties.count(), 1);
        f.group->setLabel(QString());
        QVERIFY(caption->isHidden());
        QCOMPARE(f.group->skin()->groupBackground()->source(), QStringLiteral("toggle_background"));
    }

    void membersStayAndMoveBetweenGroups()
    {
        Fixture f;
        auto *extra = new RadioButton(QStringLiteral("Eco"), QStringLiteral("eco"));
        f.group->setContent({extra});
        // Buttons of the earlier content stay members.
        QCOMPARE(f.group->numRadioButtons(), 4);
        // New members go to the end: the three old ones take 0 to 2 and extra gets 3.
        QCOMPARE(f.group->getRadioButtonAt(3), extra);
        RadioButtonGroup other;
        // A button is in one group at a time: taking on into other brings the first group from 4
        // members down to 3.
        other.setContent({f.on});
        QCOMPARE(f.on->group(), other.radioGroup());
        QCOMPARE(f.group->numRadioButtons(), 3);
        QCOMPARE(other.numRadioButtons(), 1);
    }

    void walkHandsOutContainersBeforeTheirElements()
    {
        QWidget root;
        auto *layout = new QHBoxLayout(&root);
        QWidget *deep = named(new RadioButton, "deep");
        QWidget *inner = named(row({deep}), "inner");
        QWidget *middle = named(row({inner, named(new QLabel, "label")}), "middle");
        layout->addWidget(named(new RadioButton, "first"));
        layout->addWidget(middle);
        layout->addWidget(named(new RadioButton, "last"));
        // The order is depth first: inner and its content come before label, and last waits until
        // all of middle is done.
        QCOMPARE(walk(&root), QStringList({"first", "middle", "inner", "deep", "label", "last"}));

        // A button three containers down joins a group.
        RadioButtonGroup group;
        QWidget *outer = row({row({row({new RadioButton(QStringLiteral("x"), 1)})})});
        group.setContent({outer});
        // The rows passed on the way down are not counted as members.
        QCOMPARE(group.numRadioButtons(), 1);
    }

    void walkEdgesAndErrors()
    {
        QWidget empty;
        QCOMPARE(VisualElementContainerProxy(&empty).nextStep(0), 0);
        QWidget holder;
        QWidget *hollow = named(row({}), "hollow");
        (new QHBoxLayout(&holder))->addWidget(hollow);
        // An element without content is still handed out itself, and then the walk ends.
        QCOMPARE(walk(&holder), QStringList({"hollow"}));

        QWidget three;
        auto *layout = new QHBoxLayout(&three);
        for (int i = 0; i < 3; ++i)
            layout->addWidget(new QLabel);
        VisualElementContainerProxy proxy(&three);
        QCOMPARE(proxy.nextStep(0), 1);
        QCOMPARE(proxy.nextStep(1), 2);
        QCOMPARE(proxy.nextStep(2), 3);
        const QString message = QStringLiteral("Enumeration index called out of order.");
        // True only if the call throws a logic_error with exactly this message. No throw gives
        // false, and an exception of an unrelated type is not caught here.
        auto fails = [&](auto call) {
            try {
                call();
            } catch (const std::logic_error &error) {
                return QString::fromUtf8(error.what()) == message;
            }
            return false;
        };
        // The walk now stands at step 3, so going on from 2, or asking for the value of 2 or the
        // name of 1, is out of order.
        QVERIFY(fails([&] { proxy.nextStep(2); }));
        QVERIFY(fails([&] { proxy.valueAt(2); }));
        QVERIFY(fails([&] { proxy.nameAt(1); }));
        // The refused calls must not move the walk: step 3 still has its name and still leads to
        // 0.
        QCOMPARE(proxy.nameAt(3), QStringLiteral("3"));
        QCOMPARE(proxy.nextStep(3), 0);
        QCOMPARE(proxy.nextStep(0), 1); // 0 starts over
        // A null root is refused on construction, not at the first step.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, VisualElementContainerProxy(nullptr));
    }
};

// Supplies main with an application object. The .moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(tst_RadioButtonGroup)
#include "tst_RadioButtonGroup.moc"
