/*
 * Draws a spinner turned by an angle that a timer advances while the box is shown. An event filter
 * on the parent keeps the box in the middle as the parent resizes. Showing starts the timer and
 * hiding stops it, so a hidden indicator costs no wake-ups.
 */
#include "BusyIndicatorContainer.h"

#include "skins/ArtLibrary.h"
#include "skins/StyleSheet.h"

#include <QEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimerEvent>

namespace {
constexpr int SPINNER_SIZE = 56;
constexpr int FRAME_MS = 33;
// A full turn takes 360 / 12 = 30 steps of 33 ms, about one second.
constexpr int STEP_DEGREES = 12;
} // namespace

BusyIndicatorContainer::BusyIndicatorContainer(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("busyIndicator"));
    StyleSheet::setStyleName(this, QStringLiteral("busyFrame"));
    setFixedSize(SIZE, SIZE);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Installed here and nowhere else, so the parent must be given at construction for its resizes
    // to be followed.
    if (parent)
        parent->installEventFilter(this);
    centre();
}

void BusyIndicatorContainer::centre()
{
    // In a 400 x 300 parent the box goes to (150, 100). A parent smaller than the box gives
    // negative positions, so it overhangs evenly.
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
}

bool BusyIndicatorContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centre();
    return QFrame::eventFilter(watched, event);
}

void BusyIndicatorContainer::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    centre();
    // Zero means no timer runs. Show events can repeat, for instance when a window is restored,
    // and a second timer would be lost track of.
    if (!m_timer)
        m_timer = startTimer(FRAME_MS);
}

void BusyIndicatorContainer::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    if (m_timer) {
        killTimer(m_timer);
        m_timer = 0;
    }
}

void BusyIndicatorContainer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer)
        return QFrame::timerEvent(event);
    // Wraps to stay within 0 to 359: 348 + 12 gives 0.
    m_angle = (m_angle + STEP_DEGREES) % 360;
    update();
}

void BusyIndicatorContainer::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const auto spinner = ArtLibrary::drawing(QStringLiteral("busy_spinner"));
    if (!spinner)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the box, so the rotation turns the spinner about its own
    // centre.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    spinner->render(&painter, QRectF(-SPINNER_SIZE / 2.0, -SPINNER_SIZE / 2.0, SPINNER_SIZE, SPINNER_SIZE));
}
