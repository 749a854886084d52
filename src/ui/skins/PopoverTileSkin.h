#pragma once

#include "views/home/TargetItem.h"

#include <QList>
#include <QScrollArea>

class PopoverTileItemRenderer;
class QGridLayout;

// The look of the chooser list: its items as a grid of tiles, padded with empty tiles so the last
// row and the visible grid are full. A tap on a tile that can be chosen announces the item.
class PopoverTileSkin final : public QScrollArea {
    Q_OBJECT
public:
    explicit PopoverTileSkin(QWidget *parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    void setGrid(int columns, int rows);

    // Pads the items for a grid of C columns and R visible rows and marks each with its place.
    static QList<TargetItem> decorateItems(const QList<TargetItem> &items, int columns, int rows);

    // Shows fresh tiles for the items (decorated first).
    void setItems(const QList<TargetItem> &items);
    const QList<TargetItem> &items() const { return m_items; }
    QList<PopoverTileItemRenderer *> tiles() const { return m_tiles; }

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // A tile that can be chosen was tapped.
    void itemClicked(const TargetItem &item);

private:
    void rebuild();
    void sizeTiles();

    int m_columns = 4;
    int m_rows = 2;
    QList<TargetItem> m_source;
    QList<TargetItem> m_items;
    QList<PopoverTileItemRenderer *> m_tiles;
    QWidget *m_grid;
    QGridLayout *m_layout;
};
