/*
 * Lets the user pick the temperature units and holds the choice back until Save. update() reads
 * the stored units into both the buttons and m_initialUnits, and doneClickHandler() compares the
 * pick with that copy before it converts anything. The base class's done handling runs only after
 * a real change has been written.
 */
#include "TemperatureUnitsView.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/DisplaySettings.h"
#include "views/settings/SettingsChoice.h"

TemperatureUnitsView::TemperatureUnitsView(QWidget *parent) : MySolvaneModalView(parent)
{
    setObjectName(QStringLiteral("TemperatureUnitsView"));
    setTitle(QStringLiteral("Temperature Units"));
    setHelpID(QStringLiteral("THERMOSTATSETUP-THS-9-0"));

    m_page.setTitle(Texts::content(QStringLiteral("temperatureUnits.title")));
    m_radioButtonGroup = new SettingsChoice(
        QStringLiteral("radioButtonGroup"), Texts::content(QStringLiteral("temperatureUnits.caption")),
        {{Texts::content(QStringLiteral("temperatureUnits.fahrenheit")), MySolvaneSystemData::UNITS_F},
         {Texts::content(QStringLiteral("temperatureUnits.celsius")), MySolvaneSystemData::UNITS_C}});
    m_radioButtonGroup->setFixedWidth(CHOICE_WIDTH);
    m_page.addWidget(m_radioButtonGroup);
    setContent({m_page.root()});

    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &TemperatureUnitsView::onRadioChange);
}

void TemperatureUnitsView::update()
{
    const auto system = Model::systemData();
    // Save compares with this copy, not with the live setting, so it must be taken together with
    // the selection below. Without system data it is null and no button is picked.
    m_initialUnits = system ? system->cfgem() : QString();
    m_radioButtonGroup->select(m_initialUnits);
}

void TemperatureUnitsView::onRadioChange()
{
    setViewHasChanges(true);
}

void TemperatureUnitsView::doneClickHandler()
{
    const QString units = m_radioButtonGroup->selectedText();
    // The units shown on entry, or no choice at all: nothing to convert or send; Cancel leaves.
    if (!DisplaySettings::unitsSaveChanges(m_initialUnits, units))
        return;
    // Converts while cfgem still holds the old units, then writes the new ones.
    DisplaySettings::changeUnits(units);
    // Set before the base handler runs, so that the handler finds the view marked as changed.
    setViewHasChanges(true);
    MySolvaneModalView::doneClickHandler();
}
