/*
 * Checks style names by what they do to a real label, not by reading the sheet's text. The sheet
 * is applied to the application once; after that lookOf dresses a throwaway label in a style name
 * and returns its colour, size and boldness. The tests compare such looks with each other: a known
 * word against no name, a pair of words against each word alone, and a misspelt word against no
 * name.
 */
#include "skins/StyleSheet.h"

#include "TestSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

// Named styles of the style sheet as a label wears them: every word of a style name brings its own
// rules, so colour and size words combine without a rule for the combination.
class tst_StyleNames : public QObject {
    Q_OBJECT

    static constexpr quint32 PLAIN = 0xEEF3F7;

    // The three properties the tests compare, copied out of the label so that they outlive it.
    struct Look {
        quint32 color;
        int pixelSize;
        bool bold;
    };
    static Look lookOf(const QString &styleName)
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("72°"), &window);
        (new QHBoxLayout(&window))->addWidget(label);
        StyleSheet::setStyleName(label, styleName);
        // Polishing applies the sheet's rules without showing the window; without it the font and
        // palette could still be the unstyled ones.
        label->ensurePolished();
        // rgb() carries the alpha in its top byte, so the mask turns 0xFFEEF3F7 into 0xEEF3F7, the
        // form PLAIN has.
        return {label->palette().color(label->foregroundRole()).rgb() & 0xFFFFFF, label->font().pixelSize(),
                label->font().bold()};
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void namedWordsExist_data()
    {
        QTest::addColumn<QString>("word");
        for (const char *word : {"whiteLabel", "blackLabel", "orangeLabel", "blueLabel", "greenLabel",
                                 "purpleLabel", "tinyLabel", "mediumLabel", "largeLabel", "xxLargeLabel"})
            QTest::newRow(word) << QString::fromLatin1(word);
    }
    // A word counts as known if it changes at least one of the three properties. A rule that sets
    // something else, or the same values as the plain label, would fail here.
    void namedWordsExist()
    {
        QFETCH(QString, word);
        const Look plain = lookOf(QString());
        const Look named = lookOf(word);
        QVERIFY2(named.color != plain.color || named.pixelSize != plain.pixelSize || named.bold != plain.bold,
                 "the style sheet has no rule for it");
    }

    // Six colours by four sizes give 24 rows.
    void wordsCombine_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("size");
        const QStringList colors = {"whiteLabel", "blackLabel", "orangeLabel",
                                    "blueLabel",  "greenLabel", "purpleLabel"};
        const QStringList sizes = {"tinyLabel", "mediumLabel", "largeLabel", "xxLargeLabel"};
        for (const QString &color : colors) {
            for (const QString &size : sizes)
                QTest::newRow(qPrintable(color + QLatin1Char(' ') + size)) << color << size;
        }
    }
    void wordsCombine()
    {
        QFETCH(QString, color);
        QFETCH(QString, size);
        // The colour of the colour word and the size of the size word, in either order.
        const Look colorWord = lookOf(color);
        const Look sizeWord = lookOf(size);
        // Both orders must give the same look, so the result may not depend on which word comes
        // first.
        for (const QString &name : {color + QLatin1Char(' ') + size, size + QLatin1Char(' ') + color}) {
            const Look both = lookOf(name);
            // Compared as hexadecimal text so that a failure prints readable colours.
            QCOMPARE(QString::number(both.color, 16), QString::number(colorWord.color, 16));
            QCOMPARE(both.pixelSize, sizeWord.pixelSize);
            // Boldness belongs to the size word; a colour word that brought its own would fail
            // with a size that is not bold.
            QCOMPARE(both.bold, sizeWord.bold);
        }
    }

    // The first two names contain "whiteLabel" with a letter added at the end or the start, so a
    // match on part of a word would colour them.
    void wordsAreMatchedWhole()
    {
        const Look plain = lookOf(QString());
        for (const QString &name :
             {QStringLiteral("whiteLabels"), QStringLiteral("xwhiteLabel"), QStringLiteral("noSuchLabel")}) {
            const Look look = lookOf(name);
            QCOMPARE(QString::number(look.color, 16), QString::number(plain.color, 16));
            QCOMPARE(look.pixelSize, plain.pixelSize);
        }
        // Pins the plain colour itself; the loop above compares looks with each other and would
        // also pass if no sheet were in force.
        QCOMPARE(plain.color, PLAIN);
    }
};

QTEST_MAIN(tst_StyleNames)
#include "tst_StyleNames.moc"
