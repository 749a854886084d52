/*
 * Paints a rounded box behind a word-wrapped label and keeps two sets of colours: the resting ones
 * and the ones shown now. Subclasses store the resting set with setRestingLook, change the shown
 * set with setFill and setStroke, and go back with resetToResting. Painting reads only the shown
 * set.
 */
#include "FlatToggleSkin.h"

#include <QLabel>
#include <QPainter>

FlatToggleSkin::FlatToggleSkin(QWidget *parent) : Skin(parent), m_labelDisplay(new QLabel(this))
{
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setWordWrap(true);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
}

void FlatToggleSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
}

void FlatToggleSkin::setRestingLook(const QColor &fill, qreal fillOpacity, const QColor &stroke)
{
    m_restFill = fill;
    m_restFillOpacity = fillOpacity;
    m_restStroke = stroke;
    resetToResting();
}

// Also puts the look's opacity back to full, so a subclass that dims a state must do so after this
// call.
void FlatToggleSkin::resetToResting()
{
    m_fillColor = m_restFill;
    m_fillOpacity = m_restFillOpacity;
    m_strokeColor = m_restStroke;
    setLookOpacity(1.0);
    update();
}

void FlatToggleSkin::setFill(const QColor &color, qreal opacity)
{
    m_fillColor = color;
    m_fillOpacity = opacity;
    update();
}

void FlatToggleSkin::setStroke(const QColor &color)
{
    m_strokeColor = color;
    update();
}

void FlatToggleSkin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one pixel pen is centred on its path, so the half pixel inset keeps the whole stroke
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = m_fillColor;
    // The colour's own alpha and the opacity multiply: 0.5 and 0.5 paint at 0.25. The stored
    // colour stays unchanged because this is a copy.
    fill.setAlphaF(float(fill.alphaF() * m_fillOpacity));
    painter.setBrush(fill);
    // An invalid colour means no stroke.
    painter.setPen(m_strokeColor.isValid() ? QPen(m_strokeColor, 1) : Qt::NoPen);
    painter.drawRoundedRect(box, CORNER_RADIUS, CORNER_RADIUS);
}

void FlatToggleSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_labelDisplay->setGeometry(rect().adjusted(4, 2, -4, -2));
}

QSize FlatToggleSkin::sizeHint() const
{
    return m_labelDisplay->sizeHint().grownBy(QMargins(12, 8, 12, 8)).expandedTo(QSize(88, 44));
}
