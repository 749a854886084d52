#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QFrame;
class QLabel;

// The comfort-profiles menu: the temperature and fan activities, the humidity profiles (offered
// when there is a humidifier, a ventilator or an outdoor unit to set them for) and window
// protection (a humidifier on firmware that knows it). The gates are judged when the menu is made.
class ProfilesMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ProfilesMenuView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    QLabel *m_titleLabel;
    QFrame *m_separator;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
