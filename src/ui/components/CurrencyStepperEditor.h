#pragma once

#include "components/NumericStepperEditor.h"

// The stepper of prices: its value is an amount of U.S. dollars, counted in whole cents
// (selectedUnits() and the units of its bounds and increment are cents), and shown the en-US
// way with two decimals whatever the device's locale: "$1.10", "$99.99", and "$0.00" for
// nothing, between the prefix and suffix, which show in every case.
class CurrencyStepperEditor final : public NumericStepperEditor {
    Q_OBJECT
public:
    explicit CurrencyStepperEditor(QWidget *parent = nullptr);

    // "$1,234.50"; "-$0.05" below zero. Cents beyond two decimals are not kept here.
    static QString formatDollars(qint64 cents);

    void updateSelectedValueLabel() override;
};
