#pragma once

#include "views/MySolvaneModalView.h"
#include "views/settings/SettingsPage.h"

#include <array>

class SettingsChoice;

// The wall control's reminders for the air filter, the humidifier, the UV lamps and the
// ventilator, each on or off. A reminder of an accessory that is not installed shows off, greyed;
// any tap writes all four, so such a reminder is then stored off.
class RemindersView final : public MySolvaneModalView {
    Q_OBJECT
public:
    static constexpr int CHOICE_WIDTH = 340;

    explicit RemindersView(QWidget *parent = nullptr);

    SettingsChoice *filterRadioButtonGroup() const { return m_groups.at(0); }
    SettingsChoice *humidifierRadioButtonGroup() const { return m_groups.at(1); }
    SettingsChoice *uvRadioButtonGroup() const { return m_groups.at(2); }
    SettingsChoice *ventRadioButtonGroup() const { return m_groups.at(3); }

protected:
    void update() override;

private:
    void onRadioChange();
    void updateModel();

    SettingsPage m_page;
    std::array<SettingsChoice *, 4> m_groups{};
};
