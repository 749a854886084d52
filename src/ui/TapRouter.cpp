/*
 * Turns raw mouse events, seen application-wide before their widgets get them, into taps on
 * screens. A left press records its target and screen if tapScreen() finds an active one; moving
 * too far drops the record; the release checks it, clears it and queues
 * NavigatorScreen::deliverTap(). One press is tracked at a time.
 */
#include "TapRouter.h"

#include "NavigatorScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScroller>
#include <QWidget>

TapRouter::TapRouter(QObject *parent) : QObject(parent) {}

void TapRouter::install()
{
    // The router is a child of the application and goes with it; the pointer then turns null, so
    // an install() under a later application object makes a new one.
    static QPointer<TapRouter> router;
    if (router || !qApp)
        return;
    router = new TapRouter(qApp);
    qApp->installEventFilter(router);
}

bool TapRouter::stopsTap(const QWidget *widget)
{
    return widget && widget->property("stopsTap").toBool();
}

NavigatorScreen *TapRouter::tapScreen(QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (stopsTap(w))
            return nullptr;
        // The innermost screen decides: when it is not active the tap is dropped, not offered to a
        // screen further out.
        if (auto *screen = qobject_cast<NavigatorScreen *>(w))
            return screen->isActiveScreen() ? screen : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool TapRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a quick pair as a double click; without this case every second
    // fast tap would be lost.
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            pressed(static_cast<QWidget *>(watched), mouse->globalPosition(), mouse->timestamp());
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Strictly more than the drag distance ends the tap: with a distance of 10, a move of (6,
        // 4) still counts and (6, 5) does not. Moving back does not revive it.
        if (m_tracking &&
            (mouse->globalPosition() - m_pressPos).manhattanLength() > QApplication::startDragDistance())
            reset();
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            released(static_cast<QWidget *>(watched), mouse->globalPosition());
        break;
    }
    default:
        break;
    }
    // Nothing is consumed, so controls work as they would without the filter.
    return false;
}

void TapRouter::pressed(QWidget *target, const QPointF &globalPos, quint64 timestamp)
{
    // An ignored press travels on to the parents: only the widget first pressed counts.
    if (m_tracking && m_target && m_target != target && target->isAncestorOf(m_target) &&
        timestamp == m_pressTimestamp)
        return;
    reset();
    NavigatorScreen *screen = tapScreen(target);
    if (!screen)
        return;
    m_target = target;
    m_screen = screen;
    m_pressPos = globalPos;
    m_pressTimestamp = timestamp;
    m_tracking = true;
}

void TapRouter::released(QWidget *target, const QPointF &globalPos)
{
    // An ignored release travels to the parents as well; the first one has cleared the tracking,
    // so one press gives at most one tap.
    if (!m_tracking)
        return;
    const bool sameTarget = target == m_target;
    const bool inside = m_target && m_target->rect().contains(m_target->mapFromGlobal(globalPos).toPoint());
    const bool tap = sameTarget && inside && !scrollerMoving() && m_screen && m_screen->isActiveScreen();
    // Copied first, because reset() clears the members that the queued call needs.
    QPointer<NavigatorScreen> screen = m_screen;
    QPointer<QWidget> tapTarget = m_target;
    reset();
    if (!tap)
        return;
    // After the control has handled its own release, as a tap rises from the control to the screen.
    QMetaObject::invokeMethod(
        screen,
        [screen, tapTarget] {
            if (screen && tapTarget)
                screen->deliverTap(tapTarget);
        },
        Qt::QueuedConnection);
}

bool TapRouter::scrollerMoving() const
{
    for (QWidget *w = m_target; w; w = w->parentWidget()) {
        // Asked first because QScroller::scroller() would create a scroller for a widget that has
        // none.
        if (QScroller::hasScroller(w)) {
            const QScroller::State state = QScroller::scroller(w)->state();
            if (state == QScroller::Dragging || state == QScroller::Scrolling)
                return true;
        }
        if (w == m_screen)
            break;
    }
    return false;
}

void TapRouter::reset()
{
    m_tracking = false;
    m_target.clear();
    m_screen.clear();
}
