#pragma once

#include "views/settings/BacklightStepperView.h"

// The brightness of one comfort activity, off or levels 1 to 10. A step on "home" sets "manual"
// too; the first step on a configuration without per-activity levels builds them all from the
// whole-house level, and Cancel takes them away again.
class BacklightIntensityView final : public BacklightStepperView {
    Q_OBJECT
public:
    explicit BacklightIntensityView(QWidget *parent = nullptr);

    QString activityId() const { return m_activityId; }
    AnalyticsViewData getAnalyticsData() const override;

protected:
    void initData() override;
    QList<BacklightLevels::Item> items() const override;
    QString storedValue() const override;
    void writeValue(const QString &value) override;

private:
    QString m_activityId;
};
