#pragma once

#include <QString>
#include <QStringList>

// The texts shown to the user, looked up by key in the bundles
// resources/bundles/<locale>/<bundle>.properties along Model::localeChain ("en_US" when unset).
// A missing key gives an empty text. "{0}", "{1}", ... in a text are replaced by the parameters.
//
// Write the key as a string literal in the call itself, so the check that every key has an
// English text finds it. The check reads these forms (each literal bare or in QStringLiteral):
//     Texts::content("key", ...)   Texts::help("key")   Texts::get("content", "key", ...)
// and the label key of a menu row: MenuRow("key").
// A key built at run time is not checked.
class Texts {
public:
    static QString get(const QString &bundle, const QString &key, const QStringList &params = {});
    // The "content" bundle.
    static QString content(const QString &key, const QStringList &params = {});
    // A help page text: "customHelp" if it has one for the key, else "help".
    static QString help(const QString &key);
    // Replaces each "{n}" that has a parameter; the parameters' own text is not scanned again.
    static QString format(const QString &text, const QStringList &params);
};
