/*
 * Turns the answer about further zones into navigation. Yes returns to the zone choice through the
 * stack index in the wizard record, and No pushes the question about the complete schedule with
 * that same record.
 */
#include "ScheduleWizardMoreZonesView.h"

#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardMoreSchedulesView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardMoreZonesView::ScheduleWizardMoreZonesView(QWidget *parent) : ScheduleWizardQuestionView(parent)
{
    setTitle(QStringLiteral("Schedule Wizard - More Zones?"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-12-0"));
}

void ScheduleWizardMoreZonesView::update()
{
    page()->setTitle(ScheduleWizard::moreZonesQuestion());
}

void ScheduleWizardMoreZonesView::yesClickHandler()
{
    // The index was stored earlier in the wizard; without a record the tap does nothing.
    if (const ScheduleWizardData *record = ScheduleWizardSteps::record(this))
        popToViewIndex(record->zonesViewIndex);
}

void ScheduleWizardMoreZonesView::noClickHandler()
{
    ScheduleWizardSteps::push<ScheduleWizardMoreSchedulesView>(this);
}
