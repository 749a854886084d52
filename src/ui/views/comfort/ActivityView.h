#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class RadioButtonGroup;
class SetPointEditor;

// The editor of one comfort activity of the selected zone (Model::zoneIndex, Model::zoneActivity):
// its heat and cool set points and its fan, and for "away" the zone's smart setback. Every step
// writes the configuration at once through the dead-band rule and reads all three values back,
// since a step of one set point can move the other (hidden or not). Cancel and the device back
// key put the configuration back as it was at entry; Save posts it.
class ActivityView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit ActivityView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    SetPointEditor *heatEditor() const { return m_heatEditor; }
    SetPointEditor *coolEditor() const { return m_coolEditor; }
    SetPointEditor *fanEditor() const { return m_fanEditor; }
    // The editor that steps: "heat", "cool" or "fanonly".
    QString setPointMode() const { return m_setPointMode; }

protected:
    void init() override;
    void update() override;

private:
    void initEditors();
    void updateEquipType();
    void updateSetPoints();
    void setSetpointLabels(const QString &setback);
    void setSetPointMode(const QString &mode);
    void editorChangeHandler(SetPointEditor *editor);
    void onRadioChange();

    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    SetPointEditor *m_heatEditor;
    SetPointEditor *m_coolEditor;
    SetPointEditor *m_fanEditor;
    int m_zone = 1;
    QString m_activity;
    QString m_setPointMode;
};
