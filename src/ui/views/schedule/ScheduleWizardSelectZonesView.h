#pragma once

#include "views/MySolvaneView.h"

class ScheduleWizardPage;
class ToggleButtonGrid;

// The schedule wizard's zone choice (zoned systems only): the enabled zones on the grid's toggles
// in document order, the rest disabled, and the all-zones switch. None is on when the screen
// shows, also when it shows again. Next with at least one zone on goes to the day choice.
class ScheduleWizardSelectZonesView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ScheduleWizardSelectZonesView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }
    ToggleButtonGrid *buttonGrid() const { return m_buttonGrid; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    void initZoneButtons();

    ScheduleWizardPage *m_page;
    ToggleButtonGrid *m_buttonGrid;
};
