#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Small XML fixtures from tests/fixtures and the built-in demo documents.
namespace Fixtures {
QString path(const QString &name);
QString text(const QString &name);
// A built-in demo document by file name ("status.xml"), as the app reads it from resources.
QString demo(const QString &name);
// Marks an element to take out in demoWith.
inline const QString ABSENT = QStringLiteral("(absent)");
// A demo document with single elements, found by name (each must occur once), given a new text
// or, for ABSENT, taken out.
QString demoWith(const QString &name, const QMap<QString, QString> &elements);
} // namespace Fixtures
