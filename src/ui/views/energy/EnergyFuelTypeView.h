#pragma once

#include "views/MySolvaneModalView.h"

class EnergyChoice;

// The fuel a gas furnace burns: natural gas or propane. A pick is written at once; Save first
// gives the configuration a gas unit of the chosen fuel (with that unit's default price when the
// unit had to change), then posts.
class EnergyFuelTypeView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit EnergyFuelTypeView(QWidget *parent = nullptr);

    EnergyChoice *choice() const { return m_choice; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;
    void systemRecordDidArrive() override;

private:
    void enter();
    void onRadioChange();

    EnergyChoice *m_choice;
};
