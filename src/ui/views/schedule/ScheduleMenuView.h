#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;

// The first screen of the schedules: the guided way to a new weekly schedule (the schedule
// wizard), or the weekly editor.
class ScheduleMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int ITEM_GUIDED = 0;
    static constexpr int ITEM_EDIT = 1;

    explicit ScheduleMenuView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    QLabel *m_titleLabel;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
