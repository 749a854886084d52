#pragma once

#include "skins/ArrowButtonSkin.h"

// An arrow button that scrolls or pages left.
class ScrollerLeftButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit ScrollerLeftButtonSkin(QWidget *parent = nullptr);
};
