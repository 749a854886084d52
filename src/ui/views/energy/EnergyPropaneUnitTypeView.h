#pragma once

#include "views/energy/EnergyUnitTypeView.h"

// The unit of the gas price for propane: gallons or litres.
class EnergyPropaneUnitTypeView final : public EnergyUnitTypeView {
    Q_OBJECT
public:
    explicit EnergyPropaneUnitTypeView(QWidget *parent = nullptr);
};
