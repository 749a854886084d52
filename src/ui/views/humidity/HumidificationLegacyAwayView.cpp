/*
 * Edits a single humidity target on one stepper, without a mode choice. Title and help id come
 * from static model functions, while the stepper's list and code come from the model instance that
 * lives as long as the view. init fills the list, update loads the model and selects its code, and
 * a step is passed back as an integer code.
 */
#include "HumidificationLegacyAwayView.h"

#include "components/SetPointEditor.h"
#include "text/Texts.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>

HumidificationLegacyAwayView::HumidificationLegacyAwayView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_editor1(makeStepper(QStringLiteral("editor1"), Texts::content(QStringLiteral("humidity20")))),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, {}))
{
    setObjectName(QStringLiteral("HumidificationLegacyAwayView"));
    setTitle(HumidificationLegacyAwayViewModel::analyticsTitle());
    setHelpID(HumidificationLegacyAwayViewModel::helpId());
    setContent({HumidityScreenLayout::build(m_titleLabel, {}, {m_setpointGroup})});

    connect(m_editor1, &SetPointEditor::change, this, &HumidificationLegacyAwayView::editorChangeHandler);
}

void HumidificationLegacyAwayView::init()
{
    HumidityEditView::init();
    m_titleLabel->setText(HumidificationLegacyAwayViewModel::title());
    setItems(m_editor1, m_model.items());
}

// The code is read after load, so the stepper shows the newly loaded state and not that of the
// previous call.
void HumidificationLegacyAwayView::update()
{
    m_model.load();
    m_editor1->setSelectedValue(m_model.code());
}

void HumidificationLegacyAwayView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model.selectCode(m_editor1->selectedValue().toInt());
}
