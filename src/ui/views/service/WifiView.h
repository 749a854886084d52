#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MenuRows;
class MySolvaneList;

// The three service addresses (the dealer locator only for the brands that have one), each
// opening its editor. Apply signs out at the address in force, takes the stored addresses into
// the session and analytics, and leaves the sign-in screen alone on the stack; Back applies
// nothing (the stored addresses then count from the next start).
class WifiView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 480;

    explicit WifiView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;
    void doneClickHandler() override;

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
