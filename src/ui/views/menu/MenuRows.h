#pragma once

#include "views/menu/MenuRow.h"

#include <QList>
#include <QObject>
#include <QPointer>

class MenuItemList;
class MenuItemRenderer;
class MySolvaneList;
class NavigatorScreen;

// The rows of a menu screen in its list, so that no menu screen writes its own item list or tap
// switch. Give it the screen and the screen's list, then the rows (MenuRow); it builds one list row
// per row whose "shown" gate holds, greys the rows whose "enabled" gate does not, and acts on a tap
// or a hold of a row as the row says (pushes its screen or runs its action). Taps and holds reach
// nothing while the screen is not the active one (a change of the stack is under way).
// rebuild() judges the gates again: call it when the screen's own state changes.
//
// The three row renderers: a MySolvaneList shows one-label rows (MySolvaneListItemRenderer, its
// default) or, after list->setItemRenderer<TwoColumnListItemRenderer>(), the label and the row's
// detail; a MenuItemList shows art tiles (MenuItemRenderer).
//
//   // in the constructor
//   m_list = new MySolvaneList;
//   m_rows = new MenuRows(this, m_list);
//   // in init()
//   m_rows->setRows({
//       MenuRow(QStringLiteral("planVacation")).shownWhen([this] { return !m_planned; })
//           .opens(ViewNavigator::factory<VacationLeaveView>()),
//       MenuRow(QStringLiteral("cancelVacation")).shownWhen([this] { return m_planned; })
//           .does([this] { cancelVacation(); }),  // ends with m_rows->rebuild()
//   });
class MenuRows final : public QObject {
    Q_OBJECT
public:
    MenuRows(NavigatorScreen *screen, MySolvaneList *list);
    MenuRows(NavigatorScreen *screen, MenuItemList *tiles);

    // Declares the rows (a row without a value takes its place among them) and builds the list.
    void setRows(QList<MenuRow> rows);
    // Builds the list again from the rows declared, judging their gates anew.
    void rebuild();

    const QList<MenuRow> &rows() const { return m_rows; }
    // The rows the list shows, in order.
    const QList<MenuRow> &shownRows() const { return m_shown; }
    // The place in the list of the shown row with that value; -1 when none is shown.
    int indexOf(const QVariant &value) const;

    // A tap (or hold) on the shown row with that value, as the user's: nothing for a row that is
    // disabled or not shown, or while the screen is not active. Returns whether the row acted.
    bool tap(const QVariant &value);
    bool hold(const QVariant &value);

private:
    void tapAt(int index);
    void holdAt(int index);
    bool mayAct(int index) const;

    QPointer<NavigatorScreen> m_screen;
    QPointer<MySolvaneList> m_list;
    QPointer<MenuItemList> m_tiles;
    QList<MenuRow> m_rows;
    QList<MenuRow> m_shown;
    // The tile whose hold has acted: the release that ends the hold is no tap. (List rows drop that
    // release themselves.)
    int m_heldIndex = -1;
};
