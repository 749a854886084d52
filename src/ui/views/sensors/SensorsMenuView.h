#pragma once

#include "ViewStack.h"
#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The entry of the room-sensor feature. It lists one row, the occupancy setup, labelled for a zoned
// or an unzoned home (decided on entry); it also holds the routes of the sensor screens that no row
// lists (routeFactory). Zoning comes from the system record: while the model reloads the system the
// menu shows "loading" and lists its row once the record is back.
class SensorsMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit SensorsMenuView(QWidget *parent = nullptr);

    // The screen a route (SensorsMenuItems' values) pushes, without data; null while that screen is
    // not built.
    static ScreenFactory routeFactory(int route);

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;
    void applyState(const QString &state) override;
    void clickHandler(QWidget *target) override;

private:
    // Lists the row when the system record is there, else waits for it in "loading".
    void initDataProvider();

    TitledMenuPage *m_page;
    MenuRows *m_rows;
    bool m_waitingForSystem = false;
};
