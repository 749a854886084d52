#pragma once

#include "components/ItemRenderer.h"

class VectorImage;

// A row of a list of sensors: the item's icon ("image", an art name) before its "label". An item
// carrying "enabled" gives the row that state. Hover, press and selection leave its look as it is.
class MySolvaneSensorListItemRenderer final : public ItemRenderer {
    Q_OBJECT
public:
    static constexpr int ICON_SIZE = 28;

    explicit MySolvaneSensorListItemRenderer(QWidget *parent = nullptr);
    void setData(const QVariant &item) override;
    bool drawsHighlight() const override { return false; }

    VectorImage *icon() const { return m_icon; }

protected:
    void layoutLabels() override;
    void changeEvent(QEvent *event) override;

private:
    void applyEnabledLook();

    VectorImage *m_icon;
};
