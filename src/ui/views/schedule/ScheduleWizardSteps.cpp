/*
 * Gives the wizard screens access to their shared state, which travels as the data object of each
 * pushed screen. Each helper copes with a missing screen, navigator or system record.
 */
#include "ScheduleWizardSteps.h"

#include "NavigatorScreen.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "views/schedule/ScheduleWizardViewData.h"

ScheduleWizardData *ScheduleWizardSteps::record(const NavigatorScreen *screen)
{
    const auto wizard = screen ? screen->dataAs<ScheduleWizardViewData>() : nullptr;
    // The pointer leads into the screen's data object, so changes made through it reach later
    // steps; callers must not delete it.
    return wizard ? &wizard->record() : nullptr;
}

void ScheduleWizardSteps::push(NavigatorScreen *screen, const ScreenFactory &factory)
{
    if (screen && screen->navigator())
        screen->navigator()->pushView(factory, screen->data());
}

bool ScheduleWizardSteps::zoningEnabled()
{
    const auto system = Model::systemData();
    return system && system->zoningEnabled();
}

int ScheduleWizardSteps::stackSize(const NavigatorScreen *screen)
{
    return screen && screen->navigator() ? screen->navigator()->length() : 0;
}
