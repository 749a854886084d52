/*
 * Loads test documents as text, from a fixture directory fixed at compile time or from the
 * built-in resources, and can rewrite single elements of a demo document.
 */
#include "Fixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace Fixtures {

QString path(const QString &name)
{
    return QStringLiteral(MYSOLVANE_FIXTURES_DIR "/") + name;
}

static QString readAll(const QString &file)
{
    QFile f(file);
    // A missing file only warns and gives a null string; the caller goes on with no text.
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

QString demoWith(const QString &name, const QMap<QString, QString> &elements)
{
    QString text = demo(name);
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        // Matches elements without attributes or child elements: for the key "rh" and value "45",
        // both "<rh>40</rh>" and "<rh/>" become "<rh>45</rh>".
        const QRegularExpression element(
            QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(QRegularExpression::escape(it.key())));
        if (text.count(element) != 1)
            qFatal("demo element %s is not there once", qPrintable(it.key()));
        text.replace(element, it.value() == ABSENT ? QString()
                                                   : QStringLiteral("<%1>%2</%1>").arg(it.key(), it.value()));
    }
    return text;
}

} // namespace Fixtures
