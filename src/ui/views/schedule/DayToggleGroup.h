#pragma once

#include "viewModels/ScheduleCopy.h"

#include <QList>
#include <QWidget>

class QPushButton;
class SkinnableButton;

// The days a schedule day is copied to: seven toggles, Sunday to Saturday (sunButton ..
// satButton), all off at first, with the all-days (allButton) and weekdays (weekButton) controls
// under them.
class DayToggleGroup final : public QWidget {
    Q_OBJECT
public:
    explicit DayToggleGroup(QWidget *parent = nullptr);

    ScheduleCopy::DayToggles toggles() const;
    void setToggles(const ScheduleCopy::DayToggles &toggles);

    // Day 0 (Sunday) to 6; null outside.
    SkinnableButton *dayButton(int day) const;
    QPushButton *allButton() const { return m_allButton; }
    QPushButton *weekButton() const { return m_weekButton; }

private:
    QList<SkinnableButton *> m_dayButtons;
    QPushButton *m_allButton;
    QPushButton *m_weekButton;
};
