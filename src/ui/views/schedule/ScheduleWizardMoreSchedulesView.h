#pragma once

#include "views/schedule/ScheduleWizardQuestionView.h"

// The wizard's last question: see the complete weekly schedule? Either answer goes back to the
// schedule menu; Yes then opens the weekly schedule editor over it.
class ScheduleWizardMoreSchedulesView final : public ScheduleWizardQuestionView {
    Q_OBJECT
public:
    explicit ScheduleWizardMoreSchedulesView(QWidget *parent = nullptr);

protected:
    void update() override;
    void yesClickHandler() override;
    void noClickHandler() override;
};
