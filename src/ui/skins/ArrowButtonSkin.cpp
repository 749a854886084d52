/*
 * Adds a turned arrow image to the ordinary button look and drops the label. On a state change the
 * base class updates the background first, then the arrow is looked up in its own table, falling
 * back to the resting arrow.
 */
#include "ArrowButtonSkin.h"

#include "components/SkinImage.h"

#include <QLabel>

ArrowButtonSkin::ArrowButtonSkin(int turn, QWidget *parent) : ButtonSkin(parent), m_arrow(new SkinImage(this))
{
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_arrow->setTurn(turn);
    labelDisplay()->hide();
}

QString ArrowButtonSkin::arrowArtForState(const QString &state) const
{
    return m_arrowArt.value(state, m_restingArrow);
}

void ArrowButtonSkin::setArrowArt(const QString &restingArt, const QHash<QString, QString> &byState)
{
    m_restingArrow = restingArt;
    m_arrowArt = byState;
}

void ArrowButtonSkin::applyState()
{
    ButtonSkin::applyState();
    m_arrow->setSource(arrowArtForState(currentState()));
}

void ArrowButtonSkin::resizeEvent(QResizeEvent *event)
{
    ButtonSkin::resizeEvent(event);
    // setLabel() in the base class shows the label again for non-empty text, so it is hidden here
    // too.
    labelDisplay()->hide();
    // Leaves 6 pixels on each side and caps the arrow at 28: a 44 by 44 button gets 28, one 30
    // high gets 18.
    const int side = std::max(0, std::min(width(), height()) - 12);
    const int arrowSide = std::min(side, 28);
    m_arrow->setGeometry(
        QRect(0, 0, arrowSide, arrowSide).translated(rect().center() - QPoint(arrowSide / 2, arrowSide / 2)));
    m_arrow->raise();
}

QSize ArrowButtonSkin::sizeHint() const
{
    return QSize(44, 44);
}
