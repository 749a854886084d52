#pragma once

#include "views/MySolvaneView.h"

class MenuRows;
class MySolvaneList;
class QLabel;
class TitledMenuPage;

// The humidity features of one activity (HumidityMenuData): humidification, dehumidification and
// fresh air while heating and while cooling, each row enabled by the equipment. Humidification and
// dehumidification open the legacy screens on older wall-control firmware, decided at each tap.
// Pushed from the vacation flow (avoidPopToFirst), done closes only this menu and the edit screens
// it opens become steps of the vacation edit.
class HumidityMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    // The rows' values.
    static constexpr int HUMIDIFICATION = 0;
    static constexpr int DEHUMIDIFICATION = 1;
    static constexpr int FRESH_AIR_HEATING = 2;
    static constexpr int FRESH_AIR_COOLING = 3;

    explicit HumidityMenuView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const;
    MySolvaneList *list() const;
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    void initDataProvider();
    void openHumidification();
    void openDehumidification();
    bool isVacationFlow() const;

    QString m_activity;
    TitledMenuPage *m_page;
    MenuRows *m_rows;
};
