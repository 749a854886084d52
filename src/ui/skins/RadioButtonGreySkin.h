#pragma once

#include "skins/RadioButtonSkin.h"

// A radio button of a choice bar. Grey: a picked button is light grey.
class RadioButtonGreySkin final : public RadioButtonSkin {
    Q_OBJECT
public:
    explicit RadioButtonGreySkin(QWidget *parent = nullptr);
};
