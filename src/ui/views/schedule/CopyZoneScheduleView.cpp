#include "CopyZoneScheduleView.h"

#include "ViewNavigator.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ScheduleCopy.h"
#include "views/schedule/ScheduleCopyResult.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CopyZoneScheduleView::CopyZoneScheduleView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_buttonGrid(new ToggleButtonGrid)
{
    setTitle(QStringLiteral("Copy Zone Schedule"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-8-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("scheduleTitle"));

    m_buttonGrid->setObjectName(QStringLiteral("buttonGrid"));
    m_buttonGrid->setAllZonesSwitch(true);
    m_buttonGrid->setFixedSize(600, 200);

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 12, 24, 24);
    column->addStretch(1);
    column->setSpacing(24);
    column->addWidget(m_titleLabel);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(m_buttonGrid);
    centred->addStretch(1);
    column->addLayout(centred);
    column->addStretch(2);
    setContent({root});
}

void CopyZoneScheduleView::init()
{
    MySolvaneView::init();
    backButton()->setText(Texts::content(QStringLiteral("cancel")));
    doneButton()->setText(Texts::content(QStringLiteral("copy")));
}

void CopyZoneScheduleView::update()
{
    m_titleLabel->setText(ScheduleCopy::copyZoneTitle(Model::zoneIndex()));
    m_buttonGrid->setZones(ScheduleCopy::zoneChoices());
}

void CopyZoneScheduleView::doneClickHandler()
{
    m_copied = ScheduleCopy::copyZone(Model::zoneIndex(), m_buttonGrid->selectedZoneIds());
    if (navigator())
        navigator()->popView();
}

ViewData CopyZoneScheduleView::createReturnObject()
{
    return std::make_shared<ScheduleCopyResult>(m_copied);
}

AnalyticsViewData CopyZoneScheduleView::getAnalyticsData() const
{
    return AnalyticsViewData(title(), {{QStringLiteral("zoneIndex"), Model::zoneIndex()}});
}
