#pragma once

#include "skins/ButtonSkin.h"

// A lighter grey button, for secondary actions on grey panels.
class ButtonLightGreySkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ButtonLightGreySkin(QWidget *parent = nullptr);
};
