#pragma once

#include "views/schedule/ScheduleWizardTimeView.h"

// When the first person comes back: from the leave time on, 17:00 at first. Next asks about sleep.
class ScheduleWizardHomeTimeView final : public ScheduleWizardTimeView {
    Q_OBJECT
public:
    explicit ScheduleWizardHomeTimeView(QWidget *parent = nullptr);

protected:
    void pushNext() override;
};
