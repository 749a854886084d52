#pragma once

#include "IViewData.h"
#include "views/MySolvaneView.h"

class QPushButton;

namespace standin {
// The data a DetailView is pushed with: "Change" marks it changed.
class DetailData final : public IViewData {
public:
    bool changed = false;
    bool viewHasChanges() const override { return changed; }
};

// Stands in for a child screen of an edit screen: "Change" marks its data object changed, which the
// edit screen below reads from the returned object.
class DetailView : public MySolvaneView {
    Q_OBJECT
public:
    DetailView();
    QPushButton *changeButton() const { return m_change; }

private:
    QPushButton *m_change = nullptr;
};
} // namespace standin
