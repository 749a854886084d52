#pragma once

#include "views/schedule/ScheduleWizardTimeView.h"

// When the house empties: from the wake time on, 08:00 at first. Next asks for the return time.
class ScheduleWizardLeaveTimeView final : public ScheduleWizardTimeView {
    Q_OBJECT
public:
    explicit ScheduleWizardLeaveTimeView(QWidget *parent = nullptr);

protected:
    void pushNext() override;
};
