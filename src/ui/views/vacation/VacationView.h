#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;

// The vacation menu: a status line (not planned, planned or running) over one row (plan) or three
// (review, edit, cancel). Cancel clears the vacation and posts at once; the menu shows the cleared
// form without waiting and is built again from the record when that post ends.
class VacationView final : public MySolvaneView {
    Q_OBJECT
public:
    // The rows' values.
    static constexpr int PLAN = 0;
    static constexpr int REVIEW = 1;
    static constexpr int EDIT = 2;
    static constexpr int CANCEL = 3;

    explicit VacationView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }
    bool vacationPlanned() const { return m_vacationPlanned; }

protected:
    void init() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;

private:
    void initDataProvider();
    void cancelVacation();

    QLabel *m_titleLabel;
    QLabel *m_statusLabel;
    MySolvaneList *m_list;
    MenuRows *m_rows;
    bool m_vacationPlanned = false;
    bool m_hasRecord = false;
};
