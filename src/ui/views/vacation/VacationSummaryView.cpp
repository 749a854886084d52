/*
 * Puts one summary page into a view and passes the title and display through from it. The page is
 * made in the initializer list, so it exists before setContent() takes it.
 */
#include "VacationSummaryView.h"

#include "views/vacation/VacationSummaryDisplay.h"
#include "views/vacation/VacationSummaryPage.h"

#include <QLabel>

VacationSummaryView::VacationSummaryView(QWidget *parent)
    : MySolvaneView(parent), m_page(new VacationSummaryPage(QStringLiteral("vacation.summary.title")))
{
    setObjectName(QStringLiteral("VacationSummaryView"));
    setTitle(QStringLiteral("Vacation - Summary"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-14-0"));
    setContent({m_page});
}

QLabel *VacationSummaryView::titleLabel() const
{
    return m_page->titleLabel();
}

VacationSummaryDisplay *VacationSummaryView::display() const
{
    return m_page->display();
}

void VacationSummaryView::update()
{
    // Nothing in the page's constructor fills the labels, so this call does.
    m_page->display()->refresh();
}
