/*
 * Paints the thumb as a borderless pill: half the width as radius rounds both ends fully.
 */
#include "VScrollBarThumbSkin.h"

#include <QPainter>

void VScrollBarThumbSkin::paint(QPainter &painter, const QRectF &rect)
{
    const qreal radius = rect.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QRgb(0x56657A)));
    painter.drawRoundedRect(rect, radius, radius);
}
