#pragma once

#include <QByteArray>
#include <QString>

// Small XML fixtures from tests/fixtures and the built-in demo documents.
namespace Fixtures {
QString path(const QString &name);
QString text(const QString &name);
// A built-in demo document by file name ("status.xml"), as the app reads it from resources.
QString demo(const QString &name);
} // namespace Fixtures
