#pragma once

#include "skins/ButtonSkin.h"

// A toggle on grey art that turns blue while it is on.
class ToggleButtonGreyBlueSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ToggleButtonGreyBlueSkin(QWidget *parent = nullptr);
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }
};
