#pragma once

#include <QList>
#include <QVariant>
#include <memory>

// One entry of a stepper's list: what the value button shows (`label`) and what the screen reads
// back (`value`; when absent, the label stands for it). Editors find items by identity, so one list
// can serve several editors, each with its own selection.
struct SetPointItem {
    QVariant label;
    QVariant value;

    using Ptr = std::shared_ptr<const SetPointItem>;
    using List = QList<Ptr>;
    using ListPtr = std::shared_ptr<const List>;

    // A list of items from (label, value) pairs; an invalid value is an absent one.
    static ListPtr list(const QList<std::pair<QVariant, QVariant>> &entries);
    static Ptr make(const QVariant &label, const QVariant &value = QVariant());
};
