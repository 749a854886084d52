#pragma once

#include <QMap>
#include <QString>
#include <optional>

// The device's build properties ("name=value" lines of Seams::buildPropertiesPath(), on Android
// "/system/build.prop"), read once at first use and kept for the life of the process. Every
// accessor gives a null text when there is no data or no such property.
class AndroidDeviceStats {
public:
    // Made by the class itself on first use; a second instance throws std::logic_error.
    AndroidDeviceStats();
    ~AndroidDeviceStats();
    AndroidDeviceStats(const AndroidDeviceStats &) = delete;
    AndroidDeviceStats &operator=(const AndroidDeviceStats &) = delete;

    static bool hasData();
    static QString osName();
    static QString osVersion();
    static QString osBuild();
    static QString osSdkVersion();
    static QString osSdkDescription();
    static QString productModel();
    static QString productBrand();
    static QString productName();
    static QString productVersion();
    static QString productBoard();
    static QString productCpu();
    static QString productManufacturer();
    static QString openglesVersion();
    static QString lcdDensity();
    static QString dalvikHeapsize();

    // The properties of a file's text: lines split at "\n" (a "\r" before it dropped); a line counts
    // when it does not start with "#" and has text on both sides of its first "="; a later line
    // replaces an earlier one of the same name. Nothing when no line counts.
    static std::optional<QMap<QString, QString>> parse(const QString &text);

private:
    static const AndroidDeviceStats &self();
    static QString property(const char *name);

    std::optional<QMap<QString, QString>> m_data;
};
