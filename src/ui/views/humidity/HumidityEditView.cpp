/*
 * Overrides four hooks of the modal base and asks isVacationStep() in each. Outside the vacation
 * flow the base's behaviour stands; inside it, restoring works on m_entryCopy in place of the
 * model's restore point. createRestorePoint() has to run before applyRestorePoint(), because
 * without an entry copy a vacation step has nothing to put back. The static helpers below them
 * return widgets without a parent, which the derived screen places in its own layout.
 */
#include "HumidityEditView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int STEPPER_WIDTH = 200;
constexpr int STEPPER_HEIGHT = 244;
constexpr int RADIO_HEIGHT = 44;
} // namespace

HumidityEditView::HumidityEditView(QWidget *parent) : MySolvaneModalView(parent) {}

// A screen pushed without data counts as an ordinary edit. The answer is read from the data at
// each call and not stored, so all four hooks follow the same object.
bool HumidityEditView::isVacationStep() const
{
    return data() && data()->avoidPopToFirst();
}

void HumidityEditView::init()
{
    MySolvaneModalView::init();
    // Done after the base's init(), so a caption set there is replaced.
    if (isVacationStep())
        doneButton()->setText(Texts::content(QStringLiteral("ok")));
}

void HumidityEditView::createRestorePoint()
{
    if (!isVacationStep()) {
        MySolvaneModalView::createRestorePoint();
        return;
    }
    // With no configuration loaded the entry copy becomes null, and applyRestorePoint() then
    // leaves the model as it is.
    const auto system = Model::systemData();
    m_entryCopy = system ? system->copy() : nullptr;
}

void HumidityEditView::applyRestorePoint()
{
    if (!isVacationStep()) {
        MySolvaneModalView::applyRestorePoint();
        return;
    }
    // A copy goes in, so the entry copy stays as it was taken.
    if (m_entryCopy)
        Model::setSystemData(m_entryCopy->copy());
}

void HumidityEditView::doneClickHandler()
{
    if (!isVacationStep()) {
        MySolvaneModalView::doneClickHandler();
        return;
    }
    // The edits stay in the record for the vacation's Save.
    closeKeepingEdits();
}

QLabel *HumidityEditView::makeTitle()
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("titleLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    StyleSheet::setStyleName(label, QStringLiteral("whiteLabel largeLabel"));
    return label;
}

RadioButtonGroup *HumidityEditView::makeChoice(const QString &name, const QString &caption,
                                               const QList<std::pair<QString, QString>> &buttons)
{
    auto *group = new RadioButtonGroup;
    group->setObjectName(name);
    group->setLabel(caption);
    QList<QWidget *> content;
    for (const auto &[text, value] : buttons) {
        auto *button = new RadioButton(text, value);
        // Named after the value and not the shown text, so the object name stays the same in each
        // language.
        button->setObjectName(value + QStringLiteral("Button"));
        button->setSkin(new RadioButtonBlueSkin);
        button->setMinimumHeight(RADIO_HEIGHT);
        content.append(button);
    }
    group->setContent(content);
    return group;
}

SetPointEditor *HumidityEditView::makeStepper(const QString &name, const QString &caption)
{
    auto *editor = new SetPointEditor;
    editor->setObjectName(name);
    editor->setFixedSize(STEPPER_WIDTH, STEPPER_HEIGHT);
    editor->setLabel(caption);
    editor->setWrapValues(true);
    editor->setCurrentState(SetPointEditor::STATE_SELECTED);
    editor->setPointButton()->setEnabled(false);
    return editor;
}

// In each pair the first part is the shown text and the second the value that selectedValue()
// gives back. An empty code list leaves the stepper with no entries.
void HumidityEditView::setItems(SetPointEditor *editor, const HumidityCodeList::Items &items)
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (const HumidityCodeList::Item &item : items)
        entries.append({item.label, item.code});
    editor->setDataProvider(SetPointItem::list(entries));
}

QLabel *HumidityEditView::makeWarning(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Plain text, so a translated text holding angle brackets is not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // A margin rather than the sheet's padding, so the wrapped height counts it.
    label->setMargin(22);
    StyleSheet::setStyleName(label, QStringLiteral("humidityWarning"));
    return label;
}
