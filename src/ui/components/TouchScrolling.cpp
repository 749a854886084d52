/*
 * Turns drag scrolling on and off through QScroller. Both calls resolve the same target first, so
 * disable releases the very widget that enable grabbed.
 */
#include "TouchScrolling.h"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace {

QWidget *gestureTarget(QWidget *widget)
{
    // The viewport is the child that receives the mouse events over a scroll area's content.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area->viewport();
    return widget;
}

} // namespace

QScroller *TouchScrolling::enable(QWidget *widget)
{
    // A null widget yields a null scroller, so callers that use the result must allow for it.
    if (!widget)
        return nullptr;
    QWidget *target = gestureTarget(widget);
    QScroller::grabGesture(target, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(target);
    // This is a copy; the metrics set on it take effect only once setScrollerProperties hands it
    // back.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    // No rubber band past the ends: lists stop at their first and last row.
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
    return scroller;
}

void TouchScrolling::disable(QWidget *widget)
{
    if (widget)
        QScroller::ungrabGesture(gestureTarget(widget));
}
