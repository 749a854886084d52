#include "ScheduleMenuView.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/menu/MenuRows.h"
#include "views/schedule/ScheduleView.h"

#include <QLabel>
#include <QVBoxLayout>

ScheduleMenuView::ScheduleMenuView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_list(new MySolvaneList)
{
    setTitle(QStringLiteral("Create or Edit Schedule"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-11-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("schedules.menu.title")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("scheduleTitle"));
    m_list->setObjectName(QStringLiteral("list"));
    // Two rows: the list is as tall as they are.
    m_list->setFixedHeight(2 * ItemRenderer::ROW_HEIGHT + 2);
    m_rows = new MenuRows(this, m_list);

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(20);
    column->addWidget(m_titleLabel);
    column->addWidget(m_list);
    column->addStretch(1);
    setContent({root});
}

void ScheduleMenuView::init()
{
    MySolvaneView::init();
    m_rows->setRows({
        MenuRow(QStringLiteral("schedules.menu.item.guided"))
            .value(ITEM_GUIDED)
            .opens(MySolvaneScreens::SCHEDULE_WIZARD_INTRO_VIEW),
        MenuRow(QStringLiteral("schedules.menu.item.edit"))
            .value(ITEM_EDIT)
            .opens(ViewNavigator::factory<ScheduleView>()),
    });
}
