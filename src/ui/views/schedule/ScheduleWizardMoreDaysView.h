#pragma once

#include "views/schedule/ScheduleWizardQuestionView.h"

// After a saved pass: a schedule for other days? Yes goes back to the day choice (same zones,
// every time asked again); No asks about other zones when the system is zoned, else about the
// complete schedule.
class ScheduleWizardMoreDaysView final : public ScheduleWizardQuestionView {
    Q_OBJECT
public:
    explicit ScheduleWizardMoreDaysView(QWidget *parent = nullptr);

protected:
    void update() override;
    void yesClickHandler() override;
    void noClickHandler() override;
};
