/*
 * Paints the first column of the sensor grid. The row record, the band behind group lines and the
 * text drawing come from SensorsStatusValueGIR; what is worked out here is the place of each
 * piece, by moving one x position to the right from icon to mark to name.
 */
#include "SensorsStatusNameGIR.h"

#include "skins/ArtLibrary.h"
#include "views/sensors/SensorsStatusValueGIR.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
void paintArt(QPainter *painter, const QString &artName, const QRect &box)
{
    // Art that has no drawing leaves its box empty, and the rest of the cell is still painted.
    if (const std::shared_ptr<QSvgRenderer> drawing = ArtLibrary::drawing(artName))
        drawing->render(painter, QRectF(box));
}
} // namespace

SensorsStatusNameGIR::SensorsStatusNameGIR(QObject *parent) : QStyledItemDelegate(parent) {}

void SensorsStatusNameGIR::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    const SensorsStatusGrid::Row *row = SensorsStatusValueGIR::rowOf(index);
    if (!row)
        return;
    const QRect rect = option.rect;
    SensorsStatusValueGIR::paintBackground(painter, rect, *row);
    int left = rect.left() + 6;
    if (!row->isGroupRow()) {
        paintArt(painter, row->nameArt(),
                 QRect(left, rect.top() + (rect.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE));
        // Counted from the cell's left edge, the icon covers 6 to 30, the mark starts at 36 and
        // the name at 60; a group line skips all this and its name starts at 6.
        left += ICON_SIZE + 6;
        if (row->isFavorite)
            paintArt(painter, SensorsStatusGrid::ART_FAVORITE,
                     QRect(left, rect.top() + (rect.height() - MARK_SIZE) / 2, MARK_SIZE, MARK_SIZE));
        // The names line up whether a mark is there or not.
        left += MARK_SIZE + 8;
    }
    SensorsStatusValueGIR::paintText(painter, option,
                                     QRect(left, rect.top(), rect.right() - left - 4, rect.height()),
                                     row->name, row->color(), Qt::AlignLeft | Qt::AlignVCenter);
}
