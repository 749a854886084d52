/*
 * Keeps the screens as a list of shared entries, the last one being the top. Every change edits
 * only this list and the returnedObject of the entry it covers or uncovers, so what a removed
 * screen handed back waits in the entry below. Removed entries go back to the caller, who can
 * still read their data.
 */
#include "ViewStack.h"

ViewData ViewStack::defaultReturn(const Entry &entry)
{
    if (entry && entry->data)
        return entry->data;
    return std::make_shared<EmptyViewData>();
}

ViewStack::Entry ViewStack::makeEntry(ScreenFactory factory, ViewData data)
{
    auto entry = std::make_shared<ViewStackEntry>();
    entry->factory = std::move(factory);
    entry->data = std::move(data);
    return entry;
}

ViewStack::Entry ViewStack::at(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.at(index);
}

ViewStack::Entry ViewStack::push(ScreenFactory factory, ViewData data)
{
    if (!m_entries.isEmpty())
        m_entries.last()->returnedObject.reset();
    Entry entry = makeEntry(std::move(factory), std::move(data));
    m_entries.append(entry);
    return entry;
}

ViewStack::Entry ViewStack::pop(std::optional<ViewData> returned)
{
    if (m_entries.isEmpty())
        return nullptr;
    Entry removed = m_entries.takeLast();
    if (!m_entries.isEmpty())
        m_entries.last()->returnedObject = std::move(returned);
    return removed;
}

QList<ViewStack::Entry> ViewStack::popTo(int length, const ReturnOf &returnOf)
{
    QList<Entry> removed;
    // The max keeps one entry even for a length of 0 or less: with three entries, popTo(0) removes
    // two and leaves the first.
    while (m_entries.size() > std::max(length, 1)) {
        const Entry top = m_entries.last();
        pop(returnOf ? returnOf(top) : std::optional<ViewData>(defaultReturn(top)));
        removed.append(top);
    }
    return removed;
}

ViewStack::Entry ViewStack::replace(ScreenFactory factory, ViewData data)
{
    // The entry below keeps its returnedObject as it was, since a replaced entry hands nothing
    // down.
    Entry removed = m_entries.isEmpty() ? nullptr : m_entries.takeLast();
    m_entries.append(makeEntry(std::move(factory), std::move(data)));
    return removed;
}

QList<ViewStack::Entry> ViewStack::resetTo(ScreenFactory factory, ViewData data)
{
    QList<Entry> removed;
    while (!m_entries.isEmpty())
        removed.append(m_entries.takeLast());
    m_entries.append(makeEntry(std::move(factory), std::move(data)));
    return removed;
}
