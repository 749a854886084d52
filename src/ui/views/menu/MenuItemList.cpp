/*
 * Builds a cell per menu item, keeps the selection and places the cells as a centred grid. A press
 * makes a cell ask for selection; the list marks it, clears the others and then reports the press,
 * while regular and hidden activations pass straight through as signals. New items and each resize
 * lead to layoutCells(), which computes the positions and the grid's size itself.
 */
#include "MenuItemList.h"

#include "components/TouchScrolling.h"
#include "skins/StyleSheet.h"
#include "views/menu/MenuItemRenderer.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace {
constexpr int CELL_WIDTH = 168;
constexpr int CELL_HEIGHT = 112;
constexpr int SPACING = 14;
} // namespace

MenuItemList::MenuItemList(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("list"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    StyleSheet::setStyleName(this, QStringLiteral("menuList"));
    viewport()->setAutoFillBackground(false);
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("menuGrid"));
    m_grid->setAutoFillBackground(false);
    setWidget(m_grid);
    TouchScrolling::enable(this);
}

// Deletes the old cells at once, so pointers from renderers() or rendererFor() become invalid, and
// it must not be called while one of those cells is emitting a signal.
void MenuItemList::setDataProvider(const QList<MenuItem> &items)
{
    qDeleteAll(m_renderers);
    m_renderers.clear();
    m_items = items;
    m_selectedIndex = -1;
    for (const MenuItem &item : items) {
        auto *cell = new MenuItemRenderer(m_grid);
        cell->setData(item);
        connect(cell, &MenuItemRenderer::regularFeatureActivated, this,
                &MenuItemList::regularFeatureActivated);
        connect(cell, &MenuItemRenderer::hiddenFeatureActivated, this, &MenuItemList::hiddenFeatureActivated);
        connect(cell, &MenuItemRenderer::selectRequested, this, [this](MenuItemRenderer *r) {
            // Selected before cellPressed goes out, so listeners already see the new
            // selectedIndex().
            setSelectedIndex(int(m_renderers.indexOf(r)));
            emit cellPressed(r);
        });
        connect(cell, &MenuItemRenderer::deselectRequested, this, [this](MenuItemRenderer *r) {
            // A cell that has since lost the selection must not clear another cell's.
            if (m_renderers.indexOf(r) == m_selectedIndex)
                setSelectedIndex(-1);
        });
        cell->show();
        m_renderers.append(cell);
    }
    layoutCells();
}

MenuItemRenderer *MenuItemList::rendererFor(int id) const
{
    for (MenuItemRenderer *cell : m_renderers) {
        if (cell->data() && cell->data()->id() == id)
            return cell;
    }
    return nullptr;
}

int MenuItemList::selectedIndex() const
{
    return m_selectedIndex;
}

// An index out of range counts as -1 and deselects all cells.
void MenuItemList::setSelectedIndex(int index)
{
    if (index < -1 || index >= m_renderers.size())
        index = -1;
    m_selectedIndex = index;
    for (int i = 0; i < m_renderers.size(); ++i)
        m_renderers.at(i)->setSelected(i == index);
}

void MenuItemList::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutCells();
}

void MenuItemList::layoutCells()
{
    const int available = viewport()->width();
    const int count = int(m_renderers.size());
    // The added SPACING makes up for the gap the last column lacks: a width of 1100 gives 1114 /
    // 182 = 6 columns. For 14 items that means 3 rows, and then (14 + 2) / 3 = 5 columns.
    int columns = qMax(1, (available + SPACING) / (CELL_WIDTH + SPACING));
    // Balanced rows: 14 items as 5 + 5 + 4 rather than 6 + 6 + 2.
    if (count > 0) {
        const int rows = (count + columns - 1) / columns;
        columns = (count + rows - 1) / rows;
    }
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const int gridWidth = columns * CELL_WIDTH + (columns - 1) * SPACING;
    const int gridHeight = rows * CELL_HEIGHT + qMax(0, rows - 1) * SPACING;
    const int left = qMax(0, (available - gridWidth) / 2);
    const int top = qMax(0, (viewport()->height() - gridHeight) / 2);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // The last row is centred under the others.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        // Each missing cell shifts the row by half a step: 4 cells in 5 columns move right by 182
        // / 2 = 91.
        const int rowLeft = left + (columns - inRow) * (CELL_WIDTH + SPACING) / 2;
        m_renderers.at(i)->setGeometry(rowLeft + column * (CELL_WIDTH + SPACING),
                                       top + row * (CELL_HEIGHT + SPACING), CELL_WIDTH, CELL_HEIGHT);
    }
    m_grid->resize(qMax(available, gridWidth), qMax(viewport()->height(), top + gridHeight));
}
