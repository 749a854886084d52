#pragma once

class QScroller;
class QWidget;

// The one touch-scrolling set-up of the application: a left-button (and touch) drag scrolls, and
// presses reach the controls at once, so pressed looks and long holds start without a delay.
class TouchScrolling {
public:
    // Scrolls the widget by dragging; for a scroll area its viewport takes the gesture.
    // Returns the scroller (owned by Qt).
    static QScroller *enable(QWidget *widget);
    static void disable(QWidget *widget);
};
