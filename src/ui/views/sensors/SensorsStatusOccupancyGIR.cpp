/*
 * Paints the occupancy column of the sensor grid: the band of a group line first, then either a
 * centred picture or the row's occupancy text. Row lookup, band and text drawing are those of
 * SensorsStatusValueGIR, so this column looks like its neighbours.
 */
#include "SensorsStatusOccupancyGIR.h"

#include "skins/ArtLibrary.h"
#include "views/sensors/SensorsStatusValueGIR.h"

#include <QPainter>
#include <QSvgRenderer>

SensorsStatusOccupancyGIR::SensorsStatusOccupancyGIR(QObject *parent) : QStyledItemDelegate(parent) {}

void SensorsStatusOccupancyGIR::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const SensorsStatusGrid::Row *row = SensorsStatusValueGIR::rowOf(index);
    if (!row)
        return;
    const QRect rect = option.rect;
    SensorsStatusValueGIR::paintBackground(painter, rect, *row);
    const QString art = row->occupancyArt();
    if (!art.isEmpty()) {
        if (const std::shared_ptr<QSvgRenderer> drawing = ArtLibrary::drawing(art)) {
            // In a cell 118 wide the picture starts (118 - 26) / 2 = 46 pixels in.
            const QRect box(rect.left() + (rect.width() - ICON_SIZE) / 2,
                            rect.top() + (rect.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE);
            drawing->render(painter, QRectF(box));
        }
        // A row that names a picture does not fall back to its text, even when no drawing was
        // found.
        return;
    }
    SensorsStatusValueGIR::paintText(painter, option, rect, row->text(SensorsStatusGrid::Column::Occupancy),
                                     row->color(), Qt::AlignCenter);
}
