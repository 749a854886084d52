#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The first screen of the utility-event settings: how the system answers price and demand events,
// what each answer uses, the response limits, and the wall control's own defaults. The price and
// demand settings rows open the set-point screen or the offset screen by the response stored when
// they are tapped.
class UtilityEventSetupView final : public MySolvaneView {
    Q_OBJECT
public:
    // The rows' values.
    static constexpr int ROW_PRICE_RESPONSE = 1;
    static constexpr int ROW_PRICE_SETTINGS = 2;
    static constexpr int ROW_DEMAND_RESPONSE = 3;
    static constexpr int ROW_DEMAND_SETTINGS = 4;
    static constexpr int ROW_RESPONSE_LIMITS = 5;
    static constexpr int ROW_RESTORE_DEFAULTS = 6;

    explicit UtilityEventSetupView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    void initDataProviders();
    void openPriceSettings();
    void openDemandSettings();

    TitledMenuPage *m_page;
    MenuRows *m_rows;
};
