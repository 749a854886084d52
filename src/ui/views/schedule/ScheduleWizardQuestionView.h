#pragma once

#include "views/MySolvaneView.h"

class ScheduleWizardPage;
class SkinnableButton;

// The base of the schedule wizard's yes/no questions: a title and a Yes (yesButton) and a No
// (noButton) button, whose taps go to the question's own handlers. The two questions about the
// day (home all day, sleep) take the done button away; the further-pass questions keep it, and it
// leaves the wizard for the first screen.
class ScheduleWizardQuestionView : public MySolvaneView {
    Q_OBJECT
public:
    explicit ScheduleWizardQuestionView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }
    SkinnableButton *yesButton() const { return m_yesButton; }
    SkinnableButton *noButton() const { return m_noButton; }

protected:
    virtual void yesClickHandler() = 0;
    virtual void noClickHandler() = 0;

private:
    ScheduleWizardPage *m_page;
    SkinnableButton *m_yesButton;
    SkinnableButton *m_noButton;
};
