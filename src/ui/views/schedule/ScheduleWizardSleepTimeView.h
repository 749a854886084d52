#pragma once

#include "views/schedule/ScheduleWizardTimeView.h"

// When everyone goes to sleep: from the last time chosen on, 23:00 at first. Next shows the
// summary.
class ScheduleWizardSleepTimeView final : public ScheduleWizardTimeView {
    Q_OBJECT
public:
    explicit ScheduleWizardSleepTimeView(QWidget *parent = nullptr);

protected:
    void pushNext() override;
};
