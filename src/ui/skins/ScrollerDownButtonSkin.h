#pragma once

#include "skins/ArrowButtonSkin.h"

// An arrow button that scrolls or pages down.
class ScrollerDownButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit ScrollerDownButtonSkin(QWidget *parent = nullptr);
};
