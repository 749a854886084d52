/*
 * Turns the answer about further days into navigation. Yes pops back to the stack index stored in
 * the wizard record, so the day choice already on the stack is used again instead of a new one. No
 * pushes a further question, and zoning decides which.
 */
#include "ScheduleWizardMoreDaysView.h"

#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardMoreSchedulesView.h"
#include "views/schedule/ScheduleWizardMoreZonesView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardMoreDaysView::ScheduleWizardMoreDaysView(QWidget *parent) : ScheduleWizardQuestionView(parent)
{
    setTitle(QStringLiteral("Schedule Wizard - More Days?"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-11-0"));
}

void ScheduleWizardMoreDaysView::update()
{
    page()->setTitle(ScheduleWizard::moreDaysQuestion(ScheduleWizardSteps::zoningEnabled()));
}

void ScheduleWizardMoreDaysView::yesClickHandler()
{
    // Without a record there is no index to go back to, so the tap does nothing.
    if (const ScheduleWizardData *record = ScheduleWizardSteps::record(this))
        popToViewIndex(record->daysViewIndex);
}

void ScheduleWizardMoreDaysView::noClickHandler()
{
    if (ScheduleWizardSteps::zoningEnabled())
        ScheduleWizardSteps::push<ScheduleWizardMoreZonesView>(this);
    else
        ScheduleWizardSteps::push<ScheduleWizardMoreSchedulesView>(this);
}
