#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The first screen of the energy features: usage and cost, prices, and for a gas furnace the fuel
// and the gas unit. The unit row opens the propane or the natural-gas units by the fuel stored
// when it is tapped.
class EnergyMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    // The rows' values.
    static constexpr int ROW_USAGE = 0;
    static constexpr int ROW_PRICES = 1;
    static constexpr int ROW_FUEL_TYPE = 2;
    static constexpr int ROW_UNITS = 3;

    explicit EnergyMenuView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    void openUnits();

    TitledMenuPage *m_page;
    MenuRows *m_rows;
};
