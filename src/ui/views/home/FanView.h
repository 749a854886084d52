#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class SetPointEditor;

// The fan speed of the selected zone's current comfort activity: automatic, low, medium or high.
// Each step writes the fan into that activity of the configuration and into the zone's status
// cache entry; Cancel puts back both the configuration and the fan the cache showed on entry.
class FanView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit FanView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    SetPointEditor *setPointEditor() const { return m_setPointEditor; }

protected:
    void init() override;
    void update() override;
    void applyRestorePoint() override;

private:
    void setPointEditorChangeHandler();

    QLabel *m_titleLabel;
    SetPointEditor *m_setPointEditor;
    // What the status cache showed when the screen opened, and whether this screen changed it.
    QString m_enteredFan;
    bool m_fanChanged = false;
};
