#pragma once

#include "skins/ArrowButtonSkin.h"

// An arrow button that scrolls or pages up.
class ScrollerUpButtonSkin final : public ArrowButtonSkin {
    Q_OBJECT
public:
    explicit ScrollerUpButtonSkin(QWidget *parent = nullptr);
};
