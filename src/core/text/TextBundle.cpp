/*
 * Turns the text of a bundle into a key-to-value table, with load() reading the file and parse()
 * doing the work line by line.
 */
#include "text/TextBundle.h"

#include <QFile>

namespace {
QString unescape(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // Reading left to right consumes each pair once, so two backslashes and an n give a
        // backslash and an n, not a line break. Other pairs such as "\t" and a lone final
        // backslash stay as written.
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[i + 1];
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (next == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

QHash<QString, QString> TextBundle::parse(const QString &text)
{
    QHash<QString, QString> entries;
    QStringView all(text);
    // A byte order mark would otherwise become part of the first key.
    if (all.startsWith(QChar(0xFEFF)))
        all = all.mid(1);
    for (QStringView line : all.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toString();
        if (key.isEmpty())
            continue;
        // Only the key is trimmed: "a = b" stores " b" under "a".
        entries.insert(key, unescape(line.mid(eq + 1)));
    }
    return entries;
}

QHash<QString, QString> TextBundle::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}
