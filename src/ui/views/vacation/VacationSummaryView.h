#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class VacationSummaryDisplay;

// The planned vacation, read only.
class VacationSummaryView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit VacationSummaryView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    VacationSummaryDisplay *display() const { return m_display; }

protected:
    void update() override;

private:
    QLabel *m_titleLabel;
    VacationSummaryDisplay *m_display;
};
