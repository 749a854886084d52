/*
 * Checks how a response body is sorted into a usable record or an error, and how records are made
 * from text, from bytes or over an answer already parsed. Each body in the table goes through both
 * validateResponse and read, which must agree. Later cases pin down the difference between null
 * and empty input and between a missing tree and a tree without a root.
 */
#include "data/MySolvaneData.h"
#include "data/XMLDataParser.h"
#include "errors/MySolvaneErrorData.h"

#include <QtTest>

class tst_XMLDataParser : public QObject {
    Q_OBJECT
private slots:
    void validateResponse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hasText"); // the error record keeps the text
        QTest::newRow("error document")
            << "<?xml version=\"1.0\"?><error><message>LockedOut</message></error>" << true << "LockedOut"
            << true;
        QTest::newRow("error without message") << "<error><code>5</code></error>" << true << "" << true;
        // The root is a plain error element, so this is an error, but the namespaced child is not
        // accepted as its message.
        QTest::newRow("message in a namespace is not it")
            << "<error xmlns:n=\"urn:n\"><n:message>x</n:message></error>" << true << "" << true;
        // Text that does not parse gets a fixed message, and its error record does not keep the
        // text.
        QTest::newRow("malformed") << "<html><body></html>" << true << "Invalid XML" << false;
        QTest::newRow("two roots") << "<a/><b/>" << true << "Invalid XML" << false;
        // The tags balance, but the prefix is never declared, which is enough to reject the
        // document.
        QTest::newRow("unbound prefix") << "<p:a/>" << true << "Invalid XML" << false;
        // An element called error counts only when it is in no namespace; here the default
        // namespace makes it an ordinary document.
        QTest::newRow("default-namespace error")
            << "<error xmlns=\"urn:x\"><message>m</message></error>" << false << "" << false;
        QTest::newRow("prefixed error") << "<p:error xmlns:p=\"urn:x\"/>" << false << "" << false;
        QTest::newRow("other root") << "<system><message>m</message></system>" << false << "" << false;
        QTest::newRow("empty body") << "" << false << "" << false;
        // Text without any markup passes as a success, just as an empty body does.
        QTest::newRow("plain text") << "OK" << false << "" << false;
    }
    void validateResponse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isError);
        QFETCH(QString, message);
        QFETCH(bool, hasText);
        XMLDataParser parser;
        // The text, and the same answer as the bytes the delegate reads once.
        const XMLDataParser::Outcome read = parser.read(text.toUtf8());
        // read() fills in either the record or the error, never both, and the loop below checks
        // the second half of that.
        QCOMPARE(bool(read.record), !isError);
        if (read.record)
            QCOMPARE(read.record->rawResult(), text);
        for (const auto &error : {parser.validateResponse(text), read.error}) {
            QCOMPARE(bool(error), isError);
            if (!error)
                continue;
            QCOMPARE(error->message(), message);
            QCOMPARE(error->rawResult().isNull(), !hasText);
            if (hasText)
                QCOMPARE(error->rawResult(), text);
        }
    }

    void recordsFromBytesAndOverAParsedAnswer()
    {
        const QByteArray bytes("<a>caf\xC3\xA9</a>");
        const MySolvaneData fromBytes(bytes);
        QCOMPARE(fromBytes.rawResult(), QString::fromUtf8(bytes));
        // A typed record over an answer takes its document as it stands.
        const MySolvaneData over(fromBytes.parsed());
        // Comparing the pointers shows that the tree is shared and not parsed a second time.
        QVERIFY(over.xml() && over.xml() == fromBytes.xml());
        QCOMPARE(over.rawResult(), fromBytes.rawResult());
        // Made without text, and made from no bytes at all, as the text constructor.
        QVERIFY(MySolvaneData(QByteArray()).rawResult().isNull());
        QVERIFY(MySolvaneData(QByteArray()).xml());
        // A QByteArray made from an empty literal is empty but not null, and the raw text keeps
        // that difference.
        QVERIFY(!MySolvaneData(QByteArray("")).rawResult().isNull());
        // The byte E9 on its own is Latin-1, not valid UTF-8, so there is no tree, whereas the
        // two-byte form above is accepted.
        QVERIFY(!MySolvaneData(QByteArray("<a>\xE9</a>")).xml());
    }

    void parseMakesARecord()
    {
        XMLDataParser parser;
        const auto empty = parser.parse(QString(""), QStringLiteral("http://h/x"));
        QCOMPARE(empty->rawResult(), QString(""));
        // QString treats null and empty as equal, so the comparison above could not tell them
        // apart.
        QVERIFY(!empty->rawResult().isNull());
        QVERIFY(empty->xml() && !empty->root());
        const auto doc = parser.parse(QStringLiteral("<a><b>1</b></a>"), QString());
        QCOMPARE(QString::fromUtf8(doc->root().name()), QStringLiteral("a"));
    }

    void errorRecordFromMalformedTextHasNoMessage()
    {
        MySolvaneErrorData error(QStringLiteral("<html><p>Server Error</html>"));
        QVERIFY(!error.xml());
        // The Invalid XML message comes from the parser's checks; an error record built directly
        // from bad text has an empty one.
        QCOMPARE(error.message(), QString());
    }
};

QTEST_GUILESS_MAIN(tst_XMLDataParser)
#include "tst_XMLDataParser.moc"
