#include "ScheduleWizardIntroView.h"

#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "text/Texts.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSelectDaysView.h"
#include "views/schedule/ScheduleWizardSelectZonesView.h"
#include "views/schedule/ScheduleWizardSteps.h"
#include "views/schedule/ScheduleWizardViewData.h"

#include <QPushButton>

ScheduleWizardIntroView::ScheduleWizardIntroView(QWidget *parent)
    : MySolvaneView(parent), m_page(new ScheduleWizardPage)
{
    setTitle(QStringLiteral("Schedule Wizard - Intro"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-0-0"));

    auto *art = new VectorImage(QStringLiteral("scheduleWizard_intro"));
    art->setObjectName(QStringLiteral("introArt"));
    art->setFixedSize(216, 64);
    m_page->addBody(art);
    setContent({m_page});
}

void ScheduleWizardIntroView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
}

void ScheduleWizardIntroView::update()
{
    m_page->setTitle(ScheduleWizard::introTitle());
}

void ScheduleWizardIntroView::doneClickHandler()
{
    if (!navigator())
        return;
    // A new record each time: going back here and on again starts afresh.
    const bool zoned = ScheduleWizardSteps::zoningEnabled();
    auto wizard =
        std::make_shared<ScheduleWizardViewData>(ScheduleWizard::begin(navigator()->length(), zoned));
    if (zoned)
        navigator()->pushView(ViewNavigator::factory<ScheduleWizardSelectZonesView>(), wizard);
    else
        navigator()->pushView(ViewNavigator::factory<ScheduleWizardSelectDaysView>(), wizard);
}
