/*
 * Turns an art name into an SVG renderer shared by its callers. drawing() checks the name, then
 * the cache, and only then loads the resource, so the outcome for a valid name stays fixed while
 * the program runs.
 */
#include "ArtLibrary.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

bool isArtName(const QString &name)
{
    // Slashes and dots do not match, so a name cannot point outside the art folder; an empty name
    // fails as well.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QString ArtLibrary::resourcePath(const QString &artName)
{
    return QStringLiteral(":/art/") + artName + QStringLiteral(".svg");
}

bool ArtLibrary::contains(const QString &artName)
{
    return isArtName(artName) && QFile::exists(resourcePath(artName));
}

std::shared_ptr<QSvgRenderer> ArtLibrary::drawing(const QString &artName)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    if (!isArtName(artName))
        return nullptr;
    auto found = cache.constFind(artName);
    if (found != cache.constEnd())
        return found.value();
    std::shared_ptr<QSvgRenderer> renderer;
    if (QFile::exists(resourcePath(artName))) {
        renderer = std::make_shared<QSvgRenderer>(resourcePath(artName));
        // An SVG that cannot be parsed is cached as null, just like a missing one.
        if (!renderer->isValid())
            renderer.reset();
    }
    // Missing art is remembered too, so a wrong name costs one look-up.
    cache.insert(artName, renderer);
    return renderer;
}
