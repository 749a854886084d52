/*
 * Edits the dehumidification of the activity that arrives as view data. The model does not exist
 * until init creates it, so the constructor leaves the captions empty and init fills them in;
 * update and both change handlers use the model unchecked and rely on init having run. A step on
 * the stepper refreshes only the visibility of the overcool choice, while a change of that choice
 * reloads the model and refreshes the controls.
 */
#include "DehumidificationView.h"

#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>

using SD = MySolvaneSystemData;

DehumidificationView::DehumidificationView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_radioButtonGroup(makeChoice(QStringLiteral("radioButtonGroup"), QString(),
                                    {{Texts::content(QStringLiteral("on")), SD::ON},
                                     {Texts::content(QStringLiteral("off")), SD::OFF}})),
      m_editor1(makeStepper(QStringLiteral("editor1"), QString())),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, {}))
{
    setObjectName(QStringLiteral("DehumidificationView"));
    setTitle(DehumidificationViewModel::analyticsTitle());
    // The choice keeps its place while hidden, so the stepper does not jump.
    QSizePolicy policy = m_radioButtonGroup->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_radioButtonGroup->setSizePolicy(policy);
    setContent({HumidityScreenLayout::build(m_titleLabel, {m_radioButtonGroup}, {m_setpointGroup})});

    connect(m_editor1, &SetPointEditor::change, this, &DehumidificationView::editorChangeHandler);
    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &DehumidificationView::onRadioChange);
}

AnalyticsViewData DehumidificationView::getAnalyticsData() const
{
    // Before init the model is null, and the activity is then reported as an empty string.
    const QString activity = m_model ? m_model->analyticsActivity() : QString();
    return AnalyticsViewData(title(), {{QStringLiteral("activity"), activity}});
}

void DehumidificationView::init()
{
    const auto given = dataAs<HumidityActivityData>();
    // Without view data the model gets an empty activity. A repeated init replaces the model and
    // destroys the previous one.
    m_model = std::make_unique<DehumidificationViewModel>(given ? given->activity() : QString());
    setHelpID(m_model->helpId());
    HumidityEditView::init();
    m_titleLabel->setText(m_model->title());
    m_radioButtonGroup->setLabel(m_model->overcoolCaption());
    m_editor1->setLabel(m_model->setPointCaption());
    setItems(m_editor1, m_model->items());
}

void DehumidificationView::update()
{
    m_model->load();
    m_radioButtonGroup->setSelectedValue(m_model->overcool());
    m_editor1->setSelectedValue(m_model->code());
    updateOvercoolVisible();
}

void DehumidificationView::updateOvercoolVisible()
{
    m_radioButtonGroup->setVisible(m_model->overcoolVisible());
}

void DehumidificationView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model->selectCode(m_editor1->selectedValue().toInt());
    // A step can move onto or off the entry without a target, so visibility is asked again, and
    // only after the model has the new code; asked earlier, it would reflect the previous step.
    updateOvercoolVisible();
}

void DehumidificationView::onRadioChange()
{
    setViewHasChanges(true);
    m_model->chooseOvercool(m_radioButtonGroup->selectedValue().toString());
    // update loads the model again, so chooseOvercool must already have put the choice where load
    // finds it, or the old selection would come back.
    update();
}
