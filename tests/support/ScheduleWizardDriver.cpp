/*
 * Answers the schedule wizard screen by screen until the preview is on top. toPreview() looks at
 * the top screen, finds its type by casting, clicks the matching answer and starts over, so it can
 * begin at any step. Time steps go through chooseTime(), which taps the arrows. Any screen it does
 * not know, or one that does not move on, ends the walk with null.
 */
#include "ScheduleWizardDriver.h"

#include "ScreenFrame.h"

#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "skins/Skin.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleWizardHomeTimeView.h"
#include "views/schedule/ScheduleWizardHomeView.h"
#include "views/schedule/ScheduleWizardIntroView.h"
#include "views/schedule/ScheduleWizardLeaveTimeView.h"
#include "views/schedule/ScheduleWizardSaveView.h"
#include "views/schedule/ScheduleWizardSelectDaysView.h"
#include "views/schedule/ScheduleWizardSelectZonesView.h"
#include "views/schedule/ScheduleWizardSleepTimeView.h"
#include "views/schedule/ScheduleWizardSleepView.h"
#include "views/schedule/ScheduleWizardSummaryView.h"
#include "views/schedule/ScheduleWizardWakeTimeView.h"

#include <QPushButton>

namespace ScheduleWizardDriver {

bool chooseTime(ScheduleWizardTimeView *step, const QString &time)
{
    if (!step)
        return false;
    SetPointEditor *editor = step->editor1();
    // Zero-padded "HH:MM" texts sort as text in time order: from "08:00" to "17:00" the up button
    // is used. The direction is fixed once, so a time missing from the list is passed and not
    // circled around.
    const bool up = editor->selectedValue().toString() < time;
    // The value is checked before each tap, so the time must be at most 99 taps away.
    for (int taps = 0; taps < 100; ++taps) {
        if (editor->selectedValue().toString() == time)
            return true;
        ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
    }
    return false;
}

ScheduleWizardSaveView *toPreview(ViewNavigator *navigator, const Answers &answers)
{
    // Each step at most once, in the wizard's order, whichever it starts on.
    for (int steps = 0; steps < 12; ++steps) {
        NavigatorScreen *top = ScreenFrame::topOf(navigator);
        if (auto *preview = qobject_cast<ScheduleWizardSaveView *>(top))
            return preview;
        if (auto *intro = qobject_cast<ScheduleWizardIntroView *>(top)) {
            ScreenFrame::click(intro->doneButton());
        } else if (auto *zones = qobject_cast<ScheduleWizardSelectZonesView *>(top)) {
            // Each listed toggle gets one click, whatever its state was before.
            for (int toggle : answers.zoneToggles)
                ScreenFrame::click(zones->buttonGrid()->button(toggle));
            ScreenFrame::click(zones->doneButton());
        } else if (auto *days = qobject_cast<ScheduleWizardSelectDaysView *>(top)) {
            for (int day : answers.days)
                ScreenFrame::click(days->days()->dayButton(day));
            ScreenFrame::click(days->doneButton());
        } else if (auto *step = qobject_cast<ScheduleWizardTimeView *>(top)) {
            // The time steps share one base class, so the concrete type picks the answer; the last
            // branch takes the sleep time.
            QString time;
            if (qobject_cast<ScheduleWizardWakeTimeView *>(step))
                time = answers.wake;
            else if (qobject_cast<ScheduleWizardLeaveTimeView *>(step))
                time = answers.leave;
            else if (qobject_cast<ScheduleWizardHomeTimeView *>(step))
                time = answers.ret;
            else
                time = answers.sleep;
            if (!chooseTime(step, time))
                return nullptr;
            ScreenFrame::click(step->doneButton());
        } else if (auto *home = qobject_cast<ScheduleWizardHomeView *>(top)) {
            ScreenFrame::click(answers.isHome ? home->yesButton() : home->noButton());
        } else if (auto *sleep = qobject_cast<ScheduleWizardSleepView *>(top)) {
            // An empty sleep time answers no here.
            ScreenFrame::click(answers.sleep.isEmpty() ? sleep->noButton() : sleep->yesButton());
        } else if (auto *summary = qobject_cast<ScheduleWizardSummaryView *>(top)) {
            ScreenFrame::click(summary->doneButton());
        } else {
            return nullptr;
        }
        // The same screen still on top means its answer was not accepted. Another round would
        // click its toggles a second time.
        if (ScreenFrame::topOf(navigator) == top)
            return nullptr;
    }
    return nullptr;
}

} // namespace ScheduleWizardDriver
