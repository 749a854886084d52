#pragma once

#include "skins/RadioButtonSkin.h"

// A radio button of a choice bar. A picked button shows blue art.
class RadioButtonBlueSkin final : public RadioButtonSkin {
    Q_OBJECT
public:
    explicit RadioButtonBlueSkin(QWidget *parent = nullptr);
};
