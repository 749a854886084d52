/*
 * Joins two set point steppers, heat and cool, to a UtilityEventPairRule that decides which pair
 * is shown. enter() comes first: it gives both steppers their values and shows the starting pair.
 * After that, a change in one stepper goes through the rule with both shown numbers, the resulting
 * pair is put back into both, and change() is emitted. The steppers themselves hold the current
 * pair, and shown() reads it from them.
 */
#include "UtilityEventPairEditor.h"

#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "components/ValueMatch.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "viewModels/UtilityEventSetup.h"

#include <QHBoxLayout>
#include <cmath>

namespace {
constexpr int EDITOR_WIDTH = 210;
constexpr int EDITOR_HEIGHT = 250;

SetPointEditor *makeEditor(const QString &name, const QString &buttonStyle)
{
    auto *editor = new SetPointEditor;
    editor->setObjectName(name);
    editor->setFixedSize(EDITOR_WIDTH, EDITOR_HEIGHT);
    // Stepping past the end of the list does not jump to its other end.
    editor->setWrapValues(false);
    // A stored value off the list of whole degrees shows as stored and steps onto the list.
    editor->setKeepsUnlistedValue(true);
    editor->setUnlistedLabelFunction([](const QVariant &value) {
        return UtilityEventSetup::degreeLabel(ValueMatch::numberOf(value).value_or(std::nan("")));
    });
    StyleSheet::setStyleName(editor->setPointButton(), buttonStyle);
    return editor;
}

// A selection that holds no number reads as NaN rather than as a false 0 degrees.
double numberShown(const SetPointEditor *editor)
{
    return ValueMatch::numberOf(editor->selectedValue()).value_or(std::nan(""));
}
} // namespace

UtilityEventPairEditor::UtilityEventPairEditor(UtilityEventPairRule::Elements elements, QWidget *parent)
    : QWidget(parent), m_rule(elements),
      m_heatEditor(makeEditor(QStringLiteral("heatEditor"), QStringLiteral("redWhiteButton"))),
      m_coolEditor(makeEditor(QStringLiteral("coolEditor"), QStringLiteral("blueWhiteButton")))
{
    setObjectName(QStringLiteral("pairEditor"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    layout->addWidget(m_heatEditor);
    layout->addWidget(m_coolEditor);
    m_heatEditor->setLabel(m_rule.heatCaption());
    m_coolEditor->setLabel(m_rule.coolCaption());

    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor}) {
        connect(editor, &SetPointEditor::select, this, [this, editor] { editorSelectHandler(editor); });
        connect(editor, &SetPointEditor::change, this, [this, editor] { editorChangeHandler(editor); });
    }
}

// Returns true when the starting pair was written into the system, so the caller can tell that the
// record was touched. Without a system the limits fall back to the Fahrenheit constants, and the
// pair is shown but not written.
bool UtilityEventPairEditor::enter(MySolvaneSystemData *system)
{
    const int low = system ? system->tempMin() : MySolvaneSystemData::TEMP_MIN_F;
    const int high = system ? system->tempMax() : MySolvaneSystemData::TEMP_MAX_F;
    QList<std::pair<QVariant, QVariant>> entries;
    for (const UtilityEventSetup::Item &item : UtilityEventSetup::pairItems(low, high))
        entries.append({item.label, item.value});
    // One list for both steppers.
    const SetPointItem::ListPtr list = SetPointItem::list(entries);
    // Both steppers get their list before showPair() selects a value in them.
    m_heatEditor->setDataProvider(list);
    m_coolEditor->setDataProvider(list);
    editorSelectHandler(m_heatEditor);

    const UtilityEventPairRule::Entry entry = m_rule.enter(system);
    showPair(entry.shown);
    if (!entry.needsWrite || !system)
        return false;
    m_rule.writeEntry(system, entry.shown);
    return true;
}

// Sets both states on each call, so selecting one stepper also deselects the other.
void UtilityEventPairEditor::editorSelectHandler(SetPointEditor *editor)
{
    m_heatEditor->setCurrentState(editor == m_heatEditor ? SetPointEditor::STATE_SELECTED
                                                         : SetPointEditor::STATE_DEFAULT);
    m_coolEditor->setCurrentState(editor == m_coolEditor ? SetPointEditor::STATE_SELECTED
                                                         : SetPointEditor::STATE_DEFAULT);
}

void UtilityEventPairEditor::editorChangeHandler(SetPointEditor *editor)
{
    // The rule is told which side moved, since the two numbers alone do not show it.
    const auto side =
        editor == m_heatEditor ? UtilityEventPairRule::Side::Heat : UtilityEventPairRule::Side::Cool;
    showPair(m_rule.change(Model::systemData().get(), side, shown()));
    // Sent last, so a listener that reads the pair finds the one the rule returned.
    emit change();
}

UtilityEventPairRule::Pair UtilityEventPairEditor::shown() const
{
    return {numberShown(m_heatEditor), numberShown(m_coolEditor)};
}

void UtilityEventPairEditor::showPair(UtilityEventPairRule::Pair pair)
{
    m_heatEditor->setSelectedValue(pair.heat);
    m_coolEditor->setSelectedValue(pair.cool);
}
