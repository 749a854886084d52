#pragma once

#include "viewModels/HumidificationLegacyHomeViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class RadioButton;
class RadioButtonGroup;
class SetPointEditor;

// Humidification at home on older wall-control firmware: off, a manual target (5% to 45%) or
// window protection at a level 1 to 9, on one stepper whose list follows the mode; the stepper
// stays visible, disabled while off.
class HumidificationLegacyHomeView final : public HumidityEditView {
    Q_OBJECT
public:
    explicit HumidificationLegacyHomeView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    RadioButton *manualButton() const;
    RadioButton *protectButton() const;
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }

protected:
    void init() override;
    void update() override;

private:
    void editorChangeHandler();
    void onRadioChange();
    // The stepper's list as the model has it now.
    void showItems();
    void updateSetPointGroup();

    HumidificationLegacyHomeViewModel m_model;
    bool m_showsLevels = false;
    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
};
