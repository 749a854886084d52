/*
 * Paints a vector drawing, looked up by art name or handed in ready, scaled and aligned into the
 * widget. The setters store their value and ask for a repaint; paintEvent() then fetches the
 * drawing, lets layout() compute its rectangle and remembers both. If layout() throws, the pair
 * from the last good paint is drawn again. A name and a ready drawing exclude each other, so each
 * source setter clears the other one.
 */
#include "VectorImage.h"

#include "skins/ArtLibrary.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>
#include <stdexcept>

VectorImage::VectorImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

VectorImage::VectorImage(const QString &artName, QWidget *parent) : VectorImage(parent)
{
    setSource(artName);
}

void VectorImage::setSource(const QString &artName)
{
    // While a ready drawing is shown the name is empty, so without the first test setSource("")
    // could not remove it.
    if (!m_drawing && artName == m_artName)
        return;
    m_drawing.reset();
    m_artName = artName;
    sourceReplaced();
}

void VectorImage::setDrawing(std::shared_ptr<QSvgRenderer> drawing)
{
    if (m_artName.isEmpty() && drawing == m_drawing)
        return;
    m_artName.clear();
    m_drawing = std::move(drawing);
    sourceReplaced();
}

void VectorImage::sourceReplaced()
{
    // A source that gives no drawing leaves the earlier natural size in place, and sizeHint() goes
    // on reporting it.
    if (const auto drawing = currentDrawing()) {
        const QRectF box = drawing->viewBoxF();
        m_naturalSize = box.isEmpty() ? QSizeF(drawing->defaultSize()) : box.size();
        updateGeometry();
    }
    update();
    emit sourceChanged();
}

std::shared_ptr<QSvgRenderer> VectorImage::currentDrawing() const
{
    if (m_drawing)
        return m_drawing->isValid() ? m_drawing : nullptr;
    if (m_artName.isEmpty())
        return nullptr;
    return ArtLibrary::drawing(m_artName);
}

void VectorImage::setScaleMode(const QString &mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    update();
}

void VectorImage::setHorizontalAlign(const QString &align)
{
    if (align == m_horizontalAlign)
        return;
    m_horizontalAlign = align;
    update();
}

void VectorImage::setVerticalAlign(const QString &align)
{
    if (align == m_verticalAlign)
        return;
    m_verticalAlign = align;
    update();
}

QRectF VectorImage::layout(const QSizeF &natural, const QSizeF &box, const QString &scaleMode,
                           const QString &horizontalAlign, const QString &verticalAlign)
{
    const qreal W = box.width();
    const qreal H = box.height();
    const qreal iw = natural.width();
    const qreal ih = natural.height();
    qreal w = 0;
    qreal h = 0;
    if (scaleMode == SCALE_NONE) {
        w = iw;
        h = ih;
    } else if (scaleMode == SCALE_STRETCH) {
        w = W;
        h = H;
    } else if (scaleMode == SCALE_LETTERBOX || scaleMode == SCALE_ZOOM) {
        // Both ratios are height over width. Art of 100 x 50 in a 200 x 200 box has e = 1 and a =
        // 0.5: letterbox fills the width (200 x 100), zoom the height (400 x 200).
        const qreal e = H / W;
        const qreal a = ih / iw;
        const bool fitHeight = scaleMode == SCALE_LETTERBOX ? a > e : a < e;
        if (fitHeight) {
            h = H;
            w = H / a;
        } else {
            w = W;
            h = W * a;
        }
    } else {
        throw std::logic_error("Invalid scale mode specified");
    }
    // The factor is the share of the spare room put before the art; other names centre it. With
    // zoom the room can be negative: art 400 wide in a box of 200 starts at -100 when centred.
    const qreal fx = horizontalAlign == ALIGN_LEFT ? 0 : horizontalAlign == ALIGN_RIGHT ? 1 : 0.5;
    const qreal fy = verticalAlign == ALIGN_TOP ? 0 : verticalAlign == ALIGN_BOTTOM ? 1 : 0.5;
    return QRectF((W - w) * fx, (H - h) * fy, w, h);
}

QSize VectorImage::sizeHint() const
{
    if (m_naturalSize)
        return QSize(qCeil(m_naturalSize->width()), qCeil(m_naturalSize->height()));
    return QWidget::sizeHint();
}

void VectorImage::paintEvent(QPaintEvent *)
{
    // A display update: a bad mode keeps what was shown before, and never escapes the paint.
    try {
        const auto drawing = currentDrawing();
        std::optional<QRectF> rect;
        // layout() divides by the box width, so a widget without area does not reach it.
        if (drawing && m_naturalSize && width() > 0 && height() > 0)
            rect = layout(*m_naturalSize, QSizeF(size()), m_scaleMode, m_horizontalAlign, m_verticalAlign);
        else if (drawing && m_naturalSize)
            rect = QRectF();
        // Reached only when layout() did not throw, so the drawing and its rectangle change
        // together.
        m_shownDrawing = rect ? drawing : nullptr;
        m_shownRect = rect;
        m_lastError.clear();
    } catch (const std::logic_error &error) {
        m_lastError = QString::fromUtf8(error.what());
    }
    if (!m_shownDrawing || !m_shownRect || m_shownRect->isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_shownDrawing->render(&painter, *m_shownRect);
}
