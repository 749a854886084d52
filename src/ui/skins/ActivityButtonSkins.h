#pragma once

#include <QString>

class Skin;
class SkinnableButton;

// Chooses the look and label of an activity button from the activity it stands for. The home screen
// shows every activity as itself; the schedule period editor shows "manual" and "vacation" (which a
// period cannot hold) as "home".
class ActivityButtonSkins {
public:
    enum class Place { HomeScreen, PeriodEditor };

    // A new look for the activity; the caller owns it (a button takes it through setSkin).
    static Skin *createSkin(const QString &activity, Place place);
    static QString label(const QString &activity, Place place);
    // Gives the button the activity's look and label in one step.
    static void dress(SkinnableButton *button, const QString &activity, Place place);

private:
    // The activity a place shows: one of home, away, sleep, wake, manual, vacation.
    static QString shownActivity(const QString &activity, Place place);
};
