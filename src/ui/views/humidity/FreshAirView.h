#pragma once

#include "viewModels/FreshAirViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class RadioButtonGroup;
class SetPointEditor;

// Fresh air of one activity while heating or while cooling (FreshAirData): the ventilator off, or
// running manually or automatically at a speed of that mode's list, each on its own wrapping
// stepper of which only the one of the mode shows.
class FreshAirView final : public HumidityEditView {
    Q_OBJECT
public:
    explicit FreshAirView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    HumiditySetPointGroup *editorGroup() const { return m_editorGroup; }
    SetPointEditor *autoEditor() const { return m_autoEditor; }
    SetPointEditor *manualEditor() const { return m_manualEditor; }
    QLabel *offWarningLabel() const { return m_offWarningLabel; }

protected:
    void init() override;
    void update() override;

private:
    void initDataProviders();
    void showEditors();
    void onRadioChange();
    void autoEditorChangeHandler();
    void manualEditorChangeHandler();

    std::unique_ptr<FreshAirViewModel> m_model;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_autoEditor;
    SetPointEditor *m_manualEditor;
    HumiditySetPointGroup *m_editorGroup;
    QLabel *m_offWarningLabel;
};
