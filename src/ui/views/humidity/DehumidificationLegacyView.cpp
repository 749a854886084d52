/*
 * Shows a humidity stepper and an overcool choice over a view model that is built with the view
 * for one fixed activity. init fills the title and the stepper's list, update reloads the model
 * and copies its values into the controls, and the change handlers carry the user's choice back
 * into the model.
 */
#include "DehumidificationLegacyView.h"

#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>

using SD = MySolvaneSystemData;

// Members initialize in the order the class declares them: m_model has to stay ahead of m_editor1,
// whose caption it supplies, and m_editor1 ahead of m_setpointGroup, which is built from it.
DehumidificationLegacyView::DehumidificationLegacyView(const QString &activity, QWidget *parent)
    : HumidityEditView(parent), m_model(activity), m_titleLabel(makeTitle()),
      m_radioButtonGroup(makeChoice(QStringLiteral("radioButtonGroup"),
                                    DehumidificationLegacyViewModel::overcoolCaption(),
                                    {{Texts::content(QStringLiteral("on")), SD::ON},
                                     {Texts::content(QStringLiteral("off")), SD::OFF}})),
      m_editor1(makeStepper(QStringLiteral("editor1"), m_model.setPointCaption())),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, {}))
{
    setTitle(m_model.analyticsTitle());
    setHelpID(m_model.helpId());
    setContent({HumidityScreenLayout::build(m_titleLabel, {m_radioButtonGroup}, {m_setpointGroup})});

    connect(m_editor1, &SetPointEditor::change, this, &DehumidificationLegacyView::editorChangeHandler);
    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &DehumidificationLegacyView::onRadioChange);
}

AnalyticsViewData DehumidificationLegacyView::getAnalyticsData() const
{
    return AnalyticsViewData(title());
}

void DehumidificationLegacyView::init()
{
    HumidityEditView::init();
    m_titleLabel->setText(m_model.title());
    setItems(m_editor1, m_model.items());
}

// load has to come first, because both controls are then set from what the model holds.
void DehumidificationLegacyView::update()
{
    m_model.load();
    m_radioButtonGroup->setSelectedValue(m_model.overcool());
    m_editor1->setSelectedValue(m_model.code());
}

void DehumidificationLegacyView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model.selectCode(m_editor1->selectedValue().toInt());
}

void DehumidificationLegacyView::onRadioChange()
{
    setViewHasChanges(true);
    m_model.chooseOvercool(m_radioButtonGroup->selectedValue().toString());
}
