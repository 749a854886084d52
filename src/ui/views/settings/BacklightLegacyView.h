#pragma once

#include "views/settings/BacklightStepperView.h"

// The one brightness of older wall controls, levels 1 to 10 (no off).
class BacklightLegacyView final : public BacklightStepperView {
    Q_OBJECT
public:
    explicit BacklightLegacyView(QWidget *parent = nullptr);

protected:
    QList<BacklightLevels::Item> items() const override;
    QString storedValue() const override;
    void writeValue(const QString &value) override;
};
