/*
 * Binds the shared time step to TimeStep::Wake and supplies its title, its help id and the home
 * question as the screen to follow.
 */
#include "ScheduleWizardWakeTimeView.h"

#include "views/schedule/ScheduleWizardHomeView.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardWakeTimeView::ScheduleWizardWakeTimeView(QWidget *parent)
    : ScheduleWizardTimeView(ScheduleWizard::TimeStep::Wake, parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Wake Time"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-3-0"));
}

void ScheduleWizardWakeTimeView::pushNext()
{
    ScheduleWizardSteps::push<ScheduleWizardHomeView>(this);
}
