/*
 * Answers questions about the program's surroundings, such as the time, the zone, random numbers
 * and build values, from replaceable file-level state. Where there is a default, the getter checks
 * its override on each call and falls back when that is empty, so a setter takes effect at the
 * next call and an empty function or text brings the default back. The device zone has one more
 * layer, a short-lived cache behind a lock, which the clock and zone setters and the reset drop.
 */
#include "Seams.h"

#include "BuildSettings.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRandomGenerator>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {
std::function<QDateTime()> g_clock;
std::function<QTimeZone()> g_zone;
std::function<double()> g_random;
QMap<QString, QString> g_launch;
std::function<QStringList()> g_languages;
QString g_brand;
// A QPointer turns null when the manager is deleted elsewhere, so the next request makes a new one
// instead of handing out a dangling pointer.
QPointer<QNetworkAccessManager> g_nam;
QMap<QString, int> g_intervals;
std::function<QSize()> g_screen;
QString g_collector;
QString g_buildProperties;

// The system's zone, kept between asks: finding it costs several file look-ups, and records ask
// for it at every date they write. It is asked again when TZ changes, when a second has passed
// (the zone may be changed while the app runs) or when a clock or zone seam is set.
class SystemZone {
public:
    QTimeZone get()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const char *tz = std::getenv("TZ");
        // The steady clock measures the age, so setting the wall clock cannot stretch or shorten
        // the second.
        const auto now = std::chrono::steady_clock::now();
        // Whether TZ is set is compared apart from its text, because m_tz is empty both for an
        // unset TZ and for one set to nothing.
        if (!m_known || now - m_askedAt >= std::chrono::seconds(1) || (tz != nullptr) != m_hasTz ||
            (tz && m_tz != tz)) {
            m_zone = QTimeZone::systemTimeZone();
            m_known = true;
            m_askedAt = now;
            m_hasTz = tz != nullptr;
            // The text is copied, since the pointer from getenv may stop being valid when the
            // environment changes.
            m_tz = tz ? tz : "";
        }
        return m_zone;
    }

    void forget()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_known = false;
    }

private:
    std::mutex m_mutex;
    QTimeZone m_zone;
    bool m_known = false;
    std::chrono::steady_clock::time_point m_askedAt;
    bool m_hasTz = false;
    std::string m_tz;
};

SystemZone &systemZone()
{
    // Built at the first call, so it also works when another file's static initialiser asks for
    // the zone.
    static SystemZone zone;
    return zone;
}
} // namespace

QDateTime Seams::now()
{
    return g_clock ? g_clock() : QDateTime::currentDateTime();
}

QTimeZone Seams::deviceTimeZone()
{
    return g_zone ? g_zone() : systemZone().get();
}

void Seams::setClock(std::function<QDateTime()> clock)
{
    g_clock = std::move(clock);
    systemZone().forget();
}

void Seams::setDeviceTimeZone(std::function<QTimeZone()> zone)
{
    g_zone = std::move(zone);
    systemZone().forget();
}

double Seams::random()
{
    return g_random ? g_random() : QRandomGenerator::global()->generateDouble();
}

void Seams::setRandom(std::function<double()> source)
{
    g_random = std::move(source);
}

QMap<QString, QString> Seams::launchParameters()
{
    return g_launch;
}

void Seams::setLaunchParameters(const QMap<QString, QString> &parameters)
{
    g_launch = parameters;
}

QStringList Seams::preferredLanguages()
{
    return g_languages ? g_languages() : QLocale::system().uiLanguages();
}

void Seams::setPreferredLanguages(std::function<QStringList()> languages)
{
    g_languages = std::move(languages);
}

QString Seams::buildBrand()
{
    return g_brand.isEmpty() ? QString::fromLatin1(BuildSettings::brand) : g_brand;
}

void Seams::setBuildBrand(const QString &brand)
{
    g_brand = brand;
}

QNetworkAccessManager *Seams::networkAccessManager()
{
    if (!g_nam)
        g_nam = new QNetworkAccessManager();
    return g_nam;
}

void Seams::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    g_nam = manager;
}

QSize Seams::screenResolution()
{
    return g_screen ? g_screen() : QSize();
}

void Seams::setScreenResolution(std::function<QSize()> resolution)
{
    g_screen = std::move(resolution);
}

QString Seams::analyticsCollectorUrl()
{
    return g_collector.isEmpty() ? QString::fromUtf8(BuildSettings::analyticsCollectorUrl) : g_collector;
}

void Seams::setAnalyticsCollectorUrl(const QString &url)
{
    g_collector = url;
}

QString Seams::buildPropertiesPath()
{
    return g_buildProperties.isEmpty() ? QStringLiteral("/system/build.prop") : g_buildProperties;
}

void Seams::setBuildPropertiesPath(const QString &path)
{
    g_buildProperties = path;
}

int Seams::interval(const QString &name, int defaultMs)
{
    const int v = g_intervals.value(name, 0);
    // A stored interval of zero or less counts as unset: with a default of 1000, a stored 250
    // gives 250, but a stored 0 or -5 gives 1000.
    return v > 0 ? v : defaultMs;
}

void Seams::setInterval(const QString &name, int ms)
{
    g_intervals.insert(name, ms);
}

void Seams::reset()
{
    g_clock = nullptr;
    g_zone = nullptr;
    g_random = nullptr;
    g_launch.clear();
    g_languages = nullptr;
    g_brand.clear();
    g_intervals.clear();
    g_screen = nullptr;
    g_collector.clear();
    g_buildProperties.clear();
    systemZone().forget();
}
