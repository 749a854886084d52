#pragma once

#include "views/menu/MenuItem.h"

#include <QList>
#include <QScrollArea>

class MenuItemRenderer;

// The main menu's list: one MenuItemRenderer per item, laid out as a grid of tiles that scrolls
// by dragging when the screen is too small for it. It keeps the selected cell and passes the
// cells' events on, so the menu listens in one place.
class MenuItemList final : public QScrollArea {
    Q_OBJECT
public:
    explicit MenuItemList(QWidget *parent = nullptr);

    QList<MenuItem> dataProvider() const { return m_items; }
    // Makes one cell per item, in order.
    void setDataProvider(const QList<MenuItem> &items);

    QList<MenuItemRenderer *> renderers() const { return m_renderers; }
    // The cell showing the item with this id; null when there is none.
    MenuItemRenderer *rendererFor(int id) const;

    // -1 when no cell is selected.
    int selectedIndex() const;
    void setSelectedIndex(int index);

signals:
    // A press on a cell starts (a tap or a hold follows).
    void cellPressed(MenuItemRenderer *itemRenderer);
    void regularFeatureActivated(const MenuItem &item, MenuItemRenderer *itemRenderer);
    void hiddenFeatureActivated(const MenuItem &item, MenuItemRenderer *itemRenderer);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();

    QWidget *m_grid;
    QList<MenuItem> m_items;
    QList<MenuItemRenderer *> m_renderers;
    int m_selectedIndex = -1;
};
