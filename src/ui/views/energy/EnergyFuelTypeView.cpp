/*
 * Offers two fuels as a radio choice and keeps that choice and the configuration record in step.
 * Opening ends in enter(), directly from init() or from systemRecordDidArrive() when the record is
 * still awaited. From then on update() carries the stored fuel into the choice, and
 * onRadioChange() carries a pick back into the record. Both go through Model::systemData(), so the
 * view keeps no copy of the fuel.
 */
#include "EnergyFuelTypeView.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/EnergySetup.h"
#include "views/energy/EnergyChoice.h"

EnergyFuelTypeView::EnergyFuelTypeView(QWidget *parent)
    : MySolvaneModalView(parent), m_choice(new EnergyChoice)
{
    setObjectName(QStringLiteral("EnergyFuelTypeView"));
    setTitle(QStringLiteral("Select Fuel Type"));
    m_choice->setObjectName(QStringLiteral("fuelTypeContent"));
    m_choice->setTitle(Texts::content(QStringLiteral("energy.fuelType.title")));
    m_choice->setCaption(Texts::content(QStringLiteral("energy.fuelType.label")));
    m_choice->setOptions({{Texts::content(QStringLiteral("energy.fuelType.gas")),
                           MySolvaneSystemData::FUEL_TYPE_GAS, QStringLiteral("gasButton")},
                          {Texts::content(QStringLiteral("energy.fuelType.propane")),
                           MySolvaneSystemData::FUEL_TYPE_PROPANE, QStringLiteral("propaneButton")}});
    setContent({m_choice});
    connect(m_choice, &EnergyChoice::change, this, &EnergyFuelTypeView::onRadioChange);
}

void EnergyFuelTypeView::init()
{
    MySolvaneModalView::init();
    if (!waitForSystemRecord())
        enter();
}

void EnergyFuelTypeView::systemRecordDidArrive()
{
    // enter() may write a default fuel into the record, so it has to run before update() reads the
    // fuel for the choice.
    enter();
    update();
}

void EnergyFuelTypeView::enter()
{
    // After the restore point, so Cancel takes the default out again.
    if (EnergySetup::enterFuelTypeScreen(Model::systemData().get()))
        setViewHasChanges(true);
}

void EnergyFuelTypeView::update()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    m_choice->setSelectedValue(system ? system->fueltype() : QString());
}

void EnergyFuelTypeView::onRadioChange()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (!system)
        return;
    system->setFueltype(m_choice->selectedValue());
    setViewHasChanges(true);
}

void EnergyFuelTypeView::doneClickHandler()
{
    // With no fuel picked (a stored fuel of neither kind) nothing is repaired.
    if (EnergySetup::repairGasUnitForFuel(Model::systemData().get(), m_choice->selectedValue()))
        setViewHasChanges(true);
    // The base handler comes last, so the repaired unit and the changes flag are already in place
    // when it runs.
    MySolvaneModalView::doneClickHandler();
}
