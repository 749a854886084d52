/*
 * Finds a text by bundle and key and fills in its numbered placeholders. get() walks the locale
 * chain through lookup(), which loads bundles on demand, and passes what it finds to format(). A
 * key found nowhere gives an empty string, not an error.
 */
#include "text/Texts.h"

#include "data/Model.h"
#include "text/TextBundle.h"

#include <QHash>

namespace {
const QString FALLBACK_LOCALE = QStringLiteral("en_US");

// Bundles are resources: read each once.
const QHash<QString, QString> &bundleFor(const QString &locale, const QString &bundle)
{
    static QHash<QString, QHash<QString, QString>> loaded;
    const QString path = QStringLiteral(":/bundles/%1/%2.properties").arg(locale, bundle);
    auto it = loaded.find(path);
    // A bundle that could not be read is stored as an empty table, so it is not tried again.
    if (it == loaded.end())
        it = loaded.insert(path, TextBundle::load(path));
    return *it;
}

QString lookup(const QString &bundle, const QString &key)
{
    // The fallback stands in only for an empty chain; it is not added to the end of a filled one.
    const QStringList chain =
        Model::localeChain.isEmpty() ? QStringList{FALLBACK_LOCALE} : Model::localeChain;
    for (const QString &locale : chain) {
        QString text = bundleFor(locale, bundle).value(key);
        // An empty entry counts as missing, so the next locale gets its turn.
        if (!text.isEmpty())
            return text;
    }
    return QString();
}
} // namespace

QString Texts::get(const QString &bundle, const QString &key, const QStringList &params)
{
    return format(lookup(bundle, key), params);
}

QString Texts::content(const QString &key, const QStringList &params)
{
    return get(QStringLiteral("content"), key, params);
}

QString Texts::help(const QString &key)
{
    // A custom text in any locale of the chain wins over the standard help, even one in an earlier
    // locale.
    const QString custom = lookup(QStringLiteral("customHelp"), key);
    return custom.isEmpty() ? lookup(QStringLiteral("help"), key) : custom;
}

QString Texts::format(const QString &text, const QStringList &params)
{
    if (params.isEmpty() || text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'{') {
            qsizetype j = i + 1;
            while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128)
                ++j;
            // At least one ASCII digit and a closing brace are required, so "{}" and "{name}" stay
            // as text.
            if (j > i + 1 && j < text.size() && text[j] == u'}') {
                bool ok = false;
                const int index = QStringView(text).mid(i + 1, j - i - 1).toInt(&ok);
                // An index that is too large also stays: with two parameters, "{2}" is kept.
                // Inserted text is not scanned again, so a parameter "{1}" appears literally.
                if (ok && index < params.size()) {
                    out += params[index];
                    i = j + 1;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}
