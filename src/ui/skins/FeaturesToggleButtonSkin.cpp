/*
 * Draws a toggle as a styled frame with a centred plain-text label laid over it. State changes
 * arrive through applyState, which gives the frame a style name picked by backgroundStyleFor. The
 * label's own style is set once and no state touches it.
 */
#include "FeaturesToggleButtonSkin.h"

#include "skins/FeaturesButtonSkin.h"
#include "skins/StyleSheet.h"

#include <QFrame>
#include <QLabel>

FeaturesToggleButtonSkin::FeaturesToggleButtonSkin(QWidget *parent)
    : Skin(parent), m_container(new QFrame(this)), m_labelDisplay(new QLabel(this))
{
    m_container->setObjectName(QStringLiteral("container"));
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
    StyleSheet::setStyleName(m_labelDisplay, QStringLiteral("featuresToggleLabel"));
}

void FeaturesToggleButtonSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
}

QString FeaturesToggleButtonSkin::backgroundStyleFor(const QString &state)
{
    // A selected "up" takes the pressed background, but a selected "disabled" is not listed and so
    // falls through to the resting one.
    if (state == UP + SELECTED_SUFFIX || state == OVER || state == OVER + SELECTED_SUFFIX || state == DOWN ||
        state == DOWN + SELECTED_SUFFIX)
        return FeaturesButtonSkin::DOWN_BACKGROUND;
    return FeaturesButtonSkin::UP_BACKGROUND;
}

void FeaturesToggleButtonSkin::applyState()
{
    StyleSheet::setStyleName(m_container, backgroundStyleFor(currentState()));
}

void FeaturesToggleButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_container->setGeometry(rect());
    m_labelDisplay->setGeometry(rect().adjusted(6, 2, -6, -2));
}

QSize FeaturesToggleButtonSkin::sizeHint() const
{
    // A 60 by 20 label grows to 92 by 40, and the minimum then lifts it to 92 by 44.
    return m_labelDisplay->sizeHint().grownBy(QMargins(16, 10, 16, 10)).expandedTo(QSize(88, 44));
}
