/*
 * Puts one time question of the schedule wizard to the user, working on the record that
 * ScheduleWizardSteps finds for the view. init() sets up the stepper and the texts, update() moves
 * the selection to the step's time, and doneClickHandler() writes the selection back before it
 * calls pushNext(), which the subclass supplies. List values and selection share one form, the
 * militaryTime of the minutes, so both directions have to convert through ScheduleUtil.
 */
#include "ScheduleWizardTimeView.h"

#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "utils/ScheduleUtil.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"

#include <QPushButton>

ScheduleWizardTimeView::ScheduleWizardTimeView(ScheduleWizard::TimeStep step, QWidget *parent)
    : MySolvaneView(parent), m_step(step), m_page(new ScheduleWizardPage), m_editor(new SetPointEditor)
{
    m_editor->setObjectName(QStringLiteral("editor1"));
    m_editor->setFixedSize(220, 190);
    m_page->addBody(m_editor);
    setContent({m_page});
}

void ScheduleWizardTimeView::init()
{
    MySolvaneView::init();
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    // showAgain() gets the record before initDataProviders() reads minTime from it, so the list is
    // built on what that call leaves there.
    if (record && returnedObject().has_value())
        ScheduleWizard::showAgain(m_step, *record);
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    initDataProviders();
    m_editor->setLabel(QString());
    // Only the arrows choose; the value in the middle is not a button here.
    m_editor->setPointButton()->setEnabled(false);
    m_editor->setCurrentState(SetPointEditor::STATE_SELECTED);
    const bool zoned = ScheduleWizardSteps::zoningEnabled();
    m_page->setTitle(ScheduleWizard::timeTitle(zoned));
    m_page->setPrompt(ScheduleWizard::timePrompt(m_step));
}

void ScheduleWizardTimeView::initDataProviders()
{
    const ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    QList<std::pair<QVariant, QVariant>> entries;
    const auto items = ScheduleWizard::timeList(record ? record->minTime : std::nullopt);
    entries.reserve(items.size());
    for (const ScheduleWizard::TimeItem &item : items)
        entries.append({item.label, ScheduleUtil::militaryTime(item.minutes)});
    m_editor->setDataProvider(SetPointItem::list(entries));
}

void ScheduleWizardTimeView::update()
{
    const ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    // The stepper selects by value, so the time takes the same conversion as the list entries.
    m_editor->setSelectedValue(ScheduleUtil::militaryTime(ScheduleWizard::openingTime(m_step, *record)));
}

void ScheduleWizardTimeView::doneClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    // Text that does not convert back to minutes leaves the record untouched and the wizard on
    // this step.
    const std::optional<int> minutes = ScheduleUtil::minutesOfDay(m_editor->selectedValue().toString());
    if (!minutes)
        return;
    // Stored before the push, so that the time is already in the record when the next screen is
    // made.
    ScheduleWizard::chooseTime(m_step, *record, *minutes);
    pushNext();
}
