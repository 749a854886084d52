#pragma once

#include "views/settings/OnOffSettingView.h"

// The wall control's screen saver on or off.
class ScreenSaverView final : public OnOffSettingView {
    Q_OBJECT
public:
    explicit ScreenSaverView(QWidget *parent = nullptr);

protected:
    QString storedValue() const override;
    void writeValue(const QString &value) override;
};
