/*
 * Collects the chosen days for the wizard record. On done, ScheduleWizard::chooseDays gets the
 * record, the toggles and the current stack size, and its result decides whether the wake time
 * follows.
 */
#include "ScheduleWizardSelectDaysView.h"

#include "text/Texts.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"
#include "views/schedule/ScheduleWizardWakeTimeView.h"

#include <QPushButton>

ScheduleWizardSelectDaysView::ScheduleWizardSelectDaysView(QWidget *parent)
    : MySolvaneView(parent), m_page(new ScheduleWizardPage), m_days(new DayToggleGroup)
{
    setTitle(QStringLiteral("Schedule Wizard - Select Days"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-2-0"));

    m_days->setObjectName(QStringLiteral("days"));
    m_days->setMinimumWidth(760);
    m_page->addBody(m_days);
    setContent({m_page});
}

void ScheduleWizardSelectDaysView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
}

void ScheduleWizardSelectDaysView::update()
{
    // The wording depends on zoning, so it is asked for on each update and not fixed in the
    // constructor.
    m_page->setTitle(ScheduleWizard::daysTitle(ScheduleWizardSteps::zoningEnabled()));
}

void ScheduleWizardSelectDaysView::doneClickHandler()
{
    ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    // The stack size is read before the push, so it counts this screen but not the next: with this
    // screen as the fourth, 4 is passed. A false result leaves the user here with the toggles
    // unchanged.
    if (ScheduleWizard::chooseDays(*record, m_days->toggles(), ScheduleWizardSteps::stackSize(this)))
        ScheduleWizardSteps::push<ScheduleWizardWakeTimeView>(this);
}
