#pragma once

#include "views/MySolvaneModalView.h"

class CurrencyStepperEditor;
class QGridLayout;
class QLabel;

// The prices of electricity and, where the system burns gas (or its wall control predates unit
// prices), of gas per gas unit. Each arrow tap writes the price of the stepper tapped and nothing
// else, so a price the user did not step goes back exactly as it was read. On entry a missing fuel
// and gas unit get their defaults, which the next Save sends.
class EnergyPriceView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit EnergyPriceView(QWidget *parent = nullptr);

    QLabel *headingLabel() const { return m_heading; }
    QWidget *tileGroup() const { return m_tileGroup; }
    CurrencyStepperEditor *electricityEditor() const { return m_editor1; }
    CurrencyStepperEditor *gasEditor() const { return m_editor2; }
    // Whether the gas stepper is on the screen.
    bool hasGasEditor() const { return m_hasGas; }

protected:
    void init() override;
    void update() override;
    void systemRecordDidArrive() override;

private:
    void enter();
    void placeEditors();
    void editorChangeHandler(CurrencyStepperEditor *editor);

    QLabel *m_heading;
    QWidget *m_tileGroup;
    QGridLayout *m_tiles;
    CurrencyStepperEditor *m_editor1;
    CurrencyStepperEditor *m_editor2;
    bool m_hasGas = true;
};
