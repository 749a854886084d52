#pragma once

#include "skins/FlatToggleSkin.h"

// A zone-name toggle: a framed dark cell whose fill (and, pressed or on, its frame) turns to the
// accent colour.
class ZoneToggleButtonSkin final : public FlatToggleSkin {
    Q_OBJECT
public:
    explicit ZoneToggleButtonSkin(QWidget *parent = nullptr);

protected:
    void applyState() override;
};
