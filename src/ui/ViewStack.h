#pragma once

#include "IViewData.h"

#include <QList>
#include <QMetaType>
#include <functional>
#include <memory>
#include <optional>

class NavigatorScreen;

// What screens hand each other: a shared object of a data class (IViewData.h), so the very data
// object comes back to a rebuilt screen and a returned object can be checked for identity. Null means
// none.
using ViewData = std::shared_ptr<IViewData>;
// Carried in QVariant by tests and signals.
Q_DECLARE_METATYPE(ViewData)
// Builds a fresh instance of a screen; the navigator gives it its data before it is shown.
using ScreenFactory = std::function<NavigatorScreen *()>;

// One screen on the stack. Only the top one has a live screen; the others are rebuilt from their
// factory and data when they come back on top.
struct ViewStackEntry {
    ScreenFactory factory;
    ViewData data;
    // What the screen popped off above this one returned: nullopt when nothing was popped on the way
    // back to this entry (it was pushed), a null ViewData when the popped screen returned none.
    std::optional<ViewData> returnedObject;
    // The screen's pending edits; kept here so they survive the rebuild after a child screen.
    bool viewHasChanges = false;
};

// The stack logic of the view navigator, without widgets.
class ViewStack {
public:
    using Entry = std::shared_ptr<ViewStackEntry>;
    // What a removed entry hands to the entry below it.
    using ReturnOf = std::function<std::optional<ViewData>(const Entry &)>;

    // What an entry whose screen was not built hands back: its data object, else a new empty
    // object (never null, so the screen below never mistakes it for "nothing returned").
    static ViewData defaultReturn(const Entry &entry);

    int length() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    Entry top() const { return m_entries.isEmpty() ? nullptr : m_entries.last(); }
    Entry at(int index) const;
    int indexOf(const Entry &entry) const { return int(m_entries.indexOf(entry)); }

    // Adds an entry on top; the entry it covers forgets the object returned to it before.
    Entry push(ScreenFactory factory, ViewData data);
    // Removes the top entry; the entry below (if any) records `returned`. Null when empty.
    Entry pop(std::optional<ViewData> returned);
    // Removes entries from the top while more than `length` remain (at least one stays), each
    // handing returnOf(itself) to the entry below, so the entry left on top records what the
    // entry just above it returned. Returns the removed entries, top first.
    QList<Entry> popTo(int length, const ReturnOf &returnOf);
    // Puts a new entry in place of the top one (pushes when empty). Returns the removed entry or null.
    Entry replace(ScreenFactory factory, ViewData data);
    // Leaves a new entry alone on the stack. Returns the removed entries, top first.
    QList<Entry> resetTo(ScreenFactory factory, ViewData data);
    void clear() { m_entries.clear(); }

private:
    static Entry makeEntry(ScreenFactory factory, ViewData data);

    QList<Entry> m_entries;
};
