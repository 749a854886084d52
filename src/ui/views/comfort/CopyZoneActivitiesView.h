#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class ToggleButtonGrid;

// Copies every comfort activity of the selected zone, with its smart setback, onto the zones the
// user switches on in the grid, and posts the configuration at once. The grid's toggles follow
// the enabled zones in document order; the ninth switches them all on. Nothing is written before
// Copy; with no toggle on Copy just closes. Back closes without writing. The screen closes after
// the post whatever its outcome (a failure shows its pop-up and keeps the copies pending).
class CopyZoneActivitiesView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit CopyZoneActivitiesView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    ToggleButtonGrid *buttonGrid() const { return m_buttonGrid; }

protected:
    void init() override;
    void doneClickHandler() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;

private:
    void initZoneButtons();

    QLabel *m_titleLabel;
    ToggleButtonGrid *m_buttonGrid;
    int m_zone = 1;
};
