#pragma once

#include "skins/ButtonSkin.h"

// A red pill; its label keeps the style's colour in every state.
class PillRedSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit PillRedSkin(QWidget *parent = nullptr);
};
