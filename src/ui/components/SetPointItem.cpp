/*
 * Builds the shared, read-only items of a stepper's list. Each call of make creates a new object,
 * so two equal pairs remain distinct items.
 */
#include "SetPointItem.h"

SetPointItem::ListPtr SetPointItem::list(const QList<std::pair<QVariant, QVariant>> &entries)
{
    auto items = std::make_shared<List>();
    items->reserve(entries.size());
    for (const auto &[label, value] : entries)
        items->append(make(label, value));
    return items;
}

SetPointItem::Ptr SetPointItem::make(const QVariant &label, const QVariant &value)
{
    return std::make_shared<const SetPointItem>(SetPointItem{label, value});
}
