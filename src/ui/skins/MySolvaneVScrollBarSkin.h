#pragma once

#include <QRect>

class QPainter;
class QScrollBar;

// The look of the lists' vertical scroll bar: a slim track with its thumb, and no arrow buttons
// (lists scroll by dragging). Its states ("inactive", "disabled", "normal") change nothing.
class MySolvaneVScrollBarSkin {
public:
    static constexpr int WIDTH = 12;

    // Draws the bar: the track over the groove, the thumb over the slider (the whole track while
    // everything fits).
    static void paint(QPainter &painter, const QRect &groove, const QRect &thumb, const QScrollBar &bar);
};
