#pragma once

#include "views/schedule/ScheduleWizardQuestionView.h"

// The schedule wizard asks whether someone stays at home all day. Yes skips the leave and return
// times and asks about sleep; No asks when the house empties.
class ScheduleWizardHomeView final : public ScheduleWizardQuestionView {
    Q_OBJECT
public:
    explicit ScheduleWizardHomeView(QWidget *parent = nullptr);

protected:
    void init() override;
    void update() override;
    void yesClickHandler() override;
    void noClickHandler() override;
};
