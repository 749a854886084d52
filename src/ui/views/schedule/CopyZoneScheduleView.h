#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class ToggleButtonGrid;

// Copies the whole week of the zone the schedule editor shows onto other zones, in the live
// configuration; nothing is sent. The enabled zones are toggles 1 to n of the grid, toggle 9 turns
// them all on. Copy makes the copies and closes; Cancel closes. The editor learns from the
// returned object whether anything was copied.
class CopyZoneScheduleView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit CopyZoneScheduleView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ToggleButtonGrid *buttonGrid() const { return m_buttonGrid; }

    ViewData createReturnObject() override;
    AnalyticsViewData getAnalyticsData() const override;

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    QLabel *m_titleLabel;
    ToggleButtonGrid *m_buttonGrid;
    bool m_copied = false;
};
