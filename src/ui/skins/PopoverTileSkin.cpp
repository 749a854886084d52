/*
 * Lays items out as a scrollable grid of equal tiles. setItems and setGrid both end in rebuild,
 * which pads the source items, replaces the tiles and sizes them; resizeEvent only sizes them
 * again. The undecorated source list is kept apart from the padded one, so fillers never pile up
 * from one rebuild to the next.
 */
#include "PopoverTileSkin.h"

#include "components/PopoverTileItemRenderer.h"
#include "components/TouchScrolling.h"

#include <QGridLayout>

PopoverTileSkin::PopoverTileSkin(QWidget *parent) : QScrollArea(parent), m_grid(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setProperty("styleName", QStringLiteral("tileList"));
    m_grid->setObjectName(QStringLiteral("dataGroup"));
    m_grid->setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    m_layout = new QGridLayout(m_grid);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The grid's layout is installed before this call, as QScrollArea requires; the scroll area
    // then owns the grid.
    setWidget(m_grid);
    TouchScrolling::enable(this);
}

void PopoverTileSkin::setGrid(int columns, int rows)
{
    // At least one column and one row, because both are used as divisors later.
    m_columns = std::max(1, columns);
    m_rows = std::max(1, rows);
    rebuild();
}

QList<TargetItem> PopoverTileSkin::decorateItems(const QList<TargetItem> &items, int columns, int rows)
{
    const int c = std::max(1, columns);
    const int r = std::max(1, rows);
    QList<TargetItem> padded = items;
    const int n = int(padded.size());
    // Completes the last row: with 4 columns, 9 items get 3 fillers and 5 items also get 3. The
    // outer remainder makes it zero when the row is already full.
    for (int i = 0; i < (c - n % c) % c; ++i)
        padded.append(TargetItem::filler());
    // Fills up the visible grid: with 4 columns and 2 rows an empty list gets 8 fillers, while 12
    // entries stay 12 and make a third row.
    while (padded.size() < qsizetype(c) * r)
        padded.append(TargetItem::filler());
    const int total = int(padded.size());
    for (int i = 0; i < total; ++i) {
        TargetItem::RenderMetrics m;
        m.isFirstColumn = i % c == 0;
        m.isLastColumn = i % c == c - 1;
        m.isFirstRow = i < c;
        // Holds for the last c entries only, as the total is a multiple of c by now.
        m.isLastRow = i + c >= total;
        m.columnCount = c;
        padded[i].renderMetrics = m;
    }
    return padded;
}

void PopoverTileSkin::setItems(const QList<TargetItem> &items)
{
    m_source = items;
    rebuild();
}

void PopoverTileSkin::rebuild()
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_items = decorateItems(m_source, m_columns, m_rows);
    for (int i = 0; i < int(m_items.size()); ++i) {
        auto *tile = new PopoverTileItemRenderer(m_grid);
        tile->setItem(m_items.at(i));
        // Ignoring the tile's own width lets the equal column stretches alone decide how wide it
        // is.
        tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_layout->addWidget(tile, i / m_columns, i % m_columns);
        const TargetItem item = m_items.at(i);
        // The lambda holds its own copy of the item, so it does not depend on m_items or an index
        // into it. Clicks on items that are not enabled are dropped here.
        connect(tile, &QAbstractButton::clicked, this, [this, item] {
            if (item.enabled)
                emit itemClicked(item);
        });
        m_tiles.append(tile);
    }
    for (int c = 0; c < m_columns; ++c)
        m_layout->setColumnStretch(c, 1);
    sizeTiles();
}

void PopoverTileSkin::sizeTiles()
{
    // Tiles share the visible height by the visible row count; more rows scroll.
    const int tileHeight = std::max(60, viewport()->height() / m_rows);
    for (PopoverTileItemRenderer *tile : std::as_const(m_tiles))
        tile->setFixedHeight(tileHeight);
}

void PopoverTileSkin::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    sizeTiles();
}
