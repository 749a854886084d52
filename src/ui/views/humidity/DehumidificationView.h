#pragma once

#include "viewModels/DehumidificationViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class RadioButtonGroup;
class SetPointEditor;

// Dehumidification of one activity (home, away or vacation): the humidity to keep below (home 46%
// to 58%; away and vacation 50% to 65% or no target) on a wrapping stepper, and whether the system
// may overcool for it, a choice hidden while there is no target. The activity comes with the data
// (HumidityActivityData).
class DehumidificationView final : public HumidityEditView {
    Q_OBJECT
public:
    explicit DehumidificationView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }

protected:
    void init() override;
    void update() override;

private:
    void editorChangeHandler();
    void onRadioChange();
    void updateOvercoolVisible();

    std::unique_ptr<DehumidificationViewModel> m_model;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
};
