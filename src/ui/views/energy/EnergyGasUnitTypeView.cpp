/*
 * Fixes the shared unit screen to the natural-gas variant and gives it its own name and title.
 */
#include "EnergyGasUnitTypeView.h"

EnergyGasUnitTypeView::EnergyGasUnitTypeView(QWidget *parent)
    : EnergyUnitTypeView(EnergySetup::UnitVariant::NaturalGas, parent)
{
    setObjectName(QStringLiteral("EnergyGasUnitTypeView"));
    setTitle(QStringLiteral("Gas Energy Units Display"));
}
