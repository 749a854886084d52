#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class SetPointEditor;
class SkinnableButton;

// The vacation's fan mode and heat and cool set points, second screen of the planning; it fills in
// the defaults when either set point is unset. Every step writes the configuration at once through
// the dead-band rule. On newer firmware it opens the vacation's humidity settings as a step of the
// same edit. It keeps no restore point: the leave screen's covers the whole planning.
class VacationSetPointView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit VacationSetPointView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    SetPointEditor *fanEditor() const { return m_fanEditor; }
    SetPointEditor *heatEditor() const { return m_heatEditor; }
    SetPointEditor *coolEditor() const { return m_coolEditor; }
    QWidget *humidityGroup() const { return m_humidityGroup; }
    SkinnableButton *humidityButton() const { return m_humidityButton; }
    SetPointEditor *selectedEditor() const { return m_selectedEditor; }

    // An empty object, so that the leave screen keeps its restore point.
    ViewData createReturnObject() override;

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    void initEditors();
    void editorChangeHandler(SetPointEditor *editor);
    void changeSelectedEditor(SetPointEditor *editor);
    void openHumidity();

    QLabel *m_titleLabel;
    SetPointEditor *m_fanEditor;
    SetPointEditor *m_heatEditor;
    SetPointEditor *m_coolEditor;
    QWidget *m_humidityGroup;
    SkinnableButton *m_humidityButton;
    SetPointEditor *m_selectedEditor = nullptr;
};
