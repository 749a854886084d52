/*
 * Compares firmware platform and version against a release. Both platform gates treat missing
 * firmware as old, which is why one answers true and the other false.
 */
#include "VersionUtil.h"

bool VersionUtil::isZelLessThan(const std::optional<Firmware> &firmware, const Version &version)
{
    if (!firmware)
        return true;
    if (firmware->platform() == Firmware::PLATFORM_ZEL)
        return firmware->version().compare(version) < 0;
    return false;
}

bool VersionUtil::isPreQ4_2013Zel(const std::optional<Firmware> &firmware)
{
    return isZelLessThan(firmware, Q4_2013);
}

bool VersionUtil::isVarnOrPostQ4_2013Zel(const std::optional<Firmware> &firmware)
{
    if (!firmware)
        return false;
    if (firmware->platform() == Firmware::PLATFORM_VARN)
        return true;
    // The boundary release counts as new: version 10.22.0 passes here, while isPreQ4_2013Zel()
    // gives false for it.
    return isGreaterThanOrEqualToQ4_2013(firmware->version());
}

bool VersionUtil::isGreaterThanOrEqualToQ4_2013(const std::optional<Version> &version)
{
    return version && version->compare(Q4_2013) >= 0;
}
