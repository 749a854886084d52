/*
 * Paints the track as a borderless pill; a width of 8 gives a corner radius of 4.
 */
#include "VScrollBarTrackSkin.h"

#include <QPainter>

void VScrollBarTrackSkin::paint(QPainter &painter, const QRectF &rect)
{
    const qreal radius = rect.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QRgb(0x0E141B)));
    painter.drawRoundedRect(rect, radius, radius);
}
