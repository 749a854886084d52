/*
 * Fixes the shared unit screen to the propane variant and gives it its own name and title.
 */
#include "EnergyPropaneUnitTypeView.h"

EnergyPropaneUnitTypeView::EnergyPropaneUnitTypeView(QWidget *parent)
    : EnergyUnitTypeView(EnergySetup::UnitVariant::Propane, parent)
{
    setObjectName(QStringLiteral("EnergyPropaneUnitTypeView"));
    setTitle(QStringLiteral("Propane Energy Units Display"));
}
