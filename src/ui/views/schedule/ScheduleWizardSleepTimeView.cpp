/*
 * Sets up the sleep-time step: the constructor hands the Sleep step to the shared time view, and
 * pushNext leads on to the summary with the same wizard record.
 */
#include "ScheduleWizardSleepTimeView.h"

#include "views/schedule/ScheduleWizardSteps.h"
#include "views/schedule/ScheduleWizardSummaryView.h"

ScheduleWizardSleepTimeView::ScheduleWizardSleepTimeView(QWidget *parent)
    : ScheduleWizardTimeView(ScheduleWizard::TimeStep::Sleep, parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Sleep Time"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-8-0"));
}

void ScheduleWizardSleepTimeView::pushNext()
{
    ScheduleWizardSteps::push<ScheduleWizardSummaryView>(this);
}
