#pragma once

#include <QString>
#include <QStringList>

// The display menu and its three on/off and units screens: which back-light screen the menu
// opens, the sound screen's help and caption by platform, the values the radio groups write and
// what a change of units converts. Reads and writes Model::systemData(); null-safe throughout.
class DisplaySettings final {
public:
    // The four rows of the display menu, in order: units, backlight, sound, screen saver.
    static QStringList menuLabels();

    // The backlight row opens the whole-house screen of older wall controls (and while no record
    // is loaded); else the per-activity screen.
    static bool usesLegacyBacklight();

    // The sound screen's help page and group caption: the newer platform has its own page and
    // no caption.
    static QString soundHelpId();
    static QString soundGroupCaption();

    // What a sound or screen-saver tap writes: "on" for "on", anything else "off".
    static QString coalesceValue(const QString &value);

    // Whether Save on the units screen changes anything: only a choice of "F" or "C" other than
    // the units shown on entry does. No choice at all (a stored text that is neither) does not.
    static bool unitsSaveChanges(const QString &initialUnits, const QString &selected);
    // Switches the configuration to "F" or "C": the stored temperatures of the configuration and
    // the live status, and the set points the status cache shows, are converted from the units
    // the configuration holds, then cfgem is written. The caller posts.
    static void changeUnits(const QString &units);
};
