#pragma once

#include "views/MySolvaneView.h"

class QFrame;
class QGridLayout;
class QLabel;
class ScheduleWizardPage;

// What the schedule wizard is about to write: the chosen zones by name (zonesGroupContainer,
// taken away on a system without zoning) and the chosen days (daysGroupContainer). Writes
// nothing; Next shows the preview.
class ScheduleWizardSummaryView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ScheduleWizardSummaryView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }
    QFrame *zonesGroupContainer() const { return m_zonesGroupContainer; }
    QFrame *daysGroupContainer() const { return m_daysGroupContainer; }
    // The labels in the zones box and in the days box, in order.
    QList<QLabel *> zoneLabels() const { return m_zoneLabels; }
    QList<QLabel *> dayLabels() const { return m_dayLabels; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    ScheduleWizardPage *m_page;
    QFrame *m_zonesGroupContainer;
    QFrame *m_daysGroupContainer;
    QGridLayout *m_zonesGroup;
    QGridLayout *m_daysGroup;
    QList<QLabel *> m_zoneLabels;
    QList<QLabel *> m_dayLabels;
};
