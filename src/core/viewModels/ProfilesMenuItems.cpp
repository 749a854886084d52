/*
 * Builds the menu rows from one configuration record and two rules. A failed humidity rule keeps
 * its row but disables it, while a failed window-protection rule leaves its row out, so callers
 * should go by a row's value and not by its position count.
 */
#include "ProfilesMenuItems.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"

bool ProfilesMenuItems::humidityEnabled(const MySolvaneSystemData *system)
{
    if (!system)
        return false;
    const QString odu = system->oduType();
    // Any type text other than these two constants counts as an outdoor unit.
    const bool outdoorUnit =
        odu != MySolvaneSystemData::ODU_TYPE_NONE && odu != MySolvaneSystemData::ODU_TYPE_UNKNOWN;
    return system->cfghumid() || system->cfgvent() || outdoorUnit;
}

bool ProfilesMenuItems::showsWindowProtection(const MySolvaneSystemData *system)
{
    // The order matters: the null test must come before both reads of the record.
    return system && system->cfghumid() && VersionUtil::isVarnOrPostQ4_2013Zel(system->firmware());
}

QList<ProfilesMenuItems::Item> ProfilesMenuItems::items(const MySolvaneSystemData *system)
{
    QList<Item> rows{{Texts::content(QStringLiteral("profilesItem1")), ACTIVITIES, true},
                     {Texts::content(QStringLiteral("profilesItem2")), HUMIDITY, humidityEnabled(system)}};
    if (showsWindowProtection(system))
        rows.append({Texts::content(QStringLiteral("profilesItem3")), WINDOW_PROTECTION, true});
    return rows;
}

QString ProfilesMenuItems::title()
{
    return Texts::content(QStringLiteral("profilesTitle1"));
}
