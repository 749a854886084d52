#pragma once

#include "skins/ArrowButtonSkin.h"

// The down arrow of a value stepper: the up arrow's art, turned.
class StepperDownButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit StepperDownButtonSkin(QWidget *parent = nullptr);
};
