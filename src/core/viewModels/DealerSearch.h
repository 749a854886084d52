#pragma once

#include <QList>
#include <QString>
#include <optional>

// The dealer search's input: which postal codes it takes (and for which country), and its radius
// choices.
class DealerSearch final {
public:
    // "usa" for exactly five digits, "canada" for a Canadian postal code (letter, digit, letter,
    // at most one white-space character, digit, letter, digit; its first letter one the post
    // office uses), tested on the text exactly as typed; none for anything else.
    static std::optional<QString> countryFor(const QString &postalCode);

    // The radius choices in miles, the first being the default, and their captions.
    static QList<int> radiusChoices();
    static QString radiusLabel(int miles);
    // A radius value as the request sends it: its whole part, 0 when it is no number.
    static int radiusToSend(const QString &value);

    // The pop-up texts: a code of neither form, no dealer found, no usable answer.
    static QString invalidPostalText();
    static QString noDealersText();
    static QString connectionText();
};
