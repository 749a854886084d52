#pragma once

#include "viewModels/WindowProtectViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class QTimer;
class RadioButtonGroup;
class SetPointEditor;
class SetPointGraph;

// Window protection of the whole system: on or off, the windows' insulation level 1 to 9 on a
// wrapping stepper with its level graph, whether the ventilator takes part (offered when there is
// one), and the humidity target protection gives now. While shown it asks for the live status at
// entry and every REFRESH_INTERVAL, and shows the estimate anew at each tick from the records then
// held; it does not wait for those answers, so they never end a save's wait.
class WindowProtectView final : public HumidityEditView {
    Q_OBJECT
public:
    // The name of the refresh interval among the timer seams.
    inline static const QString REFRESH_INTERVAL_NAME = QStringLiteral("windowProtectRefresh");

    explicit WindowProtectView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *enabledRadioButtonGroup() const { return m_enabledRadioButtonGroup; }
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }
    SetPointGraph *setpointGraph() const;
    QLabel *humidityLabel() const;
    RadioButtonGroup *ventilatorRadioButtonGroup() const { return m_ventilatorRadioButtonGroup; }
    QLabel *offWarningLabel() const { return m_offWarningLabel; }
    QTimer *timer() const { return m_timer; }

protected:
    void init() override;
    void update() override;
    void hideEvent(QHideEvent *event) override;

private:
    void initDataProvider();
    void timerHandler();
    void viewRemovedFromStageHandler();
    void updateSetpointGraph();
    void onEnabledRadioChange();
    void onVentilatorRadioChange();
    void editorChangeHandler();

    WindowProtectViewModel m_model;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_enabledRadioButtonGroup;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
    RadioButtonGroup *m_ventilatorRadioButtonGroup;
    QLabel *m_offWarningLabel;
    QTimer *m_timer;
};
