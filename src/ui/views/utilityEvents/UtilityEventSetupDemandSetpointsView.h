#pragma once

#include "views/utilityEvents/UtilityEventSetupEditView.h"

// The fixed heat and cool set points held during a demand event.
class UtilityEventSetupDemandSetpointsView final : public UtilityEventSetupEditView {
    Q_OBJECT
public:
    explicit UtilityEventSetupDemandSetpointsView(QWidget *parent = nullptr);
};
