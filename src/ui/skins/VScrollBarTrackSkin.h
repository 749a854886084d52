#pragma once

#include <QRectF>

class QPainter;

// The track of a vertical scroll bar: one rounded dark rectangle. Its states change nothing.
class VScrollBarTrackSkin {
public:
    static void paint(QPainter &painter, const QRectF &rect);
};
