#pragma once

#include "skins/FlatToggleSkin.h"

// A flat cell of the zone grid: clear at rest, filled with the accent colour while hovered,
// pressed or on.
class ToggleButtonGridSkin final : public FlatToggleSkin {
    Q_OBJECT
public:
    explicit ToggleButtonGridSkin(QWidget *parent = nullptr);

protected:
    void applyState() override;
};
