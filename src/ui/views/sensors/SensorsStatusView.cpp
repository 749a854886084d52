/*
 * Shows the sensor grid and keeps it fresh. The constructor builds the grid, gives each column its
 * delegate and prepares the timer; init starts the timer and sends the first requests. From then
 * on each tick sends requests and rebuilds the grid from what Model holds, without waiting for the
 * answers. A tap takes the way back: from the row number to the record in the table model, and
 * from there to the settings screen.
 */
#include "SensorsStatusView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/UpdateStableDataGrid.h"
#include "data/Model.h"
#include "skins/BorderlessDataGridSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/SensorsStatusGrid.h"
#include "views/sensors/SensorsStatusNameGIR.h"
#include "views/sensors/SensorsStatusOccupancyGIR.h"
#include "views/sensors/SensorsStatusTableModel.h"
#include "views/sensors/SensorsStatusValueGIR.h"
#include "views/sensors/WirelessSensorConfigMenuData.h"
#include "views/sensors/WirelessSensorConfigMenuView.h"
#include "views/status/StatusRefreshTimer.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int VALUE_COLUMN_WIDTH = 118;
} // namespace

SensorsStatusView::SensorsStatusView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("SensorsStatusView"));
    setTitle(QStringLiteral("Sensors Status"));

    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    m_model = new SensorsStatusTableModel(this);
    m_grid = new UpdateStableDataGrid;
    m_grid->setObjectName(QStringLiteral("grid"));
    BorderlessDataGridSkin().dress(m_grid);
    m_grid->setModel(m_model);
    // The grid does not take ownership of delegates set for a column, so each gets the grid as its
    // parent to be deleted with it.
    m_grid->setItemDelegateForColumn(0, new SensorsStatusNameGIR(m_grid));
    m_grid->setItemDelegateForColumn(3, new SensorsStatusOccupancyGIR(m_grid));
    auto *values = new SensorsStatusValueGIR(m_grid);
    // One delegate serves all four text columns, since it reads the column from the index it
    // paints.
    for (const int column : {1, 2, 4, 5})
        m_grid->setItemDelegateForColumn(column, values);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(ItemRenderer::ROW_HEIGHT);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setMinimumSectionSize(40);
    // Modes and widths for single sections need the columns to exist, so this must come after
    // setModel. The five value columns take 5 x 118 = 590 pixels and the name column stretches
    // over the rest.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < SensorsStatusTableModel::COLUMN_COUNT; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, VALUE_COLUMN_WIDTH);
    }
    header->setFixedHeight(ItemRenderer::ROW_HEIGHT);
    // A tap on a line is the grid's own; it opens a wireless sensor's settings.
    m_grid->setProperty("stopsTap", true);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("sensorsStatusContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 8);
    layout->setSpacing(10);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_grid, 1);
    setContent({root});

    m_timer =
        new StatusRefreshTimer(this, REFRESH_INTERVAL_NAME, REFRESH_INTERVAL, [this] { timerHandler(); });
    // Just the row is passed on, so a tap in any column of a line does the same.
    connect(m_grid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { rowClicked(index.row()); });
}

void SensorsStatusView::init()
{
    MySolvaneView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("sensors.status.title")));
    m_timer->start();
    // These two are asked for again on every tick; the profile is asked for in init alone.
    Model::requestSensorStatus();
    Model::requestSensorConfig();
    // The settings of a wireless sensor show its profile.
    Model::requestSensorProfile();
}

void SensorsStatusView::timerHandler()
{
    // An answer that arrives after the rebuild below can still be picked up by the next tick, 10
    // seconds later.
    Model::requestSensorStatus();
    Model::requestSensorConfig();
    update();
}

void SensorsStatusView::update()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    // The texts stand in column order: occupancy must stay at index 3, where the constructor put
    // its delegate. They are made anew each time because the name and temperature headers depend
    // on the system data.
    m_model->setHeaders({
        SensorsStatusGrid::nameHeader(system.get()),
        SensorsStatusGrid::temperatureHeader(system.get()),
        Texts::content(QStringLiteral("sensors.status.header.humidity")),
        Texts::content(QStringLiteral("sensors.status.header.occupancy")),
        Texts::content(QStringLiteral("sensors.status.header.auxiliary")),
        Texts::content(QStringLiteral("sensors.status.header.battery")),
    });
    m_model->setRows(SensorsStatusGrid::current());
}

void SensorsStatusView::rowClicked(int row)
{
    // The row is looked up at the time of the tap and may be gone, which gives null. Lines without
    // a configViewModel have no settings to open, and a tap counts only while this is the active
    // screen.
    const SensorsStatusGrid::Row *line = m_model->rowAt(row);
    if (!line || !line->configViewModel || !navigator() || !isActiveScreen())
        return;
    // The view model is copied into the screen data, because the line points into the table
    // model's list, which the next refresh replaces.
    navigator()->pushView(
        ViewNavigator::factory<WirelessSensorConfigMenuView>(),
        std::make_shared<WirelessSensorConfigMenuData>(QVariant::fromValue(*line->configViewModel)));
}
