#include "Fixtures.h"

#include <QFile>
#include <QtTest>

namespace Fixtures {

QString path(const QString &name)
{
    return QStringLiteral(MYSOLVANE_FIXTURES_DIR "/") + name;
}

static QString readAll(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("missing fixture %s", qPrintable(file));
        return QString();
    }
    return QString::fromUtf8(f.readAll());
}

QString text(const QString &name)
{
    return readAll(path(name));
}

QString demo(const QString &name)
{
    return readAll(QStringLiteral(":/demo/") + name);
}

} // namespace Fixtures
