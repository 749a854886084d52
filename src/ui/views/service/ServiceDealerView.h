#pragma once

#include "ViewStack.h"
#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MenuRows;
class MySolvaneList;

// The installer menu, opened by holding the main menu's service row. It lists only the service
// addresses; the dealer information keeps its route (the dealer search for the first two brands,
// the custom service information for the third) though no row leads there in this build.
class ServiceDealerView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 480;

    explicit ServiceDealerView(QWidget *parent = nullptr);

    // The screen a row of that value opens; none for a value without a screen (1, or unknown).
    static ScreenFactory routeFor(int value);

    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
