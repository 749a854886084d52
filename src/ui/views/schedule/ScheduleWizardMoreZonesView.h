#pragma once

#include "views/schedule/ScheduleWizardQuestionView.h"

// After a saved pass on a zoned system: a schedule for other zones? Yes goes back to the zone
// choice; No asks about the complete schedule.
class ScheduleWizardMoreZonesView final : public ScheduleWizardQuestionView {
    Q_OBJECT
public:
    explicit ScheduleWizardMoreZonesView(QWidget *parent = nullptr);

protected:
    void update() override;
    void yesClickHandler() override;
    void noClickHandler() override;
};
