#pragma once

// The set points in force while a utility event runs.
struct UtilityEventTemperatures {
    double heatSetPoint = 0;
    double coolSetPoint = 0;
};
