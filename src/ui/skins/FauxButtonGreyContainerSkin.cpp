/*
 * Puts grey button art behind a container's content, with one picture for DISABLED and one for the
 * other state. Both parts fill the whole skin, and the content stays on top because it is created
 * after the art.
 */
#include "FauxButtonGreyContainerSkin.h"

#include "components/SkinImage.h"

#include <QVBoxLayout>

FauxButtonGreyContainerSkin::FauxButtonGreyContainerSkin(QWidget *parent)
    : Skin(parent), m_background(new SkinImage(this)), m_contentGroup(new QWidget(this))
{
    // The content takes its own presses; only the art lets them through.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setSliced(true);
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    auto *layout = new QVBoxLayout(m_contentGroup);
    // These margins keep the content off the art's edge and are part of the size hint: content of
    // 50 by 20 gives 74 by 36, which sizeHint() raises to 74 by 44.
    layout->setContentsMargins(12, 8, 12, 8);
}

void FauxButtonGreyContainerSkin::applyState()
{
    m_background->setSource(currentState() == DISABLED ? QStringLiteral("button_background_grey_disabled")
                                                       : QStringLiteral("button_background_grey"));
}

void FauxButtonGreyContainerSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_background->setGeometry(rect());
    m_contentGroup->setGeometry(rect());
}

QSize FauxButtonGreyContainerSkin::sizeHint() const
{
    return m_contentGroup->sizeHint().expandedTo(QSize(44, 44));
}
