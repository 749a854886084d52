/*
 * Shows a status line above a list of menu rows for planning, reviewing, editing or cancelling a
 * vacation. init() defines the rows once, with conditions that read m_hasRecord and
 * m_vacationPlanned. initDataProvider() sets both flags from the model, writes the status and
 * rebuilds the list. It runs again after a cancel and after a sync ends, in success or in error,
 * so the flags are set before each rebuild.
 */
#include "VacationView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/VacationPlan.h"
#include "views/menu/MenuRows.h"
#include "views/vacation/VacationLeaveView.h"
#include "views/vacation/VacationSummaryView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int LIST_WIDTH = 560;
} // namespace

VacationView::VacationView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_statusLabel(new QLabel), m_list(new MySolvaneList)
{
    setObjectName(QStringLiteral("VacationView"));
    setTitle(QStringLiteral("Vacation Menu"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-12-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("vacation.menu.title")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_statusLabel, QStringLiteral("blueLabel mediumLabel"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFixedWidth(LIST_WIDTH);
    m_rows = new MenuRows(this, m_list);

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(12, 4, 12, 24);
    column->setSpacing(16);
    column->addWidget(m_titleLabel);
    column->addWidget(m_statusLabel);
    column->addWidget(m_list, 0, Qt::AlignHCenter);
    column->addStretch(1);
    setContent({root});
}

void VacationView::init()
{
    MySolvaneView::init();
    // Both conditions capture this and read the flags when they are called, so they follow later
    // changes without new rows being set. With no record both are false.
    const auto planned = [this] { return m_hasRecord && m_vacationPlanned; };
    const auto notPlanned = [this] { return m_hasRecord && !m_vacationPlanned; };
    m_rows->setRows({
        MenuRow(QStringLiteral("planVacation"))
            .value(PLAN)
            .shownWhen(notPlanned)
            .opens(ViewNavigator::factory<VacationLeaveView>()),
        MenuRow(QStringLiteral("reviewVacation"))
            .value(REVIEW)
            .shownWhen(planned)
            .opens(ViewNavigator::factory<VacationSummaryView>()),
        MenuRow(QStringLiteral("editVacation"))
            .value(EDIT)
            .shownWhen(planned)
            .opens(ViewNavigator::factory<VacationLeaveView>()),
        MenuRow(QStringLiteral("cancelVacation")).value(CANCEL).shownWhen(planned).does([this] {
            cancelVacation();
        }),
    });
    // Comes after setRows(), because it ends by rebuilding the list from those rows.
    initDataProvider();
}

void VacationView::initDataProvider()
{
    const auto system = Model::systemData();
    m_hasRecord = system != nullptr;
    m_vacationPlanned = VacationPlan::isPlanned(system.get());
    // The dashes stay when there is neither a record nor a planned vacation. A planned vacation
    // reads as active if it is running, else as planned.
    QString status = QStringLiteral("--");
    if (m_hasRecord && !m_vacationPlanned)
        status = Texts::content(QStringLiteral("vacation.blue.notPlanned"));
    else if (m_vacationPlanned)
        status = Texts::content(VacationPlan::isRunningVacation() ? QStringLiteral("vacation.blue.active")
                                                                  : QStringLiteral("vacation.blue.planned"));
    m_statusLabel->setText(status);
    // Must come before the height is set, which is worked out from count(): for a count of 3 the
    // list becomes 3 * ROW_HEIGHT + 2 pixels tall.
    m_rows->rebuild();
    // The list is as tall as its rows.
    m_list->setFixedHeight(m_list->count() * ItemRenderer::ROW_HEIGHT + 2);
}

void VacationView::cancelVacation()
{
    const auto system = Model::systemData();
    // Without a record there is nothing to clear, and while the view is waiting a further cancel
    // is dropped before it touches the record.
    if (!system || isWaiting())
        return;
    // The record is cleared before the sync is started.
    system->clearVacation();
    syncSystemData(true);
    // The cleared form at once, whatever the post brings.
    initDataProvider();
}

void VacationView::syncDidComplete(const MySolvaneEvent &event)
{
    // The base class handles the event first; the menu is then read from the model as that leaves
    // it.
    MySolvaneView::syncDidComplete(event);
    initDataProvider();
}

void VacationView::syncDidError(const MySolvaneEvent &event)
{
    MySolvaneView::syncDidError(event);
    // After a 412 the record is the server's again.
    initDataProvider();
}
