/*
 * Collects the chosen zones for the wizard record. The grid is filled on init, and on done its
 * selected ids are turned into zone numbers for ScheduleWizard::chooseZones, whose result decides
 * whether the day choice follows.
 */
#include "ScheduleWizardSelectZonesView.h"

#include "components/ToggleButtonGrid.h"
#include "text/Texts.h"
#include "viewModels/ScheduleCopy.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSelectDaysView.h"
#include "views/schedule/ScheduleWizardSteps.h"

#include <QPushButton>

ScheduleWizardSelectZonesView::ScheduleWizardSelectZonesView(QWidget *parent)
    : MySolvaneView(parent), m_page(new ScheduleWizardPage), m_buttonGrid(new ToggleButtonGrid)
{
    setTitle(QStringLiteral("Schedule Wizard - Select Zones"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-1-0"));

    m_buttonGrid->setObjectName(QStringLiteral("buttonGrid"));
    m_buttonGrid->setAllZonesSwitch(true);
    m_buttonGrid->setFixedSize(600, 200);
    m_page->addBody(m_buttonGrid);
    setContent({m_page});
}

void ScheduleWizardSelectZonesView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    // The grid is filled here and not in update, so a refresh changes only the title and leaves
    // the toggles as the user set them.
    initZoneButtons();
}

void ScheduleWizardSelectZonesView::initZoneButtons()
{
    m_buttonGrid->setZones(ScheduleCopy::zoneChoices());
}

void ScheduleWizardSelectZonesView::update()
{
    m_page->setTitle(ScheduleWizard::zonesTitle());
}

void ScheduleWizardSelectZonesView::doneClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    QList<int> zones;
    // The grid gives ids as text. toInt returns 0 for text that is not a number, so the flag is
    // checked to keep such an id from passing as zone 0; "3" is appended as 3.
    for (const QString &id : m_buttonGrid->selectedZoneIds()) {
        bool ok = false;
        const int zone = id.toInt(&ok);
        if (ok)
            zones.append(zone);
    }
    // The stack size is taken before the push, so it counts this screen and not the day choice.
    if (ScheduleWizard::chooseZones(*record, zones, ScheduleWizardSteps::stackSize(this)))
        ScheduleWizardSteps::push<ScheduleWizardSelectDaysView>(this);
}
