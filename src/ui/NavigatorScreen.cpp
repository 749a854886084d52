/*
 * Keeps a screen's side of its life under the navigator. attach() copies the stack entry's data,
 * returned object and change flag into the screen, and runCreationComplete() then lets the
 * subclass fill itself from them. The entry is held weakly, so the screen does not keep it alive.
 */
#include "NavigatorScreen.h"

#include "TapRouter.h"
#include "ViewNavigator.h"
#include "components/BusyIndicatorContainer.h"

NavigatorScreen::NavigatorScreen(QWidget *parent) : QWidget(parent)
{
    TapRouter::install();
}

NavigatorScreen::~NavigatorScreen() = default;

ViewNavigator *NavigatorScreen::navigator() const
{
    return m_navigator;
}

bool NavigatorScreen::isActiveScreen() const
{
    if (!m_navigator)
        return true;
    return m_navigator->activeView() == this;
}

ViewData NavigatorScreen::createReturnObject()
{
    return m_data;
}

void NavigatorScreen::setCurrentState(const QString &state)
{
    if (state == m_currentState)
        return;
    // Stored before applyState() runs, so currentState() already gives the new state there. A
    // fresh screen is in "default", so setting "default" on it applies nothing.
    m_currentState = state;
    applyState(state);
    emit currentStateChanged(state);
}

bool NavigatorScreen::viewHasChanges() const
{
    if (const auto entry = m_entry.lock())
        return entry->viewHasChanges;
    return m_localChanges;
}

void NavigatorScreen::setViewHasChanges(bool value)
{
    // The entry's flag outlives this instance and seeds the next one in attach(); the local copy
    // answers once the entry is gone.
    if (const auto entry = m_entry.lock())
        entry->viewHasChanges = value;
    m_localChanges = value;
}

void NavigatorScreen::setBusyIndicatorShown(bool shown)
{
    if (!shown) {
        if (m_busyIndicator)
            m_busyIndicator->hide();
        return;
    }
    if (!m_busyIndicator)
        m_busyIndicator = new BusyIndicatorContainer(busyIndicatorHost());
    m_busyIndicator->show();
    m_busyIndicator->raise();
}

bool NavigatorScreen::isBusyIndicatorShown() const
{
    return m_busyIndicator && !m_busyIndicator->isHidden();
}

QWidget *NavigatorScreen::popupOwner()
{
    if (m_navigator)
        return m_navigator->screenArea();
    return this;
}

void NavigatorScreen::deliverTap(QWidget *target)
{
    // The handler may destroy this screen; the guarded pointer then turns null and no signal is
    // emitted from a dead object.
    QPointer<NavigatorScreen> self(this);
    tapHandler(target);
    if (self)
        emit tap(target);
}

void NavigatorScreen::attach(ViewNavigator *navigator, const ViewStack::Entry &entry)
{
    m_navigator = navigator;
    m_entry = entry;
    if (entry) {
        m_data = entry->data;
        m_returnedObject = entry->returnedObject;
        m_localChanges = entry->viewHasChanges;
    }
}

void NavigatorScreen::runCreationComplete()
{
    if (m_created)
        return;
    m_created = true;
    creationComplete();
}
