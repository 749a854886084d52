#pragma once

#include "views/MySolvaneModalView.h"
#include "views/settings/SettingsPage.h"

class SettingsChoice;

// The common part of the sound and screen-saver screens: one on/off choice over a setting of the
// configuration. Each tap writes "on" or "off" at once; a stored text that is neither picks
// nothing until the user taps.
class OnOffSettingView : public MySolvaneModalView {
    Q_OBJECT
public:
    static constexpr int CHOICE_WIDTH = 480;

    SettingsChoice *radioButtonGroup() const { return m_radioButtonGroup; }
    QLabel *titleLabel() const;

protected:
    explicit OnOffSettingView(const QString &titleKey, QWidget *parent = nullptr);

    // The stored text (null without a configuration), and the write of a tap.
    virtual QString storedValue() const = 0;
    virtual void writeValue(const QString &value) = 0;

    void update() override;

private:
    void onRadioChange();

    SettingsPage m_page;
    SettingsChoice *m_radioButtonGroup;
};
