/*
 * Declares a view that keeps a pointer to its page alone; the title label and the display are
 * reached through that page.
 */
#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class VacationSummaryDisplay;
class VacationSummaryPage;

// The planned vacation, read only.
class VacationSummaryView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit VacationSummaryView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    VacationSummaryDisplay *display() const;

protected:
    void update() override;

private:
    VacationSummaryPage *m_page;
};
