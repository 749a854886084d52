#pragma once

#include <QRectF>

class QPainter;

// The thumb of a vertical scroll bar: one rounded rectangle, lighter than the track. Its states
// change nothing.
class VScrollBarThumbSkin {
public:
    static void paint(QPainter &painter, const QRectF &rect);
};
