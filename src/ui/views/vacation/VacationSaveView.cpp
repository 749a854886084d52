#include "VacationSaveView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/vacation/VacationSummaryDisplay.h"
#include "views/vacation/VacationSummaryPage.h"

#include <QLabel>
#include <QPushButton>

VacationSaveView::VacationSaveView(QWidget *parent)
    : MySolvaneModalView(parent), m_page(new VacationSummaryPage(QStringLiteral("vacation.review.title")))
{
    setObjectName(QStringLiteral("VacationSaveView"));
    setTitle(QStringLiteral("Vacation - Review"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-14-0"));
    setContent({m_page});
}

QLabel *VacationSaveView::titleLabel() const
{
    return m_page->titleLabel();
}

VacationSummaryDisplay *VacationSaveView::display() const
{
    return m_page->display();
}

void VacationSaveView::init()
{
    MySolvaneModalView::init();
    backButton()->setText(Texts::content(QStringLiteral("back")));
}

void VacationSaveView::update()
{
    m_page->display()->refresh();
}

void VacationSaveView::backClickHandler()
{
    // Back to the end screen; the planning's restore point stays with the leave screen.
    closeKeepingEdits();
}

void VacationSaveView::doneClickHandler()
{
    const auto system = Model::systemData();
    if (!system || isWaiting())
        return;
    system->setVacat(MySolvaneSystemData::VACATION_MODE_ON);
    // Always posted, changed on this screen or not.
    syncData();
}

void VacationSaveView::syncDidComplete(const MySolvaneEvent &event)
{
    Q_UNUSED(event);
    closePlanning();
}

void VacationSaveView::syncDidError(const MySolvaneEvent &event)
{
    // The standard pop-up opens over the screen area, so it stays when the screens close.
    showErrorPopup(event, QStringLiteral(" (Code: 9x{0})"));
    closePlanning();
}

void VacationSaveView::closePlanning()
{
    if (ViewNavigator *nav = navigator())
        popToViewIndex(std::max(1, nav->length() - PLANNING_SCREENS));
}
