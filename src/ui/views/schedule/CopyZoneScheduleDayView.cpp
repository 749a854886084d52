/*
 * Lets the user pick days and copies the current zone's schedule day to them. The zone and day
 * come from Model each time they are needed, so the title, the copy and the analytics follow the
 * selection there. Done runs the copy, keeps its result in m_copied and pops the view;
 * createReturnObject() wraps that result for the screen below.
 */
#include "CopyZoneScheduleDayView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ScheduleCopy.h"
#include "views/schedule/DayToggleGroup.h"
#include "views/schedule/ScheduleCopyResult.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CopyZoneScheduleDayView::CopyZoneScheduleDayView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_days(new DayToggleGroup)
{
    setTitle(QStringLiteral("Copy Zone Schedule Days"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-9-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("scheduleTitle"));

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 12, 24, 24);
    column->addStretch(1);
    column->setSpacing(28);
    column->addWidget(m_titleLabel);
    column->addWidget(m_days);
    // With the stretch of 1 above, this splits spare height 1 to 2: of 90 spare pixels, 30 go
    // above the title and 60 below the days.
    column->addStretch(2);
    setContent({root});
}

void CopyZoneScheduleDayView::init()
{
    MySolvaneView::init();
    backButton()->setText(Texts::content(QStringLiteral("cancel")));
    doneButton()->setText(Texts::content(QStringLiteral("copy")));
}

void CopyZoneScheduleDayView::update()
{
    m_titleLabel->setText(ScheduleCopy::copyDayTitle(Model::zoneIndex(), Model::scheduleDayIndex()));
}

void CopyZoneScheduleDayView::doneClickHandler()
{
    // The result is stored before the pop, so createReturnObject() has it when the view is left.
    m_copied = ScheduleCopy::copyDay(Model::zoneIndex(), Model::scheduleDayIndex(), m_days->toggles());
    if (navigator())
        navigator()->popView();
}

ViewData CopyZoneScheduleDayView::createReturnObject()
{
    return std::make_shared<ScheduleCopyResult>(m_copied);
}

AnalyticsViewData CopyZoneScheduleDayView::getAnalyticsData() const
{
    return AnalyticsViewData(title(), {{QStringLiteral("zoneIndex"), Model::zoneIndex()},
                                       {QStringLiteral("scheduleDayIndex"), Model::scheduleDayIndex()}});
}
