/*
 * Answers the questions of the display menu and its screens, and carries out a change of units.
 * The choices that depend on the wall control go through one helper that reads the firmware from
 * the loaded record, or yields none. unitsSaveChanges() decides whether a save is needed;
 * changeUnits() does not repeat that test.
 */
#include "DisplaySettings.h"

#include "Firmware.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"

#include <optional>

namespace {
std::optional<Firmware> firmware()
{
    const auto system = Model::systemData();
    return system ? std::optional<Firmware>(system->firmware()) : std::nullopt;
}

bool isVarn()
{
    const std::optional<Firmware> f = firmware();
    // With no record loaded this is false, so the sound screen falls back to the other platform's
    // help page and shows its caption.
    return f && f->platform() == Firmware::PLATFORM_VARN;
}
} // namespace

QStringList DisplaySettings::menuLabels()
{
    return {Texts::content(QStringLiteral("displayItem1")), Texts::content(QStringLiteral("displayItem2")),
            Texts::content(QStringLiteral("displayItem3")), Texts::content(QStringLiteral("displayItem4"))};
}

bool DisplaySettings::usesLegacyBacklight()
{
    return VersionUtil::isPreQ4_2013Zel(firmware());
}

QString DisplaySettings::soundHelpId()
{
    return isVarn() ? QStringLiteral("MENU-MUS-27-1") : QStringLiteral("MENU-MUS-27-0");
}

QString DisplaySettings::soundGroupCaption()
{
    return isVarn() ? QString() : Texts::content(QStringLiteral("sound.toggle.title"));
}

QString DisplaySettings::coalesceValue(const QString &value)
{
    // The match is exact: "on" stays "on", while "On" and an empty text both become "off".
    return value == MySolvaneSystemData::ON ? MySolvaneSystemData::ON : MySolvaneSystemData::OFF;
}

bool DisplaySettings::unitsSaveChanges(const QString &initialUnits, const QString &selected)
{
    const bool isUnits = selected == MySolvaneSystemData::UNITS_F || selected == MySolvaneSystemData::UNITS_C;
    // From "F", choosing "C" counts as a change and choosing "F" again does not; an empty choice
    // fails the first test.
    return isUnits && selected != initialUnits;
}

void DisplaySettings::changeUnits(const QString &units)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    // The old units are kept here because the status cache needs them as its starting point.
    const QString old = system->cfgem();
    // Both conversions compare with the units still stored, so cfgem changes only afterwards.
    Model::convertTemperatures(units);
    Model::statusCache().convertSetpoints(old, units);
    system->setCfgem(units);
}
