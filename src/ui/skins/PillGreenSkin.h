#pragma once

#include "skins/ButtonSkin.h"

// A green pill; its label keeps the style's colour in every state.
class PillGreenSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit PillGreenSkin(QWidget *parent = nullptr);
};
