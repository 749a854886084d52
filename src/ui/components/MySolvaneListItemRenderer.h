#pragma once

#include "components/ItemRenderer.h"

// The one-label row of the menus. It shows the item's "label" (a plain-text item is its own label);
// an item whose "enabled" is false makes the row unavailable: greyed, and it cannot be chosen.
class MySolvaneListItemRenderer final : public ItemRenderer {
    Q_OBJECT
public:
    explicit MySolvaneListItemRenderer(QWidget *parent = nullptr);
    void setData(const QVariant &item) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyEnabledLook();
};
