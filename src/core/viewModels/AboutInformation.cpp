/*
 * Supplies the about screen's texts and logo. The build brand selects the names and the picture,
 * and versionText() joins those names with the application's version and with the name and
 * firmware of the current system record.
 */
#include "AboutInformation.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

#include <QCoreApplication>
#include <string_view>

// Checked at compile time, so changing one of the two numbers alone stops the build.
// applicationVersion() depends on this when it falls back to Model::VERSION.
static_assert(std::string_view(BuildSettings::applicationVersion) == Model::VERSION_TEXT,
              "the project version in CMakeLists.txt and Model::VERSION differ");

AboutInformation::Logo AboutInformation::logo()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return {QStringLiteral("about_logo_halvern"), 174, 70};
    if (brand == Model::BRAND_TOLMEK)
        return {QStringLiteral("about_logo_tolmek"), 132, 70};
    // Every brand other than the two tested above ends here. The two name methods below branch the
    // same way, so a further brand needs a case in all three.
    return {QStringLiteral("about_logo_urvo"), 100, 72};
}

QString AboutInformation::applicationName()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return QStringLiteral("MySolvane Touch");
    if (brand == Model::BRAND_TOLMEK)
        return QStringLiteral("MyFenwray Vextor");
    return QStringLiteral("Urvo Comfort");
}

QString AboutInformation::thermostatName()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return QStringLiteral("Solvane Touch");
    if (brand == Model::BRAND_TOLMEK)
        return QStringLiteral("Fenwray Vextor");
    return QStringLiteral("Urvo Comfort");
}

QString AboutInformation::applicationVersion()
{
    // The program declares it at start; a host that did not (a test) has the same number here.
    const QString declared = QCoreApplication::applicationVersion();
    return declared.isEmpty() ? Model::VERSION : declared;
}

QString AboutInformation::title()
{
    return Texts::content(QStringLiteral("about.title"));
}

QString AboutInformation::notice()
{
    return Texts::content(QStringLiteral("about2"));
}

QString AboutInformation::versionText()
{
    // Without a system record the name is empty but its quotes remain, and the version comes from
    // Version::ZERO.
    const auto system = Model::systemData();
    const QString name = system ? system->name() : QString();
    // Two parts are kept, so firmware 10.22.0 ends the second line with "Thermostat v10.22".
    const QString firmwareVersion =
        system ? system->firmware().version().toString(2) : Version::ZERO.toString(2);
    return applicationName() + QStringLiteral(" Application v") + applicationVersion() + QLatin1Char('\n') +
           QLatin1Char('"') + name + QStringLiteral("\" ") + thermostatName() +
           QStringLiteral(" Thermostat v") + firmwareVersion;
}
