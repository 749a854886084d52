#pragma once

#include "views/energy/EnergyUnitTypeView.h"

// The unit of the gas price for natural gas: therms, gigajoules or cubic metres.
class EnergyGasUnitTypeView final : public EnergyUnitTypeView {
    Q_OBJECT
public:
    explicit EnergyGasUnitTypeView(QWidget *parent = nullptr);
};
