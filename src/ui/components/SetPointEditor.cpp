/*
 * Steps through a shared list of items and shows the current one on a centre button between two
 * arrows. The selection is either an item of the list or, when allowed, an unlisted value; setting
 * one clears the other, and both may be empty. The ways to change it end in
 * updateSelectedValueLabel, which writes value and suffix into the button's skin. Arrow clicks run
 * through selectNextItem or selectPreviousItem into step(), and change is emitted afterwards. The
 * state string decides whether the arrows are visible.
 */
#include "SetPointEditor.h"

#include "components/SkinnableButton.h"
#include "components/ValueMatch.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/StepperDownButtonSkin.h"
#include "skins/StepperUpButtonSkin.h"

#include <QColor>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString labelText(const QVariant &label)
{
    return label.isValid() ? label.toString() : QString();
}

// What an item stands for when stepping from an unlisted number.
std::optional<double> itemNumber(const SetPointItem &item)
{
    return ValueMatch::numberOf(item.value.isValid() ? item.value : item.label);
}

} // namespace

SetPointEditor::SetPointEditor(QWidget *parent)
    : QWidget(parent), m_setPointGroup(new QWidget(this)), m_groupLayout(new QVBoxLayout(m_setPointGroup)),
      m_setPointButton(new SkinnableButton(new SetPointButtonSkin)),
      m_setPointUpButton(new SkinnableButton(new StepperUpButtonSkin)),
      m_setPointDownButton(new SkinnableButton(new StepperDownButtonSkin))
{
    setProperty("stopsTap", true);
    m_setPointGroup->setObjectName(QStringLiteral("setPointGroup"));
    m_setPointButton->setObjectName(QStringLiteral("setPointButton"));
    m_setPointUpButton->setObjectName(QStringLiteral("setPointUpButton"));
    m_setPointDownButton->setObjectName(QStringLiteral("setPointDownButton"));
    m_setPointUpButton->setAutoRepeat(false);
    for (SkinnableButton *arrow : {m_setPointUpButton, m_setPointDownButton}) {
        arrow->setFixedHeight(44);
        QSizePolicy policy = arrow->sizePolicy();
        policy.setRetainSizeWhenHidden(true); // the value stays put when the arrows hide
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        arrow->setSizePolicy(policy);
    }
    m_setPointButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_setPointButton->setMinimumHeight(88);
    m_groupLayout->setContentsMargins(0, 0, 0, 0);
    m_groupLayout->setSpacing(6);
    m_groupLayout->addWidget(m_setPointUpButton);
    m_groupLayout->addWidget(m_setPointButton, 1);
    m_groupLayout->addWidget(m_setPointDownButton);

    connect(m_setPointButton, &QAbstractButton::clicked, this, [this] { setPointClickHandler(); });
    connect(m_setPointUpButton, &QAbstractButton::clicked, this, [this] { setPointUpClickHandler(); });
    connect(m_setPointDownButton, &QAbstractButton::clicked, this, [this] { setPointDownClickHandler(); });
    // Hides the arrows from the start, as the initial state is "default".
    applyState();
    updateSelectedValueLabel();
}

SetPointButtonSkin *SetPointEditor::setPointButtonSkin() const
{
    // Null when the button wears some other skin, so callers check the result before they use it.
    return qobject_cast<SetPointButtonSkin *>(m_setPointButton->skin());
}

void SetPointEditor::setDataProvider(SetPointItem::ListPtr list)
{
    m_dataProvider = std::move(list);
    // An unlisted value belongs to the previous list's selection and would otherwise hide the new
    // first item, since it takes precedence in selectedValue and in the label.
    m_unlistedValue.reset();
    m_selectedItem = m_dataProvider && !m_dataProvider->isEmpty() ? m_dataProvider->first() : nullptr;
    updateSelectedValueLabel();
}

QVariant SetPointEditor::selectedValue() const
{
    if (m_unlistedValue)
        return *m_unlistedValue;
    if (!m_selectedItem)
        return QVariant();
    return m_selectedItem->value.isValid() ? m_selectedItem->value : m_selectedItem->label;
}

void SetPointEditor::setSelectedValue(const QVariant &value)
{
    if (!m_dataProvider)
        return;
    const SetPointItem::List &items = *m_dataProvider;
    // Values are searched through the whole list before any label is. Looking for 2 among (value
    // 1, label "2") and (value 2, label "3") therefore selects the second item, although the first
    // one's label matches.
    for (int i = 0; i < items.size(); ++i) {
        if (ValueMatch::matches(value, items[i]->value)) {
            selectPosition(i);
            return;
        }
    }
    for (int i = 0; i < items.size(); ++i) {
        if (ValueMatch::matches(value, items[i]->label)) {
            selectPosition(i);
            return;
        }
    }
    // A stored temperature the list lacks is shown as it is, never replaced by a listed one.
    const bool numeric =
        ValueMatch::isNumber(value) || (ValueMatch::isText(value) && !value.toString().trimmed().isEmpty());
    // Blank text and anything that yields no number are turned away here, so the present selection
    // stays.
    if (m_keepsUnlistedValue && numeric && ValueMatch::numberOf(value)) {
        m_unlistedValue = value;
        m_selectedItem.reset();
        updateSelectedValueLabel();
    }
}

int SetPointEditor::selectedIndex() const
{
    if (!m_dataProvider || !m_selectedItem)
        return -1;
    // Gives -1 as well when the selected item has since been taken out of the shared list.
    return int(m_dataProvider->indexOf(m_selectedItem));
}

void SetPointEditor::setSelectedIndex(int index)
{
    if (!m_dataProvider)
        return;
    selectPosition(index);
}

// Needs a list: callers check m_dataProvider first. An index outside the list clears the
// selection, and an unlisted value is dropped in either case.
void SetPointEditor::selectPosition(int index)
{
    m_unlistedValue.reset();
    m_selectedItem = index >= 0 && index < m_dataProvider->size() ? m_dataProvider->at(index) : nullptr;
    updateSelectedValueLabel();
}

void SetPointEditor::setSelectedItem(const SetPointItem::Ptr &item)
{
    if (!m_dataProvider || !item || !m_dataProvider->contains(item))
        return;
    m_unlistedValue.reset();
    m_selectedItem = item;
    updateSelectedValueLabel();
}

void SetPointEditor::setLabel(const QString &label)
{
    m_label = label;
    m_setPointButton->setText(label);
}

void SetPointEditor::setLabelColor(quint32 rgb)
{
    // Only the low 24 bits count, so 0xFF336699 and 0x336699 give the same colour. With another
    // skin on the button the call does nothing.
    if (SetPointButtonSkin *skin = setPointButtonSkin())
        skin->setLabelColor(QColor::fromRgb(rgb & 0xFFFFFF));
}

void SetPointEditor::setValueSuffixLabel(const QString &suffix)
{
    m_valueSuffixLabel = suffix;
    updateSelectedValueLabel();
}

void SetPointEditor::setShowsButton(bool shows)
{
    if (shows == m_showsButton)
        return;
    m_showsButton = shows;
    m_setPointButton->setVisible(shows);
    emit showsButtonChanged(shows);
}

void SetPointEditor::setCurrentState(const QString &state)
{
    // Any other state name is ignored and the current state stays.
    if (state != STATE_DEFAULT && state != STATE_SELECTED)
        return;
    m_currentState = state;
    applyState();
}

void SetPointEditor::setUnlistedLabelFunction(std::function<QString(const QVariant &)> function)
{
    m_unlistedLabel = std::move(function);
    updateSelectedValueLabel();
}

void SetPointEditor::setSetPointGroupTop(int top)
{
    m_setPointGroupTop = top;
    placeGroup();
    // The size hint includes this offset, so a surrounding layout has to be told to ask again.
    updateGeometry();
}

void SetPointEditor::applyState()
{
    const bool selected = m_currentState == STATE_SELECTED;
    m_setPointUpButton->setVisible(selected);
    m_setPointDownButton->setVisible(selected);
}

void SetPointEditor::updateSelectedValueLabel()
{
    SetPointButtonSkin *skin = setPointButtonSkin();
    if (!skin)
        return;
    QString value;
    QString suffix;
    // The unlisted value comes first. With neither it nor an item, both texts stay empty, so no
    // suffix stands alone.
    if (m_unlistedValue) {
        value = m_unlistedLabel ? m_unlistedLabel(*m_unlistedValue) : m_unlistedValue->toString();
        suffix = m_valueSuffixLabel;
    } else if (m_selectedItem) {
        value = labelText(m_selectedItem->label);
        suffix = m_valueSuffixLabel;
    }
    skin->setPointLabel()->setText(value);
    skin->setPointSuffixLabel()->setText(suffix);
    // Comes last because the fit has to work on the texts just set.
    skin->fitValueText();
}

void SetPointEditor::selectNextItem()
{
    step(1);
}

void SetPointEditor::selectPreviousItem()
{
    step(-1);
}

// Moves by one position and treats the ends by m_wrapValues. In a list of three, stepping on from
// index 2 gives 3, which becomes 0 with wrapping and stays 2 without.
void SetPointEditor::step(int direction)
{
    if (!m_dataProvider || m_dataProvider->isEmpty())
        return;
    const int last = int(m_dataProvider->size()) - 1;
    // An unlisted value has no index to count from, so its target is found by number; -1 leaves it
    // shown.
    if (m_unlistedValue) {
        const int target = unlistedStepTarget(direction);
        if (target >= 0)
            selectPosition(target);
        return;
    }
    int i = selectedIndex();
    // With nothing selected there is no position to step from, so the arrows do not start a
    // selection.
    if (i < 0)
        return;
    i += direction;
    if (i > last)
        i = m_wrapValues ? 0 : last;
    else if (i < 0)
        i = m_wrapValues ? last : 0;
    selectPosition(i);
}

// Finds the closest listed number on the wanted side, relying on the list being sorted one way or
// the other. With 18, 20, 22 and a stored 21, next gives index 2 and previous index 1. With 25,
// 20, 15 and a stored 22, next means downwards and gives index 1 (20), while previous gives index
// 0 (25).
int SetPointEditor::unlistedStepTarget(int direction) const
{
    const auto stored = ValueMatch::numberOf(*m_unlistedValue);
    const SetPointItem::List &items = *m_dataProvider;
    // The list's own order tells which way "next" goes in numbers.
    std::optional<double> first;
    std::optional<double> lastNumber;
    for (const auto &item : items) {
        // Items without a number, such as a word as label, are passed over here and in the
        // searches below.
        if (const auto n = itemNumber(*item)) {
            if (!first)
                first = n;
            lastNumber = n;
        }
    }
    if (!stored || !first)
        return -1;
    // A single number, or equal ends, counts as ascending.
    const bool ascending = *first <= *lastNumber;
    // Is n beyond the stored value in the list's forward direction?
    auto ahead = [&](double n) { return ascending ? n > *stored : n < *stored; };
    auto behind = [&](double n) { return ascending ? n < *stored : n > *stored; };
    if (direction > 0) {
        for (int i = 0; i < items.size(); ++i) {
            const auto n = itemNumber(*items[i]);
            if (n && ahead(*n))
                return i;
        }
        // Nothing lies ahead: a stored 30 after 18, 20, 22 goes on to index 0 when wrapping,
        // otherwise it stays.
        return m_wrapValues ? 0 : -1;
    }
    // Runs from the end so that the first hit is the nearest one behind the stored value, not the
    // farthest.
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        const auto n = itemNumber(*items[i]);
        if (n && behind(*n))
            return i;
    }
    return m_wrapValues ? int(items.size()) - 1 : -1;
}

void SetPointEditor::setPointClickHandler()
{
    // The state changes before the signal, so a receiver of select already finds the arrows shown.
    setCurrentState(STATE_SELECTED);
    emit select();
}

void SetPointEditor::setPointUpClickHandler()
{
    selectNextItem();
    emit change();
}

void SetPointEditor::setPointDownClickHandler()
{
    selectPreviousItem();
    emit change();
}

void SetPointEditor::placeGroup()
{
    // The height is held at zero or more: an offset of 30 in an editor 20 high gives 0, not -10.
    m_setPointGroup->setGeometry(0, m_setPointGroupTop, width(), std::max(0, height() - m_setPointGroupTop));
}

void SetPointEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The group is placed by hand rather than by a layout of the editor, so it has to follow each
    // resize here.
    placeGroup();
}

QSize SetPointEditor::sizeHint() const
{
    // The fixed parts add up to 200: two arrows of 44, two gaps of 6 and 100 for the value button.
    // An offset of 20 makes it 220.
    return QSize(144, m_setPointGroupTop + 44 + 6 + 100 + 6 + 44);
}
