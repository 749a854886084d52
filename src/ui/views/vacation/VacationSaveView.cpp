#include "VacationSaveView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/vacation/VacationSummaryDisplay.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VacationSaveView::VacationSaveView(QWidget *parent)
    : MySolvaneModalView(parent), m_titleLabel(new QLabel), m_display(new VacationSummaryDisplay)
{
    setObjectName(QStringLiteral("VacationSaveView"));
    setTitle(QStringLiteral("Vacation - Review"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-14-0"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("vacation.review.title")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(48, 4, 48, 16);
    column->setSpacing(10);
    column->addWidget(m_titleLabel);
    column->addSpacing(4);
    column->addWidget(m_display, 1);
    setContent({root});
}

void VacationSaveView::init()
{
    MySolvaneModalView::init();
    backButton()->setText(Texts::content(QStringLiteral("back")));
}

void VacationSaveView::update()
{
    m_display->refresh();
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
