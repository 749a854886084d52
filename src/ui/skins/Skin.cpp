/*
 * Ties a look to its host control and moves it between named states. Attaching makes the look a
 * child of the host, follows the host's size through an event filter and shows the first state.
 * Later changes go through setCurrentState, which runs the subclass's applyState before it
 * signals.
 */
#include "Skin.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QStyle>

Skin::Skin(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Skin::setCurrentState(const QString &state)
{
    // Repeating the current state does no work and emits nothing.
    if (state == m_state || !states().contains(state))
        return;
    m_state = state;
    applyState();
    emit stateChangeComplete(m_state);
}

QString Skin::stateFor(bool enabled, bool down, bool over, bool selected) const
{
    // Disabled wins over down, and down over hover: a disabled, pressed and selected control gives
    // "disabledAndSelected" if the look has selected states, else "disabled".
    const QString base = !enabled ? DISABLED : down ? DOWN : over ? OVER : UP;
    return hasSelectedStates() && selected ? base + SELECTED_SUFFIX : base;
}

void Skin::attach(QWidget *host)
{
    // Without this, a former host would keep sending its events here.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    // Changing the parent hides a widget, hence the show() below. A null host detaches the look,
    // yet hostAttached still runs, so overrides must cope with host() being null.
    setParent(host);
    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
        show();
    }
    hostAttached();
    // Set directly, not through setCurrentState: the first state is applied even if it was already
    // current, and no signal is sent.
    m_state = initialState();
    applyState();
}

void Skin::hostStyleChanged()
{
    // Descendant rules of the sheet ("[styleName=x] QLabel") match again only when re-polished.
    const auto widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

void Skin::setLookOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    if (opacity >= 1.0) {
        setGraphicsEffect(nullptr); // deletes the effect
        // The pointer must be cleared with the effect, or the next dimming would use a deleted
        // object.
        m_effect = nullptr;
    } else {
        if (!m_effect) {
            m_effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(m_effect);
        }
        m_effect->setOpacity(opacity);
    }
}

bool Skin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    // The base result is passed on, so the host still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

QStringList Skin::buttonStates()
{
    return {UP, OVER, DOWN, DISABLED};
}

QStringList Skin::toggleStates()
{
    return {UP,
            OVER,
            DOWN,
            DISABLED,
            UP + SELECTED_SUFFIX,
            OVER + SELECTED_SUFFIX,
            DOWN + SELECTED_SUFFIX,
            DISABLED + SELECTED_SUFFIX};
}
