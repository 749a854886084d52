#include "UpdateStableDataGrid.h"

#include <QScrollBar>

UpdateStableDataGrid::UpdateStableDataGrid(QWidget *parent) : QTableView(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void UpdateStableDataGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Read here rather than from the bar's signal: a skin may give the grid another bar.
    scrollPositionChanged(verticalScrollBar()->value());
}

void UpdateStableDataGrid::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    // The view's own handlers run first (they move the bar to the top); ours put it back.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &UpdateStableDataGrid::markRestorePending);
    connect(model, &QAbstractItemModel::modelReset, this, &UpdateStableDataGrid::restoreScrollPosition);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &UpdateStableDataGrid::markRestorePending);
    connect(model, &QAbstractItemModel::layoutChanged, this, &UpdateStableDataGrid::restoreScrollPosition);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            &UpdateStableDataGrid::markRestorePending);
    connect(model, &QAbstractItemModel::rowsInserted, this, &UpdateStableDataGrid::restoreScrollPosition);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &UpdateStableDataGrid::markRestorePending);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &UpdateStableDataGrid::restoreScrollPosition);
}

void UpdateStableDataGrid::scrollPositionChanged(int value)
{
    if (!m_restorePending)
        m_scrollPosition = value;
}

void UpdateStableDataGrid::markRestorePending()
{
    m_restorePending = true;
}

void UpdateStableDataGrid::restoreScrollPosition()
{
    // The range follows the new rows first, so the remembered position is not cut short.
    updateGeometries();
    verticalScrollBar()->setValue(m_scrollPosition);
    m_restorePending = false;
}
