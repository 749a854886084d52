#pragma once

#include "views/utilityEvents/UtilityEventSetupResponseView.h"

// The answer to demand events: offset or fixed set points.
class UtilityEventSetupDemandResponseView final : public UtilityEventSetupResponseView {
    Q_OBJECT
public:
    explicit UtilityEventSetupDemandResponseView(QWidget *parent = nullptr);
};
