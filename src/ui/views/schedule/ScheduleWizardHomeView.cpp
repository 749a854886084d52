#include "ScheduleWizardHomeView.h"

#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardLeaveTimeView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSleepView.h"
#include "views/schedule/ScheduleWizardSteps.h"

#include <QPushButton>

ScheduleWizardHomeView::ScheduleWizardHomeView(QWidget *parent) : ScheduleWizardQuestionView(parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Home All Day"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-4-0"));
}

void ScheduleWizardHomeView::init()
{
    ScheduleWizardQuestionView::init();
    doneButton()->hide();
}

void ScheduleWizardHomeView::update()
{
    page()->setTitle(ScheduleWizard::homeAllDayQuestion());
}

void ScheduleWizardHomeView::yesClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    record->isHome = true;
    ScheduleWizardSteps::push<ScheduleWizardSleepView>(this);
}

void ScheduleWizardHomeView::noClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    record->isHome = false;
    ScheduleWizardSteps::push<ScheduleWizardLeaveTimeView>(this);
}
