#pragma once

#include "views/MySolvaneView.h"

class DayToggleGroup;
class ScheduleWizardPage;

// The schedule wizard's day choice: seven day toggles with all days and weekdays. No day is on
// when the screen shows. Next empties every time of the record (each pass asks them again) and,
// with at least one day on, goes to the wake time.
class ScheduleWizardSelectDaysView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ScheduleWizardSelectDaysView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }
    DayToggleGroup *days() const { return m_days; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    ScheduleWizardPage *m_page;
    DayToggleGroup *m_days;
};
