#pragma once

#include "views/MySolvaneView.h"

class ScheduleWizardPage;
class VectorImage;

// The schedule wizard's first screen: what the wizard does. Next starts a new wizard record each
// time and goes to the zone choice, or, on a system without zoning, straight to the day choice
// with zone 1.
class ScheduleWizardIntroView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ScheduleWizardIntroView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    ScheduleWizardPage *m_page;
};
