#pragma once

#include "skins/ArrowButtonSkin.h"

// An arrow button that scrolls or pages right.
class ScrollerRightButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit ScrollerRightButtonSkin(QWidget *parent = nullptr);
};
