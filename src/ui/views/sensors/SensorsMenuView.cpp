/*
 * Builds a menu whose single visible row is worded by the system record, and waits while that
 * record is absent. init() calls initDataProvider(), which either lists the row or sets
 * m_waitingForSystem and the loading state; the propertyChange connection calls it again once
 * systemData changes. During the wait clickHandler() drops taps, and applyState() keeps the back
 * and done buttons usable.
 */
#include "SensorsMenuView.h"

#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/SensorsMenuItems.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"
#include "views/sensors/SensorsBatteryOptimizationView.h"
#include "views/sensors/SensorsControlSetupView.h"
#include "views/sensors/SensorsSetupView.h"
#include "views/sensors/SensorsStatusView.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {
// The menu's routes by value. Only the occupancy setup has a row; the room-sensor screens are
// reached by their route alone.
const QHash<int, ScreenFactory> &routes()
{
    // Built on the first call and kept for the run. It holds factories, not screens.
    static const QHash<int, ScreenFactory> table = {
        {SensorsMenuItems::SENSORS_STATUS, ViewNavigator::factory<SensorsStatusView>()},
        {SensorsMenuItems::BATTERY_OPTIMIZATION, ViewNavigator::factory<SensorsBatteryOptimizationView>()},
        {SensorsMenuItems::CONTROL_SETUP, ViewNavigator::factory<SensorsControlSetupView>()},
        {SensorsMenuItems::OCCUPANCY_SETUP, ViewNavigator::factory<SensorsSetupView>()},
    };
    return table;
}
} // namespace

SensorsMenuView::SensorsMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("SensorsMenuView"));
    setTitle(QStringLiteral("Sensors Menu"));

    m_page = new TitledMenuPage(TitledMenuPage::Layout::FullWidth, QStringLiteral("sensorsMenuContent"),
                                QStringLiteral("sensors.title"));
    setContent({m_page});

    // The rows work on the page's list, so the page has to exist first.
    m_rows = new MenuRows(this, m_page->list());
    // The test of the flag keeps a later reload from rebuilding a menu that already has its row.
    // With this view as the context object, Qt drops the connection when the view is destroyed.
    connect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
            [this](const QString &name) {
                if (name == QLatin1String("systemData") && m_waitingForSystem)
                    initDataProvider();
            });
}

QLabel *SensorsMenuView::titleLabel() const
{
    return m_page->titleLabel();
}

MySolvaneList *SensorsMenuView::list() const
{
    return m_page->list();
}

ScreenFactory SensorsMenuView::routeFactory(int route)
{
    // QHash::value() returns a default-made factory for a route that is not in the table, and adds
    // no entry.
    return routes().value(route);
}

void SensorsMenuView::init()
{
    MySolvaneView::init();
    initDataProvider();
}

void SensorsMenuView::initDataProvider()
{
    const std::shared_ptr<MySolvaneSystemData> system = Model::systemData();
    if (!system) {
        // From here on the next systemData change leads back into this method; if the record is
        // still missing then, the same branch runs again.
        m_waitingForSystem = true;
        m_page->list()->hide();
        setCurrentState(STATE_LOADING);
        return;
    }
    // The row's text is chosen once, as the menu is built.
    const bool zoning = system->zoningEnabled();
    const auto setupRow = [](const QString &key, bool shown) {
        return MenuRow(key)
            .value(SensorsMenuItems::OCCUPANCY_SETUP)
            .shownWhen([shown] { return shown; })
            .opens(routeFactory(SensorsMenuItems::OCCUPANCY_SETUP));
    };
    // Both rows carry the same value and open the same screen. They take opposite conditions, so
    // one of them is shown: zoning true shows zoneSetup, false shows systemSetup.
    m_rows->setRows({
        setupRow(QStringLiteral("sensors.menu.item.zoneSetup"), zoning),
        setupRow(QStringLiteral("sensors.menu.item.systemSetup"), !zoning),
    });
    // Read after setRows(), so that the new rows count; a count of 0 still gives the height of one
    // row.
    m_page->fitListTo(std::max(1, m_page->list()->count()));
    m_page->list()->show();
    // The state is reset only if this method had set it to loading before; on an entry with the
    // record at hand it is left alone.
    if (m_waitingForSystem) {
        m_waitingForSystem = false;
        setDefaultState();
    }
}

void SensorsMenuView::applyState(const QString &state)
{
    // The base goes first, so that the enabling below has the last word on the two buttons. While
    // isWaiting() is true, what the base has set stands.
    MySolvaneView::applyState(state);
    // Waiting for the record is no save in flight: the user may still leave.
    if (state == STATE_LOADING && !isWaiting()) {
        backButton()->setEnabled(true);
        doneButton()->setEnabled(true);
    }
}

void SensorsMenuView::clickHandler(QWidget *target)
{
    // The row comes with the record, not with a tap.
    if (m_waitingForSystem)
        return;
    MySolvaneView::clickHandler(target);
}
