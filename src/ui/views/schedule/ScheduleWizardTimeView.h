#pragma once

#include "viewModels/ScheduleWizard.h"
#include "views/MySolvaneView.h"

class ScheduleWizardPage;
class SetPointEditor;

// The base of the schedule wizard's four time steps (wake, leave, return, sleep), never shown by
// itself: a title, the step's prompt and one stepper (editor1) over the quarter hours from the
// record's earliest time to 23:45. It opens on the step's stored time, else its default, and on
// the list's first time when that one is not listed. Next stores the time, sets it as the next
// step's earliest time (not after the sleep time) and goes on.
class ScheduleWizardTimeView : public MySolvaneView {
    Q_OBJECT
public:
    SetPointEditor *editor1() const { return m_editor; }
    ScheduleWizardPage *page() const { return m_page; }
    ScheduleWizard::TimeStep step() const { return m_step; }

protected:
    ScheduleWizardTimeView(ScheduleWizard::TimeStep step, QWidget *parent);

    // A step shown again after the screen above it closed starts its list afresh.
    void init() override;
    void update() override;
    void doneClickHandler() override;
    // The step after this one, pushed by Next.
    virtual void pushNext() = 0;

private:
    void initDataProviders();

    ScheduleWizard::TimeStep m_step;
    ScheduleWizardPage *m_page;
    SetPointEditor *m_editor;
};
