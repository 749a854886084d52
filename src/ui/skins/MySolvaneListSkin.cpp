/*
 * Paints a rounded background and an optional border around a scroll area. layoutParts reads the
 * host list's styles into members and places the scroller; paintEvent and backgroundRect then work
 * from those members. A style change must therefore go through stylesChanged before it can be
 * seen.
 */
#include "MySolvaneListSkin.h"

#include "components/MySolvaneList.h"
#include "skins/MySolvaneMobileScrollerSkin.h"

#include <QPainter>
#include <QScrollArea>

MySolvaneListSkin::MySolvaneListSkin(QWidget *parent) : Skin(parent), m_scroller(new QScrollArea(this))
{
    // A widget transparent for mouse events also hides its children from the mouse, and the
    // scroller inside needs presses and drags.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    // Neither the viewport nor the scroller fills itself, so the background painted here shows
    // through.
    m_scroller->viewport()->setAutoFillBackground(false);
    m_scroller->setAutoFillBackground(false);
    MySolvaneMobileScrollerSkin().dress(m_scroller);
}

void MySolvaneListSkin::stylesChanged()
{
    layoutParts();
    // The geometry may stay the same when only a colour changed, so the repaint is asked for
    // explicitly.
    update();
}

QRectF MySolvaneListSkin::backgroundRect() const
{
    const qreal inset = m_borderShown ? 1 : 0;
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

void MySolvaneListSkin::layoutParts()
{
    const auto *list = qobject_cast<MySolvaneList *>(host());
    // Without a list as host the border counts as shown, and the colours keep their last values.
    m_borderShown = !list || list->borderVisible();
    m_viewportInset = m_borderShown ? 1 : 0;
    if (list) {
        m_borderStroke = list->borderColor();
        // The separate alpha replaces the border colour's own and is held between 0 and 1, the
        // range setAlphaF accepts.
        m_borderStroke.setAlphaF(float(std::clamp(list->borderAlpha(), 0.0, 1.0)));
        m_bgFill = list->contentBackgroundColor();
    }
    m_scroller->setGeometry(
        rect().adjusted(m_viewportInset, m_viewportInset, -m_viewportInset, -m_viewportInset));
}

void MySolvaneListSkin::applyState()
{
    setLookOpacity(currentState() == DISABLED ? 0.5 : 1.0);
}

void MySolvaneListSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    layoutParts();
}

void MySolvaneListSkin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bgFill);
    painter.drawRoundedRect(backgroundRect(), RADIUS, RADIUS);
    if (m_borderShown) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_borderStroke, 1));
        // The half pixel inset centres the one pixel line on the outermost pixels, just outside
        // the background's inset of 1.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), RADIUS, RADIUS);
    }
}
