/*
 * Base of the list rows: it turns mouse events into tapped() and held(), and paints the highlight
 * and the separator. The handlers keep the hovered, pressed and hold flags and ask for a repaint;
 * paintEvent() derives the look from those flags, the selection and the owner list. Subclasses
 * fill the label in setData() and may place their parts in layoutLabels(), which runs on each
 * resize.
 */
#include "ItemRenderer.h"

#include "components/MySolvaneList.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
const QColor ACCENT(0x00CCF8);
const QColor SEPARATOR(0x26303B);
} // namespace

ItemRenderer::ItemRenderer(QWidget *parent) : QWidget(parent), m_labelDisplay(new QLabel(this))
{
    setFixedHeight(ROW_HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
}

void ItemRenderer::setData(const QVariant &item)
{
    m_data = item;
}

// Texts are trimmed and lower-cased first, so " False " is false, while a text such as "no" is
// true.
bool ItemRenderer::toBoolean(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return !(text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0"));
    }
    return value.toBool();
}

// The timer is made on the first call and reused, so a row without a hold time has none. A
// negative time counts as 0, and a hold already running is stopped.
void ItemRenderer::setHoldTime(int ms)
{
    m_holdTime = std::max(ms, 0);
    if (!m_holdTimer) {
        m_holdTimer = new QTimer(this);
        m_holdTimer->setSingleShot(true);
        connect(m_holdTimer, &QTimer::timeout, this, [this] {
            // Set before the signal, so the release that follows is not taken for a tap.
            m_holdFired = true;
            emit held();
        });
    }
    m_holdTimer->setInterval(m_holdTime);
    stopHold();
}

void ItemRenderer::stopHold()
{
    if (m_holdTimer)
        m_holdTimer->stop();
}

void ItemRenderer::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QString ItemRenderer::currentState() const
{
    // Selection outranks hover and press.
    if (m_selected)
        return STATE_SELECTED;
    return (m_hovered || m_pressed) ? STATE_HOVERED : STATE_NORMAL;
}

bool ItemRenderer::showsHighlight() const
{
    if (!drawsHighlight() || !isEnabled())
        return false;
    if (m_owner && !m_owner->isSelectable())
        return false;
    return m_selected || m_pressed || m_hovered;
}

void ItemRenderer::setLabelColor(const QColor &color)
{
    StyleSheet::setComputedLook(m_labelDisplay, color);
}

void ItemRenderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (showsHighlight()) {
        // Selected and pressed share the strong look, a 20% accent tint with a bar 3 pixels wide
        // at the left; hover alone gets 5% white.
        const bool strong = m_selected || m_pressed;
        QColor fill = strong ? ACCENT : QColor(Qt::white);
        fill.setAlphaF(strong ? 0.2 : 0.05);
        painter.fillRect(rect(), fill);
        if (strong)
            painter.fillRect(QRect(0, 0, 3, height()), ACCENT);
    }
    painter.fillRect(QRect(16, height() - 1, width() - 16, 1), SEPARATOR);
}

void ItemRenderer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void ItemRenderer::layoutLabels()
{
    // The bottom pixel is left to the separator: in a row 39 high the label takes 38 and the line
    // lies at y = 38.
    m_labelDisplay->setGeometry(rect().adjusted(16, 0, -12, -1));
}

QSize ItemRenderer::sizeHint() const
{
    // The 28 is the label's left margin of 16 plus its right margin of 12.
    return QSize(std::max(112, m_labelDisplay->sizeHint().width() + 28), ROW_HEIGHT);
}

void ItemRenderer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_holdFired = false;
    // The timer exists whenever the hold time is above 0, since setHoldTime() sets both.
    if (m_holdTime > 0)
        m_holdTimer->start();
    update();
    event->accept();
}

void ItemRenderer::mouseMoveEvent(QMouseEvent *event)
{
    // Leaving the row ends the press for good: coming back with the button still down does not
    // restore it, so that release is no tap.
    if (m_pressed && !rect().contains(event->position().toPoint())) {
        m_pressed = false;
        stopHold();
        update();
    }
    event->accept();
}

void ItemRenderer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Read before it is cleared, as the tap test below still needs it.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    stopHold();
    update();
    event->accept();
    // A scroll that took over the drag releases far outside the row: that is no tap; nor is the
    // release of a completed hold.
    if (wasPressed && !m_holdFired && rect().contains(event->position().toPoint()))
        emit tapped();
}

void ItemRenderer::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void ItemRenderer::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_pressed = false;
    stopHold();
    update();
}

void ItemRenderer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A disabled widget gets no mouse release, so a press under way is dropped here instead of
    // staying lit.
    if (event->type() == QEvent::EnabledChange) {
        m_pressed = false;
        stopHold();
        update();
    }
}
