#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MenuRows;
class MySolvaneList;

// The display menu: temperature units, backlight, sound and screen saver, each opening its screen.
// The backlight row opens the whole-house screen of older wall controls, else the per-activity one.
class DisplayView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 480;

    explicit DisplayView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
