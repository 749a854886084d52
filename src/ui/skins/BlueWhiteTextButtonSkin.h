#pragma once

#include "skins/ButtonSkin.h"

// A text-only button: no art, only the label colour changes. Accent-blue text that turns white while pressed.
class BlueWhiteTextButtonSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit BlueWhiteTextButtonSkin(QWidget *parent = nullptr);
};
