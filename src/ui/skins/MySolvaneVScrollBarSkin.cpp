/*
 * Paints a scroll bar's track and then its thumb, both six wide and at the same horizontal
 * position.
 */
#include "MySolvaneVScrollBarSkin.h"

#include "skins/VScrollBarThumbSkin.h"
#include "skins/VScrollBarTrackSkin.h"

#include <QPainter>
#include <QScrollBar>

void MySolvaneVScrollBarSkin::paint(QPainter &painter, const QRect &groove, const QRect &thumb,
                                    const QScrollBar &bar)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = 6;
    const qreal x = groove.center().x() + 0.5 - width / 2;
    // A groove 100 high gives a track 94 high; below 6 the height stops at zero.
    const QRectF track(x, groove.top() + 3, width, std::max(0, groove.height() - 6));
    VScrollBarTrackSkin::paint(painter, track);
    QRectF handle = bar.maximum() > bar.minimum() && thumb.isValid()
                        ? QRectF(x, thumb.top() + 3, width, std::max(0, thumb.height() - 6))
                        : track;
    // Keeps the thumb within the track; an empty result is not drawn.
    handle = handle.intersected(track);
    if (!handle.isEmpty())
        VScrollBarThumbSkin::paint(painter, handle);
}
