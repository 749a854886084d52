#pragma once

#include "ViewNavigator.h"

class NavigatorScreen;
class ScheduleWizardData;

// What every schedule wizard screen does alike: read the wizard record it was pushed with, pass
// the same record on to the next step, and ask whether the system is zoned.
class ScheduleWizardSteps final {
public:
    // The record the screen was pushed with; null without one.
    static ScheduleWizardData *record(const NavigatorScreen *screen);
    // Pushes the next step with the screen's own data object (the same record).
    static void push(NavigatorScreen *screen, const ScreenFactory &factory);
    template <typename T> static void push(NavigatorScreen *screen)
    {
        push(screen, ViewNavigator::factory<T>());
    }
    // The configuration's zoning; off without a record.
    static bool zoningEnabled();
    // The number of screens on the screen's stack (0 off the stack).
    static int stackSize(const NavigatorScreen *screen);
};
