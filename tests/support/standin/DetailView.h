#pragma once

#include "views/MySolvaneView.h"

class QPushButton;

namespace standin {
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
