/*
 * Paints vector art in one of three ways: plain art is left to VectorImage, sliced art is
 * rasterised and drawn as a three by three grid, and turned art is rendered through a rotated
 * painter. Slicing wins when a turn is set as well. The raster is kept under a key of source name
 * and pixel size, so repaints at an unchanged key reuse it.
 */
#include "SkinImage.h"

#include "skins/ArtLibrary.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <stdexcept>

SkinImage::SkinImage(QWidget *parent) : VectorImage(parent) {}

SkinImage::SkinImage(const QString &artName, QWidget *parent) : VectorImage(artName, parent) {}

void SkinImage::setSliced(bool sliced)
{
    if (sliced == m_sliced)
        return;
    m_sliced = sliced;
    update();
}

void SkinImage::setTurn(int degrees)
{
    // The remainder keeps its sign in C++, so a full turn is added before the second one: -90
    // becomes 270, and 450 becomes 90.
    degrees = ((degrees % 360) + 360) % 360;
    if (degrees == m_turn)
        return;
    m_turn = degrees;
    update();
}

void SkinImage::paintEvent(QPaintEvent *event)
{
    if (!m_sliced && m_turn == 0) {
        VectorImage::paintEvent(event);
        return;
    }
    std::shared_ptr<QSvgRenderer> art = drawing();
    if (!art && !source().isEmpty())
        art = ArtLibrary::drawing(source());
    // Both paint helpers dereference naturalSize() without asking, so this test has to come first.
    if (!art || !art->isValid() || !naturalSize() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_sliced)
        paintSliced(painter, art);
    else
        paintTurned(painter, art);
}

void SkinImage::paintSliced(QPainter &painter, const std::shared_ptr<QSvgRenderer> &art)
{
    const QSizeF natural = *naturalSize();
    if (natural.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    // Corners shrink only when the box is smaller than the art.
    const qreal scale = std::min({1.0, width() / natural.width(), height() / natural.height()});
    // Sized in device pixels, rounded up: art of 20 by 10 in a box of 100 by 40 at a pixel ratio
    // of 2 keeps scale 1 and gives a 40 by 20 image.
    const QSize imageSize(qCeil(natural.width() * scale * dpr), qCeil(natural.height() * scale * dpr));
    const QString key = source() + QLatin1Char('@') + QString::number(imageSize.width()) + QLatin1Char('x') +
                        QString::number(imageSize.height());
    if (key != m_slicesKey || m_slices.isNull()) {
        m_slices = QImage(imageSize, QImage::Format_ARGB32_Premultiplied);
        m_slices.fill(Qt::transparent);
        QPainter imagePainter(&m_slices);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        art->render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(imageSize)));
        m_slicesKey = key;
    }
    // Source margins leave a middle strip of at least two pixels to stretch.
    const int m = std::max(0, std::min(imageSize.width(), imageSize.height()) / 2 - 1);
    const int sw = imageSize.width();
    const int sh = imageSize.height();
    // Source cuts are in image pixels and target cuts in widget units, hence the division. The 40
    // by 20 image has m = 9, so each corner covers 4.5 units and the middle of a 100 by 40 box
    // stretches to 91 by 31.
    const qreal d = m / dpr;
    const qreal w = width();
    const qreal h = height();
    const int sx[] = {0, m, sw - m, sw};
    const int sy[] = {0, m, sh - m, sh};
    const qreal dx[] = {0, d, w - d, w};
    const qreal dy[] = {0, d, h - d, h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect from(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            const QRectF to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            // With m = 0, for an image side of three pixels or less, the outer cells are empty and
            // the centre cell stretches the whole image.
            if (from.isEmpty() || to.isEmpty())
                continue;
            painter.drawImage(to, m_slices, from);
        }
    }
}

void SkinImage::paintTurned(QPainter &painter, const std::shared_ptr<QSvgRenderer> &art)
{
    const bool sideways = m_turn == 90 || m_turn == 270;
    // The art is laid out in the box as it is before turning: a 30 by 50 widget turned by 90
    // offers 50 by 30.
    const QSizeF box = sideways ? QSizeF(height(), width()) : QSizeF(size());
    QRectF rect;
    try {
        rect = layout(*naturalSize(), box, scaleMode(), horizontalAlign(), verticalAlign());
    } catch (const std::logic_error &) {
        // An exception must not leave a Qt event handler, so a layout that throws paints nothing.
        return;
    }
    // These act on the art in reverse order: the box's centre moves to the origin, is rotated
    // there, and then moves to the widget's centre.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_turn);
    painter.translate(-box.width() / 2.0, -box.height() / 2.0);
    art->render(&painter, rect);
}
