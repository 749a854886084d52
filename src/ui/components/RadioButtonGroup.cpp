/*
 * Keeps one pick among radio buttons that may lie at different depths of the content. A
 * QButtonGroup holds the checked state, and the selected value and the selection are both worked
 * out from it when asked. setContent lays the elements out in the skin's content layout, then
 * walks them and registers the radio buttons it finds. Picks made in code go through pick() and
 * report propertyChange, while the user's go through the button group's signals and report change.
 */
#include "RadioButtonGroup.h"

#include "components/RadioButton.h"
#include "components/ValueMatch.h"
#include "components/VisualElementContainerProxy.h"
#include "skins/RadioButtonGroupSkin.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>

namespace {

// Stricter than QVariant's own comparison, which can treat different numeric types as equal: the
// int 1 and the double 1.0 are not identical here. Two invalid variants are.
bool identical(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || (a.metaType() == b.metaType() && a == b);
}

QVariant toVariant(RadioButton *button)
{
    return QVariant::fromValue(static_cast<QObject *>(button));
}

// A button without a value of its own stands for its label.
QVariant valueOf(const RadioButton *button)
{
    return button->value().isValid() ? button->value() : QVariant(button->text());
}

} // namespace

RadioButtonGroup::RadioButtonGroup(QWidget *parent)
    : QWidget(parent), m_radioGroup(new QButtonGroup(this)), m_skin(new RadioButtonGroupSkin)
{
    m_radioGroup->setExclusive(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_skin->attach(this);
    layout->addWidget(m_skin);

    // A press arrives while the old pick is still checked, so it is noted here for the click
    // handler to compare with. Tapping the button that is already picked then gives no change
    // signal.
    connect(m_radioGroup, &QButtonGroup::buttonPressed, this,
            [this](QAbstractButton *) { m_pickBeforePress = m_radioGroup->checkedButton(); });
    // clicked follows only the user's own taps and keys, after the pick is complete.
    connect(m_radioGroup, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        if (button->isChecked() && button != m_pickBeforePress) {
            m_pickBeforePress = button;
            emit change();
        }
    });
}

void RadioButtonGroup::setLabel(const QString &label)
{
    if (label == m_label)
        return;
    const QString old = m_label;
    m_label = label;
    m_skin->labelDisplay()->setText(label);
    emit propertyChange(QStringLiteral("label"), old, label);
}

QBoxLayout *RadioButtonGroup::contentLayout() const
{
    return m_skin->contentLayout();
}

void RadioButtonGroup::setContent(const QList<QWidget *> &content)
{
    // The same list again returns before any registering, so radio buttons put into a nested
    // container since then do not join through such a call.
    if (content == m_content)
        return;
    const QList<QWidget *> old = m_content;
    QBoxLayout *layout = contentLayout();
    for (QWidget *element : old) {
        // Elements missing from the new list leave the layout and are hidden, not deleted; those
        // in both lists stay visible.
        if (element && !content.contains(element)) {
            layout->removeWidget(element);
            element->hide();
        }
    }
    m_content = content;
    for (QWidget *element : content) {
        // Adding an element the layout already holds moves it to the end, so kept elements also
        // take up the order of the new list.
        layout->addWidget(element);
        element->show();
    }
    // Registering follows content order, and that order decides the index of newly met buttons in
    // getRadioButtonAt.
    for (QWidget *element : content) {
        if (auto *button = qobject_cast<RadioButton *>(element)) {
            registerButton(button);
        } else if (VisualElementContainerProxy::isContainer(element)) {
            VisualElementContainerProxy walk(element);
            // Step 0 both starts the walk and marks its end.
            for (int step = walk.nextStep(0); step != 0; step = walk.nextStep(step)) {
                if (auto *inner = qobject_cast<RadioButton *>(walk.valueAt(step)))
                    registerButton(inner);
            }
        }
    }
    QVariantList oldList;
    for (QWidget *element : old)
        oldList.append(QVariant::fromValue(static_cast<QObject *>(element)));
    QVariantList newList;
    for (QWidget *element : content)
        newList.append(QVariant::fromValue(static_cast<QObject *>(element)));
    emit propertyChange(QStringLiteral("content"), oldList, newList);
}

void RadioButtonGroup::registerButton(RadioButton *button)
{
    // A button of another group moves to this one.
    if (QButtonGroup *previous = button->group(); previous && previous != m_radioGroup)
        previous->removeButton(button);
    if (button->group() != m_radioGroup)
        m_radioGroup->addButton(button);
    // A button that stays through several contents is registered again each time; this keeps it
    // listed once and at its first position.
    for (const auto &member : m_members) {
        if (member == button)
            return;
    }
    m_members.append(button);
}

QList<RadioButton *> RadioButtonGroup::members() const
{
    QList<RadioButton *> result;
    for (const auto &member : m_members) {
        // Entries are not taken out of m_members. A deleted button leaves a null pointer and one
        // moved elsewhere has a different group, so both are filtered out here, and the indexes
        // after them close up.
        if (member && member->group() == m_radioGroup)
            result.append(member);
    }
    return result;
}

int RadioButtonGroup::numRadioButtons() const
{
    return int(members().size());
}

RadioButton *RadioButtonGroup::getRadioButtonAt(int index) const
{
    const QList<RadioButton *> list = members();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

QVariant RadioButtonGroup::selectedValue() const
{
    RadioButton *picked = selection();
    return picked ? valueOf(picked) : QVariant();
}

void RadioButtonGroup::setSelectedValue(const QVariant &value)
{
    const QVariant old = selectedValue();
    // Compares with the value of the current pick, so setting what is already picked emits
    // nothing.
    if (identical(value, old))
        return;
    RadioButton *match = nullptr;
    for (RadioButton *member : members()) {
        if (ValueMatch::matches(value, valueOf(member))) {
            match = member;
            break;
        }
    }
    pick(match);
    emit propertyChange(QStringLiteral("selectedValue"), old, value);
}

RadioButton *RadioButtonGroup::selection() const
{
    return qobject_cast<RadioButton *>(m_radioGroup->checkedButton());
}

void RadioButtonGroup::setSelection(RadioButton *button)
{
    RadioButton *old = selection();
    if (button == old)
        return;
    // A button that has not been registered here is ignored, and the selection stays as it was.
    if (button && button->group() != m_radioGroup)
        return;
    pick(button);
    emit propertyChange(QStringLiteral("selection"), toVariant(old), toVariant(button));
}

// Shared by both setters and emits neither change nor propertyChange itself; the callers report. A
// null button clears the pick.
void RadioButtonGroup::pick(RadioButton *button)
{
    if (button) {
        button->setChecked(true);
    } else if (QAbstractButton *checked = m_radioGroup->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        m_radioGroup->setExclusive(false);
        checked->setChecked(false);
        m_radioGroup->setExclusive(true);
    }
    // Brings the remembered pick in line with the one just made in code.
    m_pickBeforePress = m_radioGroup->checkedButton();
}
