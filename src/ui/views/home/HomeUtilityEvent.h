#pragma once

#include <QString>

// What the home screen shows of the first utility event: whether it signals it, and the title
// and message of its pop-up. Everything is read from the model's records at each call.
class HomeUtilityEvent {
public:
    // The idle screen's alert button: the response is enabled and the event has started (any type).
    static bool isButtonShown();
    // A started price or demand event with the response enabled: the set points follow the event,
    // and the control screen shows its label.
    static bool isInForce();
    // The event can be overridden (any type but "message").
    static bool canOverride();

    static QString title();
    // Empty when the settings cannot be read (unknown equipment type or response, unreadable end).
    static QString message();
    // The end time as the wall control shows it ("5:00 pm") and its zone designation ("CDT");
    // false when the end date cannot be read.
    static bool endTime(const QString &endDate, QString *time, QString *designation);
};
