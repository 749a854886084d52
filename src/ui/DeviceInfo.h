#pragma once

#include <QSize>

// What the interface needs to know of the device: the screen resolution in pixels, from the seam
// when it is set, else from the primary screen (its logical size times its pixel ratio).
class DeviceInfo {
public:
    static QSize screenResolution();
};
