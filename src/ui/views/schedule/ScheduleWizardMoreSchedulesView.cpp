/*
 * Closes the wizard from its last question. Both answers pop to the schedule menu's stack index
 * kept in the wizard record, which drops the wizard screens above it.
 */
#include "ScheduleWizardMoreSchedulesView.h"

#include "ViewNavigator.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"

ScheduleWizardMoreSchedulesView::ScheduleWizardMoreSchedulesView(QWidget *parent)
    : ScheduleWizardQuestionView(parent)
{
    setTitle(QStringLiteral("Schedule Wizard - View Complete Schedule?"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-13-0"));
}

void ScheduleWizardMoreSchedulesView::update()
{
    page()->setTitle(ScheduleWizard::completeScheduleQuestion());
}

void ScheduleWizardMoreSchedulesView::yesClickHandler()
{
    const ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    // The navigator is fetched before the pop, because the pop takes this screen off the stack and
    // the push still needs the navigator afterwards.
    ViewNavigator *stack = navigator();
    // Both are checked before anything moves, so a missing one leaves the stack as it was.
    if (!record || !stack)
        return;
    // Both changes in one turn: only the editor is built, over the schedule menu.
    popToViewIndex(record->schedulesViewIndex);
    stack->pushView(ViewNavigator::factory<ScheduleView>());
}

void ScheduleWizardMoreSchedulesView::noClickHandler()
{
    if (const ScheduleWizardData *record = ScheduleWizardSteps::record(this))
        popToViewIndex(record->schedulesViewIndex);
}
