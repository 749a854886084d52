/*
 * Builds the main menu from the table of screens and the connected system's record. init() turns
 * the record into gates, fetches the rows for them, gives the sign-out row its action and hands
 * all to MenuRows, which fills the tile list and handles touches. The static functions answer from
 * the same table without a view. logout() clears the session and saved sign-in, then goes back to
 * the first screen.
 */
#include "MenuView.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"
#include "views/login/LoginViewData.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRows.h"

#include <QFrame>
#include <QVBoxLayout>
#include <optional>

namespace {

// The main menu's row of that id, for a system with no record.
std::optional<MenuRow> rowOf(int id)
{
    // Default gates will do, as callers read just the screen names and the row is returned whether
    // or not it would show.
    for (const MenuRow &row : MySolvaneScreens::mainMenu(MenuGates(), Seams::buildBrand())) {
        if (row.rowValue() == id)
            return row;
    }
    return std::nullopt;
}

} // namespace

MenuView::MenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("MenuView"));
    setTitle(QStringLiteral("Menu"));
    setHelpID(QStringLiteral("MENU-MUS-0-0"));

    m_root = new QWidget;
    m_root->setObjectName(QStringLiteral("menuContent"));
    auto *layout = new QVBoxLayout(m_root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_separator = new QFrame;
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedHeight(1);
    StyleSheet::setStyleName(m_separator, QStringLiteral("menuSeparator"));
    m_list = new MenuItemList;
    // MenuRows connects to the list's signals in its constructor, so the list must exist by now.
    m_rows = new MenuRows(this, m_list);
    layout->addWidget(m_separator);
    layout->addWidget(m_list, 1);
    setContent({m_root});
}

MenuView::Gates MenuView::getGates(const MySolvaneSystemData *system)
{
    // One empty record stands in for a missing one, so the gates below need no null checks.
    static const MySolvaneSystemData empty;
    const MySolvaneSystemData &s = system ? *system : empty;
    Gates gates;
    gates.programmingEnabled = s.programmingEnabled();
    gates.smallPackagedProduct = s.isSmallPackagedProduct();
    // Energy closes only when both hold: the outdoor type matches and the sensor is absent.
    // Another type without the sensor keeps it open. The type is lowercased first, so its case in
    // the record does not matter.
    gates.energyEnabled =
        !(s.oduType().toLower() == MySolvaneSystemData::ODU_TYPE_GEOHP && !s.ewtSensorPresent());
    const Firmware firmware = s.firmware();
    gates.showsHeatSource = VersionUtil::isVarnOrPostQ4_2013Zel(firmware);
    // One heat source leaves nothing to choose between: a count of 1 disables the item, 2 enables
    // it.
    gates.heatSourceEnabled = s.getHeatSourceCount() > 1;
    gates.zoningEnabled = s.zoningEnabled();
    const QString brand = s.brand();
    // Needs the platform and one of the two brands; a matching brand on another platform does not
    // show the item.
    gates.showsSensors = firmware.platform() == Firmware::PLATFORM_VARN &&
                         (brand == Model::BRAND_HALVERN || brand == Model::BRAND_TOLMEK);
    gates.utilityEventEnabled = s.utilityEventEnabled();
    return gates;
}

MenuItem MenuView::getMenuItem(int id, const QString &icon, const QString &disabledIcon, const QString &label,
                               int state)
{
    return MenuItem(id, icon, disabledIcon, label, state);
}

// Applies the same shown and enabled rules as MenuRows::rebuild(), but returns the items instead
// of filling a list.
QList<MenuItem> MenuView::getMenuItems(const Gates &gates, const QString &buildBrand)
{
    QList<MenuItem> items;
    for (const MenuRow &row : MySolvaneScreens::mainMenu(gates, buildBrand)) {
        if (row.isShown())
            items << getMenuItem(row.rowValue().toInt(), row.icon(), row.greyedIcon(), row.label(),
                                 row.isEnabled() ? MenuItem::ENABLED : MenuItem::DISABLED);
    }
    return items;
}

// Gives an empty factory for an unknown id, for a row that names no screen, and for a name the
// table has no factory for. Callers must test it before pushing.
ScreenFactory MenuView::featureScreen(int id)
{
    const std::optional<MenuRow> row = rowOf(id);
    return row && !row->screenName().isEmpty() ? MySolvaneScreens::factory(row->screenName()) : nullptr;
}

ScreenFactory MenuView::hiddenFeatureScreen(int id)
{
    const std::optional<MenuRow> row = rowOf(id);
    return row && !row->holdScreenName().isEmpty() ? MySolvaneScreens::factory(row->holdScreenName())
                                                   : nullptr;
}

AnalyticsViewData MenuView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Menu"));
}

void MenuView::init()
{
    MySolvaneView::init();
    QList<MenuRow> rows =
        MySolvaneScreens::mainMenu(getGates(Model::systemData().get()), Seams::buildBrand());
    // The table cannot know this view, so sign-out is bound here. does() replaces the row's whole
    // tap reaction, and with no screen name left the row no longer depends on a built screen. It
    // must happen before setRows(), which keeps its own copies.
    for (MenuRow &row : rows) {
        if (row.rowValue() == MENU_LOGOUT)
            row.does([this] { logout(); });
    }
    m_rows->setRows(rows);
}

void MenuView::itemClicked(const MenuItem &item)
{
    // Goes by id rather than by place, so hidden rows do not shift it; a disabled or absent item
    // does nothing.
    m_rows->tap(item.id());
}

void MenuView::hiddenFeatureActivated(const MenuItem &item)
{
    m_rows->hold(item.id());
}

void MenuView::logout()
{
    // Demo mode leaves the session and the stored sign-in alone, yet still returns to the sign-in
    // screen.
    if (!Model::demoMode()) {
        MySolvaneSession::instance()->logout();
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    }
    MySolvane::returnToSignIn(navigator(), MySolvaneScreens::factory(MySolvaneScreens::FIRST_SCREEN),
                              std::make_shared<LoginViewData>(true));
}
