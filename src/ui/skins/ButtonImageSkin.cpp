/*
 * Stacks an optional icon above an optional label. The icon name is taken from the host's
 * "iconArt" property when the skin is attached, while the text arrives through setLabel(); both
 * then run layoutParts(), which divides the height between the parts that are not hidden. State
 * changes affect only the label's style, never the icon.
 */
#include "ButtonImageSkin.h"

#include "components/SkinImage.h"
#include "skins/StyleSheet.h"

#include <QLabel>

ButtonImageSkin::ButtonImageSkin(QWidget *parent)
    : Skin(parent), m_background(new SkinImage(this)), m_labelDisplay(new QLabel(this))
{
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_background->hide();
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
}

void ButtonImageSkin::hostAttached()
{
    // The property is read only here, so a later change to it does not reach the icon by itself.
    const QString icon = host() ? host()->property("iconArt").toString() : QString();
    m_background->setSource(icon);
    m_background->setVisible(!icon.isEmpty());
    layoutParts();
}

void ButtonImageSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
    m_labelDisplay->setVisible(!text.isEmpty());
    layoutParts();
    updateGeometry();
}

QColor ButtonImageSkin::labelColor() const
{
    // Polishing applies the style sheet, so the palette holds the right colour even before the
    // label is first shown.
    m_labelDisplay->ensurePolished();
    return m_labelDisplay->palette().color(QPalette::WindowText);
}

void ButtonImageSkin::applyState()
{
    const bool accent = currentState() == DOWN || currentState() == OVER;
    const QString style = accent ? QStringLiteral("accentLabel") : QString();
    // The style is set only when it differs, which spares needless restyling when moving between
    // DOWN and OVER.
    if (StyleSheet::styleName(m_labelDisplay) != style)
        StyleSheet::setStyleName(m_labelDisplay, style);
}

void ButtonImageSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    layoutParts();
}

void ButtonImageSkin::layoutParts()
{
    // The image takes the look's box, less the room the label needs below it.
    const bool hasIcon = !m_background->isHidden();
    const bool hasLabel = !m_labelDisplay->isHidden();
    // With a height of 60 and a label needing 16, the icon gets the top 44 and the label starts at
    // y 44. Without an icon the label takes all 60.
    const int labelHeight = hasLabel ? (hasIcon ? m_labelDisplay->sizeHint().height() : height()) : 0;
    if (hasIcon)
        m_background->setGeometry(0, 0, width(), std::max(0, height() - labelHeight));
    if (hasLabel)
        m_labelDisplay->setGeometry(0, height() - labelHeight, width(), labelHeight);
}

QSize ButtonImageSkin::sizeHint() const
{
    QSize hint(0, 0);
    if (!m_background->isHidden())
        hint = QSize(44, 44);
    if (!m_labelDisplay->isHidden()) {
        const QSize label = m_labelDisplay->sizeHint();
        // An icon with a label of 50 by 16 asks for 58 by 60: the wider of 44 and 50 + 8, and 44 +
        // 16 high.
        hint = QSize(std::max(hint.width(), label.width() + 8), hint.height() + label.height());
    }
    return hint.expandedTo(QSize(44, 44));
}
