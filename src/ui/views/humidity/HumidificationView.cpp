/*
 * Edits the humidifier mode and target of the activity that arrives as view data. init creates the
 * model and fills the stepper, and update loads the model and sets the choice, the visibility of
 * group and warning, the code and the graph. A step stores its code and redraws only the graph,
 * while a mode change goes through the whole update. The handlers and update use the model
 * unchecked, so init has to run before them.
 */
#include "HumidificationView.h"

#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/humidity/HumidityActivityData.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>
#include <QPushButton>

using SD = MySolvaneSystemData;

namespace {
// Requests the graph along with its two texts. updateSetpointGraph uses the group's graph without
// a null check, so the graph flag has to stay set for this screen.
HumiditySetPointGroup::Parts groupParts()
{
    HumiditySetPointGroup::Parts parts;
    parts.graph = true;
    parts.moreText = Texts::content(QStringLiteral("humidifySetpointGraphMore"));
    parts.lessText = Texts::content(QStringLiteral("humidifySetpointGraphLess"));
    return parts;
}
} // namespace

// m_editor1 has to be declared before m_setpointGroup in the class, because the group is built
// from it and members initialize in declaration order.
HumidificationView::HumidificationView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_radioButtonGroup(makeChoice(QStringLiteral("radioButtonGroup"),
                                    Texts::content(QStringLiteral("humidityModeLabel")),
                                    {{Texts::content(QStringLiteral("off")), SD::HUMIDIFY_OFF},
                                     {Texts::content(QStringLiteral("manual")), SD::HUMIDIFY_MANUAL}})),
      m_editor1(
          makeStepper(QStringLiteral("editor1"), Texts::content(QStringLiteral("humidifySetpointLabel")))),
      m_setpointGroup(new HumiditySetPointGroup({m_editor1}, groupParts())),
      m_offWarningLabel(makeWarning(QStringLiteral("offWarningLabel"),
                                    Texts::content(QStringLiteral("humidifyHumidifierOff"))))
{
    setObjectName(QStringLiteral("HumidificationView"));
    setTitle(HumidificationViewModel::analyticsTitle());
    setContent({HumidityScreenLayout::build(m_titleLabel, {m_radioButtonGroup},
                                            {m_setpointGroup, m_offWarningLabel})});

    connect(m_editor1, &SetPointEditor::change, this, &HumidificationView::editorChangeHandler);
    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &HumidificationView::onRadioChange);
}

SetPointGraph *HumidificationView::setpointGraph() const
{
    return m_setpointGroup->graph();
}

AnalyticsViewData HumidificationView::getAnalyticsData() const
{
    // getAnalyticsData also works before init: the model is null then, and the activity is
    // reported as empty.
    const QString activity = m_model ? m_model->analyticsActivity() : QString();
    return AnalyticsViewData(title(), {{QStringLiteral("activity"), activity}});
}

void HumidificationView::init()
{
    const auto given = dataAs<HumidityActivityData>();
    // Missing view data leads to an empty activity. The model is created here and not in the
    // constructor, because the activity is read from the view data.
    m_model = std::make_unique<HumidificationViewModel>(given ? given->activity() : QString());
    setHelpID(m_model->helpId());
    HumidityEditView::init();
    m_titleLabel->setText(m_model->title());
    setItems(m_editor1, m_model->items());
}

void HumidificationView::update()
{
    m_model->load();
    m_radioButtonGroup->setSelectedValue(m_model->mode());
    m_setpointGroup->setVisible(m_model->setPointVisible());
    m_offWarningLabel->setVisible(m_model->offWarningVisible());
    // The code is set even while the group is hidden, so the stepper and graph are already right
    // when the humidifier is switched on.
    m_editor1->setSelectedValue(m_model->code());
    updateSetpointGraph();
}

// The level comes from the model and not from the stepper, so the model must hold the current code
// before this is called: update loads it first, and the stepper's handler stores it first.
void HumidificationView::updateSetpointGraph()
{
    setpointGraph()->setLevel(m_model->graphLevel());
}

void HumidificationView::editorChangeHandler()
{
    setViewHasChanges(true);
    m_model->selectCode(m_editor1->selectedValue().toInt());
    // A step leaves the mode alone, so group and warning keep their visibility and the graph is
    // the only other control to follow.
    updateSetpointGraph();
}

void HumidificationView::onRadioChange()
{
    setViewHasChanges(true);
    m_model->chooseMode(m_radioButtonGroup->selectedValue().toString());
    // Switching between off and manual swaps the stepper group and the warning, which update does
    // after loading again; chooseMode must therefore store the mode where load finds it.
    update();
}
