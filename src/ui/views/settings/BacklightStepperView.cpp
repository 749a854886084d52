/*
 * Drives one stepper through three hooks that the derived screen fills in. init() loads items()
 * into the editor, update() selects storedValue(), and a change marks the view as changed before
 * the new value goes to writeValue().
 */
#include "BacklightStepperView.h"

#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "skins/Skin.h"
#include "text/Texts.h"

namespace {
constexpr int EDITOR_WIDTH = 220;
}

BacklightStepperView::BacklightStepperView(QWidget *parent) : MySolvaneModalView(parent)
{
    m_editor1 = new SetPointEditor;
    m_editor1->setObjectName(QStringLiteral("editor1"));
    m_editor1->setFixedWidth(EDITOR_WIDTH);
    m_page.addWidget(m_editor1);
    setContent({m_page.root()});

    connect(m_editor1, &SetPointEditor::change, this, &BacklightStepperView::editorChangeHandler);
}

QLabel *BacklightStepperView::titleLabel() const
{
    return m_page.titleLabel();
}

void BacklightStepperView::init()
{
    MySolvaneModalView::init();
    QList<std::pair<QVariant, QVariant>> entries;
    // The hook is pure virtual and cannot be reached while the base constructor runs, so the
    // levels are loaded here.
    for (const BacklightLevels::Item &item : items())
        entries.append({item.label, item.value});
    m_editor1->setDataProvider(SetPointItem::list(entries));
    // Only the arrows step; the value itself is no button.
    m_editor1->setPointButton()->setEnabled(false);
    m_editor1->setCurrentState(SetPointEditor::STATE_SELECTED);
    m_editor1->setLabel(Texts::content(QStringLiteral("backlightIntensityStepperLabel")));
}

void BacklightStepperView::update()
{
    const QString stored = storedValue();
    // The test is for null, not empty: null means no configuration, and the stepper then keeps its
    // present selection.
    if (!stored.isNull())
        m_editor1->setSelectedValue(stored);
}

void BacklightStepperView::editorChangeHandler()
{
    setViewHasChanges(true);
    writeValue(m_editor1->selectedValue().toString());
}
