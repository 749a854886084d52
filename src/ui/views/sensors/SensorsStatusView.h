#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class SensorsStatusTableModel;
class StatusRefreshTimer;
class UpdateStableDataGrid;

// Every room sensor of the system in one grid under group lines (by zone with zoning, home
// conditions and monitor only without): kind and name, temperature, humidity, occupancy,
// auxiliary input and battery, red for an auxiliary alert, yellow for a low battery. Every
// REFRESH_INTERVAL the screen asks for the sensor status and configuration in the background and
// rebuilds the grid from the records held, keeping its scroll position. A tap on a wireless
// sensor's line opens its settings.
class SensorsStatusView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int REFRESH_INTERVAL = 10000;
    // The name of its period among the timer intervals of Seams.
    inline static const QString REFRESH_INTERVAL_NAME = QStringLiteral("sensorsStatusRefresh");

    explicit SensorsStatusView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    UpdateStableDataGrid *grid() const { return m_grid; }
    SensorsStatusTableModel *gridModel() const { return m_model; }
    StatusRefreshTimer *timer() const { return m_timer; }

protected:
    void init() override;
    void update() override;

private:
    void timerHandler();
    void rowClicked(int row);

    QLabel *m_titleLabel;
    UpdateStableDataGrid *m_grid;
    SensorsStatusTableModel *m_model;
    StatusRefreshTimer *m_timer;
};
