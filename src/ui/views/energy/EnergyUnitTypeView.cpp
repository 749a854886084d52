/*
 * Presents the gas units of one fuel as a radio choice and keeps the record's gas unit in step
 * with it. The variant given to the constructor decides the options and the caption, and later
 * what enter() sets up in the record. update() shows the stored unit, and a pick goes through
 * updateModel() to EnergySetup.
 */
#include "EnergyUnitTypeView.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/energy/EnergyChoice.h"

using SD = MySolvaneSystemData;

namespace {

// Each option joins its text to the stored unit value and an object name. The unit value is what
// update() selects by and what a pick hands to the record. Propane has two options; the other
// variant falls through to the three natural-gas ones.
QList<EnergyChoice::Option> optionsOf(EnergySetup::UnitVariant variant)
{
    if (variant == EnergySetup::UnitVariant::Propane)
        return {{Texts::content(QStringLiteral("energy.unitType.gallon")), SD::GAS_UNIT_GALLON,
                 QStringLiteral("gallonsButton")},
                {Texts::content(QStringLiteral("energy.unitType.liter")), SD::GAS_UNIT_LITER,
                 QStringLiteral("litersButton")}};
    return {{Texts::content(QStringLiteral("energy.unitType.therm")), SD::GAS_UNIT_THERM,
             QStringLiteral("thermsButton")},
            {Texts::content(QStringLiteral("energy.unitType.gjoule")), SD::GAS_UNIT_GJOULE,
             QStringLiteral("gigajoulesButton")},
            {Texts::content(QStringLiteral("energy.unitType.cubicmeter")), SD::GAS_UNIT_CUBIC_METER,
             QStringLiteral("cubicMetersButton")}};
}

} // namespace

EnergyUnitTypeView::EnergyUnitTypeView(EnergySetup::UnitVariant variant, QWidget *parent)
    : MySolvaneModalView(parent), m_variant(variant), m_choice(new EnergyChoice)
{
    m_choice->setObjectName(QStringLiteral("unitTypeContent"));
    m_choice->setTitle(Texts::content(QStringLiteral("energy.unitType.title")));
    const QString fuel = variant == EnergySetup::UnitVariant::Propane
                             ? Texts::content(QStringLiteral("energy.unitType.propane"))
                             : Texts::content(QStringLiteral("energy.unitType.gas"));
    // The fuel's own text is passed as the argument of the format, so one caption text serves both
    // variants.
    m_choice->setCaption(Texts::content(QStringLiteral("energy.unitType.itemLabelFormat"), {fuel}));
    m_choice->setOptions(optionsOf(variant));
    setContent({m_choice});
    connect(m_choice, &EnergyChoice::change, this, &EnergyUnitTypeView::updateModel);
}

void EnergyUnitTypeView::init()
{
    MySolvaneModalView::init();
    if (!waitForSystemRecord())
        enter();
}

void EnergyUnitTypeView::systemRecordDidArrive()
{
    // The defaults must be in the record before update() reads it, or the choice would not show a
    // unit that was just filled in.
    enter();
    update();
}

void EnergyUnitTypeView::enter()
{
    // After the restore point, so Cancel takes the defaults out again.
    if (EnergySetup::enterUnitScreen(Model::systemData().get(), m_variant))
        setViewHasChanges(true);
}

void EnergyUnitTypeView::update()
{
    const std::shared_ptr<SD> system = Model::systemData();
    // A unit of the other fuel picks nothing.
    m_choice->setSelectedValue(system ? system->gasunit() : QString());
}

void EnergyUnitTypeView::updateModel()
{
    const std::shared_ptr<SD> system = Model::systemData();
    // With no record the pick has nowhere to go, and the view is not marked as changed.
    if (!system)
        return;
    EnergySetup::pickGasUnit(system.get(), m_choice->selectedValue());
    setViewHasChanges(true);
}
