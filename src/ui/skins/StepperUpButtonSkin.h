#pragma once

#include "skins/ArrowButtonSkin.h"

// The up arrow of a value stepper.
class StepperUpButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit StepperUpButtonSkin(QWidget *parent = nullptr);
};
