/*
 * Checks the text lookup in two ways: by small cases with known answers, and by scanning the
 * program's own sources and bundles. The cases feed TextBundle::parse, Texts::get, Texts::help and
 * Texts::format. For the scan, usedKeys pulls literal keys out of source text and missingEnglish
 * holds them against the en_US bundles. A test with a made-up sample shows that this pair does
 * report gaps, so an empty result for the real sources means something. The locale chain is static
 * state in Model, so each test starts from a reset.
 */
#include "ModelReset.h"
#include "data/Model.h"
#include "text/TextBundle.h"
#include "text/Texts.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

namespace {
// One literal key found in a source text. The where part takes no part in the lookup; it is
// printed with a missing key so that the call can be found.
struct UsedKey {
    QString bundle;
    QString key;
    QString where;
};

// The literal keys of Texts calls in a source text, in the call forms Texts.h names. Lines of
// comment (examples in the headers) do not count.
QList<UsedKey> usedKeys(const QString &text, const QString &where)
{
    // MultilineOption lets ^ match at the start of each line, not just at the start of the text. A
    // comment that follows code on its line stays in, so a call quoted there counts as a use.
    static const QRegularExpression commentLine(QStringLiteral("^\\s*//[^\\n]*"),
                                                QRegularExpression::MultilineOption);
    const QString source = QString(text).remove(commentLine);
    // A string literal, bare or in QStringLiteral( ); its text is group 1 (or 2 for a second one).
    static const QString lit = QStringLiteral("(?:QStringLiteral\\(\\s*)?\"([^\"\\\\]*)\"\\s*\\)?");
    // A key that is passed in a variable, put together at run time or written with a backslash
    // does not match lit, so it is not collected.
    static const QRegularExpression content(QStringLiteral("Texts::content\\(\\s*") + lit);
    static const QRegularExpression help(QStringLiteral("Texts::help\\(\\s*") + lit);
    // A menu row's label key (MenuRow.h).
    static const QRegularExpression row(QStringLiteral("\\bMenuRow\\(\\s*") + lit);
    // With lit used twice, group 1 is the bundle and group 2 the key: Texts::get("content",
    // "alsoMissing", {name}) gives content and alsoMissing. Both must be literals for the call to
    // count.
    static const QRegularExpression get(QStringLiteral("Texts::get\\(\\s*") + lit +
                                        QStringLiteral("\\s*,\\s*") + lit);
    QList<UsedKey> keys;
    for (auto it = content.globalMatch(source); it.hasNext();)
        keys.append({QStringLiteral("content"), it.next().captured(1), where});
    for (auto it = row.globalMatch(source); it.hasNext();)
        keys.append({QStringLiteral("content"), it.next().captured(1), where});
    for (auto it = help.globalMatch(source); it.hasNext();)
        keys.append({QStringLiteral("help"), it.next().captured(1), where});
    for (auto it = get.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A customHelp key is filed under help because missingEnglish tries both help bundles for
        // that name. Filed as customHelp it would be looked up in that one bundle alone.
        const QString bundle =
            m.captured(1) == QLatin1String("customHelp") ? QStringLiteral("help") : m.captured(1);
        keys.append({bundle, m.captured(2), where});
    }
    return keys;
}

// Keys without English text; a help key may have it in either help bundle.
QStringList missingEnglish(const QList<UsedKey> &keys)
{
    // Loads straight from the resources and not through Texts, so the locale chain cannot
    // influence what counts as English text.
    auto english = [](const QString &bundle) {
        return TextBundle::load(QStringLiteral(":/bundles/en_US/%1.properties").arg(bundle));
    };
    const QHash<QString, QHash<QString, QString>> bundles = {
        {QStringLiteral("content"), english(QStringLiteral("content"))},
        {QStringLiteral("help"), english(QStringLiteral("help"))},
        {QStringLiteral("customHelp"), english(QStringLiteral("customHelp"))}};
    QStringList missing;
    for (const UsedKey &used : keys) {
        // An unknown bundle yields an empty hash and an unknown key an empty string, so both count
        // as missing, just like a key whose text is empty. Keys of a bundle outside the three
        // above are therefore reported.
        bool found = !bundles.value(used.bundle).value(used.key).isEmpty();
        if (used.bundle == QLatin1String("help"))
            found = found || !bundles.value(QStringLiteral("customHelp")).value(used.key).isEmpty();
        // The report reads like help/missingHelp (sample).
        if (!found)
            missing << used.bundle + QLatin1Char('/') + used.key + QStringLiteral(" (") + used.where +
                           QLatin1Char(')');
    }
    return missing;
}
} // namespace

class tst_Texts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and each data row. lookupFollowsTheChain needs
    // this, as its first check expects a chain that nobody has set.
    void init() { TestSupport::resetModel(); }

    void readerRules()
    {
        // The input mixes both line endings and starts with a byte order mark, which must not hide
        // the # behind it. The indented comment holds an equals sign on purpose: read as data it
        // would add a key.
        const QHash<QString, QString> read = TextBundle::parse(QStringLiteral("\xFEFF# a comment\r\n"
                                                                              "   # indented comment=no\n"
                                                                              "\n"
                                                                              "plain=Hello there\r\n"
                                                                              " spaced = kept as written \n"
                                                                              "lines=one\\ntwo\n"
                                                                              "slash=a\\\\b\n"
                                                                              "slashThenN=a\\\\n\n"
                                                                              "other=\\t stays\n"
                                                                              "equals=a=b\n"
                                                                              "empty=\n"
                                                                              "no separator line\n"
                                                                              "twice=first\n"
                                                                              "twice=second\n"
                                                                              "unicode=Température 21°"));
        // Whole hashes are compared, so an extra entry fails as well as a wrong one. Keys are
        // trimmed but values keep their spaces, the first equals sign splits the line, and the
        // later of two equal keys wins. Escapes are taken from left to right: in slashThenN the
        // file has two backslashes and an n, which gives one backslash and an n, not a line break.
        // An unknown escape such as \t stays as it is.
        const QHash<QString, QString> expected = {{"plain", "Hello there"}, {"spaced", " kept as written "},
                                                  {"lines", "one\ntwo"},    {"slash", "a\\b"},
                                                  {"slashThenN", "a\\n"},   {"other", "\\t stays"},
                                                  {"equals", "a=b"},        {"empty", ""},
                                                  {"twice", "second"},      {"unicode", "Température 21°"}};
        QCOMPARE(read, expected);
    }

    void lookupFollowsTheChain()
    {
        const QString bundle = QStringLiteral("texttest");
        QCOMPARE(Texts::get(bundle, QStringLiteral("greeting")),
                 QStringLiteral("Hello")); // unset chain: English
        // From here xx_XX is asked before en_US, so a text found in both comes from xx_XX.
        Model::localeChain = {QStringLiteral("xx_XX"), QStringLiteral("en_US")};
        QCOMPARE(Texts::get(bundle, QStringLiteral("greeting")), QStringLiteral("Hallo"));
        QCOMPARE(Texts::get(bundle, QStringLiteral("onlyEnglish")), QStringLiteral("Only in English"));
        // An empty text in the first locale counts as no text, so the lookup moves on to English.
        QCOMPARE(Texts::get(bundle, QStringLiteral("emptyAbroad")), QStringLiteral("English fallback"));
        // A key or bundle found nowhere gives an empty text, not the key itself.
        QVERIFY(Texts::get(bundle, QStringLiteral("nowhere")).isEmpty());
        QVERIFY(Texts::get(QStringLiteral("noSuchBundle"), QStringLiteral("greeting")).isEmpty());

        // A key held by both help bundles is answered from customHelp; standard shows the step on
        // to the ordinary help bundle.
        QCOMPARE(Texts::help(QStringLiteral("both")), QStringLiteral("Custom page"));
        QCOMPARE(Texts::help(QStringLiteral("standard")), QStringLiteral("Standard help"));
        QVERIFY(Texts::help(QStringLiteral("nowhere")).isEmpty());
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "{0} of {1}" << QStringList{"3", "8"} << "3 of 8";
        QTest::newRow("repeated, out of order") << "{1}-{0}-{1}" << QStringList{"a", "b"} << "b-a-b";
        QTest::newRow("no parameter for it") << "{0} and {2}" << QStringList{"x"} << "x and {2}";
        // Inserted text is not scanned again. Filling in {0} first and then searching the whole
        // result for {1} would give yy instead of {1}y.
        QTest::newRow("parameter text not expanded") << "{0}{1}" << QStringList{"{1}", "y"} << "{1}y";
        // The whole number between the braces is the index. Reading one digit would not find the
        // eleventh parameter.
        QTest::newRow("two digits") << "{10}"
                                    << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}
                                    << "ten";
        QTest::newRow("not a placeholder") << "{a} {} {0" << QStringList{"x"} << "{a} {} {0";
        QTest::newRow("site code") << " (Code: 9x{0})" << QStringList{"412"} << " (Code: 9x412)";
    }
    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, params);
        QFETCH(QString, expected);
        QCOMPARE(Texts::format(text, params), expected);
    }

    void checkFindsKeysWithoutEnglish()
    {
        // One call of each form, with and without QStringLiteral and with blanks inside the
        // brackets, plus a commented row that must not count. That leaves four keys, and since
        // their names are invented, the four must also come back as missing.
        const QString sample =
            QStringLiteral("label->setText(Texts::content(QStringLiteral(\"noSuchKeyAnywhere\")));\n"
                           "auto t = Texts::get(\"content\", \"alsoMissing\", {name});\n"
                           "auto h = Texts::help( \"missingHelp\" );\n"
                           "rows << MenuRow(QStringLiteral(\"missingRow\")).value(2);\n"
                           "    // MenuRow(QStringLiteral(\"onlyInAnExample\"))\n");
        const QList<UsedKey> keys = usedKeys(sample, QStringLiteral("sample"));
        QCOMPARE(keys.size(), 4);
        QCOMPARE(missingEnglish(keys).size(), 4);
    }

    void everyKeyInTheCodeHasEnglishText()
    {
        QList<UsedKey> keys;
        QDirIterator it(QStringLiteral(MYSOLVANE_SOURCE_DIR),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The path is matched by its text, so moving the lookup sources to another directory
            // means changing this as well.
            if (path.contains(QLatin1String("/core/text/")))
                continue; // the lookup itself and its documentation
            // The file is read as UTF-8, and its full path becomes the where part of each key
            // found in it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            keys += usedKeys(QString::fromUtf8(file.readAll()), path);
        }
        const QStringList missing = missingEnglish(keys);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no English text for: ") + missing.join(", ")));
    }

    // Bundles grow from several branches at once; a key written twice would leave one text unused.
    void englishBundlesHoldEachKeyOnce()
    {
        for (const QString &bundle :
             {QStringLiteral("content"), QStringLiteral("help"), QStringLiteral("customHelp")}) {
            // The raw lines are read here because TextBundle::parse returns a hash in which the
            // later of two equal keys has already replaced the first.
            QFile file(QStringLiteral(":/bundles/en_US/") + bundle + QStringLiteral(".properties"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QSet<QString> seen;
            QStringList twice;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                // Trimming also drops the carriage return of a CRLF line and the blanks before an
                // indented comment.
                const QString trimmed = line.trimmed();
                const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
                // Skips what the reader skips too, namely blank lines, comments and lines without
                // an equals sign, so none of them can pass for a repeated key.
                if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || eq < 0)
                    continue;
                // The key is trimmed as in the reader; "a =x" and "a=y" are the same key and must
                // be seen as a repeat.
                const QString key = trimmed.left(eq).trimmed();
                if (seen.contains(key))
                    twice << key;
                seen.insert(key);
            }
            QVERIFY2(twice.isEmpty(), qPrintable(bundle + QStringLiteral(": ") + twice.join(", ")));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Texts)
#include "tst_Texts.moc"
