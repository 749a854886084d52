/*
 * Builds a short menu whose entries open the comfort profile screens. The constructor lays out the
 * title, the separator and an empty list; init() reads the configuration once, works out which
 * entries apply and hands the rows to MenuRows.
 */
#include "ProfilesMenuView.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "viewModels/ProfilesMenuItems.h"
#include "views/comfort/ActivitiesView.h"
#include "views/menu/MenuRows.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

ProfilesMenuView::ProfilesMenuView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_separator(new QFrame), m_list(new MySolvaneList)
{
    setObjectName(QStringLiteral("ProfilesMenuView"));
    setTitle(ProfilesMenuItems::ANALYTICS_TITLE);
    setHelpID(ProfilesMenuItems::HELP_ID);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("profilesMenuContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(10);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(ProfilesMenuItems::title());
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedHeight(1);
    StyleSheet::setStyleName(m_separator, QStringLiteral("menuSeparator"));
    m_list->setObjectName(QStringLiteral("list"));
    // Made here but left without rows, since these depend on the configuration that init() reads.
    m_rows = new MenuRows(this, m_list);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_separator);
    layout->addWidget(m_list, 1);
    setContent({root});
}

void ProfilesMenuView::init()
{
    MySolvaneView::init();
    // Judged once, as the configuration is when the menu is made.
    const auto system = Model::systemData();
    const bool humidity = ProfilesMenuItems::humidityEnabled(system.get());
    const bool windowProtection = ProfilesMenuItems::showsWindowProtection(system.get());
    // The conditions hold copies of the two flags, so they give the same answer whenever they are
    // asked, and a later change of the configuration has no effect until init() runs again. The
    // gates differ: humidity uses enabledWhen() and stays listed when its flag is false, window
    // protection uses shownWhen() and drops out. With both flags false, activities is the one
    // entry that still opens.
    m_rows->setRows({
        MenuRow(QStringLiteral("profilesItem1"))
            .value(ProfilesMenuItems::ACTIVITIES)
            .opens(ViewNavigator::factory<ActivitiesView>()),
        MenuRow(QStringLiteral("profilesItem2"))
            .value(ProfilesMenuItems::HUMIDITY)
            .enabledWhen([humidity] { return humidity; })
            .opens(MySolvaneScreens::HUMIDITY_VIEW),
        MenuRow(QStringLiteral("profilesItem3"))
            .value(ProfilesMenuItems::WINDOW_PROTECTION)
            .shownWhen([windowProtection] { return windowProtection; })
            .opens(MySolvaneScreens::WINDOW_PROTECT_VIEW),
    });
}
