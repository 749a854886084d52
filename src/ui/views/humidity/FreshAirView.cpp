/*
 * Edits a fresh-air profile with a mode choice, one stepper for each running mode and a warning
 * label. init builds the model from the view data and fills both steppers, after which update
 * loads the model and sets values and visibility from it. A mode change runs through the model and
 * then update, because it can change which controls show; a speed change goes to the model alone.
 * update and the handlers need the model that init creates.
 */
#include "FreshAirView.h"

#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/humidity/FreshAirData.h"
#include "views/humidity/HumidityScreenLayout.h"
#include "views/humidity/HumiditySetPointGroup.h"

#include <QLabel>

using SD = MySolvaneSystemData;

namespace {
// Copies the speeds into stepper entries of label and value, keeping their order, which is the
// order the user steps through.
void setSpeeds(SetPointEditor *editor, const FreshAirViewModel::Speeds &speeds)
{
    QList<std::pair<QVariant, QVariant>> entries;
    for (const FreshAirViewModel::Speed &speed : speeds)
        entries.append({speed.label, speed.value});
    editor->setDataProvider(SetPointItem::list(entries));
}
} // namespace

// Both steppers have to be declared before m_editorGroup in the class, since the group is built
// from them and members initialize in declaration order.
FreshAirView::FreshAirView(QWidget *parent)
    : HumidityEditView(parent), m_titleLabel(makeTitle()),
      m_radioButtonGroup(makeChoice(QStringLiteral("radioButtonGroup"),
                                    Texts::content(QStringLiteral("freshAir.modeLabel")),
                                    {{Texts::content(QStringLiteral("off")), SD::FRESH_AIR_OFF},
                                     {Texts::content(QStringLiteral("manual")), SD::FRESH_AIR_MANUAL},
                                     {Texts::content(QStringLiteral("auto")), SD::FRESH_AIR_AUTO}})),
      m_autoEditor(makeStepper(QStringLiteral("autoEditor"),
                               Texts::content(QStringLiteral("freshAir.auto.speedLabel")))),
      m_manualEditor(makeStepper(QStringLiteral("manualEditor"),
                                 Texts::content(QStringLiteral("freshAir.manual.speedLabel")))),
      m_editorGroup(new HumiditySetPointGroup({m_autoEditor, m_manualEditor}, {})),
      m_offWarningLabel(makeWarning(QStringLiteral("offWarningLabel"),
                                    Texts::content(QStringLiteral("freshAir.ventilatorOff"))))
{
    setObjectName(QStringLiteral("FreshAirView"));
    setTitle(FreshAirViewModel::analyticsTitle());
    m_editorGroup->setObjectName(QStringLiteral("editorGroup"));
    setContent({HumidityScreenLayout::build(m_titleLabel, {m_radioButtonGroup},
                                            {m_editorGroup, m_offWarningLabel})});

    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &FreshAirView::onRadioChange);
    connect(m_autoEditor, &SetPointEditor::change, this, &FreshAirView::autoEditorChangeHandler);
    connect(m_manualEditor, &SetPointEditor::change, this, &FreshAirView::manualEditorChangeHandler);
}

AnalyticsViewData FreshAirView::getAnalyticsData() const
{
    // Before init there is no model, so the title is reported without type and activity.
    if (!m_model)
        return AnalyticsViewData(title());
    return AnalyticsViewData(title(), {{QStringLiteral("type"), m_model->analyticsType()},
                                       {QStringLiteral("activity"), m_model->analyticsActivity()}});
}

void FreshAirView::init()
{
    const auto given = dataAs<FreshAirData>();
    // Without view data the first argument is false, which selects the cooling variant, and the
    // activity is empty.
    m_model = std::make_unique<FreshAirViewModel>(given && given->isHumidification(),
                                                  given ? given->activity() : QString());
    setHelpID(m_model->helpId());
    HumidityEditView::init();
    m_titleLabel->setText(m_model->title());
    initDataProviders();
}

// Each mode has its own stepper and list, so a mode change never has to replace entries; it only
// switches which stepper is visible.
void FreshAirView::initDataProviders()
{
    setSpeeds(m_autoEditor, FreshAirViewModel::autoSpeeds());
    setSpeeds(m_manualEditor, FreshAirViewModel::manualSpeeds());
}

void FreshAirView::update()
{
    m_model->load();
    m_radioButtonGroup->setSelectedValue(m_model->mode());
    // The group is shown or hidden as a whole here, and showEditors then picks the stepper inside
    // it. Both steppers receive their speed, even the one that stays hidden, so neither holds a
    // stale value when its mode is chosen.
    m_editorGroup->setVisible(m_model->editorsVisible());
    m_offWarningLabel->setVisible(m_model->offWarningVisible());
    m_autoEditor->setSelectedValue(m_model->autoSpeed());
    m_manualEditor->setSelectedValue(m_model->manualSpeed());
    showEditors();
}

void FreshAirView::showEditors()
{
    m_autoEditor->setVisible(m_model->autoEditorVisible());
    m_manualEditor->setVisible(m_model->manualEditorVisible());
}

void FreshAirView::onRadioChange()
{
    setViewHasChanges(true);
    m_model->chooseMode(m_radioButtonGroup->selectedValue().toString());
    // The mode decides the group, the warning and the stepper, so everything is refreshed. update
    // loads the model again, which means chooseMode must have stored the mode where load reads it.
    update();
}

// Passes on the automatic speed only; the manual speed has its own handler and model call, so a
// step in one mode does not write the other's speed from here.
void FreshAirView::autoEditorChangeHandler()
{
    setViewHasChanges(true);
    m_model->selectAutoSpeed(m_autoEditor->selectedValue().toString());
}

void FreshAirView::manualEditorChangeHandler()
{
    setViewHasChanges(true);
    m_model->selectManualSpeed(m_manualEditor->selectedValue().toString());
}
