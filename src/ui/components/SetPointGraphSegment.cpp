/*
 * Draws one bar as a bordered rounded box with a smaller rounded fill inside it. The setters for
 * padding, radius and fill colour, and a resize, only raise a flag and ask for a repaint;
 * paintEvent then rebuilds the cached inner rectangle, radius and colour once, however many of
 * them changed in between.
 */
#include "SetPointGraphSegment.h"

#include "skins/StyleSheet.h"

#include <QPainter>
#include <QStyle>

SetPointGraphSegment::SetPointGraphSegment(QWidget *parent) : QFrame(parent)
{
    resize(48, 12);
    StyleSheet::setStyleName(this, QStringLiteral("setPointGraphSegment"));
    // Fills the cache before the first paint: padding 2 and radius 4 on a 48 by 12 box give a 44
    // by 8 fill with radius 2.
    redrawInnerFill();
}

void SetPointGraphSegment::setPadding(qreal padding)
{
    m_padding = padding;
    m_paddingChanged = true;
    update();
}

void SetPointGraphSegment::setCornerRadius(qreal radius)
{
    m_cornerRadius = radius;
    m_radiusChanged = true;
    update();
}

void SetPointGraphSegment::setFillColor(const QColor &color)
{
    m_fillColor = color;
    m_fillChanged = true;
    update();
}

void SetPointGraphSegment::setCurrentState(const QString &state)
{
    // Unknown names are ignored, so the state is one of the two constants.
    if (state == m_currentState || (state != STATE_DEFAULT && state != STATE_SELECTED))
        return;
    m_currentState = state;
    // The sheet picks its values by [currentState=...]; polishing again applies them.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void SetPointGraphSegment::redrawInnerFill()
{
    const qreal p = m_padding;
    m_innerFillRect = QRectF(p, p, width() - 2 * p, height() - 2 * p);
    // Keeps the inner corner concentric with the outer one; a padding above the radius gives
    // square corners, not a negative radius.
    m_innerFillRadius = std::max<qreal>(0, m_cornerRadius - p);
    m_innerFillColor = m_fillColor;
    // The fill is painted opaque, whatever alpha the colour came with.
    m_innerFillColor.setAlphaF(1.0);
    m_radiusChanged = m_paddingChanged = m_fillChanged = false;
    ++m_innerFillRedraws;
}

void SetPointGraphSegment::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The inner rectangle is derived from the widget's size, so a new size makes it as stale as a
    // new padding does.
    m_paddingChanged = true;
    update();
}

void SetPointGraphSegment::paintEvent(QPaintEvent *)
{
    if (m_radiusChanged || m_paddingChanged || m_fillChanged)
        redrawInnerFill();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The segment's own border and background, with the outer corner radius.
    painter.setPen(QPen(m_borderColor, 1));
    painter.setBrush(m_backgroundColor);
    // The half-pixel inset keeps the one-pixel stroke wholly inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_cornerRadius, m_cornerRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_innerFillColor);
    // A padding of half the height or more leaves no fill: 12 - 2 * 6 is 0.
    if (!m_innerFillRect.isEmpty())
        painter.drawRoundedRect(m_innerFillRect, m_innerFillRadius, m_innerFillRadius);
}
