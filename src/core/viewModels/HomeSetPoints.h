#pragma once

#include <QList>
#include <QString>
#include <optional>

// What the home screen's set-point editors and mode choices show and write for the selected
// zone. Reads and writes Model::systemData() and Model::statusCache(); every function is
// null-safe (no configuration: nothing is written, nothing is offered).
class HomeSetPoints {
public:
    struct Item {
        QString label;
        double value;
    };
    // Fahrenheit ("F"): 50 to 90 by 1, "50°"; any other units: 10.0 to 32.0 by 0.5, "21.5°".
    static QList<Item> valueList(const QString &units);
    // The label a value of the list has (also for a value between the steps).
    static QString labelOf(double value, const QString &units);

    // Utility-event response is on and the first event is a started price or demand event.
    static bool utilityEventInForce();

    struct Shown {
        double heat;
        double cool;
        bool utilityEvent;
    };
    // The event's temperatures while one is in force, the vacation limits while the zone runs
    // the vacation, else the zone's shown set points.
    static Shown shownValues(int zone);

    // Which editors a system mode shows: a value for each, or none where the mode leaves it as
    // it was (an unknown mode). The equipment type then hides the editor it cannot serve.
    struct Visibility {
        std::optional<bool> heat;
        std::optional<bool> cool;
        std::optional<bool> hold;
    };
    static Visibility editorVisibility(const QString &mode, const QString &equipmentType);
    // The editor that steps after a refresh: the mode's own in "heat" and "cool", else the
    // user's last choice (the mode when there was none).
    static QString setPointModeFor(const QString &mode, const QString &current);

    struct ModeEnabling {
        bool heat;
        bool cool;
        bool autoMode;
    };
    static ModeEnabling modeEnabling(const QString &equipmentType, const QString &autoEnabled);

    // Makes "manual" the zone's current and held activity, copying the activity it ran (or the
    // vacation's limits) into it first. False when "manual" was current already.
    static bool setManualHoldActivity(int zone);
    // One arrow tap on an editor, with both editors' values after the step: the zone runs
    // "manual", the edited set point goes into the configuration and the status cache under the
    // dead-band rule. Returns whether the zone must now be put on hold until a time (schedules
    // on and the zone not holding).
    static bool editSetPoint(int zone, bool heatEditor, double heatValue, double coolValue);

    // Writes the system mode; true when it differs from the one set.
    static bool chooseMode(const QString &mode);
};
