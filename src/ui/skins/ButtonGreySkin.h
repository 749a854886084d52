#pragma once

#include "skins/ButtonSkin.h"

// The everyday grey button.
class ButtonGreySkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ButtonGreySkin(QWidget *parent = nullptr);
};
