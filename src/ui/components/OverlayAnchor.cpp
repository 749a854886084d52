/*
 * Works out one rectangle for the pop-up in its parent's coordinates and applies it. place()
 * starts from the middle of the host, moves beside the anchor when that is visible, then clamps to
 * the margin, recentres on another widget if asked, and finally steps off the widgets to keep
 * clear. The event filter and both setters end in place(), so the position is recomputed from
 * scratch and nothing carries over between calls.
 */
#include "OverlayAnchor.h"

#include <QEvent>
#include <QWidget>

namespace {
constexpr int MARGIN = 8;
} // namespace

// The host is the overlay's parent at this moment; a later change of parent is not followed.
// Without a parent place() does nothing.
OverlayAnchor::OverlayAnchor(QWidget *overlay, QWidget *anchor, Placement placement)
    : QObject(overlay), m_overlay(overlay), m_anchor(anchor), m_host(overlay->parentWidget()),
      m_placement(placement)
{
    overlay->installEventFilter(this);
    if (m_host)
        m_host->installEventFilter(this);
}

void OverlayAnchor::place()
{
    if (!m_overlay || !m_host)
        return;
    // The 8-pixel margin on both sides caps the size: a host 400 wide allows at most 384, even if
    // the minimum size is larger.
    const QSize size = m_overlay->sizeHint()
                           .expandedTo(m_overlay->minimumSize())
                           .boundedTo(m_host->size() - QSize(2 * MARGIN, 2 * MARGIN));
    QRect anchorRect;
    if (m_anchor && m_anchor->isVisible())
        anchorRect = QRect(m_anchor->mapTo(m_host, QPoint(0, 0)), m_anchor->size());
    // Stays in force for Centered and when the anchor is gone or hidden, since anchorRect is then
    // invalid. mapTo() needs the anchor to lie inside the host.
    QPoint at((m_host->width() - size.width()) / 2, (m_host->height() - size.height()) / 2);
    if (anchorRect.isValid()) {
        switch (m_placement) {
        case Above:
            at = QPoint(anchorRect.left(), anchorRect.top() - GAP - size.height());
            break;
        case Below:
            at = QPoint(anchorRect.left(), anchorRect.bottom() + GAP);
            break;
        case LeftOf:
            at = QPoint(anchorRect.left() - GAP - size.width(), anchorRect.center().y() - size.height() / 2);
            break;
        case RightOf:
            at = QPoint(anchorRect.right() + 1 + GAP, anchorRect.center().y() - size.height() / 2);
            // Flips only if the left side has room; otherwise the clamp below pulls it back in.
            if (at.x() + size.width() > m_host->width() - MARGIN &&
                anchorRect.left() - GAP - size.width() >= MARGIN)
                at.setX(anchorRect.left() - GAP - size.width());
            break;
        case Centered:
            break;
        }
    }
    // qMax keeps the upper bound from falling below the lower one, which qBound requires.
    at.setX(qBound(MARGIN, at.x(), qMax(MARGIN, m_host->width() - MARGIN - size.width())));
    at.setY(qBound(MARGIN, at.y(), qMax(MARGIN, m_host->height() - MARGIN - size.height())));
    if (m_centredOn && m_centredOn->isVisible() && anchorRect.isValid() &&
        (m_placement == LeftOf || m_placement == RightOf))
        at.setY(m_centredOn->mapTo(m_host, QPoint(0, 0)).y() + (m_centredOn->height() - size.height()) / 2);
    // Needed again because the recentring above may have left the margins.
    at.setY(qBound(MARGIN, at.y(), qMax(MARGIN, m_host->height() - MARGIN - size.height())));
    for (const QPointer<QWidget> &clear : std::as_const(m_keepClear)) {
        if (!clear || !clear->isVisible())
            continue;
        const QRect clearRect(clear->mapTo(m_host, QPoint(0, 0)), clear->size());
        if (!QRect(at, size).intersects(clearRect))
            continue;
        // With a host 600 high, a pop-up 200 high and a widget covering rows 300 to 339, the
        // pop-up moves to 348 and ends at 548, within 592.
        if (clearRect.bottom() + 1 + GAP + size.height() <= m_host->height() - MARGIN)
            at.setY(clearRect.bottom() + 1 + GAP);
        else if (clearRect.top() - GAP - size.height() >= MARGIN)
            at.setY(clearRect.top() - GAP - size.height());
    }
    m_overlay->setGeometry(QRect(at, size));
}

void OverlayAnchor::setCentredOn(QWidget *widget)
{
    m_centredOn = widget;
    place();
}

void OverlayAnchor::setKeepClear(const QList<QWidget *> &widgets)
{
    m_keepClear.clear();
    for (QWidget *widget : widgets)
        m_keepClear.append(widget);
    place();
}

bool OverlayAnchor::eventFilter(QObject *watched, QEvent *event)
{
    // Shown, grown new content, or the screen resized.
    if ((watched == m_overlay && (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)) ||
        (watched == m_host && event->type() == QEvent::Resize && m_overlay && m_overlay->isVisible()))
        place();
    return QObject::eventFilter(watched, event);
}
