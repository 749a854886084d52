#pragma once

#include "views/settings/OnOffSettingView.h"

// The wall control's sound on or off. The newer platform has a help page of its own and no
// caption over the choice.
class SoundSettingsView final : public OnOffSettingView {
    Q_OBJECT
public:
    explicit SoundSettingsView(QWidget *parent = nullptr);

protected:
    void init() override;
    QString storedValue() const override;
    void writeValue(const QString &value) override;
};
