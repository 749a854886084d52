#pragma once

#include "views/utilityEvents/UtilityEventSetupEditView.h"

// The price limit, and the fixed heat and cool set points held during a price event.
class UtilityEventSetupPriceSetpointsView final : public UtilityEventSetupEditView {
    Q_OBJECT
public:
    explicit UtilityEventSetupPriceSetpointsView(QWidget *parent = nullptr);
};
