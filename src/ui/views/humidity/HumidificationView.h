#pragma once

#include "viewModels/HumidificationViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class RadioButtonGroup;
class SetPointEditor;
class SetPointGraph;

// Humidification of one activity (home, away or vacation): the humidifier off, or running to a
// target of 5% to 45% on a wrapping stepper with its level graph. The activity comes with the data
// (HumidityActivityData).
class HumidificationView final : public HumidityEditView {
    Q_OBJECT
public:
    explicit HumidificationView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }
    SetPointGraph *setpointGraph() const;
    QLabel *offWarningLabel() const { return m_offWarningLabel; }

protected:
    void init() override;
    void update() override;

private:
    void editorChangeHandler();
    void onRadioChange();
    void updateSetpointGraph();

    std::unique_ptr<HumidificationViewModel> m_model;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
    QLabel *m_offWarningLabel;
};
