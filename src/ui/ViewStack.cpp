#include "ViewStack.h"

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
    auto entry = std::make_shared<ViewStackEntry>();
    entry->factory = std::move(factory);
    entry->data = std::move(data);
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

QList<ViewStack::Entry> ViewStack::popToFirst(std::optional<ViewData> returned)
{
    QList<Entry> removed;
    while (m_entries.size() > 1)
        removed.append(m_entries.takeLast());
    if (!removed.isEmpty())
        m_entries.first()->returnedObject = std::move(returned);
    return removed;
}

ViewStack::Entry ViewStack::replace(ScreenFactory factory, ViewData data)
{
    Entry removed = m_entries.isEmpty() ? nullptr : m_entries.takeLast();
    auto entry = std::make_shared<ViewStackEntry>();
    entry->factory = std::move(factory);
    entry->data = std::move(data);
    m_entries.append(entry);
    return removed;
}
