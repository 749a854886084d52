#pragma once

#include "TargetItem.h"

#include <QList>
#include <QString>

// What the home screen's location, system and zone chooser offers, read from the model's
// locations document and configuration record. Null records give empty lists and texts.
class HomeTargets {
public:
    // Which entries of the location drop-down show, and the lines between them.
    struct Dropdown {
        bool location = false;
        bool system = false;
        bool zone = false;
        bool locationSystemSeparator = false;
        bool systemZoneSeparator = false;
        bool operator==(const Dropdown &other) const = default;
    };

    // The account's locations in document order, {title, 0, 1, ...}.
    static QList<TargetItem> locations();
    // The selected location's systems in document order, {title, 0, 1, ...}.
    static QList<TargetItem> systems();
    // The configuration's enabled zones in document order, {name, zone id}.
    static QList<TargetItem> zones();

    static int locationCount();
    // Systems of the selected location.
    static int systemCount();
    static bool zoningEnabled();

    // The title of the selected location, and of its selected system, in the locations document.
    static QString locationTitle();
    static QString systemTitle();
    // The loaded system's profile name.
    static QString systemName();
    // The configuration zone's name of the selected zone.
    static QString zoneName();

    static Dropdown dropdown(int locationCount, int systemCount, bool zoning);
    // The location toggle leads somewhere: another location, another system, or the zones.
    static bool locationToggleEnabled(int locationCount, int systemCount, bool zoning);
};
