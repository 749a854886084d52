#pragma once

#include "views/MySolvaneView.h"
#include "views/menu/MenuRow.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The status menu: equipment status on firmware that reports it, accessory status always, zone
// status with zoning. Firmware and zoning come from the system record; while the model reloads the
// system there is none, so the menu shows "loading" and lists its rows once the record is back,
// never a menu that lacks rows because the firmware was not yet known.
class StatusMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit StatusMenuView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;
    void applyState(const QString &state) override;
    void clickHandler(QWidget *target) override;

private:
    // Lists the rows when the system record is there, else waits for it in "loading".
    void initDataProvider();
    static QList<MenuRow> menuRows();

    TitledMenuPage *m_page;
    MenuRows *m_rows;
    bool m_waitingForSystem = false;
};
