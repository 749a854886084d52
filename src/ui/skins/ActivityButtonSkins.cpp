/*
 * Gives a button the skin and label of an activity. createSkin() and label() both pass the
 * activity through shownActivity(), so art and text agree on what is shown. dress() applies the
 * two to a button.
 */
#include "ActivityButtonSkins.h"

#include "components/SkinnableButton.h"
#include "skins/ActivityButtonAwaySkin.h"
#include "skins/ActivityButtonHomeSkin.h"
#include "skins/ActivityButtonManualSkin.h"
#include "skins/ActivityButtonSleepSkin.h"
#include "skins/ActivityButtonVacationSkin.h"
#include "skins/ActivityButtonWakeSkin.h"
#include "text/Texts.h"

// Case is ignored and the result is one of six lower-case names: "AWAY" gives "away", an empty or
// unknown activity gives "home".
QString ActivityButtonSkins::shownActivity(const QString &activity, Place place)
{
    QString name = activity.toLower();
    if (name == QLatin1String("away") || name == QLatin1String("sleep") || name == QLatin1String("wake"))
        return name;
    // Away from the home screen these two fall through, so "manual" is shown as "home" there.
    if ((name == QLatin1String("manual") || name == QLatin1String("vacation")) && place == Place::HomeScreen)
        return name;
    return QStringLiteral("home");
}

Skin *ActivityButtonSkins::createSkin(const QString &activity, Place place)
{
    const QString shown = shownActivity(activity, place);
    // The last branch stands for "home". A name added to shownActivity() needs its own branch here
    // and in label(), or it shows as home.
    ButtonSkin *skin = nullptr;
    if (shown == QLatin1String("away"))
        skin = new ActivityButtonAwaySkin;
    else if (shown == QLatin1String("sleep"))
        skin = new ActivityButtonSleepSkin;
    else if (shown == QLatin1String("wake"))
        skin = new ActivityButtonWakeSkin;
    else if (shown == QLatin1String("manual"))
        skin = new ActivityButtonManualSkin;
    else if (shown == QLatin1String("vacation"))
        skin = new ActivityButtonVacationSkin;
    else
        skin = new ActivityButtonHomeSkin;
    // The activity art has no disabled state of its own.
    skin->setDimmedWhenDisabled(true);
    // The skin has no parent yet, so the caller has to take it over; dress() hands it to the
    // button.
    return skin;
}

QString ActivityButtonSkins::label(const QString &activity, Place place)
{
    const QString shown = shownActivity(activity, place);
    if (shown == QLatin1String("away"))
        return Texts::content(QStringLiteral("activities.away"));
    if (shown == QLatin1String("sleep"))
        return Texts::content(QStringLiteral("activities.sleep"));
    if (shown == QLatin1String("wake"))
        return Texts::content(QStringLiteral("activities.wake"));
    if (shown == QLatin1String("manual"))
        return Texts::content(QStringLiteral("activities.manual"));
    if (shown == QLatin1String("vacation"))
        return Texts::content(QStringLiteral("activities.vacation"));
    return Texts::content(QStringLiteral("activities.home"));
}

void ActivityButtonSkins::dress(SkinnableButton *button, const QString &activity, Place place)
{
    if (!button)
        return;
    button->setSkin(createSkin(activity, place));
    button->setText(label(activity, place));
}
