#pragma once

#include <QString>
#include <memory>

class QSvgRenderer;

// The application's own vector art: one SVG per art name, built in as ":/art/<name>.svg".
class ArtLibrary {
public:
    // The drawing of an art name, or null when there is no such art. Drawings are shared:
    // rendering does not change them, so every element showing the same art can use one.
    static std::shared_ptr<QSvgRenderer> drawing(const QString &artName);
    static bool contains(const QString &artName);
    static QString resourcePath(const QString &artName);
};
