/*
 * Stores the sleep answer in the shared wizard record and moves on. Both handlers set isSleep
 * before they push, so the following screens find the answer already in place, and without a
 * record neither does anything.
 */
#include "ScheduleWizardSleepView.h"

#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSleepTimeView.h"
#include "views/schedule/ScheduleWizardSteps.h"
#include "views/schedule/ScheduleWizardSummaryView.h"

#include <QPushButton>

ScheduleWizardSleepView::ScheduleWizardSleepView(QWidget *parent) : ScheduleWizardQuestionView(parent)
{
    setTitle(QStringLiteral("Schedule Wizard - Sleep Profile?"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-7-0"));
}

void ScheduleWizardSleepView::init()
{
    ScheduleWizardQuestionView::init();
    // Only the two answers may lead on from here, since they are what sets isSleep. The base init
    // runs first, so the button is hidden last.
    doneButton()->hide();
}

void ScheduleWizardSleepView::update()
{
    page()->setTitle(ScheduleWizard::sleepQuestion());
}

void ScheduleWizardSleepView::yesClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    record->isSleep = true;
    ScheduleWizardSteps::push<ScheduleWizardSleepTimeView>(this);
}

void ScheduleWizardSleepView::noClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    // False is written explicitly: a user who said Yes, came back and now says No would otherwise
    // keep the earlier true.
    record->isSleep = false;
    ScheduleWizardSteps::push<ScheduleWizardSummaryView>(this);
}
