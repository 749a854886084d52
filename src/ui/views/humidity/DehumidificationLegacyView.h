#pragma once

#include "viewModels/DehumidificationLegacyViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class RadioButtonGroup;
class SetPointEditor;

// What the two dehumidification screens of older wall-control firmware share: the humidity to keep
// below on a wrapping stepper and the overcool choice, always shown; a change writes and shows
// nothing anew. DehumidificationLegacyHomeView and DehumidificationLegacyAwayView pick the profile.
class DehumidificationLegacyView : public HumidityEditView {
    Q_OBJECT
public:
    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }

protected:
    DehumidificationLegacyView(const QString &activity, QWidget *parent);

    void init() override;
    void update() override;

private:
    void editorChangeHandler();
    void onRadioChange();

    DehumidificationLegacyViewModel m_model;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
};
