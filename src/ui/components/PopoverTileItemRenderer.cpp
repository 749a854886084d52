/*
 * Turns an item's grid position into line settings and paints them. setItem() stores the item,
 * fills the label and works out which separators to draw; paintEvent() only reads those fields, so
 * each change must end in update(). The text is drawn by the child label, not by the button.
 */
#include "PopoverTileItemRenderer.h"

#include <QLabel>
#include <QPainter>

namespace {
const QColor SEPARATOR(0x3A, 0x48, 0x57);
} // namespace

PopoverTileItemRenderer::PopoverTileItemRenderer(QWidget *parent)
    : QAbstractButton(parent), m_label(new QLabel(this))
{
    m_label->setObjectName(QStringLiteral("labelDisplay"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Lets taps on the text reach the button beneath, which would otherwise miss them.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setProperty("styleName", QStringLiteral("tileLabel"));
    setCursor(Qt::PointingHandCursor);
}

void PopoverTileItemRenderer::setItem(const TargetItem &item)
{
    m_item = item;
    m_label->setText(item.label);
    setEnabled(item.enabled);
    // Also resets what an earlier item left, as a tile can be given another item.
    if (!item.renderMetrics) {
        m_rightLine = false;
        m_bottomLine = false;
        m_bottomPercent = 100;
        m_bottomRight = false;
    } else {
        const TargetItem::RenderMetrics &m = *item.renderMetrics;
        m_rightLine = !m.isLastColumn;
        m_bottomLine = !m.isLastRow;
        // A tile at one outer edge of the grid leaves a gap there.
        const bool oneEdge = m.isFirstColumn != m.isLastColumn;
        // Three columns give 92.5 percent: a first-column tile 200 wide gets a 185-pixel line
        // starting at x 15, a last-column tile one starting at 0. Middle tiles and a single column
        // keep 100.
        m_bottomPercent = oneEdge ? 100 - 2.5 * m.columnCount : 100;
        m_bottomRight = oneEdge && m.isFirstColumn;
    }
    update();
}

void PopoverTileItemRenderer::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_label->setGeometry(rect().adjusted(8, 4, -8, -4));
}

void PopoverTileItemRenderer::paintEvent(QPaintEvent *)
{
    // Normal, hovered and selected tiles look the same; disabled ones are not faded.
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SEPARATOR);
    if (m_rightLine)
        painter.drawRect(QRectF(width() - 1, 10, 1, height() - 20));
    if (m_bottomLine) {
        const qreal lineWidth = width() * m_bottomPercent / 100.0;
        const qreal x = m_bottomRight ? width() - lineWidth : 0;
        painter.drawRect(QRectF(x, height() - 1, lineWidth, 1));
    }
}
