#include "ScheduleWizardHomeTimeView.h"

#include "views/schedule/ScheduleWizardSleepView.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardHomeTimeView::ScheduleWizardHomeTimeView(QWidget *parent)
    : ScheduleWizardTimeView(ScheduleWizard::TimeStep::Return, parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Return Home Time"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-6-0"));
}

void ScheduleWizardHomeTimeView::pushNext()
{
    ScheduleWizardSteps::push<ScheduleWizardSleepView>(this);
}
