#pragma once

#include "Firmware.h"
#include "Version.h"

#include <optional>

// Firmware feature gates that tell older wall controls from newer ones.
class VersionUtil {
public:
    // The Q4 2013 wall-control release.
    static constexpr Version Q4_2013 = Version(10, 22, 0);

    // No firmware: true. Older platform (exact part number): version below the given one. Else false.
    static bool isZelLessThan(const std::optional<Firmware> &firmware, const Version &version);
    static bool isPreQ4_2013Zel(const std::optional<Firmware> &firmware);
    // No firmware: false. Newer platform: true. Else whether the version reaches Q4 2013.
    static bool isVarnOrPostQ4_2013Zel(const std::optional<Firmware> &firmware);
    static bool isGreaterThanOrEqualToQ4_2013(const std::optional<Version> &version);
};
