#pragma once

#include "skins/RadioButtonSkin.h"

// A radio button of a choice bar. A picked button shows green art.
class RadioButtonGreenSkin final : public RadioButtonSkin {
    Q_OBJECT
public:
    explicit RadioButtonGreenSkin(QWidget *parent = nullptr);
};
