#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class RadioButton;
class RadioButtonGroup;
class SelectorRow;

// Occupancy sensing on or off for each zone, in the zone's occEnabled of the system configuration.
// The zone bar steps the application's selected zone (which stays stepped, also after Cancel); a
// choice is written at once; one Save posts every zone changed, and Cancel or the back key put the
// configuration back as it was on entry. The home screen shows a zone's occupancy icon while its
// sensing is on.
class SensorsSetupView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit SensorsSetupView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    SelectorRow *zoneControls() const { return m_zoneControls; }
    RadioButtonGroup *occupancyGroup() const { return m_occupancyGroup; }
    RadioButton *onButton() const { return m_onButton; }
    RadioButton *offButton() const { return m_offButton; }

protected:
    void init() override;
    // Shows the selected zone.
    void update() override;

private:
    void occupancyChangeHandler();
    void previousZoneHandler();
    void nextZoneHandler();

    QLabel *m_titleLabel;
    SelectorRow *m_zoneControls;
    RadioButtonGroup *m_occupancyGroup;
    RadioButton *m_onButton;
    RadioButton *m_offButton;
};
