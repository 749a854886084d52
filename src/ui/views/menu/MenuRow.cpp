/*
 * Stores what a menu row declares and carries out its tap or hold. The setters return the row
 * itself, so a declaration reads as one chain. Each reaction is a Reaction holding a screen name,
 * a factory with data, or an action. tap() and hold() pass theirs to run(), which acts on the
 * navigator of the given screen.
 */
#include "MenuRow.h"

#include "MySolvaneScreens.h"
#include "NavigatorScreen.h"
#include "ViewNavigator.h"
#include "text/Texts.h"

MenuRow::MenuRow(const QString &textKey) : m_textKey(textKey) {}

MenuRow &MenuRow::art(const QString &icon, const QString &greyedIcon)
{
    m_icon = icon;
    m_greyedIcon = greyedIcon;
    return *this;
}

MenuRow &MenuRow::detail(const QString &text)
{
    m_detail = text;
    return *this;
}

MenuRow &MenuRow::value(const QVariant &value)
{
    m_value = value;
    return *this;
}

MenuRow &MenuRow::shownWhen(Gate gate)
{
    m_shown = std::move(gate);
    return *this;
}

MenuRow &MenuRow::enabledWhen(Gate gate)
{
    m_enabled = std::move(gate);
    return *this;
}

// Replaces the whole tap reaction, as the other opens() and does() do, so the last of these calls
// wins. The hold is kept apart and stays as it was.
MenuRow &MenuRow::opens(const QString &screenName, ViewData data)
{
    m_tap = {screenName, nullptr, std::move(data), nullptr};
    return *this;
}

MenuRow &MenuRow::opens(ScreenFactory screen, ViewData data)
{
    m_tap = {QString(), std::move(screen), std::move(data), nullptr};
    return *this;
}

MenuRow &MenuRow::does(Action action)
{
    m_tap = {QString(), nullptr, nullptr, std::move(action)};
    return *this;
}

MenuRow &MenuRow::holdOpens(const QString &screenName, ViewData data)
{
    m_hold = {screenName, nullptr, std::move(data), nullptr};
    return *this;
}

MenuRow &MenuRow::holdDoes(Action action)
{
    m_hold = {QString(), nullptr, nullptr, std::move(action)};
    return *this;
}

QString MenuRow::label() const
{
    return Texts::content(m_textKey);
}

bool MenuRow::isEnabled() const
{
    if (m_enabled && !m_enabled())
        return false;
    // A screen named in the table but not built yet cannot be opened.
    return m_tap.screenName.isEmpty() || m_tap.screen();
}

bool MenuRow::tap(NavigatorScreen *screen) const
{
    return m_tap.run(screen);
}

bool MenuRow::hold(NavigatorScreen *screen) const
{
    return m_hold.run(screen);
}

ScreenFactory MenuRow::Reaction::screen() const
{
    // Looked up when needed, so the table's screen of the moment opens.
    return screenName.isEmpty() ? factory : MySolvaneScreens::factory(screenName);
}

bool MenuRow::Reaction::run(NavigatorScreen *from) const
{
    // An action goes before a screen and counts as done whatever comes of it; it needs no
    // navigator.
    if (action) {
        action();
        return true;
    }
    const ScreenFactory pushed = screen();
    if (!pushed || !from || !from->navigator())
        return false;
    from->navigator()->pushView(pushed, data);
    return true;
}
