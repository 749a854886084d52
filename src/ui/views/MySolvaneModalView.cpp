/*
 * Makes the edits of a screen undoable: entry takes a restore point, the way back puts it back,
 * and the done button posts the edits and closes the screen whatever the outcome. The stack
 * entries of such screens go into one file-wide list, which isEditOpen() compares with a
 * navigator's stack. Without a system record, entry is put off until the model reports one.
 */
#include "MySolvaneModalView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "events/MySolvaneEventDispatcher.h"
#include "text/Texts.h"

#include <QPushButton>
#include <vector>

namespace {
// Stack entries of edit screens that took a restore point. An entry off the stack no longer counts.
std::vector<std::weak_ptr<ViewStackEntry>> g_editEntries;
} // namespace

MySolvaneModalView::MySolvaneModalView(QWidget *parent) : MySolvaneView(parent) {}

bool MySolvaneModalView::isEditOpen(const ViewNavigator *navigator)
{
    // Expired entries go first, so that lock() below does not hand a null entry to indexOf().
    std::erase_if(g_editEntries, [](const auto &entry) { return entry.expired(); });
    if (!navigator)
        return false;
    const ViewStack &stack = navigator->stack();
    for (const auto &weak : g_editEntries) {
        if (stack.indexOf(weak.lock()) >= 0)
            return true;
    }
    return false;
}

void MySolvaneModalView::init()
{
    MySolvaneView::init();
    backButton()->setText(Texts::content(QStringLiteral("cancel")));
    doneButton()->setText(Texts::content(QStringLiteral("save")));
    initRestorePoint();
}

void MySolvaneModalView::initRestorePoint()
{
    const std::optional<ViewData> returned = returnedObject();
    // An empty optional and a null object both count as a fresh entry. With a real object no new
    // restore point is taken, since that would make the edits so far part of what Cancel puts
    // back.
    if (!returned || !*returned) {
        createRestorePoint();
        markRestorePointHeld();
        return;
    }
    if ((*returned)->viewHasChanges())
        setViewHasChanges(true);
}

void MySolvaneModalView::markRestorePointHeld()
{
    const ViewStack::Entry entry = stackEntry();
    if (!entry)
        return;
    // initRestorePoint() can run twice for one screen, as it does after a sensor load, so the
    // entry is looked up before it is added.
    for (const auto &weak : g_editEntries) {
        if (weak.lock() == entry)
            return;
    }
    g_editEntries.push_back(entry);
}

void MySolvaneModalView::createRestorePoint()
{
    Model::createSystemDataResorePoint();
}

void MySolvaneModalView::applyRestorePoint()
{
    Model::restoreSystemData();
}

void MySolvaneModalView::syncData()
{
    Model::systemHasChanges = true;
    syncSystemData();
}

bool MySolvaneModalView::backKeyPressedHandler()
{
    applyRestorePoint();
    return false;
}

void MySolvaneModalView::backClickHandler()
{
    applyRestorePoint();
    MySolvaneView::backClickHandler();
}

void MySolvaneModalView::closeKeepingEdits()
{
    // The base handler is named outright, because this class's own override would apply the
    // restore point first.
    MySolvaneView::backClickHandler();
}

void MySolvaneModalView::doneClickHandler()
{
    if (!viewHasChanges()) {
        MySolvaneView::backClickHandler();
        return;
    }
    // Cleared before the post, because an operation that has ended already runs its handler, and
    // with it the pop, inside syncData().
    setViewHasChanges(false);
    syncData();
}

void MySolvaneModalView::syncDidComplete(const MySolvaneEvent &event)
{
    MySolvaneView::syncDidComplete(event);
    MySolvaneView::backClickHandler();
}

void MySolvaneModalView::syncDidError(const MySolvaneEvent &event)
{
    MySolvaneView::syncDidError(event);
    MySolvaneView::backClickHandler();
}

bool MySolvaneModalView::waitForSystemRecord()
{
    if (Model::systemData() || m_waitingForRecord)
        return m_waitingForRecord;
    // Set before the state changes, since applyState() reads it to leave the back button enabled.
    m_waitingForRecord = true;
    connect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
            &MySolvaneModalView::systemRecordChanged);
    setCurrentState(STATE_LOADING);
    return true;
}

void MySolvaneModalView::systemRecordChanged(const QString &name)
{
    if (name != QLatin1String("systemData") || !m_waitingForRecord || !Model::systemData())
        return;
    // Ending the wait comes before the check for the active screen, so a screen that was left
    // stops listening too.
    m_waitingForRecord = false;
    disconnect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
               &MySolvaneModalView::systemRecordChanged);
    // A screen the stack has left makes no entry.
    if (!isActiveScreen())
        return;
    setDefaultState();
    // Taken before systemRecordDidArrive(), so that what the hook changes in the record can still
    // be undone.
    createRestorePoint();
    markRestorePointHeld();
    systemRecordDidArrive();
}

void MySolvaneModalView::clickHandler(QWidget *target)
{
    // The busy state stays until the record is back.
    if (m_waitingForRecord)
        return;
    MySolvaneView::clickHandler(target);
}

void MySolvaneModalView::applyState(const QString &state)
{
    // The base disables the back button in "loading", so it has to run before the button is
    // enabled again.
    MySolvaneView::applyState(state);
    // Nothing is edited yet, so the way out stays open.
    if (m_waitingForRecord && state == STATE_LOADING)
        backButton()->setEnabled(true);
}
