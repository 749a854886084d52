#pragma once

#include "skins/RadioButtonSkin.h"

// A radio button of a choice bar. A picked button shows red art.
class RadioButtonRedSkin final : public RadioButtonSkin {
    Q_OBJECT
public:
    explicit RadioButtonRedSkin(QWidget *parent = nullptr);
};
