/*
 * Paints a stretchable background behind an alert's header and content, using numbers copied from
 * the parent Alert. readHostRectangles() stores the host's slice edges and art size, and
 * paintEvent() combines them with the art name the host has at that moment. Until a copy with a
 * non-empty size has been taken, only the child widgets show.
 */
#include "AlertSkin.h"

#include "components/Alert.h"
#include "skins/ArtLibrary.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <qdrawutil.h>

AlertSkin::AlertSkin(QWidget *parent)
    : QWidget(parent), m_headerDisplay(new QLabel(this)), m_contentGroup(new QWidget(this))
{
    m_headerDisplay->setObjectName(QStringLiteral("headerDisplay"));
    m_headerDisplay->setTextFormat(Qt::PlainText);
    m_headerDisplay->setWordWrap(true);
    m_headerDisplay->setProperty("styleName", QStringLiteral("alertHeader"));
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    m_contentLayout = new QVBoxLayout(m_contentGroup);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(4);
    auto *layout = new QVBoxLayout(this);
    // The header sits in the art's top band (34 of its 100 units), the content below it.
    m_headerDisplay->setFixedHeight(24);
    layout->setContentsMargins(18, 5, 18, 14);
    layout->setSpacing(14);
    layout->addWidget(m_headerDisplay);
    layout->addWidget(m_contentGroup, 1);
}

QString AlertSkin::currentState() const
{
    // The state is worked out from the parent on each call, not stored; a skin without a parent
    // counts as disabled.
    const QWidget *host = parentWidget();
    return host && host->isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
}

Alert *AlertSkin::hostAlert() const
{
    return qobject_cast<Alert *>(parentWidget());
}

void AlertSkin::readHostRectangles()
{
    const Alert *host = hostAlert();
    if (!host)
        return;
    const QRect slices = host->backgroundSlices();
    const QRect bounds = host->backgroundBounds();
    m_sliceTop = slices.y();
    // The far edges are x + width and y + height, since QRect::right() and bottom() are one less:
    // x 18 and width 64 give 82, so art 100 wide keeps a right margin of 18.
    m_sliceRight = slices.x() + slices.width();
    m_sliceBottom = slices.y() + slices.height();
    m_sliceLeft = slices.x();
    m_boundsWidth = bounds.width();
    m_boundsHeight = bounds.height();
    update();
}

void AlertSkin::paintEvent(QPaintEvent *)
{
    const Alert *host = hostAlert();
    if (!host || host->background().isEmpty() || m_boundsWidth <= 0 || m_boundsHeight <= 0)
        return;
    const std::shared_ptr<QSvgRenderer> drawing = ArtLibrary::drawing(host->background());
    if (!drawing)
        return;
    const qreal ratio = devicePixelRatioF();
    QPixmap art(QSize(m_boundsWidth, m_boundsHeight) * ratio);
    art.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixmap is changed and drawn. The pixmap's
        // own ratio is still 1 here, so the drawing fills device pixels: 100 by 100 art at ratio 2
        // covers 200 by 200.
        QPainter artPainter(&art);
        drawing->render(&artPainter, QRectF(QPointF(0, 0), QSizeF(art.size())));
    }
    art.setDevicePixelRatio(ratio);
    // The corners keep their size, the edges stretch along, the centre both ways.
    const QMargins margins(std::max(0, m_sliceLeft), std::max(0, m_sliceTop),
                           std::max(0, m_boundsWidth - m_sliceRight),
                           std::max(0, m_boundsHeight - m_sliceBottom));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qDrawBorderPixmap(&painter, rect(), margins, art);
}
