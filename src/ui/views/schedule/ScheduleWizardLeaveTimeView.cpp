/*
 * Sets up the leave-time step: the constructor hands the Leave step to the shared time view, and
 * pushNext leads on to the return time with the same wizard record.
 */
#include "ScheduleWizardLeaveTimeView.h"

#include "views/schedule/ScheduleWizardHomeTimeView.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardLeaveTimeView::ScheduleWizardLeaveTimeView(QWidget *parent)
    : ScheduleWizardTimeView(ScheduleWizard::TimeStep::Leave, parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Leave Home Time"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-5-0"));
}

void ScheduleWizardLeaveTimeView::pushNext()
{
    ScheduleWizardSteps::push<ScheduleWizardHomeTimeView>(this);
}
