#include "StatusMenuView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/StatusMenuItems.h"
#include "views/menu/MenuRows.h"
#include "views/status/AccessoryStatusView.h"
#include "views/status/EquipmentStatusView.h"
#include "views/status/ZoneStatusView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StatusMenuView::StatusMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("StatusMenuView"));
    setTitle(QStringLiteral("Status"));
    setHelpID(QStringLiteral("EQUIPMENTSTATUS-EQS-1-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("statusMenuContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(12);
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setShowHighlight(true);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_list);
    layout->addStretch(1);
    setContent({root});

    m_rows = new MenuRows(this, m_list);
    connect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
            [this](const QString &name) {
                if (name == QLatin1String("systemData") && m_waitingForSystem)
                    initDataProvider();
            });
}

void StatusMenuView::init()
{
    MySolvaneView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("statusTitle")));
    initDataProvider();
}

QList<MenuRow> StatusMenuView::menuRows()
{
    // Gates read the record as the rows are built; they are built only while there is one.
    const auto system = [] { return Model::systemData(); };
    return {
        MenuRow(QStringLiteral("statusItem1"))
            .value(StatusMenuItems::EQUIPMENT_STATUS)
            .shownWhen([system] { return system() && StatusMenuItems::listsEquipmentStatus(*system()); })
            .opens(ViewNavigator::factory<EquipmentStatusView>()),
        MenuRow(QStringLiteral("statusItem2"))
            .value(StatusMenuItems::ACCESSORY_STATUS)
            .opens(ViewNavigator::factory<AccessoryStatusView>()),
        MenuRow(QStringLiteral("statusItem3"))
            .value(StatusMenuItems::ZONE_STATUS)
            .shownWhen([system] { return system() && StatusMenuItems::listsZoneStatus(*system()); })
            .opens(ViewNavigator::factory<ZoneStatusView>()),
    };
}

void StatusMenuView::initDataProvider()
{
    if (!Model::systemData()) {
        m_waitingForSystem = true;
        m_list->hide();
        setCurrentState(STATE_LOADING);
        return;
    }
    m_rows->setRows(menuRows());
    // The list is as tall as its rows.
    m_list->setFixedHeight(std::max(1, m_list->count()) * ItemRenderer::ROW_HEIGHT + 2);
    m_list->show();
    if (m_waitingForSystem) {
        m_waitingForSystem = false;
        setDefaultState();
    }
}

void StatusMenuView::applyState(const QString &state)
{
    MySolvaneView::applyState(state);
    // Waiting for the record is no save in flight: the user may still leave.
    if (state == STATE_LOADING && !isWaiting()) {
        backButton()->setEnabled(true);
        doneButton()->setEnabled(true);
    }
}

void StatusMenuView::clickHandler(QWidget *target)
{
    // The rows come with the record, not with a tap.
    if (m_waitingForSystem)
        return;
    MySolvaneView::clickHandler(target);
}
