/*
 * Shows a caption over a background whose style name and art change together with the state.
 * applyState maps the state to a style name, and artOf maps that name to the art, so the style
 * name on the background widget is the record of what is shown. The caption's style comes from the
 * host and is copied again when the host's style changes.
 */
#include "ModeButtonSkin.h"

#include "components/SkinImage.h"
#include "skins/StyleSheet.h"

#include <QLabel>

namespace {

// Any style other than the pressed one gets the resting art.
QString artOf(const QString &style)
{
    return style == ModeButtonSkin::DOWN_BACKGROUND ? QStringLiteral("modeButton_background_down")
                                                    : QStringLiteral("modeButton_background_up");
}

} // namespace

// The art is a child of the background, so the background must be created first. The label comes
// last and therefore stacks on top.
ModeButtonSkin::ModeButtonSkin(QWidget *parent)
    : Skin(parent), m_background(new QWidget(this)), m_backgroundArt(new SkinImage(m_background)),
      m_labelDisplay(new QLabel(this))
{
    m_background->setObjectName(QStringLiteral("background"));
    m_backgroundArt->setSliced(true);
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
    // Style and art must start out matching, because applyState leaves both alone when the style
    // name is already right.
    StyleSheet::setStyleName(m_background, UP_BACKGROUND);
    m_backgroundArt->setSource(artOf(UP_BACKGROUND));
}

void ModeButtonSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
}

// A selected "disabled" is not the plain "disabled", so it keeps the pressed background and is
// only dimmed.
QString ModeButtonSkin::backgroundStyleFor(const QString &state)
{
    // "up" and "disabled" keep the layout's resting background.
    return state == UP || state == DISABLED ? UP_BACKGROUND : DOWN_BACKGROUND;
}

QString ModeButtonSkin::backgroundStyle() const
{
    return StyleSheet::styleName(m_background);
}

void ModeButtonSkin::applyState()
{
    const QString state = currentState();
    const QString style = backgroundStyleFor(state);
    // Skips setting the style and art again when a state change keeps the same background, as from
    // "over" to "down".
    if (StyleSheet::styleName(m_background) != style) {
        StyleSheet::setStyleName(m_background, style);
        m_backgroundArt->setSource(artOf(style));
    }
    setLookOpacity(state == DISABLED || state == DISABLED + SELECTED_SUFFIX ? 0.5 : 1.0);
}

void ModeButtonSkin::hostAttached()
{
    // The caption wears the host's named style ("xLargeLabel").
    if (host())
        StyleSheet::setStyleName(m_labelDisplay, StyleSheet::styleName(host()));
}

void ModeButtonSkin::hostStyleChanged()
{
    hostAttached();
    Skin::hostStyleChanged();
}

void ModeButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_background->setGeometry(rect());
    // The art lies inside the background widget, so it uses that widget's own coordinates.
    m_backgroundArt->setGeometry(m_background->rect());
    m_labelDisplay->setGeometry(rect().adjusted(8, 2, -8, -2));
}

QSize ModeButtonSkin::sizeHint() const
{
    // A 100 by 30 label grows to 132 by 50, and the minimum then lifts it to 160 by 52.
    return m_labelDisplay->sizeHint().grownBy(QMargins(16, 10, 16, 10)).expandedTo(QSize(160, 52));
}
