#pragma once

#include "views/MySolvaneSensorsModalView.h"

class HumiditySetPointGroup;
class QLabel;
class SetPointEditor;
class SetPointGraph;

// The battery optimisation level of the wireless sensors (1 to 9, batteryOpt of the sensor
// configuration) on a stepper that stops at its ends, with the nine-segment level graph beside
// it. Each arrow tap writes the stepper's level and counts as a change, also at an end; a stored
// level that is not one of the nine is shown as 1 and left alone until an arrow is tapped.
class SensorsBatteryOptimizationView final : public MySolvaneSensorsModalView {
    Q_OBJECT
public:
    explicit SensorsBatteryOptimizationView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    SetPointEditor *stepper() const { return m_stepper; }
    SetPointGraph *graph() const;

protected:
    void init() override;
    void update() override;

private:
    void changeHandler();

    QLabel *m_titleLabel;
    SetPointEditor *m_stepper;
    HumiditySetPointGroup *m_setpointGroup;
};
