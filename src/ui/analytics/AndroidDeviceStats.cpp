/*
 * Loads the build properties into a map and answers the named accessors from it. Each accessor
 * goes through property() to self(), which makes the single instance on the first call; its
 * constructor reads and parses the file, and later calls only look into the map. A file that
 * cannot be opened leaves the map unset, just like one without a usable line, and it is not tried
 * again.
 */
#include "AndroidDeviceStats.h"

#include "Seams.h"

#include <QFile>
#include <stdexcept>

namespace {
AndroidDeviceStats *g_instance = nullptr;
} // namespace

AndroidDeviceStats::AndroidDeviceStats()
{
    // Throwing before g_instance is assigned leaves the first instance in place, and the
    // destructor does not run for the failed one.
    if (g_instance)
        throw std::logic_error("AndroidDeviceStats is a singleton. Use the public-facing, static API.");
    g_instance = this;
    QFile file(Seams::buildPropertiesPath());
    if (file.open(QIODevice::ReadOnly))
        m_data = parse(QString::fromUtf8(file.readAll()));
}

AndroidDeviceStats::~AndroidDeviceStats()
{
    if (g_instance == this)
        g_instance = nullptr;
}

const AndroidDeviceStats &AndroidDeviceStats::self()
{
    // The constructor stores itself in g_instance, so the result of new need not be kept here.
    if (!g_instance)
        new AndroidDeviceStats; // lives as long as the process
    return *g_instance;
}

std::optional<QMap<QString, QString>> AndroidDeviceStats::parse(const QString &text)
{
    QMap<QString, QString> properties;
    bool found = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Below 1 covers both a missing "=" (-1) and an empty name (0). "a=b=c" gives the name "a"
        // and the value "b=c", while "a=" is skipped. Spaces around the "=" stay part of the name
        // and value.
        if (equals < 1 || equals == line.size() - 1)
            continue;
        properties.insert(line.left(equals), line.mid(equals + 1));
        found = true;
    }
    if (!found)
        return std::nullopt;
    return properties;
}

QString AndroidDeviceStats::property(const char *name)
{
    const auto &data = self().m_data;
    return data ? data->value(QString::fromLatin1(name)) : QString();
}

bool AndroidDeviceStats::hasData()
{
    // True means that at least one line counted, not that a particular property exists.
    return self().m_data.has_value();
}

// clang-format off
QString AndroidDeviceStats::osName() { return property("net.bt.name"); }
QString AndroidDeviceStats::osVersion() { return property("ro.build.version.release"); }
QString AndroidDeviceStats::osBuild() { return property("ro.build.display.id"); }
QString AndroidDeviceStats::osSdkVersion() { return property("ro.build.version.sdk"); }
QString AndroidDeviceStats::osSdkDescription() { return property("ro.build.description"); }
QString AndroidDeviceStats::productModel() { return property("ro.product.model"); }
QString AndroidDeviceStats::productBrand() { return property("ro.product.brand"); }
QString AndroidDeviceStats::productName() { return property("ro.product.name"); }
QString AndroidDeviceStats::productVersion() { return property("ro.product.version"); }
QString AndroidDeviceStats::productBoard() { return property("ro.product.board"); }
QString AndroidDeviceStats::productCpu() { return property("ro.product.cpu.abi"); }
QString AndroidDeviceStats::productManufacturer() { return property("ro.product.manufacturer"); }
QString AndroidDeviceStats::openglesVersion() { return property("ro.opengles.version"); }
QString AndroidDeviceStats::lcdDensity() { return property("ro.sf.lcd_density"); }
QString AndroidDeviceStats::dalvikHeapsize() { return property("dalvik.vm.heapsize"); }
// clang-format on
