/*
 * Fills a row with one tile per activity and sends a tap on to that activity's menu. The
 * constructor builds the frame without tiles; init() sets the title, checks the firmware and adds
 * them. A MenuRow supplies both the look and the action of its tile: addTile() builds the tile
 * from it and keeps a copy for the click handler.
 */
#include "HumidityView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/humidity/HumidityTile.h"
#include "views/menu/MenuRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using SD = MySolvaneSystemData;

namespace {
// The menu data gets no second argument, so avoidPopToFirst is false: a menu opened from here is
// outside the vacation flow, even for the vacation activity. The data is made here with the row,
// not at each tap.
MenuRow tileRow(const QString &textKey, const QString &art, const QString &activity)
{
    return MenuRow(textKey).art(art).opens(ViewNavigator::factory<HumidityMenuView>(),
                                           std::make_shared<HumidityMenuData>(activity));
}
} // namespace

HumidityView::HumidityView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_hGroup(new QWidget)
{
    setObjectName(QStringLiteral("HumidityView"));
    setHelpID(QStringLiteral("ACCESSSETUP-ASU-14-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_hGroup->setObjectName(QStringLiteral("hGroup"));
    auto *row = new QHBoxLayout(m_hGroup);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(12, 4, 12, 24);
    column->setSpacing(20);
    column->addWidget(m_titleLabel);
    column->addWidget(m_hGroup, 1);
    setContent({root});
}

void HumidityView::init()
{
    MySolvaneView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("profilesTitle2")));
    const auto system = Model::systemData();
    // Checked once in init(), so the set of tiles stays as it is while the screen lives; the menu
    // behind them checks the firmware again on its own.
    const bool legacy =
        VersionUtil::isPreQ4_2013Zel(system ? std::optional(system->firmware()) : std::nullopt);
    // The tiles stand in the row in the order they are added.
    m_homeGroup =
        addTile(QStringLiteral("homeGroup"), tileRow(QStringLiteral("activities.home"),
                                                     QStringLiteral("humidity_home"), SD::ACTIVITY_HOME));
    m_awayGroup =
        addTile(QStringLiteral("awayGroup"), tileRow(QStringLiteral("activities.away"),
                                                     QStringLiteral("humidity_away"), SD::ACTIVITY_AWAY));
    // Older firmware keeps no vacation profile; home and away then share the row.
    if (!legacy)
        m_vacationGroup = addTile(QStringLiteral("vacationGroup"),
                                  tileRow(QStringLiteral("activities.vacation"),
                                          QStringLiteral("humidity_vacation"), SD::ACTIVITY_VACATION));
}

HumidityTile *HumidityView::addTile(const QString &name, const MenuRow &row)
{
    auto *tile = new HumidityTile(row);
    tile->setObjectName(name);
    m_hGroup->layout()->addWidget(tile);
    // The row is captured by value because the parameter refers to a temporary from tileRow(),
    // which is gone once init() moves on.
    connect(tile, &QPushButton::clicked, this, [this, row] {
        // A tap that arrives when this screen is no longer the active one is dropped, so it cannot
        // open a menu over another screen.
        if (isActiveScreen())
            row.tap(this);
    });
    return tile;
}
