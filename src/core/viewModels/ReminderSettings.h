#pragma once

#include <QList>
#include <QString>
#include <array>

// The reminders screen: four on/off reminders, three of them for accessories that may not be
// installed. Reads and writes Model::systemData(); null-safe throughout.
class ReminderSettings final {
public:
    enum class Reminder { Filter, Humidifier, Uv, Ventilator };
    // In the order the screen lists them and writes them.
    static constexpr std::array<Reminder, 4> ALL = {Reminder::Filter, Reminder::Humidifier, Reminder::Uv,
                                                    Reminder::Ventilator};

    static QString caption(Reminder reminder);
    // The air filter always; the others while their accessory is installed.
    static bool isConfigured(Reminder reminder);
    // What the group selects on entry: the stored text, or "off" for an accessory that is not
    // installed (whatever is stored); null without a configuration.
    static QString shownValue(Reminder reminder);

    // Any tap writes every group, in order, so a reminder shown "off" for a missing accessory is
    // then stored "off". A group without a selection (a null text) writes nothing.
    static void write(const std::array<QString, 4> &selections);
};
