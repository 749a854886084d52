/*
 * Feeds documents 200000 elements deep to the parser, the response check and the subtree writer.
 * The nested() helper builds the text, and the tests look at the verdict, the elapsed time and the
 * namespaces that survive. Code that recurses once per level would risk exhausting the stack here.
 */
#include "data/XMLDataParser.h"
#include "errors/MySolvaneErrorData.h"
#include "xml/XmlUtil.h"

#include <QElapsedTimer>
#include <QtTest>

// An answer can nest far deeper than the call stack allows and than a lookup up the ancestors
// at every element can afford: reading and writing it must take neither.
class tst_DeepDocuments : public QObject {
    Q_OBJECT

    static QString nested(int depth, const QString &name, const QString &rootAttributes = QString())
    {
        QString text = QLatin1Char('<') + name + rootAttributes + QLatin1Char('>');
        // Each level takes the name twice plus five characters of markup: for "a" that is 3 to
        // open and 4 to close, 7 = 2 * 1 + 5.
        text.reserve(depth * (2 * name.size() + 5));
        // Starts at 1 because the root is already open; the closing loop starts at 0 to include
        // it.
        for (int i = 1; i < depth; ++i)
            text += QLatin1Char('<') + name + QLatin1Char('>');
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("</") + name + QLatin1Char('>');
        return text;
    }

private slots:
    void deepAnswersParseInLinearTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wellFormed");
        const int depth = 200000;
        QTest::newRow("plain names") << nested(depth, QStringLiteral("a")) << true;
        QTest::newRow("prefix declared at the root")
            << nested(depth, QStringLiteral("p:a"), QStringLiteral(" xmlns:p=\"urn:p\"")) << true;
        // The only unbound prefix sits at the bottom.
        QString unbound = nested(depth, QStringLiteral("p:a"), QStringLiteral(" xmlns:p=\"urn:p\""));
        // The first closing tag belongs to the innermost element, so the insertion lands at full
        // depth.
        unbound.insert(unbound.indexOf(QStringLiteral("</")), QStringLiteral("<q:b/>"));
        QTest::newRow("unbound prefix at the bottom") << unbound << false;
    }
    void deepAnswersParseInLinearTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, wellFormed);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(bool(XmlUtil::parse(text)), wellFormed);
        // The response check must agree with the parser, and its time counts towards the same
        // limit.
        const auto error = XMLDataParser().validateResponse(text);
        QCOMPARE(!error, wellFormed);
        // A lookup per element up its ancestors would take many minutes here.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    }

    void deepSubtreeWritesWithItsDeclarations()
    {
        const int depth = 200000;
        const auto doc = XmlUtil::parse(QStringLiteral("<r xmlns:p=\"urn:p\">") +
                                        nested(depth, QStringLiteral("p:a")) + QStringLiteral("</r>"));
        QVERIFY(doc);
        // The outermost nested element; its prefix is declared on the parent, so the writer has to
        // bring that declaration along.
        const pugi::xml_node subtree = XmlUtil::rootElement(*doc).first_child();
        const QString written = XmlUtil::subtreeToString(subtree);
        QVERIFY(written.startsWith(QStringLiteral("<p:a xmlns:p=\"urn:p\">")));
        // Parsing the written text alone proves that the prefix resolves without the old parent.
        const auto back = XmlUtil::parse(written);
        QVERIFY(back);
        QCOMPARE(XmlUtil::namespaceOf(XmlUtil::rootElement(*back)), QStringLiteral("urn:p"));
    }
};

QTEST_GUILESS_MAIN(tst_DeepDocuments)
#include "tst_DeepDocuments.moc"
