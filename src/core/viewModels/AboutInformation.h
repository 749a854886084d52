#pragma once

#include <QString>

// The about screen: the build brand's logo and names, the notice, and the line of the
// application's and the wall control's versions. Reads Model::systemData(); null-safe.
class AboutInformation final {
public:
    struct Logo {
        QString art;
        int width;
        int height;
        bool operator==(const Logo &other) const = default;
    };
    // By the build brand: its logo's art name and the box it is drawn into.
    static Logo logo();

    // The product names of the build brand.
    static QString applicationName();
    static QString thermostatName();

    // The version the application declares (the project's version, equal to Model::VERSION).
    static QString applicationVersion();

    static QString title();
    static QString notice();
    // "<application> Application v<version>", a line break, then the system's name in double
    // quotes (as it stands), a space, "<thermostat> Thermostat v" and the firmware's major and
    // minor version (0.0 when it cannot be read).
    static QString versionText();
};
