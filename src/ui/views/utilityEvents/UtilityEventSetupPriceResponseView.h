#pragma once

#include "views/utilityEvents/UtilityEventSetupResponseView.h"

// The answer to price events: offset or fixed set points.
class UtilityEventSetupPriceResponseView final : public UtilityEventSetupResponseView {
    Q_OBJECT
public:
    explicit UtilityEventSetupPriceResponseView(QWidget *parent = nullptr);
};
