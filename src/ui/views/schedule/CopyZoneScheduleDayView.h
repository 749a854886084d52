#pragma once

#include "views/MySolvaneView.h"

class DayToggleGroup;
class QLabel;

// Copies the day the schedule editor shows onto other days of the same zone, in the live
// configuration; nothing is sent. Copy makes the copies and closes; Cancel closes. The editor
// learns from the returned object whether anything was copied (its Save then posts it).
class CopyZoneScheduleDayView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit CopyZoneScheduleDayView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    DayToggleGroup *days() const { return m_days; }

    // Whether a copy was made.
    ViewData createReturnObject() override;
    AnalyticsViewData getAnalyticsData() const override;

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    QLabel *m_titleLabel;
    DayToggleGroup *m_days;
    bool m_copied = false;
};
