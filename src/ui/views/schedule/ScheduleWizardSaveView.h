#pragma once

#include "views/MySolvaneModalView.h"

#include <QList>

class PeriodEditor;
class QLabel;
class ScheduleWizardPage;

// The schedule wizard's preview: entered, it writes the pass's day program into every chosen zone
// and day of the configuration, makes the first chosen zone and day the selected ones, and shows
// that day in five period editors that cannot be touched (editor1 .. editor5). Save always posts;
// once the post is done the configuration as posted becomes the restore point and the more-days
// question shows; a failed post shows the error and goes back to the schedule menu, the periods
// staying pending. Cancel and the device back key put back the restore point and show the
// summary again; the selected zone and day stay.
class ScheduleWizardSaveView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit ScheduleWizardSaveView(QWidget *parent = nullptr);

    ScheduleWizardPage *page() const { return m_page; }
    // The zone and day the editors show.
    QLabel *dayLabel() const { return m_dayLabel; }
    // Editor n shows period n (1 to 5); null outside.
    PeriodEditor *editor(int period) const;

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;
    void systemRecordDidArrive() override;

private:
    void updateModel();
    void updateEditors();

    ScheduleWizardPage *m_page;
    QLabel *m_dayLabel;
    QList<PeriodEditor *> m_editors;
};
