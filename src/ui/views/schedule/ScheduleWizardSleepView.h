#pragma once

#include "views/schedule/ScheduleWizardQuestionView.h"

// The schedule wizard asks whether the day ends with the sleep setting. Yes asks for the sleep
// time; No goes to the summary.
class ScheduleWizardSleepView final : public ScheduleWizardQuestionView {
    Q_OBJECT
public:
    explicit ScheduleWizardSleepView(QWidget *parent = nullptr);

protected:
    void init() override;
    void update() override;
    void yesClickHandler() override;
    void noClickHandler() override;
};
