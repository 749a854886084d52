/*
 * Watches a group of widgets and offers their left-button events to a handler, whose answer
 * decides whether the widget still gets the event.
 */
#include "CaptureTapFilter.h"

#include <QMouseEvent>
#include <QWidget>

CaptureTapFilter::CaptureTapFilter(QWidget *group, Handler handler)
    : QObject(group), m_handler(std::move(handler))
{
    group->installEventFilter(this);
    // Covers nested widgets at any depth, but not those added to the group later.
    for (QWidget *part : group->findChildren<QWidget *>())
        part->installEventFilter(this);
}

bool CaptureTapFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && watched->isWidgetType() &&
            m_handler)
            return m_handler(static_cast<QWidget *>(watched), event);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
