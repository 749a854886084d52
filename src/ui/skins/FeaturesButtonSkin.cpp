/*
 * Builds a tile whose look comes entirely from style names rather than art. The state passes
 * through two static functions, one choosing the background style and one the caption style, and
 * applyState() sets the results on the widgets. Title and subtitle keep the styles given in the
 * constructor, whatever the state.
 */
#include "FeaturesButtonSkin.h"

#include "skins/StyleSheet.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

FeaturesButtonSkin::FeaturesButtonSkin(QWidget *parent)
    : Skin(parent), m_background(new QFrame(this)), m_titleLabel(new QLabel(m_background)),
      m_subtitleLabel(new QLabel(m_background)), m_labelDisplay(new QLabel(m_background))
{
    m_background->setObjectName(QStringLiteral("background"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    auto *layout = new QVBoxLayout(m_background);
    layout->setContentsMargins(8, 10, 8, 10);
    layout->setSpacing(0);
    for (QLabel *label : {m_titleLabel, m_subtitleLabel, m_labelDisplay}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        layout->addWidget(label);
    }
    // Index 2 lies between subtitle and caption, so spare height pushes the first two labels to
    // the top and the caption to the bottom.
    layout->insertStretch(2, 1);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("featuresTitle"));
    StyleSheet::setStyleName(m_subtitleLabel, QStringLiteral("featuresSubtitle"));
    StyleSheet::setStyleName(m_labelDisplay, m_captionStyle);
}

void FeaturesButtonSkin::setLabel(const QString &text)
{
    // An empty caption is not hidden, and the tile's size hint is fixed, so the text never changes
    // the size asked for.
    m_labelDisplay->setText(text);
}

void FeaturesButtonSkin::setCaptionStyle(const QString &styleName)
{
    m_captionStyle = styleName;
    // The new style shows at once only in UP; in other states it waits behind the white caption.
    applyState();
}

QString FeaturesButtonSkin::backgroundStyleFor(const QString &state)
{
    // Selection alone brings the pressed background, but a disabled tile keeps the resting one
    // even when selected.
    if (state == UP || state == DISABLED || state == DISABLED + SELECTED_SUFFIX)
        return UP_BACKGROUND;
    return DOWN_BACKGROUND;
}

QString FeaturesButtonSkin::captionStyleFor(const QString &state)
{
    // Disabled states get the white caption too, although their background is the resting one.
    return state == UP ? QString() : WHITE_LABEL;
}

void FeaturesButtonSkin::applyState()
{
    const QString state = currentState();
    StyleSheet::setStyleName(m_background, backgroundStyleFor(state));
    const QString caption = captionStyleFor(state);
    // An empty result is a signal to use the caption's own style, not a style name to set.
    StyleSheet::setStyleName(m_labelDisplay, caption.isEmpty() ? m_captionStyle : caption);
    // Disabled tiles are not faded.
    setLookOpacity(1.0);
}

void FeaturesButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_background->setGeometry(rect());
}
