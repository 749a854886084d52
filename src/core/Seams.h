#pragma once

#include <QDateTime>
#include <QMap>
#include <QSize>
#include <QStringList>
#include <QTimeZone>
#include <functional>

class QNetworkAccessManager;

// Things the program takes from its surroundings, injected once. The defaults serve the real
// app; tests replace them (and tests/support puts them back). Production never asks "is test".
class Seams {
public:
    // The device clock and time zone.
    static QDateTime now();
    static QTimeZone deviceTimeZone();
    static void setClock(std::function<QDateTime()> clock);
    static void setDeviceTimeZone(std::function<QTimeZone()> zone);

    // Uniform random number in [0, 1).
    static double random();
    static void setRandom(std::function<double()> source);

    // Launch parameters by name ("apiURL", "location", "system").
    static QMap<QString, QString> launchParameters();
    static void setLaunchParameters(const QMap<QString, QString> &parameters);

    static QStringList preferredLanguages();
    static void setPreferredLanguages(std::function<QStringList()> languages);

    // The build brand ("halvern", "tolmek" or "urvo").
    static QString buildBrand();
    static void setBuildBrand(const QString &brand);

    // One access manager for every request; made on first use.
    static QNetworkAccessManager *networkAccessManager();
    static void setNetworkAccessManager(QNetworkAccessManager *manager);

    // The device screen's resolution in pixels; an invalid size when unset (the interface then asks
    // the platform's primary screen).
    static QSize screenResolution();
    static void setScreenResolution(std::function<QSize()> resolution);

    // Where usage-analytics hits go (default: the build's collector address).
    static QString analyticsCollectorUrl();
    static void setAnalyticsCollectorUrl(const QString &url);

    // The device's build-properties file, read for the analytics user agent.
    static QString buildPropertiesPath();
    static void setBuildPropertiesPath(const QString &path);

    // Timer intervals in ms by name ("screenTimeout", "transferTimeout", ...); 0 = the default.
    static int interval(const QString &name, int defaultMs);
    static void setInterval(const QString &name, int ms);

    // Puts every seam back to its default.
    static void reset();
};
