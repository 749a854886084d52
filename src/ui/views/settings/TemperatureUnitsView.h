#pragma once

#include "views/MySolvaneModalView.h"
#include "views/settings/SettingsPage.h"

class SettingsChoice;

// Fahrenheit or Celsius. A choice writes nothing; Save with other units than those shown on entry
// converts every stored temperature (and what the home screen shows) and posts, while Save with the
// same units, or with no choice at all, does nothing and leaves the screen open.
class TemperatureUnitsView final : public MySolvaneModalView {
    Q_OBJECT
public:
    static constexpr int CHOICE_WIDTH = 480;

    explicit TemperatureUnitsView(QWidget *parent = nullptr);

    SettingsChoice *radioButtonGroup() const { return m_radioButtonGroup; }
    QString initialUnits() const { return m_initialUnits; }

protected:
    void update() override;
    void doneClickHandler() override;

private:
    void onRadioChange();

    SettingsPage m_page;
    SettingsChoice *m_radioButtonGroup;
    QString m_initialUnits;
};
