#pragma once

#include "views/schedule/ScheduleWizardTimeView.h"

// When the household wakes: the whole day from 00:00, 06:00 at first. Next asks whether someone
// stays at home all day.
class ScheduleWizardWakeTimeView final : public ScheduleWizardTimeView {
    Q_OBJECT
public:
    explicit ScheduleWizardWakeTimeView(QWidget *parent = nullptr);

protected:
    void pushNext() override;
};
