/*
 * Turns declared rows into list rows or tiles and routes their taps and holds back to the row.
 * setRows() keeps all the rows, and rebuild() filters them into m_shown and fills whichever list
 * was given. An index from the list is a place in m_shown, so both must keep the same order. Each
 * tap or hold goes through mayAct() before the row's reaction runs.
 */
#include "MenuRows.h"

#include "NavigatorScreen.h"
#include "Seams.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"

MenuRows::MenuRows(NavigatorScreen *screen, MySolvaneList *list)
    : QObject(screen), m_screen(screen), m_list(list)
{
    if (!list)
        return;
    connect(list, &MySolvaneList::change, this, &MenuRows::tapAt);
    connect(list, &MySolvaneList::held, this, &MenuRows::holdAt);
}

MenuRows::MenuRows(NavigatorScreen *screen, MenuItemList *tiles)
    : QObject(screen), m_screen(screen), m_tiles(tiles)
{
    if (!tiles)
        return;
    // A new press ends the wait for the release of an earlier hold. Without this, a hold whose
    // release never arrived as a tap would swallow the next real tap on that tile.
    connect(tiles, &MenuItemList::cellPressed, this, [this] { m_heldIndex = -1; });
    // A cell that is not among the renderers gives -1, which mayAct() turns down.
    connect(
        tiles, &MenuItemList::regularFeatureActivated, this,
        [this](const MenuItem &, MenuItemRenderer *cell) { tapAt(int(m_tiles->renderers().indexOf(cell))); });
    connect(tiles, &MenuItemList::hiddenFeatureActivated, this,
            [this](const MenuItem &, MenuItemRenderer *cell) {
                holdAt(int(m_tiles->renderers().indexOf(cell)));
            });
}

void MenuRows::setRows(QList<MenuRow> rows)
{
    // The default value counts hidden rows too, so it stays the same when gates change. With three
    // rows and the second hidden, the third has value 2 but stands at place 1 in the list.
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows[i].rowValue().isValid())
            rows[i].value(i);
    }
    m_rows = std::move(rows);
    rebuild();
}

void MenuRows::rebuild()
{
    m_shown.clear();
    for (const MenuRow &row : std::as_const(m_rows)) {
        if (row.isShown())
            m_shown.append(row);
    }
    // The index belonged to the list just replaced and could now name another row.
    m_heldIndex = -1;
    if (m_list) {
        QVariantList items;
        for (const MenuRow &row : std::as_const(m_shown)) {
            QVariantMap item{{QStringLiteral("label"), row.label()},
                             {QStringLiteral("leftLabel"), row.label()},
                             {QStringLiteral("enabled"), row.isEnabled()}};
            if (!row.detailText().isEmpty())
                item.insert(QStringLiteral("rightLabel"), row.detailText());
            if (!row.icon().isEmpty())
                item.insert(QStringLiteral("icon"),
                            row.isEnabled() || row.greyedIcon().isEmpty() ? row.icon() : row.greyedIcon());
            items.append(item);
        }
        m_list->setItems(items);
        // Hold times go onto the cells after setItems(), since they belong to the cells of the new
        // items. Zero marks a row without a hold.
        const int holdTime = Seams::interval(QStringLiteral("hiddenFeatureTime"), MenuRow::HOLD_TIME);
        for (int i = 0; i < m_shown.size(); ++i) {
            if (ItemRenderer *cell = m_list->rendererAt(i))
                cell->setHoldTime(m_shown.at(i).hasHold() ? holdTime : 0);
        }
    }
    if (m_tiles) {
        QList<MenuItem> items;
        // A tile's id is an integer, so a row value that does not convert to one becomes 0 here.
        for (const MenuRow &row : std::as_const(m_shown))
            items.append(MenuItem(row.rowValue().toInt(), row.icon(), row.greyedIcon(), row.label(),
                                  row.isEnabled() ? MenuItem::ENABLED : MenuItem::DISABLED));
        m_tiles->setDataProvider(items);
    }
}

// Compares values, not places; if two shown rows share a value, the first is found.
int MenuRows::indexOf(const QVariant &value) const
{
    for (int i = 0; i < m_shown.size(); ++i) {
        if (m_shown.at(i).rowValue() == value)
            return i;
    }
    return -1;
}

bool MenuRows::tap(const QVariant &value)
{
    const int index = indexOf(value);
    if (!mayAct(index))
        return false;
    // This tap is no release of a press, so a hold remembered for the same tile must not swallow
    // it.
    m_heldIndex = -1;
    tapAt(index);
    return true;
}

bool MenuRows::hold(const QVariant &value)
{
    const int index = indexOf(value);
    if (!mayAct(index) || !m_shown.at(index).hasHold())
        return false;
    holdAt(index);
    return true;
}

bool MenuRows::mayAct(int index) const
{
    // A screen that a change of the stack has left takes no more taps.
    return index >= 0 && index < m_shown.size() && m_screen && m_screen->isActiveScreen() &&
           m_shown.at(index).isEnabled();
}

void MenuRows::tapAt(int index)
{
    if (index >= 0 && index == m_heldIndex) {
        // The release that ends a hold that acted.
        m_heldIndex = -1;
        return;
    }
    if (!mayAct(index))
        return;
    // The row's action may build the list anew.
    const MenuRow row = m_shown.at(index);
    row.tap(m_screen);
}

void MenuRows::holdAt(int index)
{
    if (!mayAct(index) || !m_shown.at(index).hasHold())
        return;
    const MenuRow row = m_shown.at(index);
    // Set before the reaction runs: if that rebuilds the list, rebuild() clears the index again.
    // Set afterwards, it would point into the new list.
    if (m_tiles)
        m_heldIndex = index;
    row.hold(m_screen);
}
