#pragma once

#include "viewModels/EnergyTable.h"
#include "views/MySolvaneView.h"

#include <optional>

class EnergyUsageTable;
class RadioButton;
class RadioButtonGroup;

// What each part of the system used, or cost, in the last two days, months or years, with the
// total. The rows are decided when the screen opens; the period steps round (day, month, year)
// and the mode switches between usage and cost. The screen saves nothing: a missing fuel and gas
// unit get their defaults in the configuration in memory, for the next save made elsewhere.
class EnergyView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit EnergyView(QWidget *parent = nullptr);

    RadioButtonGroup *displayModeGroup() const { return m_displayModeGroup; }
    RadioButton *usageButton() const { return m_usageButton; }
    RadioButton *priceButton() const { return m_priceButton; }
    EnergyUsageTable *table() const { return m_table; }
    QString currentPeriod() const { return m_currentPeriod; }
    EnergyTable::Mode mode() const;

protected:
    void init() override;
    void update() override;

private:
    void previousPeriodClickHandler();
    void nextPeriodClickHanlder();

    RadioButtonGroup *m_displayModeGroup;
    RadioButton *m_usageButton;
    RadioButton *m_priceButton;
    EnergyUsageTable *m_table;
    std::optional<EnergyTable> m_rows;
    QString m_currentPeriod;
};
