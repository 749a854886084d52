#pragma once

#include "skins/ButtonSkin.h"

// A text-only button: no art, only the label colour changes. White text that turns accent blue while pressed.
class WhiteBlueTextButtonSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit WhiteBlueTextButtonSkin(QWidget *parent = nullptr);
};
