/*
 * Edits humidification with a mode choice and one stepper that serves both targets and protection
 * levels. init fills the stepper and records which kind of list it holds; update loads the model,
 * swaps the list if the kind has changed, selects the code and then enables or disables the
 * stepper. A mode change is stored in the model and followed by a full update, while a step only
 * stores its code.
 */
#include "HumidificationLegacyHomeView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "data/MySolvaneSystemData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QColor>
#include <QLabel>

using SD = MySolvaneSystemData;

namespace {
// Red 102, green 114 and blue 127, without an alpha part; QColor::fromRgb ignores alpha, so the
// colour is opaque.
constexpr QRgb DISABLED_VALUE_COLOR = 0x66727F;
} // namespace

HumidificationLegacyHomeView::HumidificationLegacyHomeView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_radioButtonGroup(
          makeChoice(QStringLiteral("radioButtonGroup"), Texts::content(QStringLiteral("humidityModeLabel")),
                     {{Texts::content(QStringLiteral("off")), SD::HUMIDIFY_OFF},
                      {Texts::content(QStringLiteral("manual")), SD::HUMIDIFY_MANUAL},
                      {Texts::content(QStringLiteral("humidityProtect")), SD::HUMIDIFY_PROTECT}})),
      m_editor1(makeStepper(QStringLiteral("editor1"), Texts::content(QStringLiteral("humidity22")))),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, {}))
{
    setObjectName(QStringLiteral("HumidificationLegacyHomeView"));
    setTitle(HumidificationLegacyHomeViewModel::analyticsTitle());
    setHelpID(HumidificationLegacyHomeViewModel::helpId());
    setContent({HumidityScreenLayout::build(m_titleLabel, {m_radioButtonGroup}, {m_setpointGroup})});

    connect(m_editor1, &SetPointEditor::change, this, &HumidificationLegacyHomeView::editorChangeHandler);
    connect(m_radioButtonGroup, &RadioButtonGroup::change, this,
            &HumidificationLegacyHomeView::onRadioChange);
}

RadioButton *HumidificationLegacyHomeView::manualButton() const
{
    // The index follows the order of the entries given to makeChoice in the constructor: off is 0,
    // manual 1 and protection 2. Reordering or inserting entries there requires changing the
    // indexes here and in protectButton.
    return m_radioButtonGroup->getRadioButtonAt(1);
}

RadioButton *HumidificationLegacyHomeView::protectButton() const
{
    return m_radioButtonGroup->getRadioButtonAt(2);
}

void HumidificationLegacyHomeView::init()
{
    HumidityEditView::init();
    m_titleLabel->setText(HumidificationLegacyHomeViewModel::title());
    protectButton()->setEnabled(m_model.protectEnabled());
    // Has to match the list set on the next line, because showItems compares against this flag to
    // decide whether the stepper needs another list.
    m_showsLevels = m_model.showsLevels();
    setItems(m_editor1, m_model.items());
}

void HumidificationLegacyHomeView::update()
{
    m_model.load();
    m_radioButtonGroup->setSelectedValue(m_model.mode());
    showItems();
    updateSetPointGroup();
}

void HumidificationLegacyHomeView::showItems()
{
    // The list is replaced only when its kind changes, for example from manual targets to
    // protection levels. The swap comes before the selection below, since the model's code belongs
    // to the new list.
    if (m_model.showsLevels() != m_showsLevels) {
        m_showsLevels = m_model.showsLevels();
        setItems(m_editor1, m_model.items());
    }
    m_editor1->setSelectedValue(m_model.code());
}

void HumidificationLegacyHomeView::updateSetPointGroup()
{
    // The label colour is set in both cases; if it were left alone on enabling, the dimmed colour
    // from the off mode would remain.
    const bool enabled = m_model.setPointEnabled();
    m_editor1->setEnabled(enabled);
    // The value dims with the arrows.
    m_editor1->setPointButtonSkin()->setLabelColor(
        enabled ? std::nullopt : std::optional(QColor::fromRgb(DISABLED_VALUE_COLOR)));
}

void HumidificationLegacyHomeView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model.selectCode(m_editor1->selectedValue().toInt());
}

void HumidificationLegacyHomeView::onRadioChange()
{
    setViewHasChanges(true);
    m_model.chooseMode(m_radioButtonGroup->selectedValue().toString());
    // Needed because the mode decides both the list and whether the stepper is enabled. update
    // loads the model again, so chooseMode has to store the mode where load reads it.
    update();
}
