/*
 * Shows up to three menu rows, each opening another status screen, and holds them back until the
 * model has a system record. init() and the model's property events both lead to
 * initDataProvider(), which either lists the rows or hides the list and enters the loading state.
 * The flag m_waitingForSystem ties these together: it lets the next "systemData" event retry,
 * blocks taps meanwhile, and tells the retry to leave the loading state.
 */
#include "StatusMenuView.h"

#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/StatusMenuItems.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"
#include "views/status/AccessoryStatusView.h"
#include "views/status/EquipmentStatusView.h"
#include "views/status/ZoneStatusView.h"

#include <QLabel>
#include <QPushButton>

StatusMenuView::StatusMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("StatusMenuView"));
    setTitle(QStringLiteral("Status"));
    setHelpID(QStringLiteral("EQUIPMENTSTATUS-EQS-1-0"));

    m_page = new TitledMenuPage(TitledMenuPage::Layout::FullWidth, QStringLiteral("statusMenuContent"),
                                QStringLiteral("statusTitle"));
    setContent({m_page});

    m_rows = new MenuRows(this, m_page->list());
    connect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
            [this](const QString &name) {
                // Once the rows are listed, later changes of the record do not rebuild the menu
                // from here.
                if (name == QLatin1String("systemData") && m_waitingForSystem)
                    initDataProvider();
            });
}

QLabel *StatusMenuView::titleLabel() const
{
    return m_page->titleLabel();
}

MySolvaneList *StatusMenuView::list() const
{
    return m_page->list();
}

void StatusMenuView::init()
{
    MySolvaneView::init();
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
    // If an event arrives while there is still no record, this branch simply runs again and the
    // wait goes on.
    if (!Model::systemData()) {
        m_waitingForSystem = true;
        m_page->list()->hide();
        setCurrentState(STATE_LOADING);
        return;
    }
    m_rows->setRows(menuRows());
    // With no rows the list is still fitted to one row, so it is never fitted to zero.
    m_page->fitListTo(std::max(1, m_page->list()->count()));
    m_page->list()->show();
    // Only a wait that has ended resets the state; a first pass with the record at hand leaves it
    // as it is.
    if (m_waitingForSystem) {
        m_waitingForSystem = false;
        setDefaultState();
    }
}

void StatusMenuView::applyState(const QString &state)
{
    // The base call comes first so that the button settings below have the last word.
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
