#pragma once

#include "views/utilityEvents/UtilityEventSetupEditView.h"

// The lowest heat and the highest cool set point that an offset answer may reach.
class UtilityEventSetupResponseLimitsView final : public UtilityEventSetupEditView {
    Q_OBJECT
public:
    explicit UtilityEventSetupResponseLimitsView(QWidget *parent = nullptr);
};
