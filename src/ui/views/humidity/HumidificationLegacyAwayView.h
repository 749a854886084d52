#pragma once

#include "viewModels/HumidificationLegacyAwayViewModel.h"
#include "views/humidity/HumidityEditView.h"

class HumiditySetPointGroup;
class QLabel;
class SetPointEditor;

// Humidification while away on older wall-control firmware: none, 10%, 15% or 20% on one
// wrapping stepper; a step also switches the humidifier's mode.
class HumidificationLegacyAwayView final : public HumidityEditView {
    Q_OBJECT
public:
    explicit HumidificationLegacyAwayView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    HumiditySetPointGroup *setpointGroup() const { return m_setpointGroup; }
    SetPointEditor *editor1() const { return m_editor1; }

protected:
    void init() override;
    void update() override;

private:
    void editorChangeHandler();

    HumidificationLegacyAwayViewModel m_model;
    QLabel *m_titleLabel;
    SetPointEditor *m_editor1;
    HumiditySetPointGroup *m_setpointGroup;
};
