/*
 * Connects the four reminder groups of a screen with the configuration record. On entry
 * shownValue() supplies each group's text, using isConfigured() to override what is stored; on a
 * tap write() takes all four texts back. Each method fetches the record itself, and the enum
 * selects the matching accessor.
 */
#include "ReminderSettings.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

QString ReminderSettings::caption(Reminder reminder)
{
    switch (reminder) {
    case Reminder::Filter:
        return Texts::content(QStringLiteral("reminders.filter"));
    case Reminder::Humidifier:
        return Texts::content(QStringLiteral("reminders.humidifier"));
    case Reminder::Uv:
        return Texts::content(QStringLiteral("reminders.uv"));
    case Reminder::Ventilator:
        return Texts::content(QStringLiteral("reminders.ventilator"));
    }
    return QString();
}

bool ReminderSettings::isConfigured(Reminder reminder)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    switch (reminder) {
    case Reminder::Filter:
        // The filter has no installation flag to ask, unlike the other three.
        return true;
    case Reminder::Humidifier:
        return system->cfghumid();
    case Reminder::Uv:
        return system->cfguv();
    case Reminder::Ventilator:
        return system->cfgvent();
    }
    return false;
}

QString ReminderSettings::shownValue(Reminder reminder)
{
    const auto system = Model::systemData();
    if (!system)
        return QString();
    // Tested before the stored text is read: with "on" stored for the humidifier and cfghumid()
    // false, the result is OFF.
    if (!isConfigured(reminder))
        return MySolvaneSystemData::OFF;
    switch (reminder) {
    case Reminder::Filter:
        return system->filterReminder();
    case Reminder::Humidifier:
        return system->humidifierReminder();
    case Reminder::Uv:
        return system->uvReminder();
    case Reminder::Ventilator:
        return system->ventilatorReminder();
    }
    return QString();
}

// selections[i] belongs to ALL[i], so index 2 is the Uv text. Changing the order of ALL changes
// which reminder each caller's text reaches.
void ReminderSettings::write(const std::array<QString, 4> &selections)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    for (size_t i = 0; i < ALL.size(); ++i) {
        const QString &value = selections.at(i);
        // Null and empty differ here: an empty text that is not null is still written. The null
        // that shownValue() gives without a record is skipped if passed back.
        if (value.isNull())
            continue;
        switch (ALL.at(i)) {
        case Reminder::Filter:
            system->setFilterReminder(value);
            break;
        case Reminder::Humidifier:
            system->setHumidifierReminder(value);
            break;
        case Reminder::Uv:
            system->setUvReminder(value);
            break;
        case Reminder::Ventilator:
            system->setVentilatorReminder(value);
            break;
        }
    }
}
