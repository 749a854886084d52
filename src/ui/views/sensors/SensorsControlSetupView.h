#pragma once

#include "views/MySolvaneSensorsModalView.h"

class QLabel;
class RadioButton;
class RadioButtonGroup;
class SelectorRow;

// The temperature-control setup of each zone in the sensor configuration: "system", "average" or
// "favorite" with the sensor that temperature control follows. "favorite" opens the favourite list
// of the zone's sensors; what it returns is written when this screen is built again. The zone bar
// steps the application's selected zone. A zone without an entry in the sensor configuration shows
// "average" with the choice disabled: there is nothing to write into.
class SensorsControlSetupView final : public MySolvaneSensorsModalView {
    Q_OBJECT
public:
    explicit SensorsControlSetupView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    SelectorRow *zoneControls() const { return m_zoneControls; }
    RadioButtonGroup *setupGroup() const { return m_setupGroup; }
    RadioButton *systemButton() const { return m_systemButton; }
    RadioButton *averageButton() const { return m_averageButton; }
    RadioButton *favoriteButton() const { return m_favoriteButton; }

protected:
    void init() override;
    // Shows the selected zone.
    void update() override;

private:
    void setupChangeHandler();
    void openFavoriteList();
    void previousZoneHandler();
    void nextZoneHandler();

    QLabel *m_titleLabel;
    SelectorRow *m_zoneControls;
    RadioButtonGroup *m_setupGroup;
    RadioButton *m_systemButton;
    RadioButton *m_averageButton;
    RadioButton *m_favoriteButton;
};
