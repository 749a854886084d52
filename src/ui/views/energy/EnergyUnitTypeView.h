#pragma once

#include "viewModels/EnergySetup.h"
#include "views/MySolvaneModalView.h"

class EnergyChoice;

// The unit the gas price is given in, for one fuel (natural gas or propane). On entry a missing
// fuel and unit get the fuel's defaults; a pick writes the unit, and on wall controls that know
// unit prices also the unit's default gas price.
class EnergyUnitTypeView : public MySolvaneModalView {
    Q_OBJECT
public:
    EnergyChoice *choice() const { return m_choice; }
    EnergySetup::UnitVariant variant() const { return m_variant; }

protected:
    explicit EnergyUnitTypeView(EnergySetup::UnitVariant variant, QWidget *parent = nullptr);

    void init() override;
    void update() override;
    void systemRecordDidArrive() override;

private:
    void enter();
    void updateModel();

    EnergySetup::UnitVariant m_variant;
    EnergyChoice *m_choice;
};
