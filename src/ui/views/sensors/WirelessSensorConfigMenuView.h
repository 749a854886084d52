#pragma once

#include "viewModels/WirelessSensorConfigMenuViewModel.h"
#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The settings of one wireless sensor, opened from its row of the sensor grid: its name (opens the
// name screen), its zone, the temperature-control setup that applies to it (opens the setup of its
// zone) and, when the sensor profile knows it, its serial number, model and MAC address. Pushed
// with data that carries no sensor it closes at once.
class WirelessSensorConfigMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit WirelessSensorConfigMenuView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;
    void update() override;

private:
    void openName();
    void openSetup();

    TitledMenuPage *m_page;
    MenuRows *m_rows;
    std::optional<WirelessSensorConfigMenuViewModel> m_sensor;
};
