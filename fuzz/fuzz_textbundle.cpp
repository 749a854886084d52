// The text-bundle reader and the placeholder filling of the texts.
#include "FuzzChecks.h"

#include "text/TextBundle.h"
#include "text/Texts.h"

#include <QStringList>
#include <algorithm>

namespace {
QString escape(const QString &value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString text = FuzzChecks::text(data, size);
    const QHash<QString, QString> entries = TextBundle::parse(text);

    QStringList keys = entries.keys();
    std::sort(keys.begin(), keys.end());
    QString written = QStringLiteral("# written again\n");
    QHash<QString, QString> expected;
    for (const QString &key : keys) {
        FuzzChecks::require(!key.isEmpty() && key == key.trimmed() && !key.startsWith(QLatin1Char('#')) &&
                                !key.contains(QLatin1Char('=')) && !key.contains(QLatin1Char('\n')),
                            "a bundle key that no line can hold", key);
        const QString value = entries.value(key);
        // A carriage return before the line end is taken as part of the line break.
        if (value.endsWith(QLatin1Char('\r')))
            continue;
        written += key + QLatin1Char('=') + escape(value) + QLatin1Char('\n');
        expected.insert(key, value);
    }
    FuzzChecks::require(TextBundle::parse(written) == expected, "a bundle does not read back", written);

    // Placeholders filled from outside texts are not filled again.
    const QStringList params = text.split(QLatin1Char('\n')).mid(0, 3);
    const QString filled = Texts::format(text, params);
    if (!text.contains(QLatin1Char('{')))
        FuzzChecks::require(filled == text, "a text without placeholders changed", text);
    Texts::content(text.left(64), params);
    return 0;
}
