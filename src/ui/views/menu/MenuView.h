#pragma once

#include "ViewStack.h"
#include "views/MySolvaneView.h"
#include "views/menu/MenuGates.h"
#include "views/menu/MenuItem.h"

#include <QList>

class MenuItemList;
class MenuItemRenderer;
class MenuRows;
class MySolvaneSystemData;
class QFrame;

// The main menu: one cell per feature of the connected system. Its rows, their gates and the screens
// they open are those of the table of screens (MySolvaneScreens::mainMenu()). Which cells show, and
// which can be used, follows from the system record when the menu is set up. A tap pushes the
// feature's first screen; sign-out returns to the sign-in screen; holding the service cell for
// MenuItemRenderer::HIDDEN_FEATURE_TIME opens the hidden service settings. Sign-out leads to the
// application's first screen (MySolvaneScreens::FIRST_SCREEN, the sign-in screen) with data that
// prevents its automatic sign-in.
class MenuView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int MENU_ACTIVITIES = 0;
    static constexpr int MENU_SCHEDULES = 1;
    static constexpr int MENU_VACATION = 2;
    static constexpr int MENU_REMINDERS = 3;
    static constexpr int MENU_STATUS = 4;
    static constexpr int MENU_DISPLAY = 5;
    static constexpr int MENU_ENERGY = 6;
    static constexpr int MENU_SERVICE = 8;
    static constexpr int MENU_HEAT_SOURCE = 10;
    static constexpr int MENU_ZONE_NAMES = 11;
    static constexpr int MENU_WEATHER = 13;
    static constexpr int MENU_SENSORS = 14;
    static constexpr int MENU_UTILITY_EVENTS = 15;
    static constexpr int MENU_LOGOUT = 16;
    static constexpr int MENU_ABOUT = 17;

    // What the system record says about each gated item.
    using Gates = MenuGates;

    explicit MenuView(QWidget *parent = nullptr);

    // The gates of a system record; a missing record reads like an empty document.
    static Gates getGates(const MySolvaneSystemData *system);
    // The items in menu order (MySolvaneScreens::mainMenu) with the state their gates give them (an
    // item whose screen is not built yet is disabled too); buildBrand picks the service art.
    static QList<MenuItem> getMenuItems(const Gates &gates, const QString &buildBrand);
    static MenuItem getMenuItem(int id, const QString &icon, const QString &disabledIcon,
                                const QString &label, int state);

    // The first screen of each item's feature, and the screen the service hold opens, from the
    // table of screens (MySolvaneScreens); none while that screen is not built yet, and the item is
    // then shown disabled.
    static ScreenFactory featureScreen(int id);
    static ScreenFactory hiddenFeatureScreen(int id);

    MenuItemList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

    AnalyticsViewData getAnalyticsData() const override;

public slots:
    // A tap and a completed hold on an item, as a cell raises them.
    void itemClicked(const MenuItem &item);
    void hiddenFeatureActivated(const MenuItem &item);
    void logout();

protected:
    void init() override;

private:
    QWidget *m_root;
    QFrame *m_separator;
    MenuItemList *m_list;
    MenuRows *m_rows;
};
