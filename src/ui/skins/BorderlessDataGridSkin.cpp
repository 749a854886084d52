/*
 * Turns a table view into a borderless, read-only display by setting its properties, then its
 * style name, then the scroller's look. The object keeps no state, so one instance can dress
 * several grids.
 */
#include "BorderlessDataGridSkin.h"

#include "skins/MySolvaneMobileScrollerSkin.h"
#include "skins/StyleSheet.h"

#include <QHeaderView>
#include <QTableView>

void BorderlessDataGridSkin::dress(QTableView *grid) const
{
    grid->setFrameShape(QFrame::NoFrame);
    grid->setShowGrid(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Turning selection off still leaves a current cell that the keyboard could move, so focus is
    // refused too.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMouseTracking(false);
    grid->setWordWrap(false);
    grid->setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setFrameShape(QFrame::NoFrame);
    StyleSheet::setStyleName(grid, QStringLiteral("borderlessDataGrid"));
    MySolvaneMobileScrollerSkin().dress(grid);
}
