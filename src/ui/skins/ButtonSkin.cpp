/*
 * Draws a button from two tables keyed by state, one for art and one for label colours. Derived
 * looks fill them through setArt() and setLabelColors(), which only store the values; applyState()
 * looks up the current state and passes the results to the image and the label. A table changed
 * later therefore stays unseen until applyState() runs again.
 */
#include "ButtonSkin.h"

#include "components/SkinImage.h"
#include "skins/StyleSheet.h"

#include <QLabel>

ButtonSkin::ButtonSkin(QWidget *parent)
    : Skin(parent), m_background(new SkinImage(this)), m_labelDisplay(new QLabel(this))
{
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setSliced(true);
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
}

QStringList ButtonSkin::states() const
{
    // The list depends on the virtual hasSelectedStates(), so a derived look gains the selected
    // states by overriding that alone.
    return hasSelectedStates() ? toggleStates() : buttonStates();
}

void ButtonSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
    m_labelDisplay->setVisible(!text.isEmpty());
    updateGeometry();
}

QString ButtonSkin::artForState(const QString &state) const
{
    return m_art.value(state, m_restingArt);
}

std::optional<QColor> ButtonSkin::labelColorForState(const QString &state) const
{
    const auto found = m_labelColors.constFind(state);
    if (found == m_labelColors.constEnd())
        return std::nullopt;
    return found.value();
}

QColor ButtonSkin::labelColor() const
{
    // Without polishing, the palette could still hold the colour from before the style sheet was
    // applied.
    m_labelDisplay->ensurePolished();
    return m_labelDisplay->palette().color(QPalette::WindowText);
}

void ButtonSkin::setArt(const QString &restingArt, const QHash<QString, QString> &byState)
{
    m_restingArt = restingArt;
    m_art = byState;
}

void ButtonSkin::setLabelColors(const QHash<QString, QColor> &byState)
{
    m_labelColors = byState;
}

void ButtonSkin::applyState()
{
    m_background->setSource(artForState(currentState()));
    // Without a colour of the state's own, the style's colour shows again.
    StyleSheet::setComputedLook(m_labelDisplay, labelColorForState(currentState()));
    // The prefix test also catches the disabled state that carries the selected suffix, so a
    // selected button dims as well.
    if (m_dimmedWhenDisabled)
        setLookOpacity(currentState().startsWith(DISABLED) ? 0.5 : 1.0);
}

void ButtonSkin::setDimmedWhenDisabled(bool dimmed)
{
    m_dimmedWhenDisabled = dimmed;
    // Applied at once, so a button that is already disabled dims without waiting for a state
    // change.
    applyState();
}

QRect ButtonSkin::labelRect() const
{
    // A look of 100 by 44 leaves the label 76 by 40.
    return rect().adjusted(12, 2, -12, -2);
}

void ButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    m_background->setGeometry(rect());
    m_labelDisplay->setGeometry(labelRect());
}

QSize ButtonSkin::sizeHint() const
{
    // A hidden label counts as an invalid size of -1 by -1, which the minimums absorb, giving 88
    // by 44. A label of 70 by 16 gives 102 by 44.
    const QSize label = m_labelDisplay->isVisibleTo(this) ? m_labelDisplay->sizeHint() : QSize();
    return QSize(std::max(88, label.width() + 32), std::max(44, label.height() + 20));
}

QSize ButtonSkin::minimumSizeHint() const
{
    return QSize(44, 44);
}
